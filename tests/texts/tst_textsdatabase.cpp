#include "errors.h"
#include "textsdatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace
{

struct Row {
    QString month;
    QString day;
    QVariant text;
};

// A small database laid out as the delivered ones, in the working directory.
void makeDatabase(const QString &name, const QList<Row> &rows, const QString &table = "Mots")
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(name);
        QSqlQuery q(db);
        if (!db.open() ||
            !q.exec(QString("CREATE TABLE %1 (Mois TEXT, Jours TEXT, Texte TEXT)").arg(table)) ||
            !q.prepare(QString("INSERT INTO %1 VALUES (?, ?, ?)").arg(table)))
            qFatal("cannot make the fixture database");
        for (const Row &r : rows) {
            q.bindValue(0, r.month);
            q.bindValue(1, r.day);
            q.bindValue(2, r.text);
            if (!q.exec())
                qFatal("cannot fill the fixture database");
        }
    }
    QSqlDatabase::removeDatabase("fixture");
}

void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
}

QByteArray readFile(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entries()
{
    return QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                     QDir::Name);
}

// The failure that f raises: its number and detail; 0 when it raises none.
std::pair<int, QString> failureOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const VbError &e) {
        return {e.number(), e.detail()};
    }
    return {0, QString()};
}

const QList<Row> frenchRows{
    {"05", "12", "Peuplier\r\nNé le 12 mai"},
    {"12", "05", "Charme\r\nNé le 5 décembre"},
    {"02", "29", QVariant()},
    {"'5", "1'", "quoted"},
};

} // namespace

class TestTextsDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void openFailures_data();
    void openFailures();
    void openFindsNameInOtherCase();
    void search_data();
    void search();
    void fields();
    void connectionsAreIndependent();
    void leavesFileUntouched();
    void lockedDatabase();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previous;
};

void TestTextsDatabase::init()
{
    // A connection left behind or a name used twice shows up as a Qt warning.
    QTest::failOnWarning(QRegularExpression(".*"));
    m_previous = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestTextsDatabase::cleanup()
{
    QDir::setCurrent(m_previous);
    m_dir.reset();
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
}

void TestTextsDatabase::openFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");

    QTest::newRow("missing") << "missing" << int(Errors::DatabaseNotFound);
    QTest::newRow("a folder of that name") << "folder" << int(Errors::DatabaseNotFound);
    QTest::newRow("empty file") << "empty" << int(Errors::DatabaseNotRecognised);
    QTest::newRow("text file") << "text" << int(Errors::DatabaseNotRecognised);
    QTest::newRow("damaged after the header") << "damaged" << int(Errors::DatabaseNotRecognised);
    QTest::newRow("no table Mots") << "otherTable" << int(Errors::TableNotFound);
}

void TestTextsDatabase::openFailures()
{
    QFETCH(QString, kind);
    QFETCH(int, error);

    if (kind == "folder")
        QVERIFY(QDir().mkdir("Orbe.mdq"));
    else if (kind == "empty")
        writeFile("Orbe.mdq", {});
    else if (kind == "text")
        writeFile("Orbe.mdq", QByteArray("Mois;Jours;Texte\r\n05;12;Peuplier\r\n").repeated(20));
    else if (kind == "damaged")
        writeFile("Orbe.mdq", QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x5a'));
    else if (kind == "otherTable")
        makeDatabase("Orbe.mdq", {{"05", "12", "Peuplier"}}, "Textes");
    const QStringList before = entries();
    const QByteArray bytes = readFile("Orbe.mdq");

    const auto [number, detail] = failureOf([] { TextsDatabase::open("Orbe.mdq"); });
    QCOMPARE(number, error);
    QVERIFY2(detail.contains("Orbe.mdq"), qPrintable(detail));
    // Nothing created beside it, nothing changed in it.
    QCOMPARE(entries(), before);
    QCOMPARE(readFile("Orbe.mdq"), bytes);
}

void TestTextsDatabase::openFindsNameInOtherCase()
{
    makeDatabase("orbe.mdq", frenchRows);
    const auto base = TextsDatabase::open("Orbe.mdq");
    QCOMPARE(base->fileName(), QString("orbe.mdq"));
    QCOMPARE(base->OpenRecordset("05", "12")->field("Texte"), QString("Peuplier\r\nNé le 12 mai"));
    QCOMPARE(entries(), QStringList{"orbe.mdq"});
}

void TestTextsDatabase::search_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("text");

    QTest::newRow("12 May") << "05"
                            << "12" << true << "Peuplier\r\nNé le 12 mai";
    QTest::newRow("month first: 5 December") << "12"
                                             << "05" << true << "Charme\r\nNé le 5 décembre";
    QTest::newRow("30 February") << "02"
                                 << "30" << false << "";
    QTest::newRow("no row: 12 December") << "12"
                                         << "12" << false << "";
    QTest::newRow("apostrophe in the month") << "0'"
                                             << "12" << false << "";
    QTest::newRow("apostrophe in the day") << "05"
                                           << "1'" << false << "";
    QTest::newRow("apostrophes alone") << "'"
                                       << "'" << false << "";
    // Pasted into the SQL, this month would match every row.
    QTest::newRow("month closing the literal") << "' Or '1'='1"
                                               << "12" << false << "";
    QTest::newRow("apostrophes compared as they are") << "'5"
                                                      << "1'" << true << "quoted";
}

void TestTextsDatabase::search()
{
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(bool, found);
    QFETCH(QString, text);

    makeDatabase("Orbe.mdq", frenchRows);
    const auto base = TextsDatabase::open("Orbe.mdq");
    const auto fiche = base->OpenRecordset(month, day);
    QCOMPARE(fiche->hasRecord(), found);
    if (found)
        QCOMPARE(fiche->field("Texte"), text);
    else
        QCOMPARE(failureOf([&] { fiche->field("Texte"); }).first, int(Errors::NoCurrentRecord));
    // The prepared query serves the next search as well.
    QCOMPARE(base->OpenRecordset("05", "12")->field("Texte"), QString("Peuplier\r\nNé le 12 mai"));
}

void TestTextsDatabase::fields()
{
    makeDatabase("Orbe.mdq", frenchRows);
    const auto base = TextsDatabase::open("Orbe.mdq");
    const auto fiche = base->OpenRecordset("02", "29");
    QVERIFY(fiche->hasRecord());
    QCOMPARE(fiche->field("Texte"), QString(""));
    QCOMPARE(fiche->field("mois"), QString("02"));
    QCOMPARE(failureOf([&] { fiche->field("Nom"); }).first, int(Errors::InvalidCall));
    fiche->Close();
    QVERIFY(!fiche->hasRecord());
    QCOMPARE(failureOf([&] { fiche->field("Texte"); }).first, int(Errors::NoCurrentRecord));
}

void TestTextsDatabase::connectionsAreIndependent()
{
    makeDatabase("Orbe.mdq", frenchRows);
    makeDatabase("OrbeEng.mdq", {{"05", "12", "Poplar"}});
    auto french = TextsDatabase::open("Orbe.mdq");
    auto english = TextsDatabase::open("OrbeEng.mdq");
    const auto fiche = french->OpenRecordset("05", "12");
    QCOMPARE(english->OpenRecordset("05", "12")->field("Texte"), QString("Poplar"));

    // A record set outlives its database; the other database goes on.
    french.reset();
    QCOMPARE(fiche->field("Texte"), QString("Peuplier\r\nNé le 12 mai"));
    QCOMPARE(english->OpenRecordset("05", "12")->field("Texte"), QString("Poplar"));
    QCOMPARE(QSqlDatabase::connectionNames().size(), 1);

    // The same file opens again, as after a change of language.
    french = TextsDatabase::open("Orbe.mdq");
    QCOMPARE(french->OpenRecordset("12", "05")->field("Texte"),
             QString("Charme\r\nNé le 5 décembre"));
    english->Close();
    QCOMPARE(failureOf([&] { english->OpenRecordset("05", "12"); }).first,
             int(Errors::ObjectNotSet));
    QCOMPARE(QSqlDatabase::connectionNames().size(), 1);
}

void TestTextsDatabase::leavesFileUntouched()
{
    makeDatabase("Orbe.mdq", frenchRows);
    const QByteArray bytes = readFile("Orbe.mdq");
    {
        const auto base = TextsDatabase::open("Orbe.mdq");
        base->OpenRecordset("05", "12")->field("Texte");
        base->OpenRecordset("02", "30");
        QCOMPARE(entries(), QStringList{"Orbe.mdq"});
    }
    QCOMPARE(readFile("Orbe.mdq"), bytes);
    QCOMPARE(entries(), QStringList{"Orbe.mdq"});
}

void TestTextsDatabase::lockedDatabase()
{
    // Another program writing the file holds it locked: that is what the
    // user is told, not that the file is damaged.
    makeDatabase("Orbe.mdq", frenchRows);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other program");
        other.setDatabaseName("Orbe.mdq");
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
        const auto [number, detail] = failureOf([] { TextsDatabase::open("Orbe.mdq"); });
        QCOMPARE(number, int(Errors::DatabaseLocked));
        QCOMPARE(detail, QString("Orbe.mdq"));
        QVERIFY(errorText(number, false).contains("locked"));
        QVERIFY(errorText(number, true).contains("verrouillé"));
        QVERIFY(lock.exec("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase("other program");
    // Free again, it opens.
    QCOMPARE(TextsDatabase::open("Orbe.mdq")->OpenRecordset("05", "12")->field("Texte"),
             QString("Peuplier\r\nNé le 12 mai"));
}

QTEST_GUILESS_MAIN(TestTextsDatabase)
#include "tst_textsdatabase.moc"

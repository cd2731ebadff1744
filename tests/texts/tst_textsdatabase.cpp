#include "errors.h"
#include "scratchfolder.h"
#include "speaking.h"
#include "testfiles.h"
#include "textsdatabase.h"
#include "textsfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTest>

#include <memory>
#include <optional>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

using TestFiles::entries;
using TestFiles::failureOf;
using TestFiles::readBytes;
using TestFiles::writeBytes;
using TextsFixture::Row;

namespace
{

// The text of a date, or the failure met on the way: a query gone wrong
// fails the comparison instead of ending the run.
QString textOf(TextsDatabase &base, const QString &month, const QString &day)
{
    QString text;
    const auto [number, detail] =
        failureOf([&] { text = base.OpenRecordset(month, day)->field("Texte"); });
    return number ? QStringLiteral("<failure %1: %2>").arg(number).arg(detail) : text;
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
    void longTexts_data();
    void longTexts();
    void boundedWork_data();
    void boundedWork();
    void connectionsAreIndependent();
    void leavesFileUntouched();
    void filesBeside_data();
    void filesBeside();

private:
    const Folder &here() const { return m_folder->folder(); }
    QString at(const QString &name) const { return m_folder->filePath(name); }

    std::optional<ScratchFolder> m_folder;
};

void TestTextsDatabase::init()
{
    // A connection left behind or a name used twice shows up as a Qt warning.
    QTest::failOnWarning(QRegularExpression(".*"));
    m_folder.emplace();
}

void TestTextsDatabase::cleanup()
{
    m_folder.reset();
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
}

void TestTextsDatabase::openFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");

    QTest::newRow("missing") << "missing" << int(Errors::DatabaseNotFound);
    // What is there instead of a file is named.
    QTest::newRow("a folder of that name") << "folder" << int(Errors::PathFileAccess);
    QTest::newRow("a named pipe") << "pipe" << int(Errors::PathFileAccess);
    QTest::newRow("a link to a device") << "device" << int(Errors::PathFileAccess);
    QTest::newRow("a link to nothing") << "nothing" << int(Errors::PathFileAccess);
    QTest::newRow("empty file") << "empty" << int(Errors::DatabaseNotRecognised);
    QTest::newRow("text file") << "text" << int(Errors::DatabaseNotRecognised);
    QTest::newRow("damaged after the header") << "damaged" << int(Errors::DatabaseNotRecognised);
    QTest::newRow("no table Mots") << "otherTable" << int(Errors::TableNotFound);
    // Each search would step it for ever.
    QTest::newRow("Mots a recursive view") << "view" << int(Errors::TableNotFound);
    QTest::newRow("Mots a virtual table") << "virtual" << int(Errors::TableNotFound);
    QTest::newRow("Mots with a computed column") << "computed" << int(Errors::TableNotFound);
    // SQLite gives up on a full path over 512 bytes: said so, not "not found".
    QTest::newRow("folder path too long") << "deep" << int(Errors::PathFileAccess);
}

void TestTextsDatabase::openFailures()
{
    QFETCH(QString, kind);
    QFETCH(int, error);

    const QMap<QString, QString> named{{"folder", "a folder, not a file"},
                                       {"pipe", "a named pipe, not a file"},
                                       {"device", "a device, not a file"},
                                       {"nothing", "a link to nothing"}};
    const QString base = at("Orbe.mdq");
    if (kind == "folder")
        QVERIFY(QDir().mkdir(base));
    else if (kind == "pipe")
        QVERIFY(::mkfifo(QFile::encodeName(base).constData(), 0600) == 0);
    else if (kind == "device")
        QVERIFY(QFile::link("/dev/zero", base));
    else if (kind == "nothing")
        QVERIFY(QFile::link("nowhere", base));
    else if (kind == "empty")
        writeBytes(base, {});
    else if (kind == "text")
        writeBytes(base, QByteArray("Mois;Jours;Texte\r\n05;12;Peuplier\r\n").repeated(20));
    else if (kind == "damaged")
        writeBytes(base, QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x5a'));
    else if (kind == "otherTable")
        TextsFixture::write(base, {{"05", "12", "Peuplier"}}, "Textes");
    else if (kind == "view")
        TextsFixture::build(base,
                            {{"CREATE VIEW Mots AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL "
                              "SELECT n + 1 FROM r) SELECT '05' AS Mois, '12' AS Jours, n AS "
                              "Texte FROM r WHERE n < 0"}});
    else if (kind == "virtual")
        TextsFixture::build(base, {{"CREATE VIRTUAL TABLE Mots USING fts5(Mois, Jours, Texte)"}});
    else if (kind == "computed")
        // Each row read would build a string of 500 MB.
        TextsFixture::build(base, {{"CREATE TABLE Mots (Mois TEXT, Jours TEXT, Texte TEXT "
                                    "AS (printf('%.*c', 500000000, 'a')))"},
                                   {"INSERT INTO Mots (Mois, Jours) VALUES ('05', '12')"}});
    // The folder the database is opened in.
    std::optional<Folder> deepFolder;
    QString folder = m_folder->path();
    if (kind == "deep") {
        // Written where SQLite still can, then moved down.
        TextsFixture::write(base, frenchRows);
        folder = at(QStringList(11, QString(49, u'd')).join(u'/'));
        QVERIFY(QDir().mkpath(folder) && QFile::rename(base, folder + "/Orbe.mdq"));
        deepFolder.emplace(QFile::encodeName(folder));
    }
    const Folder &opened = deepFolder ? *deepFolder : here();
    const QString file = folder + "/Orbe.mdq";
    const QStringList before = entries(folder);
    // A pipe is not opened: a read would wait for ever.
    const QByteArray bytes = named.contains(kind) ? QByteArray() : readBytes(file);

    if (named.contains(kind))
        QTest::ignoreMessage(QtWarningMsg, qPrintable("refused Orbe.mdq: " + named[kind]));
    const auto [number, detail] = failureOf([&] { TextsDatabase::open(opened, "Orbe.mdq"); });
    QCOMPARE(number, error);
    QVERIFY2(detail.contains("Orbe.mdq"), qPrintable(detail));
    if (named.contains(kind))
        QCOMPARE(detail, "Orbe.mdq (" + named[kind] + ")");
    if (kind == "deep")
        QVERIFY2(detail.contains("File name too long"), qPrintable(detail));
    if (kind == "view")
        QCOMPARE(detail, QString("Mots (Orbe.mdq: a view, not a table)"));
    if (kind == "virtual")
        QCOMPARE(detail, QString("Mots (Orbe.mdq: a virtual table, not a table of rows)"));
    if (kind == "computed")
        QCOMPARE(detail, QString("Mots (Orbe.mdq: a table with computed columns)"));
    // Nothing created beside it, nothing changed in it.
    QCOMPARE(entries(folder), before);
    if (!named.contains(kind))
        QCOMPARE(readBytes(file), bytes);
}

void TestTextsDatabase::openFindsNameInOtherCase()
{
    TextsFixture::write(at("orbe.mdq"), frenchRows);
    const auto base = TextsDatabase::open(here(), "Orbe.mdq");
    QCOMPARE(base->fileName(), QString("orbe.mdq"));
    QCOMPARE(textOf(*base, "05", "12"), QString("Peuplier\r\nNé le 12 mai"));
    QCOMPARE(entries(m_folder->path()), QStringList{"orbe.mdq"});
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

    TextsFixture::write(at("Orbe.mdq"), frenchRows);
    const auto base = TextsDatabase::open(here(), "Orbe.mdq");
    const auto fiche = base->OpenRecordset(month, day);
    QCOMPARE(fiche->hasRecord(), found);
    if (found)
        QCOMPARE(fiche->field("Texte"), text);
    else
        QCOMPARE(failureOf([&] { fiche->field("Texte"); }).first, int(Errors::NoCurrentRecord));
    // The prepared query serves the next search as well.
    QCOMPARE(textOf(*base, "05", "12"), QString("Peuplier\r\nNé le 12 mai"));
}

void TestTextsDatabase::fields()
{
    TextsFixture::write(at("Orbe.mdq"), frenchRows);
    const auto base = TextsDatabase::open(here(), "Orbe.mdq");
    const auto fiche = base->OpenRecordset("02", "29");
    QVERIFY(fiche->hasRecord());
    QCOMPARE(fiche->field("Texte"), QString(""));
    QCOMPARE(fiche->field("mois"), QString("02"));
    QCOMPARE(failureOf([&] { fiche->field("Nom"); }).first, int(Errors::InvalidCall));
    fiche->Close();
    QVERIFY(!fiche->hasRecord());
    QCOMPARE(failureOf([&] { fiche->field("Texte"); }).first, int(Errors::NoCurrentRecord));
}

void TestTextsDatabase::longTexts_data()
{
    // The 12 May text of that many characters; whether it is found whole.
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("found");
    QTest::newRow("at the bound") << qint64(TextsDatabase::TextLimit) << true;
    QTest::newRow("one over") << qint64(TextsDatabase::TextLimit) + 1 << false;
    QTest::newRow("61 MB") << qint64(61) * 1000 * 1000 << false;
}

void TestTextsDatabase::longTexts()
{
    QFETCH(qint64, length);
    QFETCH(bool, found);
    TextsFixture::build(
        at("Orbe.mdq"),
        {{"CREATE TABLE Mots (Mois TEXT, Jours TEXT, Texte TEXT)"},
         {"INSERT INTO Mots VALUES ('05', '12', printf('%.*c', ?, 'a'))", {length}}});
    const auto base = TextsDatabase::open(here(), "Orbe.mdq");
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    ::sqlite3_memory_highwater(1);
    const auto [number, detail] = failureOf([&] {
        QCOMPARE(base->OpenRecordset("05", "12")->field("Texte").size(), qsizetype(length));
    });
    // The engine never holds more of the row than a text at its bound.
    const qint64 engine = ::sqlite3_memory_highwater(1);
    QVERIFY2(engine < 8 * 1024 * 1024, qPrintable(QString::number(engine)));
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    QCOMPARE(number, found ? 0 : int(Errors::Overflow));
    if (!found)
        QCOMPARE(detail, QStringLiteral("Mots.Texte (Orbe.mdq, 12/05: over %1 characters, longer "
                                        "than any day's text)")
                             .arg(TextsDatabase::TextLimit));
    // SQLite holds the row once; no copy of it is made.
    QVERIFY2(after.ru_maxrss - before.ru_maxrss < 100 * 1024,
             qPrintable(QStringLiteral("grew %1 KiB").arg(after.ru_maxrss - before.ru_maxrss)));
    // The next search goes on.
    QVERIFY(!base->OpenRecordset("05", "13")->hasRecord());
}

void TestTextsDatabase::boundedWork_data()
{
    // Rows of Mots without an index, each a date other than the one sought.
    QTest::addColumn<qint64>("rows");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("a year") << qint64(366) << false;
    // A few steps a row: a scan of these takes more than the bound.
    QTest::newRow("more rows than any year has") << qint64(TextsDatabase::WorkLimit / 2) << true;
}

// However the file is made, a search ends: said so rather than worked on
// for ever with the window frozen.
void TestTextsDatabase::boundedWork()
{
    QFETCH(qint64, rows);
    QFETCH(bool, stopped);
    TextsFixture::build(at("Orbe.mdq"),
                        {{"CREATE TABLE Mots (Mois TEXT, Jours TEXT, Texte TEXT)"},
                         {"WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE "
                          "n < ?) INSERT INTO Mots SELECT '13', printf('%d', n), 'x' FROM r",
                          {rows}},
                         {"INSERT INTO Mots VALUES ('05', '12', 'Peuplier')"}});
    const auto base = TextsDatabase::open(here(), "Orbe.mdq");
    const QString warning = QStringLiteral("stopped the search of Orbe.mdq after %1 steps")
                                .arg(TextsDatabase::WorkLimit);
    // Each search stopped says so in the log.
    for (int search = 0; stopped && search < 2; ++search)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QElapsedTimer clock;
    clock.start();
    const auto [number, detail] = failureOf([&] { base->OpenRecordset("05", "12"); });
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(number, stopped ? int(Errors::QueryFailed) : 0);
    if (stopped)
        QCOMPARE(detail, QStringLiteral("Mots (Orbe.mdq: the search was stopped after %1 steps, "
                                        "far more than Orbelune's texts ever need)")
                             .arg(TextsDatabase::WorkLimit));
    // Each search has the whole bound: one stopped does not stop the next.
    QCOMPARE(failureOf([&] { base->OpenRecordset("05", "12"); }).first, number);
}

void TestTextsDatabase::connectionsAreIndependent()
{
    TextsFixture::write(at("Orbe.mdq"), frenchRows);
    TextsFixture::write(at("OrbeEng.mdq"), {{"05", "12", "Poplar"}});
    auto french = TextsDatabase::open(here(), "Orbe.mdq");
    auto english = TextsDatabase::open(here(), "OrbeEng.mdq");
    const auto fiche = french->OpenRecordset("05", "12");
    QVERIFY(fiche->hasRecord());
    QCOMPARE(textOf(*english, "05", "12"), QString("Poplar"));

    // A record set outlives its database; the other database goes on.
    french.reset();
    QCOMPARE(fiche->field("Texte"), QString("Peuplier\r\nNé le 12 mai"));
    QCOMPARE(textOf(*english, "05", "12"), QString("Poplar"));
    QCOMPARE(QSqlDatabase::connectionNames().size(), 1);

    // The same file opens again, as after a change of language.
    french = TextsDatabase::open(here(), "Orbe.mdq");
    QCOMPARE(textOf(*french, "12", "05"), QString("Charme\r\nNé le 5 décembre"));
    english->Close();
    QCOMPARE(failureOf([&] { english->OpenRecordset("05", "12"); }).first,
             int(Errors::ObjectNotSet));
    QCOMPARE(QSqlDatabase::connectionNames().size(), 1);
}

void TestTextsDatabase::leavesFileUntouched()
{
    TextsFixture::write(at("Orbe.mdq"), frenchRows);
    const QByteArray bytes = readBytes(at("Orbe.mdq"));
    {
        const auto base = TextsDatabase::open(here(), "Orbe.mdq");
        QCOMPARE(textOf(*base, "05", "12"), QString("Peuplier\r\nNé le 12 mai"));
        QVERIFY(!base->OpenRecordset("02", "30")->hasRecord());
        QCOMPARE(entries(m_folder->path()), QStringList{"Orbe.mdq"});
    }
    QCOMPARE(readBytes(at("Orbe.mdq")), bytes);
    QCOMPARE(entries(m_folder->path()), QStringList{"Orbe.mdq"});
}

void TestTextsDatabase::filesBeside_data()
{
    QTest::addColumn<QString>("beside");
    // Left by another program writing a copy of the file: it holds texts
    // that are not the file's own.
    QTest::newRow("a write-ahead log with other texts") << "log";
    // Another program writing the file holds it locked.
    QTest::newRow("a lock of another program") << "lock";
}

// The file alone is read, as it is, whatever stands beside it, and nothing
// is made beside it.
void TestTextsDatabase::filesBeside()
{
    QFETCH(QString, beside);
    const QString source = at("source");
    QVERIFY(QDir().mkdir(source));
    const QString file = beside == "log" ? source + "/Orbe.mdq" : at("Orbe.mdq");
    TextsFixture::write(file, frenchRows);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other program");
        other.setDatabaseName(file);
        QVERIFY(other.open());
        QSqlQuery q(other);
        if (beside == "log") {
            QVERIFY(q.exec("PRAGMA journal_mode=WAL"));
            QVERIFY(q.exec("UPDATE Mots SET Texte = 'Changé'"));
            // Taken while the log still holds the change.
            QVERIFY(QFile::copy(file, at("Orbe.mdq")));
            QVERIFY(QFile::copy(file + "-wal", at("Orbe.mdq-wal")));
            QVERIFY(QDir(source).removeRecursively());
        } else {
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
        }
        const QStringList before = entries(m_folder->path());
        const QByteArray bytes = readBytes(at("Orbe.mdq"));
        {
            const auto base = TextsDatabase::open(here(), "Orbe.mdq");
            QCOMPARE(textOf(*base, "05", "12"), QString("Peuplier\r\nNé le 12 mai"));
            QCOMPARE(entries(m_folder->path()), before);
        }
        QCOMPARE(entries(m_folder->path()), before);
        QCOMPARE(readBytes(at("Orbe.mdq")), bytes);
        q.finish();
    }
    QSqlDatabase::removeDatabase("other program");
}

QTEST_GUILESS_MAIN(TestTextsDatabase)
#include "tst_textsdatabase.moc"

// The texts files in the run folder, checked against the calendar they were
// built from, read here on its own terms.

#include "app/errors.h"
#include "texts/cp1252.h"
#include "texts/textsdatabase.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QMap>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QtEndian>

#include <algorithm>

namespace
{

const QString runDir = ORBELUNE_RUN_DIR;
const QString dataDir = DATA_DIR;

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList dataLines(const QString &path)
{
    QStringList lines;
    for (const QString &line : QString::fromUtf8(readFile(dataDir + "/" + path)).split('\n')) {
        if (!line.trimmed().isEmpty() && !line.startsWith('#'))
            lines << line.trimmed();
    }
    return lines;
}

// Every day of "MM-DD..MM-DD", counted in a leap year.
QList<QDate> daysOf(const QString &period)
{
    const QStringList ends = period.trimmed().split("..");
    QDate day = QDate::fromString("2024-" + ends.value(0), "yyyy-MM-dd");
    const QDate last = QDate::fromString("2024-" + ends.value(1), "yyyy-MM-dd");
    QList<QDate> days;
    while (day.isValid() && last.isValid() && days.size() < 366) {
        days << day;
        if (day == last)
            break;
        day = day.addDays(1);
        if (day.year() > 2024)
            day = QDate(2024, 1, 1);
    }
    return days;
}

// "MMDD" -> tree name, from calendar.txt; column 1 French, 2 English.
QMap<QString, QString> treesByDay(int column)
{
    QMap<QString, QString> trees;
    for (const QString &line : dataLines("calendar.txt")) {
        const QStringList fields = line.split('|');
        for (const QString &period : fields.value(3).split(','))
            for (const QDate &d : daysOf(period))
                trees.insert(d.toString("MMdd"), fields.value(column));
    }
    return trees;
}

bool crLfOnly(const QByteArray &bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const bool crLf = bytes.mid(i, 2) == "\r\n";
        if (crLf)
            ++i;
        else if (bytes[i] == '\r' || bytes[i] == '\n')
            return false;
    }
    return true;
}

// Holds in Windows-1252, with no byte that the code page leaves undefined.
bool windows1252(const QString &text)
{
    const QByteArray bytes = Cp1252::encode(text);
    return Cp1252::decode(bytes) == text && std::none_of(bytes.begin(), bytes.end(), [](char c) {
               return QByteArray("\x81\x8D\x8F\x90\x9D").contains(c);
           });
}

// One page of a compiled help file, read through libchm, the reader that help
// viewers use, when the machine has it.
class ChmReader
{
public:
    bool available() { return m_lib.load(); }

    QByteArray page(const QString &file, const QString &page)
    {
        struct Unit {
            quint64 start;
            quint64 length;
            int space;
            int flags;
            char path[513];
        };
        using Open = void *(*)(const char *);
        using Close = void (*)(void *);
        using Resolve = int (*)(void *, const char *, Unit *);
        using Retrieve = qint64 (*)(void *, Unit *, unsigned char *, quint64, qint64);
        const auto open = reinterpret_cast<Open>(m_lib.resolve("chm_open"));
        const auto close = reinterpret_cast<Close>(m_lib.resolve("chm_close"));
        const auto resolve = reinterpret_cast<Resolve>(m_lib.resolve("chm_resolve_object"));
        const auto retrieve = reinterpret_cast<Retrieve>(m_lib.resolve("chm_retrieve_object"));
        if (!open || !close || !resolve || !retrieve)
            return {};
        void *chm = open(QFile::encodeName(file).constData());
        if (!chm)
            return {};
        QByteArray bytes;
        Unit unit{};
        if (resolve(chm, ("/" + page).toLatin1().constData(), &unit) == 0) {
            bytes.resize(qsizetype(unit.length));
            const qint64 read =
                retrieve(chm, &unit, reinterpret_cast<unsigned char *>(bytes.data()), 0,
                         qint64(unit.length));
            bytes.resize(read < 0 ? 0 : qsizetype(read));
        }
        close(chm);
        return bytes;
    }

private:
    QLibrary m_lib{"chm", 1};
};

} // namespace

class TestDeliveredTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void databases_data();
    void databases();
    void searchThroughTheProgram_data();
    void searchThroughTheProgram();
    void introductions_data();
    void introductions();
    void help_data();
    void help();
    void htmlHelp_data();
    void htmlHelp();
};

void TestDeliveredTexts::databases_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("born");

    QTest::newRow("Orbe.mdq") << "Orbe.mdq" << 1 << "fr"
                              << "Né le ";
    QTest::newRow("OrbeEng.mdq") << "OrbeEng.mdq" << 2 << "en"
                                 << "Born on ";
}

void TestDeliveredTexts::databases()
{
    QFETCH(QString, file);
    QFETCH(int, column);
    QFETCH(QString, lang);
    QFETCH(QString, born);

    const QMap<QString, QString> trees = treesByDay(column);
    QCOMPARE(trees.size(), 366);
    // The variant days end with their sentence.
    QMap<QString, QString> notes;
    for (const QString &line : dataLines("trees/" + lang + "/variants.txt")) {
        for (const QDate &d : daysOf(line.section('|', 0, 0)))
            notes.insert(d.toString("MMdd"), line.section('|', 1).trimmed());
    }
    QVERIFY(!notes.isEmpty());

    QSet<QString> seen;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "delivered");
        db.setDatabaseName(runDir + "/" + file);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("SELECT Mois, Jours, Texte FROM Mots"));
        while (q.next()) {
            const QString month = q.value(0).toString();
            const QString day = q.value(1).toString();
            const QString text = q.value(2).toString();
            const QString key = month + day;
            QVERIFY2(month.size() == 2 && day.size() == 2, qPrintable(key));
            QVERIFY2(QDate::fromString("2024" + key, "yyyyMMdd").isValid(), qPrintable(key));
            QVERIFY2(!seen.contains(key), qPrintable(key));
            seen.insert(key);

            const QStringList lines = text.split("\r\n");
            QCOMPARE(lines.value(0), trees.value(key));
            QVERIFY2(lines.value(1).startsWith(born), qPrintable(key));
            QVERIFY2(lines.value(2).isEmpty() && !lines.value(3).isEmpty(), qPrintable(key));
            QVERIFY2(crLfOnly(text.toLatin1()), qPrintable(key));
            QVERIFY2(windows1252(text), qPrintable(key));
            if (notes.contains(key))
                QCOMPARE(lines.last(), notes.value(key));
            else
                QVERIFY2(!notes.values().contains(lines.last()), qPrintable(key));
        }
    }
    QSqlDatabase::removeDatabase("delivered");
    QCOMPARE(seen.size(), 366);
}

void TestDeliveredTexts::searchThroughTheProgram_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("title"); // empty: no row

    QTest::newRow("fr 12/05") << "Orbe.mdq"
                              << "05"
                              << "12"
                              << "Peuplier";
    QTest::newRow("fr 29/02") << "Orbe.mdq"
                              << "02"
                              << "29"
                              << "Pin";
    QTest::newRow("fr 30/02") << "Orbe.mdq"
                              << "02"
                              << "30"
                              << "";
    QTest::newRow("en 12/05") << "OrbeEng.mdq"
                              << "05"
                              << "12"
                              << "Poplar";
    QTest::newRow("en 31/04") << "OrbeEng.mdq"
                              << "04"
                              << "31"
                              << "";
    QTest::newRow("en 12/05/1990") << "OrbeEng.mdq"
                                   << "90"
                                   << "12"
                                   << "";
}

void TestDeliveredTexts::searchThroughTheProgram()
{
    QFETCH(QString, file);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, title);

    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(runDir));
    std::shared_ptr<RecordSet> fiche;
    try {
        fiche = TextsDatabase::open(file)->OpenRecordset(month, day);
    } catch (const VbError &e) {
        QDir::setCurrent(previous);
        QFAIL(e.what());
    }
    QDir::setCurrent(previous);
    QCOMPARE(fiche->hasRecord(), !title.isEmpty());
    if (fiche->hasRecord())
        QCOMPARE(fiche->field("Texte").section("\r\n", 0, 0), title);
}

void TestDeliveredTexts::introductions_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("Sylve.tnx") << "Sylve.tnx";
    QTest::newRow("SylveEng.tnx") << "SylveEng.tnx";
}

void TestDeliveredTexts::introductions()
{
    QFETCH(QString, file);
    const QByteArray bytes = readFile(runDir + "/" + file);
    QVERIFY(!bytes.isEmpty());
    QVERIFY(crLfOnly(bytes));
    QVERIFY(!bytes.endsWith("\r\n"));
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = Cp1252::decode(bytes);
    QVERIFY(windows1252(text));
    QVERIFY(!text.section("\r\n", 0, 0).trimmed().isEmpty());
    // Written from UTF-8: no leftover multi-byte sequences such as "Ã©".
    QVERIFY(!text.contains(QChar(0x00C3)));
}

void TestDeliveredTexts::help_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lcid");
    QTest::newRow("Sylve.Chm") << "Sylve.Chm" << 0x040C;
    QTest::newRow("SylveEng.Chm") << "SylveEng.Chm" << 0x0409;
}

void TestDeliveredTexts::help()
{
    QFETCH(QString, file);
    QFETCH(int, lcid);

    if (!ORBELUNE_CHM)
        QSKIP("this build does not compile the help");
    const QByteArray chm = readFile(runDir + "/" + file);
    QVERIFY(chm.startsWith("ITSF"));
    QCOMPARE(qFromLittleEndian<quint32>(chm.constData() + 0x14), quint32(lcid));
    QStringList pages{"index.html",    "using.html", "origins.html", "about.html",
                      "calendar.html", "toc.hhc",    "index.hhk"};
    for (const QString &line : dataLines("calendar.txt"))
        pages << "tree-" + line.section('|', 0, 0) + ".html";
    QCOMPARE(pages.size(), 7 + 21);
    // The directory of a compiled help file names each page uncompressed.
    for (const QString &page : pages)
        QVERIFY2(chm.contains("/" + page.toLatin1()), qPrintable(page));

    ChmReader reader;
    if (!reader.available())
        QSKIP("libchm is not installed: pages not read back");
    for (const QString &page : pages)
        QVERIFY2(reader.page(runDir + "/" + file, page).contains("</"), qPrintable(page));
    const QString about = Cp1252::decode(reader.page(runDir + "/" + file, "about.html"));
    QVERIFY(about.contains(ORBELUNE_VERSION));
    QVERIFY(about.contains(ORBELUNE_COPYRIGHT));
    QVERIFY(about.contains("charset=windows-1252"));
}

void TestDeliveredTexts::htmlHelp_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("Sylve") << "Sylve";
    QTest::newRow("SylveEng") << "SylveEng";
}

// The help a web browser opens at index.html: every page, and no link that
// leads out of the folder or to nothing.
void TestDeliveredTexts::htmlHelp()
{
    QFETCH(QString, folder);

    const QDir dir(runDir + "/" + folder);
    QStringList pages{"index.html", "using.html", "origins.html", "about.html", "calendar.html"};
    for (const QString &line : dataLines("calendar.txt"))
        pages << "tree-" + line.section('|', 0, 0) + ".html";
    for (const QString &page : pages)
        QVERIFY2(dir.exists(page), qPrintable(page));
    const QStringList present = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString &name : present)
        QVERIFY2(!name.endsWith(".hhc") && !name.endsWith(".hhk") && !name.endsWith(".hhp") &&
                     !name.endsWith(".chm"),
                 qPrintable(name));

    static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    for (const QString &page : present) {
        if (!page.endsWith(".html"))
            continue;
        const QByteArray bytes = readFile(dir.filePath(page));
        const QString html = QString::fromUtf8(bytes);
        QVERIFY2(html.toUtf8() == bytes && !html.contains(QChar::ReplacementCharacter),
                 qPrintable(page + " is not UTF-8"));
        QVERIFY2(html.contains("charset=utf-8") && !html.contains("windows-1252"),
                 qPrintable(page));
        for (const QRegularExpressionMatch &m : link.globalMatch(html)) {
            const QString target = m.captured(1).section('#', 0, 0);
            if (target.isEmpty() || target.startsWith("http://") || target.startsWith("https://") ||
                target.startsWith("mailto:"))
                continue;
            QVERIFY2(!target.contains('/') && dir.exists(target),
                     qPrintable(page + " links to " + m.captured(1)));
        }
    }
    const QString about = QString::fromUtf8(readFile(dir.filePath("about.html")));
    QVERIFY(about.contains(ORBELUNE_VERSION));
    QVERIFY(about.contains(ORBELUNE_COPYRIGHT));
}

QTEST_GUILESS_MAIN(TestDeliveredTexts)
#include "tst_deliveredtexts.moc"

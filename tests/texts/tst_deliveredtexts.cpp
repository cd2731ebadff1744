// The texts files in the run folder, checked against the calendar they were
// built from, read here on its own terms.

#include "cp1252.h"
#include "errors.h"
#include "folders.h"
#include "languages.h"
#include "textsdatabase.h"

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

// The three folders come from macros set at build time: the run folder holds the delivered files
// under test, the data folder the calendar and portraits they are checked against, and the source
// folder the README.
const QString runDir = ORBELUNE_RUN_DIR;
const QString dataDir = DATA_DIR;
const QString sourceDir = SOURCE_DIR;

// Returns an empty array both when the file cannot be opened and when it is empty, so callers that
// need content test for emptiness rather than for failure.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns the trimmed, non-blank lines of a file under the data folder, skipping comment lines;
// the '#' test runs on the untrimmed line, so only a '#' in the first column marks a comment, and
// trimming also drops a trailing '\r'.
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
    // A period with no ".." leaves the second end empty, which makes last invalid and the returned
    // list empty.
    const QStringList ends = period.trimmed().split("..");
    // 2024 is a leap year, so "02-29" parses; in another year it would be an invalid date and the
    // day would silently drop out.
    QDate day = QDate::fromString("2024-" + ends.value(0), "yyyy-MM-dd");
    const QDate last = QDate::fromString("2024-" + ends.value(1), "yyyy-MM-dd");
    QList<QDate> days;
    // The cap of 366 stops the loop if last is never reached; a full leap year is the most a
    // period can cover.
    while (day.isValid() && last.isValid() && days.size() < 366) {
        days << day;
        if (day == last)
            break;
        day = day.addDays(1);
        // A period that crosses the new year wraps back to 1 January of the same year:
        // "12-23..01-01" yields 23 to 31 December, then 1 January, ten days in all.
        if (day.year() > 2024)
            day = QDate(2024, 1, 1);
    }
    return days;
}

// "MMDD" -> tree name, from calendar.txt: the names in the given column,
// the periods in the last.
QMap<QString, QString> treesByDay(int column)
{
    // Each line is split on '|' with the comma-separated periods in the last field; a day named by
    // two lines keeps the later line's name, since insert replaces.
    QMap<QString, QString> trees;
    for (const QString &line : dataLines("calendar.txt")) {
        const QStringList fields = line.split('|');
        for (const QString &period : fields.last().split(','))
            for (const QDate &d : daysOf(period))
                trees.insert(d.toString("MMdd"), fields.value(column));
    }
    return trees;
}

// True when every CR is directly followed by LF and every LF directly preceded by CR: "a\r\nb"
// passes, "a\nb", "a\rb" and "\n\r" fail, and an empty array passes.
bool crLfOnly(const QByteArray &bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // On a pair, i also steps over the LF, so the else branch only ever sees a CR or LF that
        // belongs to no pair.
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
    // The round trip fails when the encoder had to substitute a character the code page cannot
    // hold, so a passing text loses nothing once written to the file.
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
    // QLibrary keeps the library loaded after the first success and returns true again, so calling
    // this before each use costs little; false means the checks that read pages back get nothing.
    bool available() { return m_lib.load(); }

    // Opens the file, looks the page up inside the archive, copies its bytes and closes the file
    // again; a missing symbol, an unopenable file or an unknown page gives an empty array, which
    // callers treat as a page without text.
    QByteArray page(const QString &file, const QString &page)
    {
        // The library writes into this record through a pointer, so its field order and sizes must
        // match the library's own layout; of its fields only length is read here.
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
        // The four functions are looked up by name at run time, so the test builds and runs with
        // no libchm headers and no link-time dependency.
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
        // Page names come in relative, as "about.html", and are looked up under a leading slash; a
        // zero return is taken as success.
        if (resolve(chm, ("/" + page).toLatin1().constData(), &unit) == 0) {
            bytes.resize(qsizetype(unit.length));
            const qint64 read =
                retrieve(chm, &unit, reinterpret_cast<unsigned char *>(bytes.data()), 0,
                         qint64(unit.length));
            // A negative count from the reader empties the result, and a short read trims the
            // buffer to what was actually copied.
            bytes.resize(read < 0 ? 0 : qsizetype(read));
        }
        close(chm);
        return bytes;
    }

private:
    // Named "chm" with version 1, so on Unix QLibrary looks for the versioned shared object
    // libchm.so.1.
    QLibrary m_lib{"chm", 1};
};

// The tree of each day, "MMDD" -> name, as the database's first lines give it.
QMap<QString, QString> titlesOf(const QString &file)
{
    // Each key joins the month and day columns, "05" and "12" giving "0512", and each value is the
    // text up to its first CRLF; a file that fails to open or query gives an empty map, which the
    // callers' size checks then report.
    QMap<QString, QString> titles;
    {
        // The database and query live in this inner block so both are destroyed before
        // removeDatabase runs; removing a connection still in use makes Qt warn and leaves it
        // open.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "titles");
        db.setDatabaseName(runDir + "/" + file);
        // Opened read-only so the checks cannot alter the delivered file.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlQuery q(db);
        if (db.open() && q.exec("SELECT Mois, Jours, Texte FROM Mots")) {
            while (q.next())
                titles.insert(q.value(0).toString() + q.value(1).toString(),
                              q.value(2).toString().section("\r\n", 0, 0));
        }
    }
    QSqlDatabase::removeDatabase("titles");
    return titles;
}

// What a reader of the file sees: where -> text, one per day or page.
QMap<QString, QString> readableTexts(const QString &file)
{
    // Keys depend on the kind of file: "DD/MM" for each database row, the file name for a .tnx
    // text, and the page name for each help page.
    QMap<QString, QString> texts;
    if (file.endsWith(".mdq")) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "readable");
            db.setDatabaseName(runDir + "/" + file);
            db.setConnectOptions("QSQLITE_OPEN_READONLY");
            QSqlQuery q(db);
            // Rows are keyed day first, so month 05 day 12 becomes "12/05" in failure messages;
            // the connection name differs from those of the other readers, so none collide.
            if (db.open() && q.exec("SELECT Mois, Jours, Texte FROM Mots")) {
                while (q.next())
                    texts.insert(q.value(1).toString() + "/" + q.value(0).toString(),
                                 q.value(2).toString());
            }
        }
        QSqlDatabase::removeDatabase("readable");
    } else if (file.endsWith(".tnx")) {
        // The whole text file, decoded from Windows-1252, is one entry.
        texts.insert(file, Cp1252::decode(readFile(runDir + "/" + file)));
    } else {
        // Any other file is read as compiled help; without libchm the map comes back empty, which
        // typography takes as a reason to skip rather than fail.
        ChmReader reader;
        if (!reader.available())
            return {};
        // The five fixed pages plus one "tree-<id>.html" per calendar line, the id being the
        // line's first field.
        QStringList pages{"index.html", "using.html", "origins.html", "about.html",
                          "calendar.html"};
        for (const QString &line : dataLines("calendar.txt"))
            pages << "tree-" + line.section('|', 0, 0) + ".html";
        // Comments, style blocks and then any remaining tag are removed, each matched lazily so it
        // stops at its first closing mark; what is left is the text a viewer shows.
        static const QRegularExpression hidden("<!--.*?-->|<style[^>]*>.*?</style>|<[^>]*>",
                                               QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::DotMatchesEverythingOption);
        for (const QString &page : pages) {
            const QString html = Cp1252::decode(reader.page(runDir + "/" + file, page));
            // Non-breaking-space entities become U+00A0 so the French spacing check can see them,
            // and &quot; becomes a straight quote so quotation marks written as entities still
            // fail the straight-quote check.
            texts.insert(
                page,
                QString(html).remove(hidden).replace("&nbsp;", "\u00A0").replace("&quot;", "\""));
        }
    }
    return texts;
}

// The sections of a Markdown file by their "## " title, code blocks left out.
QMap<QString, QString> markdownSections(const QString &text)
{
    // Lines before the first "## " heading collect under the empty title, and a heading that
    // recurs appends to the same entry.
    QMap<QString, QString> sections;
    QString title;
    bool fenced = false;
    for (const QString &line : text.split('\n')) {
        // Fence lines toggle the state and are themselves left out; lines indented by four spaces
        // are dropped as indented code.
        if (line.startsWith("```"))
            fenced = !fenced;
        else if (line.startsWith("## "))
            title = line.mid(3).trimmed();
        else if (!fenced && !line.startsWith("    "))
            sections[title] += line + '\n';
    }
    return sections;
}

// Collects each match's first capture group, trimmed, in text order; the pattern must therefore
// have a group.
QStringList codeSpans(const QString &text, const QRegularExpression &form)
{
    QStringList spans;
    for (const QRegularExpressionMatch &m : form.globalMatch(text))
        spans << m.captured(1).trimmed();
    return spans;
}

// A place a user looks for: a folder in the home or data folder, or a path
// of more than one step. Compared without its trailing slash.
QSet<QString> placesIn(const QStringList &spans)
{
    // "build/run/" becomes "build/run" and is kept, as is anything starting with ~ or $, while
    // "Texte.pdf" is dropped for having no slash and no such start.
    QSet<QString> places;
    // Taken by value so the trailing slash is chopped from a copy.
    for (QString span : spans) {
        if (span.endsWith('/'))
            span.chop(1);
        if (span.startsWith('~') || span.startsWith('$') || span.contains('/'))
            places.insert(span);
    }
    return places;
}

// The paragraphs of one tree's portrait as written under data/trees.
QStringList portrait(const QString &lang, const QString &id)
{
    // Each non-blank line of the file is one paragraph; a missing file yields an empty list.
    QStringList paragraphs;
    for (const QString &line :
         QString::fromUtf8(readFile(dataDir + "/trees/" + lang + "/" + id + ".txt")).split('\n')) {
        if (!line.trimmed().isEmpty())
            paragraphs << line.trimmed();
    }
    return paragraphs;
}

// The form of a portrait's first sentence, which gives the tree's word, in
// the languages whose form is known here; empty for any other.
QString keywordForm(const QString &lang)
{
    // %1 is the tree's name, filled in by keywordOf; the capture runs to the first full stop, and
    // the apostrophes are the curly ’ used in the texts.
    if (lang == "fr")
        return "^Le mot (?:du |de l’)%1 : ([^.]+)\\.";
    if (lang == "en")
        return "^The %1’s word: ([^.]+)\\.";
    return {};
}

// The tree's word as its portrait's first sentence gives it, or nothing when
// that sentence does not have the form every portrait shares.
QString keywordOf(const QString &lang, const QString &name, const QString &firstParagraph)
{
    // The name is escaped so its characters match literally; with the English form, a first
    // paragraph "The Apple’s word: love." gives "love", and one that does not match gives an empty
    // string.
    const QRegularExpression sentence(keywordForm(lang).arg(QRegularExpression::escape(name)));
    return sentence.match(firstParagraph).captured(1);
}

// Turns the UTF-8 C strings of the language table into QStrings.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Words as a reader counts them: "l’amour" and "well-cut" are one each, a
// punctuation mark set off by a space is none.
QStringList wordsOf(const QString &text)
{
    // Letters, digits and underscore in the Unicode sense, together with both apostrophes and the
    // hyphen, make up a word: "l’amour, well-cut !" yields "l’amour" and "well-cut", and the lone
    // "!" yields nothing.
    static const QRegularExpression word("[\\w’'-]+",
                                         QRegularExpression::UseUnicodePropertiesOption);
    QStringList words;
    for (const QRegularExpressionMatch &m : word.globalMatch(text))
        words << m.captured(0);
    return words;
}

} // namespace

// QtTest feeds each test slot row by row from the _data slot of the same name; most data slots
// build one row per entry of Languages::all(), while periodEnds_data and keywords_data write out
// their rows.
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
    void periodEnds_data();
    void periodEnds();
    void typography_data();
    void typography();
    void htmlHelp_data();
    void htmlHelp();
    void helpAgreesWithReadme_data();
    void helpAgreesWithReadme();
    void portraits_data();
    void portraits();
    void keywords_data();
    void keywords();
};

void TestDeliveredTexts::databases_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("born"); // how the second line starts, where known

    // A language with no entry gets an empty prefix, which every line starts with, so for it the
    // second-line check comes down to containing the title.
    const QMap<QString, QString> born{{"fr", "Naissance le "}, {"en", "Born on "}};
    for (const Languages::Language &l : Languages::all())
        QTest::newRow(l.database) << text(l.database) << l.calendarColumn << text(l.code)
                                  << born.value(text(l.code));
}

void TestDeliveredTexts::databases()
{
    QFETCH(QString, file);
    QFETCH(int, column);
    QFETCH(QString, lang);
    QFETCH(QString, born);

    // 366 keys mean the calendar names a tree for every day of a leap year.
    const QMap<QString, QString> trees = treesByDay(column);
    QCOMPARE(trees.size(), 366);
    // The variant days end with their sentence.
    QMap<QString, QString> notes;
    // Each variants line is "period|sentence"; a day named by two lines keeps the later sentence.
    for (const QString &line : dataLines("trees/" + lang + "/variants.txt")) {
        for (const QDate &d : daysOf(line.section('|', 0, 0)))
            notes.insert(d.toString("MMdd"), line.section('|', 1).trimmed());
    }
    // An empty map would let the variant checks below pass without testing anything.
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
            // Two-digit month and day, a real date in a leap year, and no key twice; together with
            // the count of 366 at the end, every day appears exactly once.
            QVERIFY2(month.size() == 2 && day.size() == 2, qPrintable(key));
            QVERIFY2(QDate::fromString("2024" + key, "yyyyMMdd").isValid(), qPrintable(key));
            QVERIFY2(!seen.contains(key), qPrintable(key));
            seen.insert(key);

            const QStringList lines = text.split("\r\n");
            QCOMPARE(lines.value(0), trees.value(key));
            // The second line gives the date, the tree and its periods.
            QVERIFY2(lines.value(1).startsWith(born) && lines.value(1).contains(lines.value(0)),
                     qPrintable(key));
            QVERIFY2(lines.value(2).isEmpty() && !lines.value(3).isEmpty(), qPrintable(key));
            // toLatin1 leaves CR and LF as they are, and they are all that crLfOnly inspects.
            QVERIFY2(crLfOnly(text.toLatin1()), qPrintable(key));
            QVERIFY2(windows1252(text), qPrintable(key));
            // A variant day must end with its own sentence and any other day with none of the
            // sentences, so no sentence can land on the wrong day.
            if (notes.contains(key))
                QCOMPARE(lines.last(), notes.value(key));
            else
                QVERIFY2(!notes.values().contains(lines.last()), qPrintable(key));
        }
    }
    // Runs after the block that held the connection's objects, for the reason given in titlesOf.
    QSqlDatabase::removeDatabase("delivered");
    QCOMPARE(seen.size(), 366);
}

void TestDeliveredTexts::searchThroughTheProgram_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("title"); // empty: no row

    // The titles of 12/05 and 29/02 where they are known, else the calendar's.
    const QMap<QString, QStringList> known{{"fr", {"Peuplier", "Pin"}}, {"en", {"Poplar", "Pine"}}};
    // Each language gets two real days, two impossible dates and an out-of-range month, all looked
    // up the way the program does.
    for (const Languages::Language &l : Languages::all()) {
        const QMap<QString, QString> trees = treesByDay(l.calendarColumn);
        // Languages without known titles fall back to the calendar, so for them those two rows
        // test the program's reading path rather than the calendar itself.
        const QStringList titles =
            known.value(text(l.code), {trees.value("0512"), trees.value("0229")});
        const QString file = text(l.database);
        QTest::addRow("%s 12/05", l.code) << file << "05"
                                          << "12" << titles[0];
        QTest::addRow("%s 29/02", l.code) << file << "02"
                                          << "29" << titles[1];
        QTest::addRow("%s 30/02", l.code) << file << "02"
                                          << "30"
                                          << "";
        QTest::addRow("%s 31/04", l.code) << file << "04"
                                          << "31"
                                          << "";
        // A month field of "90", as taken from "12/05/1990", must find no row.
        QTest::addRow("%s 12/05/1990", l.code) << file << "90"
                                               << "12"
                                               << "";
    }
}

void TestDeliveredTexts::searchThroughTheProgram()
{
    QFETCH(QString, file);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, title);

    // Goes through TextsDatabase and its record set, the program's own route to a day's text,
    // rather than through QtSql.
    std::shared_ptr<RecordSet> fiche;
    try {
        const Folder run(QFile::encodeName(runDir));
        fiche = TextsDatabase::open(run, file)->OpenRecordset(month, day);
    } catch (const VbError &e) {
        QFAIL(e.what());
    }
    // A row exists exactly when a title is expected, and the first line of its text must then be
    // that title.
    QCOMPARE(fiche->hasRecord(), !title.isEmpty());
    if (fiche->hasRecord())
        QCOMPARE(fiche->field("Texte").section("\r\n", 0, 0), title);
}

void TestDeliveredTexts::introductions_data()
{
    QTest::addColumn<QString>("file");
    for (const Languages::Language &l : Languages::all())
        QTest::newRow(l.introduction) << text(l.introduction);
}

void TestDeliveredTexts::introductions()
{
    QFETCH(QString, file);
    // A delivered introduction must be non-empty, use CRLF throughout, have no line break after
    // its last line and carry no UTF-8 byte order mark.
    const QByteArray bytes = readFile(runDir + "/" + file);
    QVERIFY(!bytes.isEmpty());
    QVERIFY(crLfOnly(bytes));
    QVERIFY(!bytes.endsWith("\r\n"));
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    // Decoded as Windows-1252, the text must survive the round trip and open with a non-blank
    // line.
    const QString text = Cp1252::decode(bytes);
    QVERIFY(windows1252(text));
    QVERIFY(!text.section("\r\n", 0, 0).trimmed().isEmpty());
    // Written from UTF-8: no leftover multi-byte sequences such as "Ã©".
    QVERIFY(!text.contains(QChar(0x00C3)));
}

void TestDeliveredTexts::help_data()
{
    QTest::addColumn<QString>("file");
    // The language id is the number before the first space of helpLanguage; toInt with base 0
    // reads the 0x prefix, so "0x40c French" gives 1036.
    QTest::addColumn<int>("lcid");
    // The help language as the compiler reads it: "0x40c French".
    for (const Languages::Language &l : Languages::all())
        QTest::newRow(l.help) << text(l.help)
                              << text(l.helpLanguage).section(" ", 0, 0).toInt(nullptr, 0);
}

void TestDeliveredTexts::help()
{
    QFETCH(QString, file);
    QFETCH(int, lcid);

    // ORBELUNE_CHM is a build macro; where it is false there is no compiled help to check.
    if (!ORBELUNE_CHM)
        QSKIP("this build does not compile the help");
    const QByteArray chm = readFile(runDir + "/" + file);
    // The file must start with "ITSF", and the 32-bit little-endian value at offset 0x14 must
    // equal the language id from help_data.
    QVERIFY(chm.startsWith("ITSF"));
    QCOMPARE(qFromLittleEndian<quint32>(chm.constData() + 0x14), quint32(lcid));
    // Five pages, the contents and index files, then one page per tree.
    QStringList pages{"index.html",    "using.html", "origins.html", "about.html",
                      "calendar.html", "toc.hhc",    "index.hhk"};
    for (const QString &line : dataLines("calendar.txt"))
        pages << "tree-" + line.section('|', 0, 0) + ".html";
    // Seven fixed names plus 21 calendar lines; a calendar of any other size fails here before any
    // page is sought.
    QCOMPARE(pages.size(), 7 + 21);
    // The directory of a compiled help file names each page uncompressed.
    for (const QString &page : pages)
        QVERIFY2(chm.contains("/" + page.toLatin1()), qPrintable(page));

    // Reading back goes further than finding the names: each page must come out of the archive
    // with at least one closing tag.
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

// Written from the published calendar, not from data/calendar.txt: the first
// and last day of every period, 29 February included.
void TestDeliveredTexts::periodEnds_data()
{
    // Each row is one period of the published calendar with its tree in both languages; one-day
    // periods have the same first and last day.
    QTest::addColumn<QString>("first"); // DD/MM
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");

    const QList<QStringList> periods{
        {"23/12", "01/01", "Pommier", "Apple"},
        {"02/01", "11/01", "Sapin", "Fir"},
        {"12/01", "24/01", "Orme", "Elm"},
        {"25/01", "03/02", "Cyprès", "Cypress"},
        {"04/02", "08/02", "Peuplier", "Poplar"},
        {"09/02", "18/02", "Cèdre", "Cedar"},
        {"19/02", "29/02", "Pin", "Pine"},
        {"01/03", "10/03", "Saule pleureur", "Weeping Willow"},
        {"11/03", "20/03", "Tilleul", "Lime"},
        {"21/03", "21/03", "Chêne", "Oak"},
        {"22/03", "31/03", "Noisetier", "Hazel"},
        {"01/04", "10/04", "Sorbier", "Rowan"},
        {"11/04", "20/04", "Érable", "Maple"},
        {"21/04", "30/04", "Noyer", "Walnut"},
        {"01/05", "14/05", "Peuplier", "Poplar"},
        {"15/05", "24/05", "Châtaignier", "Chestnut"},
        {"25/05", "03/06", "Frêne", "Ash"},
        {"04/06", "13/06", "Charme", "Hornbeam"},
        {"14/06", "23/06", "Figuier", "Fig"},
        {"24/06", "24/06", "Bouleau", "Birch"},
        {"25/06", "04/07", "Pommier", "Apple"},
        {"05/07", "14/07", "Sapin", "Fir"},
        {"15/07", "25/07", "Orme", "Elm"},
        {"26/07", "04/08", "Cyprès", "Cypress"},
        {"05/08", "13/08", "Peuplier", "Poplar"},
        {"14/08", "23/08", "Cèdre", "Cedar"},
        {"24/08", "02/09", "Pin", "Pine"},
        {"03/09", "12/09", "Saule pleureur", "Weeping Willow"},
        {"13/09", "22/09", "Tilleul", "Lime"},
        {"23/09", "23/09", "Olivier", "Olive"},
        {"24/09", "03/10", "Noisetier", "Hazel"},
        {"04/10", "13/10", "Sorbier", "Rowan"},
        {"14/10", "23/10", "Érable", "Maple"},
        {"24/10", "11/11", "Noyer", "Walnut"},
        {"12/11", "21/11", "Châtaignier", "Chestnut"},
        {"22/11", "01/12", "Frêne", "Ash"},
        {"02/12", "11/12", "Charme", "Hornbeam"},
        {"12/12", "21/12", "Figuier", "Fig"},
        {"22/12", "22/12", "Hêtre", "Beech"},
    };
    // Row names join the English tree with the period, such as "Apple 23/12-01/01", so the two
    // periods of a tree stay distinct.
    for (const QStringList &p : periods)
        QTest::addRow("%s %s-%s", qPrintable(p[3]), qPrintable(p[0]), qPrintable(p[1]))
            << p[0] << p[1] << p[2] << p[3];
}

void TestDeliveredTexts::periodEnds()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, french);
    QFETCH(QString, english);

    // Static, so both databases are read once for all rows; a file that cannot be read leaves its
    // map empty and every row fails the size check.
    static const QMap<QString, QString> fr = titlesOf("Orbe.mdq");
    static const QMap<QString, QString> en = titlesOf("OrbeEng.mdq");
    QCOMPARE(fr.size(), 366);
    QCOMPARE(en.size(), 366);
    for (const QString &day : {first, last}) {
        // "DD/MM" becomes the database key "MMDD": "23/12" gives "1223".
        const QString key = day.right(2) + day.left(2);
        QCOMPARE(fr.value(key), french);
        QCOMPARE(en.value(key), english);
    }
}

void TestDeliveredTexts::typography_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("french");
    for (const Languages::Language &l : Languages::all()) {
        // The French spacing rules apply only to the language whose code is "fr".
        const bool french = qstrcmp(l.code, "fr") == 0;
        // Three rows per language, database, introduction and help, each named by its file.
        for (const char *file : {l.database, l.introduction, l.help})
            QTest::newRow(file) << text(file) << french;
    }
}

// Curly quotation marks only; in French a non-breaking space, never a blank,
// before ; : ! ? » and after «, so that no printed line starts with them.
void TestDeliveredTexts::typography()
{
    QFETCH(QString, file);
    QFETCH(bool, french);

    // Where libchm is installed but this build left the help uncompiled, the
    // missing file would read as pages without text.
    if (!ORBELUNE_CHM && file.endsWith(".Chm"))
        QSKIP("this build does not compile the help");
    // An empty map for a help file means libchm could not be loaded; for any other file it means
    // nothing was read, which fails.
    const QMap<QString, QString> texts = readableTexts(file);
    if (texts.isEmpty() && file.endsWith(".Chm"))
        QSKIP("libchm is not installed: pages not read back");
    QVERIFY(!texts.isEmpty());
    // loose finds a space, tab or line break before ; : ! ? » or after «; tight finds the
    // non-breaking space in those places.
    static const QRegularExpression loose("[ \t\r\n][;:!?\u00BB]|\u00AB[ \t\r\n]");
    static const QRegularExpression tight("\u00A0[;:!?\u00BB]|\u00AB\u00A0");
    bool nonBreaking = false;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString &text = it.value();
        // Every file, in any language, must use curly quotation marks only.
        QVERIFY2(!text.contains('"'), qPrintable(it.key() + ": straight quotation mark"));
        if (!french)
            continue;
        const QRegularExpressionMatch m = loose.match(text);
        // The message shows 30 characters starting 20 before the match; max keeps the start at
        // zero for a match near the beginning.
        QVERIFY2(!m.hasMatch(),
                 qPrintable(it.key() + ": \"" +
                            text.mid(std::max<qsizetype>(0, m.capturedStart() - 20), 30) + "\""));
        // Requires at least one non-breaking space in place somewhere in the file; without it, a
        // file whose non-breaking spaces had all been removed would pass the loose check.
        nonBreaking = nonBreaking || text.contains(tight);
    }
    QVERIFY(!french || nonBreaking);
}

void TestDeliveredTexts::htmlHelp_data()
{
    QTest::addColumn<QString>("folder");
    for (const Languages::Language &l : Languages::all())
        QTest::newRow(l.helpFolder) << text(l.helpFolder);
}

// The help a web browser opens at index.html: every page, and no link that
// leads out of the folder or to nothing.
void TestDeliveredTexts::htmlHelp()
{
    QFETCH(QString, folder);

    // Every page the help needs must exist in the folder.
    const QDir dir(runDir + "/" + folder);
    QStringList pages{"index.html", "using.html", "origins.html", "about.html", "calendar.html"};
    for (const QString &line : dataLines("calendar.txt"))
        pages << "tree-" + line.section('|', 0, 0) + ".html";
    for (const QString &page : pages)
        QVERIFY2(dir.exists(page), qPrintable(page));
    // No file the help compiler reads or writes, .hhc, .hhk, .hhp or .chm, may sit in the browser
    // help folder.
    const QStringList present = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString &name : present)
        QVERIFY2(!name.endsWith(".hhc") && !name.endsWith(".hhk") && !name.endsWith(".hhp") &&
                     !name.endsWith(".chm"),
                 qPrintable(name));

    // Only attributes written with double quotes are read; the target is the text between them.
    static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    for (const QString &page : present) {
        if (!page.endsWith(".html"))
            continue;
        const QByteArray bytes = readFile(dir.filePath(page));
        const QString html = QString::fromUtf8(bytes);
        // Decoding as UTF-8 and encoding back must give the same bytes with no replacement
        // character, so any invalid sequence fails.
        QVERIFY2(html.toUtf8() == bytes && !html.contains(QChar::ReplacementCharacter),
                 qPrintable(page + " is not UTF-8"));
        QVERIFY2(html.contains("charset=utf-8") && !html.contains("windows-1252"),
                 qPrintable(page));
        for (const QRegularExpressionMatch &m : link.globalMatch(html)) {
            // The fragment is cut off, so "tree-pin.html#top" checks "tree-pin.html", and a bare
            // "#top" is skipped as empty.
            const QString target = m.captured(1).section('#', 0, 0);
            if (target.isEmpty() || target.startsWith("http://") || target.startsWith("https://") ||
                target.startsWith("mailto:"))
                continue;
            // A remaining link may not contain a path step and must name a file present in the
            // same folder.
            QVERIFY2(!target.contains('/') && dir.exists(target),
                     qPrintable(page + " links to " + m.captured(1)));
        }
    }
    const QString about = QString::fromUtf8(readFile(dir.filePath("about.html")));
    QVERIFY(about.contains(ORBELUNE_VERSION));
    QVERIFY(about.contains(ORBELUNE_COPYRIGHT));
}

void TestDeliveredTexts::helpAgreesWithReadme_data()
{
    QTest::addColumn<QString>("folder");
    for (const Languages::Language &l : Languages::all())
        QTest::newRow(l.helpFolder) << text(l.helpFolder);
}

// What the README and the help page on using the program say about files and
// where they go: the same files in their tables (the help's in its section on
// files, one table for the user's files and one for the delivered ones), and
// the README's folders in the help, with no home or data folder in the help
// that the README lacks.
void TestDeliveredTexts::helpAgreesWithReadme()
{
    QFETCH(QString, folder);

    // The three README sections this check reads; their code spans together give the README's
    // places.
    const QMap<QString, QString> readme =
        markdownSections(QString::fromUtf8(readFile(sourceDir + "/README.md")));
    const QString where =
        readme.value("Files") + readme.value("Installing") + readme.value("Printing to PDF");
    // Fails with a clear message if a section was renamed, rather than going on to compare empty
    // sets.
    QVERIFY2(!readme.value("Files").isEmpty() && !readme.value("Installing").isEmpty() &&
                 !readme.value("Printing to PDF").isEmpty(),
             "README.md has lost a section this check reads");
    static const QRegularExpression markdownCode("`([^`]+)`");
    // Matches the first cell of every table row, header and separator rows included; those cells
    // hold no code span and so add no file.
    static const QRegularExpression markdownRow("^\\|([^|]*)\\|",
                                                QRegularExpression::MultilineOption);
    QSet<QString> readmeFiles;
    for (const QString &cell : codeSpans(readme.value("Files"), markdownRow)) {
        const QStringList names = codeSpans(cell, markdownCode);
        readmeFiles.unite(QSet<QString>(names.begin(), names.end()));
    }
    // Places come from the code spans of all three sections, while files come only from the tables
    // of the Files section.
    const QSet<QString> readmePlaces = placesIn(codeSpans(where, markdownCode));

    const QString html = QString::fromUtf8(readFile(runDir + "/" + folder + "/using.html"));
    static const QRegularExpression htmlCode("<code>(.*?)</code>");
    // The files section runs from the element named "files" to the next h2 or the end of the body,
    // and both of its tables lie inside it.
    static const QRegularExpression filesSection("name=\"files\"(.*?)(?:<h2|</body>)",
                                                 QRegularExpression::DotMatchesEverythingOption);
    // The first cell of each table row, as with the README.
    static const QRegularExpression htmlRow("<tr><td>(.*?)</td>");
    QSet<QString> helpFiles;
    for (const QString &cell : codeSpans(filesSection.match(html).captured(1), htmlRow)) {
        const QStringList names = codeSpans(cell, htmlCode);
        helpFiles.unite(QSet<QString>(names.begin(), names.end()));
    }
    // Unlike the files, the help's places are taken from every <code> element in the page.
    const QSet<QString> helpPlaces = placesIn(codeSpans(html, htmlCode));

    // Guards against parsing that matched nothing: one known file and one known place must have
    // been found.
    QVERIFY2(readmeFiles.contains("Texte.pdf") && readmePlaces.contains("build/run"),
             "the README's tables were not read");
    // The file names must match in both directions.
    QCOMPARE(helpFiles, readmeFiles);
    // Every README place must appear in the help; the help may name further paths, but any place
    // of its own starting with ~ or $ must also be in the README.
    for (const QString &place : readmePlaces)
        QVERIFY2(helpPlaces.contains(place), qPrintable(folder + " does not name " + place));
    for (const QString &place : helpPlaces) {
        if (place.startsWith('~') || place.startsWith('$'))
            QVERIFY2(readmePlaces.contains(place), qPrintable("README.md does not name " + place));
    }
}

void TestDeliveredTexts::portraits_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("column");
    for (const Languages::Language &l : Languages::all())
        QTest::newRow(l.code) << text(l.code) << l.calendarColumn;
}

// Every portrait opens with its tree's word in the same form (in the
// languages whose form is known), no two trees share a word, each runs to
// 350-450 words, and no run of four words recurs from one tree to another
// (the opening sentence, a formula, set aside).
void TestDeliveredTexts::portraits()
{
    QFETCH(QString, lang);
    QFETCH(int, column);

    // One line per tree; each portrait file is found by the line's first field under
    // data/trees/<lang>.
    const QStringList lines = dataLines("calendar.txt");
    QCOMPARE(lines.size(), 21);
    QMap<QString, QString> treeOfKeyword;
    QMap<QString, QString> treeOfPhrase;
    for (const QString &line : lines) {
        const QString id = line.section('|', 0, 0);
        const QStringList paragraphs = portrait(lang, id);
        QVERIFY2(paragraphs.size() >= 4, qPrintable(id));

        // The word check runs only for languages whose form keywordForm knows; the word count and
        // phrase checks run for every language.
        if (!keywordForm(lang).isEmpty()) {
            const QString keyword =
                keywordOf(lang, line.section('|', column, column), paragraphs[0]);
            QVERIFY2(!keyword.isEmpty(), qPrintable(id + " does not open with its word"));
            // treeOfKeyword and treeOfPhrase span all trees of one language row, so each tree is
            // checked against every earlier one.
            QVERIFY2(!treeOfKeyword.contains(keyword),
                     qPrintable(id + " shares its word with " + treeOfKeyword.value(keyword)));
            treeOfKeyword.insert(keyword, id);
        }

        // The count covers all paragraphs, opening sentence included.
        const qsizetype words = wordsOf(paragraphs.join(' ')).size();
        QVERIFY2(words >= 350 && words <= 450,
                 qPrintable(QStringLiteral("%1: %2 words").arg(id).arg(words)));

        QStringList body = paragraphs;
        // section(". ", 1) drops everything up to the first ". ", the opening formula; a first
        // paragraph with no ". " is dropped whole.
        body[0] = body[0].section(". ", 1);
        const QStringList tokens =
            wordsOf(body.join(' ').toLower().replace(u'’', ' ').replace('\'', ' '));
        QSet<QString> own;
        // Every run of four consecutive tokens; the set removes repeats within one tree, so only a
        // phrase shared with another tree fails, and fewer than four tokens give no phrase.
        for (qsizetype i = 0; i + 4 <= tokens.size(); ++i)
            own.insert(tokens.mid(i, 4).join(' '));
        for (const QString &phrase : own) {
            QVERIFY2(!treeOfPhrase.contains(phrase),
                     qPrintable(QStringLiteral("\"%1\" in %2 and %3")
                                    .arg(phrase, treeOfPhrase.value(phrase), id)));
            treeOfPhrase.insert(phrase, id);
        }
    }
}

void TestDeliveredTexts::keywords_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");

    // Each row gives a tree's id and its word in French and English, as the portraits' opening
    // sentences must state them.
    QTest::newRow("pommier") << "pommier"
                             << "l’amour"
                             << "love";
    QTest::newRow("sapin") << "sapin"
                           << "le mystère"
                           << "mystery";
    QTest::newRow("orme") << "orme"
                          << "la noblesse d’esprit"
                          << "noble-mindedness";
    QTest::newRow("cypres") << "cypres"
                            << "la fidélité"
                            << "faithfulness";
    QTest::newRow("peuplier") << "peuplier"
                              << "l’incertitude"
                              << "uncertainty";
    QTest::newRow("cedre") << "cedre"
                           << "la confiance"
                           << "confidence";
    QTest::newRow("pin") << "pin"
                         << "la particularité"
                         << "individuality";
    QTest::newRow("saule") << "saule"
                           << "la mélancolie"
                           << "melancholy";
    QTest::newRow("tilleul") << "tilleul"
                             << "le doute"
                             << "doubt";
    QTest::newRow("chene") << "chene"
                           << "le courage"
                           << "courage";
    QTest::newRow("noisetier") << "noisetier"
                               << "l’extraordinaire"
                               << "the extraordinary";
    QTest::newRow("sorbier") << "sorbier"
                             << "l’enthousiasme"
                             << "enthusiasm";
    QTest::newRow("erable") << "erable"
                            << "l’indépendance d’esprit"
                            << "independence of mind";
    QTest::newRow("noyer") << "noyer"
                           << "la passion"
                           << "passion";
    QTest::newRow("chataignier") << "chataignier"
                                 << "l’honnêteté"
                                 << "honesty";
    QTest::newRow("frene") << "frene"
                           << "l’ambition"
                           << "ambition";
    QTest::newRow("charme") << "charme"
                            << "le bon goût"
                            << "good taste";
    QTest::newRow("figuier") << "figuier"
                             << "la sensibilité"
                             << "sensitivity";
    QTest::newRow("bouleau") << "bouleau"
                             << "l’inspiration"
                             << "inspiration";
    QTest::newRow("olivier") << "olivier"
                             << "la sagesse"
                             << "wisdom";
    QTest::newRow("hetre") << "hetre"
                           << "la créativité"
                           << "creativity";
}

// The two languages give each tree the same word.
void TestDeliveredTexts::keywords()
{
    QFETCH(QString, id);
    QFETCH(QString, french);
    QFETCH(QString, english);

    // The id is looked up in the calendar, whose second and third fields hold the French and
    // English names that the opening sentences use.
    for (const QString &line : dataLines("calendar.txt")) {
        if (line.section('|', 0, 0) != id)
            continue;
        // A missing portrait gives an empty first paragraph and so an empty word, which fails the
        // comparison.
        QCOMPARE(keywordOf("fr", line.section('|', 1, 1), portrait("fr", id).value(0)), french);
        QCOMPARE(keywordOf("en", line.section('|', 2, 2), portrait("en", id).value(0)), english);
        // Returns after the first matching line, so an id absent from the calendar falls through
        // to the failure.
        return;
    }
    QFAIL("not in the calendar");
}

// Builds a main that runs the tests under a QCoreApplication with no GUI; the moc include supplies
// the meta-object code for the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TestDeliveredTexts)
#include "tst_deliveredtexts.moc"

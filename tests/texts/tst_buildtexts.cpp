// Runs buildtexts on small stand-in texts: what it writes, and that it
// refuses texts the program could not deliver.

#include "cp1252.h"
#include "languages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

namespace
{

// Four trees share the year; the Oak and the Poplar mark the edge cases.
struct Tree {
    // Per tree: its file id, its French and English names, and its periods as month-day ranges
    // separated by commas.
    const char *id, *french, *english, *periods;
};
// Together the periods cover each day of a leap year exactly once: the Apple wraps from 23
// December to 1 January, the Oak holds only 21 March, and the Willow fills the gaps, which gives
// the 366 rows checked later.
const Tree calendarTrees[] = {
    {"pommier", "Pommier", "Apple", "12-23..01-01,06-25..07-04"},
    {"peuplier", "Peuplier", "Poplar", "02-04..02-08,05-01..05-14,08-05..08-13"},
    {"chene", "Chêne", "Oak", "03-21..03-21"},
    {"saule", "Saule pleureur", "Weeping willow",
     "01-02..02-03,02-09..03-20,03-22..04-30,05-15..06-24,07-05..08-04,08-14..12-22"},
};

// Needs a code that Languages knows; every row here takes its code from Languages::all() or uses
// fr or en.
const Languages::Language &row(const QString &code)
{
    return *Languages::withCode(code);
}

// A tree's name: French and English their own, any other language the
// English one followed by its code.
QString nameIn(const Tree &tree, const Languages::Language &language)
{
    // Codes are C strings, so they are compared with qstrcmp; a code xx gives the English name
    // followed by xx.
    if (qstrcmp(language.code, "fr") == 0)
        return QString::fromUtf8(tree.french);
    const QString english = QString::fromUtf8(tree.english);
    return qstrcmp(language.code, "en") == 0 ? english : english + ' ' + language.code;
}

// Each language's names in its column, the periods last.
QString calendar()
{
    // The # line names the fields: id, one name per language, and periods.
    QString text = "# id|names|periods\n";
    for (const Tree &tree : calendarTrees) {
        // Two more fields than languages: the id first, the periods last, and each language's name
        // at its own calendarColumn.
        QStringList fields(Languages::all().size() + 2);
        fields.first() = tree.id;
        for (const Languages::Language &l : Languages::all())
            fields[l.calendarColumn] = nameIn(tree, l);
        fields.last() = tree.periods;
        text += fields.join('|') + '\n';
    }
    return text;
}
// Some calendars leave 29 February without a tree.
const char *variants = "01-01..01-01|pommier|saule\n"
                       "02-29..02-29|saule|\n";
// The ids whose portrait files init() writes and whose help pages help() expects.
const QStringList trees{"pommier", "peuplier", "chene", "saule"};
// Passed as --program-version; help() finds it in place of @VERSION@ in about.html.
const QString version = "3.9.1-test";
// Empty where the machine has no help compiler: the help is then only a folder.
const QString chmcmd = CHMCMD;
const QString copyright = "© 2099 Testeur";

// Empty on any failure, so a missing file equals another missing file but differs from any content
// that has bytes.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders and writes UTF-8; a failure ends the whole run through qFatal rather
// than failing one check.
void writeText(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(path));
}

// Two paragraphs naming the tree and the language, the second with an é, so each text shows where
// it came from and whether accents survive.
QString portrait(const QString &id, const QString &lang)
{
    return QString("%1 %2 one.\n\n%1 %2 two, é.\n").arg(id, lang);
}

// A help page whose two tokens and é let help() check substitution and encoding.
QString page(const QString &name)
{
    return QString(
               "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Page %1</title>\n"
               "<style type=\"text/css\">body { color: #202020; }</style>\n</head>\n<body>\n"
               "<p>%1 @VERSION@ @COPYRIGHT@ é</p>\n</body>\n</html>\n")
        .arg(name);
}

// Returns an empty string if the database, the query or the row is missing.
QString texte(const QString &path, const QString &month, const QString &day)
{
    QString text;
    {
        // The database and the query live in this block so they are gone before removeDatabase,
        // which Qt otherwise warns is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlQuery q(db);
        // Bound values keep month and day as two-character strings such as 05 and 12.
        if (db.open() && q.prepare("SELECT Texte FROM Mots WHERE Mois = ? AND Jours = ?")) {
            q.addBindValue(month);
            q.addBindValue(day);
            if (q.exec() && q.next())
                text = q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase("check");
    return text;
}

int rowCount(const QString &path)
{
    // -1 tells a failure to open or query apart from an empty table's 0.
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlQuery q(db);
        if (db.open() && q.exec("SELECT COUNT(*) FROM Mots") && q.next())
            count = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("check");
    return count;
}

} // namespace

// init() gives each test a new temporary tree: data/ holds the inputs for every language, and
// build() sends the tool's output to out/ and work/.
class TestBuildTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void databaseTexts_data();
    void databaseTexts();
    void everyLanguage_data();
    void everyLanguage();
    void introduction_data();
    void introduction();
    void help_data();
    void help();
    void helpWithoutCompiler();
    void refuses_data();
    void refuses();

private:
    // Runs the tool for one language; its exit code, stderr in message.
    int build(const QString &lang, QString *message = nullptr, bool compiled = true);
    QString data(const QString &path) const { return m_dir->filePath("data/" + path); }
    QString out(const QString &name) const { return m_dir->filePath("out/" + name); }

    // Recreated by init() for each test; the previous temporary folder is deleted when the pointer
    // is replaced.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBuildTexts::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    writeText(data("calendar.txt"), calendar());
    writeText(data("variants.txt"), variants);
    for (const Languages::Language &l : Languages::all()) {
        const QString lang = QString::fromUtf8(l.code);
        for (const QString &id : trees)
            writeText(data("trees/" + lang + "/" + id + ".txt"), portrait(id, lang));
        // Variant sentences for 1 January and 29 February, the two days that variants.txt names.
        writeText(data("trees/" + lang + "/variants.txt"),
                  QString("01-01..01-01|Variant %1 of 1 January.\n"
                          "02-29..02-29|Variant %1 of 29 February.\n")
                      .arg(lang));
        // Trailing blanks after é and the extra final line breaks let introduction() see them
        // removed; the U+00A0 before the colon is kept.
        writeText(data("intro/" + lang + ".txt"),
                  "Titre " + lang + "\n\nLigne\u00A0: é  \nfin\n\n");
        // Four handwritten pages; the tool adds calendar.html and one page per tree.
        for (const QString name : {"index", "using", "origins", "about"})
            writeText(data("help/" + lang + "/" + name + ".html"), page(name));
    }
}

int TestBuildTexts::build(const QString &lang, QString *message, bool compiled)
{
    QStringList arguments{"--lang", lang, "--data", m_dir->filePath("data")};
    arguments << "--out" << m_dir->filePath("out") << "--work" << m_dir->filePath("work");
    arguments << "--program-version" << version << "--copyright" << copyright;
    // --chmcmd goes only when a compiled help is wanted and a compiler exists; otherwise no .chm
    // is expected.
    if (compiled && !chmcmd.isEmpty())
        arguments << "--chmcmd" << chmcmd;
    QProcess tool;
    tool.start(BUILDTEXTS, arguments);
    // A timeout or a crash gives -1, which no test expects.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    // stderr is read only after the tool has finished.
    if (message)
        *message = QString::fromUtf8(tool.readAllStandardError());
    return tool.exitCode();
}

void TestBuildTexts::databaseTexts_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("expected");

    // The Poplar's three periods: French writes 1 May as 1er, joins the last period with et, and
    // puts U+00A0 before the dash and the colon.
    QTest::newRow("fr 12 May, three periods")
        << "fr"
        << "05-12"
        << "Peuplier\r\nNaissance le 12 mai\u00A0— Peuplier\u00A0: du 4 au 8 février, du 1er au 14 "
           "mai et du 5 au 13 août\r\n\r\npeuplier fr one.\r\n\r\npeuplier fr two, é.";
    // 1 January lies in the Apple's period across the new year, and the variant sentence follows
    // after a blank line.
    QTest::newRow("fr 1 January, across the new year, variant")
        << "fr"
        << "01-01"
        << "Pommier\r\nNaissance le 1er janvier\u00A0— Pommier\u00A0: du 23 décembre au 1er "
           "janvier "
           "et du 25 juin au 4 juillet\r\n\r\npommier fr one.\r\n\r\npommier fr two, "
           "é.\r\n\r\nVariant fr of 1 January.";
    QTest::newRow("fr 21 March, one day")
        << "fr"
        << "03-21"
        << "Chêne\r\nNaissance le 21 mars\u00A0— Chêne\u00A0: le 21 mars\r\n\r\nchene fr "
           "one.\r\n\r\nchene fr two, é.";
    // English writes ranges as 4 to 8 February and puts no space before the colon.
    QTest::newRow("en 12 May")
        << "en"
        << "05-12"
        << "Poplar\r\nBorn on 12 May\u00A0— Poplar: 4 to 8 February, 1 to 14 May and 5 to 13 "
           "August\r\n\r\npeuplier en one.\r\n\r\npeuplier en two, é.";
    // 29 February exists because all 366 days are built; it falls to the Willow and also has a
    // variant.
    QTest::newRow("en 29 February, variant")
        << "en"
        << "02-29"
        << "Weeping willow\r\nBorn on 29 February\u00A0— Weeping "
           "willow: 2 January to 3 February, 9 February "
           "to 20 March, 22 March to 30 April, 15 May to 24 "
           "June, 5 July to 4 August and 14 August to "
           "22 December\r\n\r\nsaule en one.\r\n\r\nsaule en "
           "two, é.\r\n\r\nVariant en of 29 February.";
    // 31 December still lies in the Apple's 12-23..01-01 period.
    QTest::newRow("en 31 December")
        << "en"
        << "12-31"
        << "Apple\r\nBorn on 31 December\u00A0— Apple: 23 December to 1 January and "
           "25 June to 4 July\r\n\r\npommier en one.\r\n\r\npommier en two, é.";
}

void TestBuildTexts::databaseTexts()
{
    QFETCH(QString, lang);
    QFETCH(QString, date);
    QFETCH(QString, expected);

    QCOMPARE(build(lang), 0);
    // The database's file name comes from the language table.
    const QString file = out(row(lang).database);
    // One row per day of a leap year.
    QCOMPARE(rowCount(file), 366);
    // 05-12 splits into month 05 and day 12.
    QCOMPARE(texte(file, date.left(2), date.right(2)), expected);
    // No .part file may be left beside the finished database.
    QVERIFY(!QFile::exists(file + ".part"));
}

void TestBuildTexts::everyLanguage_data()
{
    QTest::addColumn<QString>("lang");
    for (const Languages::Language &l : Languages::all())
        QTest::newRow(l.code) << QString::fromUtf8(l.code);
}

// What every language's texts hold, whatever its words: the tree's name, a
// line naming it, then the portrait, and the variant sentence on its days.
void TestBuildTexts::everyLanguage()
{
    QFETCH(QString, lang);
    QCOMPARE(build(lang), 0);
    const QString file = out(row(lang).database);
    QCOMPARE(rowCount(file), 366);
    struct Day {
        const char *date;
        const Tree &tree;
        const char *variant;
    };
    // The same five dates as databaseTexts, checked in every language, with only the names taken
    // from nameIn.
    const Day days[] = {{"05-12", calendarTrees[1], nullptr},
                        {"01-01", calendarTrees[0], "1 January"},
                        {"03-21", calendarTrees[2], nullptr},
                        {"02-29", calendarTrees[3], "29 February"},
                        {"12-31", calendarTrees[0], nullptr}};
    for (const Day &day : days) {
        const QString date = day.date;
        const QString name = nameIn(day.tree, row(lang));
        // Expected lines: the name, the dated line (blanked below because its wording varies), a
        // blank, the first paragraph, a blank, and the second.
        QStringList expected{name, {},
                             {},   QString("%1 %2 one.").arg(day.tree.id, lang),
                             {},   QString("%1 %2 two, é.").arg(day.tree.id, lang)};
        if (day.variant)
            expected << QString() << QString("Variant %1 of %2.").arg(lang, day.variant);
        QStringList lines = texte(file, date.left(2), date.right(2)).split("\r\n");
        // The second line's wording differs per language, so only that it names the tree is
        // checked before it is blanked.
        QVERIFY2(lines.value(1).contains(name), qPrintable(date + ": " + lines.value(1)));
        lines[1].clear();
        QCOMPARE(lines, expected);
    }
}

void TestBuildTexts::introduction_data()
{
    // The same rows, one per language.
    everyLanguage_data();
}

void TestBuildTexts::introduction()
{
    QFETCH(QString, lang);
    QCOMPARE(build(lang), 0);
    // Trailing blanks and the final line break go; the rest is CR LF and Windows-1252.
    QCOMPARE(readFile(out(row(lang).introduction)),
             "Titre " + lang.toLatin1() + "\r\n\r\nLigne\xA0: \xE9\r\nfin");
}

void TestBuildTexts::help_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");
    // section keeps the first word, and toInt with base 0 reads its 0x prefix, so 0x40c gives
    // 1036.
    QTest::addColumn<int>("lcid");
    // The help language as the compiler reads it: "0x40c French".
    for (const Languages::Language &l : Languages::all())
        QTest::newRow(l.code)
            << QString::fromUtf8(l.code) << QString::fromUtf8(l.help)
            << QString::fromUtf8(l.helpFolder)
            << QString::fromUtf8(l.helpLanguage).section(' ', 0, 0).toInt(nullptr, 0);
}

void TestBuildTexts::help()
{
    QFETCH(QString, lang);
    QFETCH(QString, file);
    QFETCH(QString, folder);
    QFETCH(int, lcid);

    QCOMPARE(build(lang), 0);
    // The four handwritten pages, calendar.html and one page per tree: nine in all.
    QStringList pages{"index.html", "using.html", "origins.html", "about.html", "calendar.html"};
    for (const QString &id : trees)
        pages << "tree-" + id + ".html";
    // The contents and index files in work/ must each link every page.
    const QByteArray toc = readFile(m_dir->filePath("work/toc.hhc"));
    const QByteArray index = readFile(m_dir->filePath("work/index.hhk"));
    for (const QString &p : pages) {
        QVERIFY2(toc.contains("value=\"" + p.toLatin1() + "\""), qPrintable(p));
        QVERIFY2(index.contains("value=\"" + p.toLatin1() + "\""), qPrintable(p));
        // The folder for a web browser holds the pages that are compiled, in UTF-8.
        const QString compiled = Cp1252::decode(readFile(m_dir->filePath("work/" + p)));
        QVERIFY2(compiled.contains("charset=windows-1252"), qPrintable(p));
        QVERIFY2(QString::fromUtf8(readFile(out(folder + "/" + p))) ==
                     QString(compiled).replace("charset=windows-1252", "charset=utf-8"),
                 qPrintable(p));
    }
    // The browser folder holds exactly these pages and nothing else.
    QCOMPARE(QDir(out(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
             pages.size());
    if (chmcmd.isEmpty()) {
        // Without a compiler no .chm may appear.
        QVERIFY(!QFile::exists(out(file)));
    } else {
        const QByteArray chm = readFile(out(file));
        // ITSF opens a compiled help file; the 32-bit little-endian value at offset 0x14 must
        // equal the id from help_data.
        QVERIFY(chm.startsWith("ITSF"));
        QCOMPARE(qFromLittleEndian<quint32>(chm.constData() + 0x14), quint32(lcid));
        for (const QString &p : pages)
            QVERIFY2(chm.contains("/" + p.toLatin1()), qPrintable(p));
    }

    // The pages as compiled: tokens replaced, declared and written in Windows-1252.
    const QByteArray about = readFile(m_dir->filePath("work/about.html"));
    // Both tokens are replaced and é is kept, all as Windows-1252 bytes.
    QVERIFY(about.contains(Cp1252::encode("about " + version + " " + copyright + " é")));
    QVERIFY(about.contains("charset=windows-1252"));
    // No utf-8 anywhere, the declared charset included.
    QVERIFY(!about.contains("utf-8"));
    const QByteArray calendarPage = readFile(m_dir->filePath("work/calendar.html"));
    QVERIFY(calendarPage.contains("charset=windows-1252"));
    // The calendar page links each tree's page.
    for (const QString &id : trees)
        QVERIFY2(calendarPage.contains("href=\"tree-" + id.toLatin1() + ".html\""), qPrintable(id));
    const QByteArray oak = readFile(m_dir->filePath("work/tree-chene.html"));
    // Only French and English have the Oak's one-day wording checked; every language has its
    // portrait checked.
    const QMap<QString, QString> oakPeriod{{"fr", "Le 21 mars."}, {"en", "21 March."}};
    if (oakPeriod.contains(lang))
        QVERIFY(oak.contains(Cp1252::encode(oakPeriod.value(lang))));
    QVERIFY(oak.contains(Cp1252::encode("chene " + lang + " one.")));
}

void TestBuildTexts::helpWithoutCompiler()
{
    // false keeps --chmcmd off even where a compiler exists.
    QCOMPARE(build("en", nullptr, false), 0);
    QVERIFY(!QFile::exists(out("SylveEng.Chm")));
    QVERIFY(readFile(out("SylveEng/about.html")).contains(version.toLatin1()));
    // A later build replaces the folder whole, and leaves nothing beside it.
    writeText(out("SylveEng/stale.html"), "old");
    // A changed source page shows that the second build really rewrote about.html.
    writeText(data("help/en/about.html"), page("about").replace("about", "new about"));
    QCOMPARE(build("en", nullptr, false), 0);
    QVERIFY(!QFile::exists(out("SylveEng/stale.html")));
    QVERIFY(readFile(out("SylveEng/about.html")).contains("new about"));
    // Only the database, the help folder and the introduction remain in out/.
    QCOMPARE(QDir(out("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"OrbeEng.mdq", "SylveEng", "SylveEng.tnx"}));
}

void TestBuildTexts::refuses_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("content"); // empty: the file is removed
    QTest::addColumn<QString>("reason");

    // Each row breaks the data in one way and names a text that the error message must contain.
    const QString cal = calendar();
    // Deleting the Oak's line leaves 21 March without a tree; MultilineOption lets ^ match at each
    // line start.
    static const QRegularExpression oak("^chene\\|.*\\n", QRegularExpression::MultilineOption);
    QTest::newRow("day without a tree") << "fr"
                                        << "calendar.txt" << QString(cal).remove(oak) << "03-21";
    // 03-20 then falls to both the Oak and the Willow.
    QTest::newRow("day with two trees")
        << "en"
        << "calendar.txt" << QString(cal).replace("03-21..03-21", "03-20..03-21") << "03-20";
    // The Oak's day becomes 30 February, and the message must name 02-30.
    QTest::newRow("day beyond its month")
        << "en"
        << "calendar.txt" << QString(cal).replace("03-21..03-21", "02-30..02-30") << "02-30";
    // Swapping the two trees of the 1 January variant must make the tool refuse and name that day.
    QTest::newRow("variant on another tree's day") << "fr"
                                                   << "variants.txt"
                                                   << "01-01..01-01|saule|pommier\n"
                                                   << "01-01";
    // Empty content means the file is deleted, as refuses() does.
    QTest::newRow("missing portrait") << "en"
                                      << "trees/en/chene.txt"
                                      << ""
                                      << "chene.txt";
    // A portrait of only blanks and line breaks counts as empty.
    QTest::newRow("empty portrait") << "fr"
                                    << "trees/fr/chene.txt"
                                    << "\n  \n\n"
                                    << "chene.txt";
    // The English variants file lacks 29 February, a day that variants.txt names.
    QTest::newRow("variant day without its sentence") << "en"
                                                      << "trees/en/variants.txt"
                                                      << "01-01..01-01|Only one.\n"
                                                      << "02-29";
    QTest::newRow("narrow no-break space in a portrait") << "fr"
                                                         << "trees/fr/peuplier.txt"
                                                         << "Ligne.\n\nLe Peuplier\u202F: oui.\n"
                                                         << "peuplier.txt:3";
    // The arrow is named by its code point.
    QTest::newRow("arrow in the introduction") << "en"
                                               << "intro/en.txt"
                                               << "Title\n\nSee → here\n"
                                               << "U+2192";
    QTest::newRow("emoji in a help page")
        << "fr"
        << "help/fr/about.html" << page("about").replace("é", "🌳") << "about.html";
    QTest::newRow("tab in a portrait") << "en"
                                       << "trees/en/saule.txt"
                                       << "One\ttwo.\n"
                                       << "saule.txt:1";
    QTest::newRow("French space before a semicolon") << "fr"
                                                     << "trees/fr/peuplier.txt"
                                                     << "Ligne.\n\nUn mot ; un autre.\n"
                                                     << "peuplier.txt:3";
    QTest::newRow("French space inside guillemets in a help page")
        << "fr"
        << "help/fr/using.html" << page("using").replace("é", "« é »") << "using.html";
    QTest::newRow("French space before a colon in a variant sentence")
        << "fr"
        << "trees/fr/variants.txt"
        << "01-01..01-01|Un : deux.\n02-29..02-29|Trois.\n"
        << "variants.txt:1";
    // A missing help page is named by its file.
    QTest::newRow("missing help page") << "en"
                                       << "help/en/using.html"
                                       << ""
                                       << "using.html";
}

void TestBuildTexts::refuses()
{
    QFETCH(QString, lang);
    QFETCH(QString, file);
    QFETCH(QString, content);
    QFETCH(QString, reason);

    // Files of an earlier build, which a refused build must leave as they are.
    QCOMPARE(build(lang), 0);
    // The files to compare afterwards: the database, the introduction, two help pages, and the
    // .chm when a compiler exists.
    const Languages::Language &l = row(lang);
    const QString folder = QString::fromUtf8(l.helpFolder);
    QStringList delivered{l.database, l.introduction, folder + "/index.html",
                          folder + "/calendar.html"};
    if (!chmcmd.isEmpty())
        delivered << l.help;
    QList<QByteArray> before;
    for (const QString &name : delivered)
        before << readFile(out(name));

    // Empty content deletes the input instead of writing it.
    if (content.isEmpty())
        QVERIFY(QFile::remove(data(file)));
    else
        writeText(data(file), content);
    QString message;
    // Exit code 1 is a refusal, and stderr must name the reason.
    QCOMPARE(build(lang, &message), 1);
    QVERIFY2(message.contains(reason), qPrintable(message));
    // Each earlier output must be byte for byte unchanged.
    for (int i = 0; i < delivered.size(); ++i)
        QVERIFY2(readFile(out(delivered[i])) == before[i], qPrintable(delivered[i]));
    // Nothing half written left beside them.
    QCOMPARE(QDir(out("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
             chmcmd.isEmpty() ? 3 : 4);
}

QTEST_GUILESS_MAIN(TestBuildTexts)
#include "tst_buildtexts.moc"

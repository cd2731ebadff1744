// Builds the texts delivered with the program, for one language: the texts
// database (Orbe.mdq, OrbeEng.mdq), the introduction text (Sylve.tnx,
// SylveEng.tnx) and the help, as a folder of UTF-8 pages for a web browser
// (Sylve, SylveEng) and, when a help compiler is given, compiled (Sylve.Chm,
// SylveEng.Chm), from the UTF-8 sources under data/.
//
// Everything is read and checked before anything is written, and each file
// is replaced whole, so a failed build leaves the previous files in place.

#include "cp1252.h"
#include "languages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace
{

// Carries a message up to main, the only place that catches it; main prints the message and exits
// with status 1.
struct Failure {
    QString message;
};

// Never returns, which is why wordingOf and helpWordsOf can end without a return statement.
[[noreturn]] void fail(const QString &message)
{
    throw Failure{message};
}

// ---------------------------------------------------------------- dates

// The days of a leap year, numbered 0 (1 January) to 365 (31 December).
constexpr int DaysInYear = 366;
// February has 29 days here, so 29 February has an index of its own (59), and every index runs
// from 0 to 365.
constexpr std::array<int, 12> monthLengths{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

struct Date {
    int month; // 1 to 12
    int day;   // 1 to 31
};

// Adds up the lengths of the months before the given one. For example, 1 March gives 31 + 29 + 1 -
// 1 = 60. The month must lie in 1..12; parsePeriod checks this before calling.
int dayOfYear(Date d)
{
    int n = 0;
    for (int m = 1; m < d.month; ++m)
        n += monthLengths[m - 1];
    return n + d.day - 1;
}

// The inverse of dayOfYear: it subtracts month lengths while the index still covers a whole month.
// For example, 60 minus 31 leaves 29, which equals February's 29 days and so leaves 0 in March,
// giving {3, 1}. The index must lie in 0..365, or the loop runs past monthLengths.
Date dateOf(int index)
{
    int m = 0;
    while (index >= monthLengths[m])
        index -= monthLengths[m++];
    return {m + 1, index + 1};
}

QString twoDigits(int n)
{
    // Pads with a zero to two digits, so 3 gives "03"; both the "MM-DD" codes and the database's
    // month and day columns use it.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// "MM-DD", as the calendar writes dates.
QString code(int index)
{
    const Date d = dateOf(index);
    return twoDigits(d.month) + QLatin1Char('-') + twoDigits(d.day);
}

// A run of days; last before first runs across the new year.
struct Period {
    int first;
    int last;
};

// Walks forward modulo 366 from first to last, both included. Period{365, 1} gives 365, 0 and 1;
// first equal to last gives a single day. The loop ends because last always lies in 0..365.
std::vector<int> daysOf(Period p)
{
    std::vector<int> days;
    for (int i = p.first;; i = (i + 1) % DaysInYear) {
        days.push_back(i);
        if (i == p.last)
            break;
    }
    return days;
}

// A source file, its lines numbered for messages.
struct Source {
    QString path;
    QStringList lines;

    // Turns a 0-based line index into the 1-based "path:line" form used at the start of every
    // message.
    QString at(qsizetype line) const { return QStringLiteral("%1:%2").arg(path).arg(line + 1); }
};

// Accepts only "MM-DD..MM-DD" once trimmed. Each end is checked against monthLengths, so "02-30"
// and "13-01" give nullopt while "02-29" is accepted. The first end may come after the last, which
// makes a period that wraps across the new year.
std::optional<Period> parsePeriod(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\d\\d)-(\\d\\d)\\.\\.(\\d\\d)-(\\d\\d)$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    std::array<int, 2> days{};
    for (int end = 0; end < 2; ++end) {
        const int month = m.captured(1 + 2 * end).toInt();
        const int day = m.captured(2 + 2 * end).toInt();
        if (month < 1 || month > 12 || day < 1 || day > monthLengths[month - 1])
            return std::nullopt;
        days[end] = dayOfYear({month, day});
    }
    return Period{days[0], days[1]};
}

// ---------------------------------------------------------------- languages

// The words this tool writes itself around the texts under data/.
struct Wording {
    std::array<const char *, 12> months;
    const char *firstOfMonth; // after the day number 1
    const char *oneDay;       // %1 the day
    const char *period;       // %1 the first day, %2 the last
    const char *lastOfList;   // between the last two items of a list
    const char *born;         // %1 the date, %2 the tree, %3 its periods
    // French typography: a non-breaking space before ; : ! ? », after «.
    bool spacedPunctuation;
};

struct CodedWording {
    const char *code;
    Wording words;
};

// Found by code through wordingOf, so every language in Languages needs an entry here. In born,
// the U+00A0 before the dash, and in French before the colon too, keeps those marks on the same
// line as the word before them.
const CodedWording wordings[] = {
    {"fr",
     {.months = {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août",
                 "septembre", "octobre", "novembre", "décembre"},
      .firstOfMonth = "er",
      .oneDay = "le %1",
      .period = "du %1 au %2",
      .lastOfList = " et ",
      .born = "Naissance le %1\u00A0\u2014 %2\u00A0: %3",
      .spacedPunctuation = true}},
    {"en",
     {.months = {"January", "February", "March", "April", "May", "June", "July", "August",
                 "September", "October", "November", "December"},
      .firstOfMonth = "",
      .oneDay = "%1",
      .period = "%1 to %2",
      .lastOfList = " and ",
      .born = "Born on %1\u00A0\u2014 %2: %3",
      .spacedPunctuation = false}},
};

// One language's row, in the form this tool reads it.
struct Language {
    QString code;
    QString database;
    QString intro;
    QString help;
    QString htmlHelp; // the folder of the same pages
    QString lcid;
    // Refers into the static wordings table, so it stays valid for the whole run.
    const Wording &words;
};

// A linear search by exact code; if no entry matches, the build stops with a Failure.
const Wording &wordingOf(const char *code)
{
    for (const CodedWording &w : wordings) {
        if (qstrcmp(w.code, code) == 0)
            return w.words;
    }
    fail(QStringLiteral("no words for the language %1").arg(QString::fromUtf8(code)));
}

// Converts the row's UTF-8 fields and attaches its wording; helpFolder becomes htmlHelp and
// helpLanguage becomes lcid, which later goes into the help project.
Language language(const Languages::Language &row)
{
    return {QString::fromUtf8(row.code),
            QString::fromUtf8(row.database),
            QString::fromUtf8(row.introduction),
            QString::fromUtf8(row.help),
            QString::fromUtf8(row.helpFolder),
            QString::fromUtf8(row.helpLanguage),
            wordingOf(row.code)};
}

QString monthName(const Language &lang, int month)
{
    return QString::fromUtf8(lang.words.months[month - 1]);
}

// "1er mai", "12 mai"; "1 May", "12 May".
QString dayWords(const Language &lang, Date d, bool withMonth = true)
{
    QString day = QString::number(d.day);
    if (d.day == 1)
        day += QString::fromUtf8(lang.words.firstOfMonth);
    return withMonth ? day + QLatin1Char(' ') + monthName(lang, d.month) : day;
}

// "le 21 mars", "du 4 au 8 février", "du 23 décembre au 1er janvier";
// "21 March", "4 to 8 February", "23 December to 1 January".
QString periodWords(const Language &lang, Period p)
{
    const Date first = dateOf(p.first);
    const Date last = dateOf(p.last);
    if (p.first == p.last)
        return QString::fromUtf8(lang.words.oneDay).arg(dayWords(lang, first));
    const QString from = dayWords(lang, first, first.month != last.month);
    const QString to = dayWords(lang, last);
    return QString::fromUtf8(lang.words.period).arg(from, to);
}

// "A, B et C"; "A, B and C".
QString listWords(const Language &lang, const QStringList &items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.first(items.size() - 1).join(QStringLiteral(", ")) +
           QString::fromUtf8(lang.words.lastOfList) + items.last();
}

QString capitalised(QString text)
{
    // Only the first UTF-16 unit is raised, so "du 4 au 8 février" becomes "Du 4 au 8 février"; an
    // empty string comes back unchanged.
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

// ---------------------------------------------------------------- reading

QString readUtf8(const QString &path)
{
    QFile file(path);
    // A missing file is reported apart from a file that cannot be opened, so that the message says
    // which problem it is.
    if (!file.exists())
        fail(QStringLiteral("%1: missing").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    // The decoder is kept so that hasError can be asked after decoding; any invalid byte stops the
    // build instead of being replaced quietly.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(file.readAll());
    if (decoder.hasError())
        fail(QStringLiteral("%1: not valid UTF-8").arg(path));
    // CR LF becomes LF, so lines split on '\n' never end in '\r', whichever line endings the file
    // was saved with.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

Source readSource(const QString &path)
{
    // A file ending in a line break gives an empty last line, which every reader skips as blank.
    return {path, readUtf8(path).split(QLatin1Char('\n'))};
}

// Every character must have its own byte in Windows-1252. Control characters
// (tabs included, except in HTML) would reach the text box and the printer.
void checkChars(const QString &text, const QString &where, bool allowTab = false)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid surrogate pair is combined into one code point, both for the message and for the
        // test against 0xFFFF below.
        char32_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            u = QChar::surrogateToUcs4(c, text.at(i + 1));
        const QString hex = QStringLiteral("U+%1").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper();
        if (u == '\n' || (allowTab && u == '\t'))
            continue;
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            fail(QStringLiteral("%1: control character %2").arg(where, hex));
        // Anything above U+FFFF fails. Otherwise, a '?' coming back from Cp1252::toByte for any
        // character except '?' itself means the character has no byte.
        if (u > 0xFFFF || (Cp1252::toByte(c) == '?' && c != QLatin1Char('?')))
            fail(QStringLiteral("%1: character \u201C%2\u201D (%3) has no place in Windows-1252")
                     .arg(where, QString::fromUcs4(&u, 1), hex));
    }
}

void checkLines(const Source &source, bool allowTab = false)
{
    for (qsizetype i = 0; i < source.lines.size(); ++i)
        checkChars(source.lines.at(i), source.at(i), allowTab);
}

// French sets ; : ! ? and » off with a non-breaking space (U+00A0), and « too
// on its other side: the program breaks lines at ordinary blanks only, so a
// printed line then never starts with one of them.
void checkFrenchSpacing(const QString &text, const QString &where)
{
    static const QRegularExpression loose(
        QStringLiteral("[ \\t\\r\\n][;:!?\u00BB]|\u00AB[ \\t\\r\\n]"));
    const QRegularExpressionMatch m = loose.match(text);
    if (!m.hasMatch())
        return;
    const QString mark = m.captured(0).trimmed();
    const qsizetype from = std::max<qsizetype>(0, m.capturedStart() - 24);
    const QString context = text.mid(from, m.capturedEnd() - from + 8).simplified();
    fail(QStringLiteral("%1: ordinary space %2 \u201C%3\u201D in \u201C%4\u201D: French needs a "
                        "non-breaking space (U+00A0) there")
             .arg(where,
                  mark == QStringLiteral("\u00AB") ? QStringLiteral("after")
                                                   : QStringLiteral("before"),
                  mark, context));
}

// Checked line by line so that the message carries the line number.
void checkFrenchSpacing(const Source &source)
{
    for (qsizetype i = 0; i < source.lines.size(); ++i)
        checkFrenchSpacing(source.lines.at(i), source.at(i));
}

// The text a reader sees in a page: no comments, style sheets or tags.
QString visibleText(QString html)
{
    // Comments and style blocks are tried before bare tags, so that the rules inside a style sheet
    // are dropped along with its tags. Matching is lazy, ignores case, and lets '.' cross line
    // breaks.
    static const QRegularExpression hidden(
        QStringLiteral("<!--.*?-->|<style[^>]*>.*?</style>|<[^>]*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return html.remove(hidden);
}

// Blank lines and lines starting with '#' are skipped in calendar.txt, variants.txt and the
// per-language variants file.
bool ignored(const QString &line)
{
    const QString t = line.trimmed();
    return t.isEmpty() || t.startsWith(QLatin1Char('#'));
}

// ---------------------------------------------------------------- calendar

struct Tree {
    QString id;
    QHash<QString, QString> names; // by language code
    std::vector<Period> periods;
};

struct Variant {
    Period period;
    QString kept;  // the tree this program gives
    QString other; // the tree some calendars give instead; empty: they give none
};

struct Calendar {
    std::vector<Tree> trees;
    // Filled only once every day is known to have exactly one tree.
    std::array<int, DaysInYear> treeOfDay{}; // index into trees
    std::vector<Variant> variants;
    // The default of 0 would be a valid index, so readVariants fills this with -1 before reading.
    std::array<int, DaysInYear> variantOfDay{}; // index into variants, -1 for none

    // A linear search; the pointer points into trees and is only used before the vector grows
    // again.
    const Tree *find(const QString &id) const
    {
        for (const Tree &t : trees) {
            if (t.id == id)
                return &t;
        }
        return nullptr;
    }
};

// The fields of the tree's names in the calendar: "fr name|en name".
QString nameFields()
{
    QStringList names(Languages::all().size());
    for (const Languages::Language &row : Languages::all())
        names[row.calendarColumn - 1] = QString::fromUtf8(row.code) + QStringLiteral(" name");
    return names.join(QLatin1Char('|'));
}

// Each line holds id|one name per language|periods, so the field count must be the number of
// languages plus 2. Every tree that claims a day is recorded in owners. Only after all the lines
// are read must each day have exactly one owner, and every gap and clash is reported in a single
// message, such as "03-21 belongs to a and b".
Calendar readCalendar(const QString &dataDir)
{
    Calendar cal;
    const Source source = readSource(dataDir + QStringLiteral("/calendar.txt"));
    checkLines(source);
    static const QRegularExpression idForm(QStringLiteral("^[a-z0-9_-]+$"));
    std::array<std::vector<int>, DaysInYear> owners;
    for (qsizetype n = 0; n < source.lines.size(); ++n) {
        const QString &line = source.lines.at(n);
        if (ignored(line))
            continue;
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() != qsizetype(Languages::all().size()) + 2)
            fail(source.at(n) + QStringLiteral(": expected id|%1|periods").arg(nameFields()));
        Tree tree{fields.at(0).trimmed(), {}, {}};
        if (!idForm.match(tree.id).hasMatch())
            fail(source.at(n) + QStringLiteral(": bad tree id \"%1\"").arg(tree.id));
        if (cal.find(tree.id))
            fail(source.at(n) + QStringLiteral(": tree \"%1\" listed twice").arg(tree.id));
        for (const Languages::Language &row : Languages::all()) {
            QString &name = tree.names[QString::fromUtf8(row.code)];
            name = fields.at(row.calendarColumn).trimmed();
            if (name.isEmpty())
                fail(source.at(n) + QStringLiteral(": a tree name is empty"));
        }
        for (const QString &text : fields.last().split(QLatin1Char(','))) {
            const std::optional<Period> p = parsePeriod(text);
            if (!p)
                fail(source.at(n) + QStringLiteral(": bad period \"%1\"").arg(text.trimmed()));
            tree.periods.push_back(*p);
            for (int day : daysOf(*p))
                owners[day].push_back(int(cal.trees.size()));
        }
        cal.trees.push_back(tree);
    }

    QStringList problems;
    for (int day = 0; day < DaysInYear; ++day) {
        if (owners[day].empty()) {
            problems << QStringLiteral("%1 has no tree").arg(code(day));
        } else if (owners[day].size() > 1) {
            QStringList ids;
            for (int t : owners[day])
                ids << cal.trees[t].id;
            problems << QStringLiteral("%1 belongs to %2")
                            .arg(code(day), ids.join(QStringLiteral(" and ")));
        } else {
            cal.treeOfDay[day] = owners[day].front();
        }
    }
    if (!problems.isEmpty())
        fail(source.path + QStringLiteral(": the calendar must give each day exactly one tree: ") +
             problems.join(QStringLiteral("; ")));
    return cal;
}

// Must run after readCalendar, because it compares each variant's days with treeOfDay. Every day
// of a variant must belong to its kept tree, and no day may carry two variants. An empty other is
// allowed; otherwise it must name an existing tree different from kept.
void readVariants(const QString &dataDir, Calendar &cal)
{
    cal.variantOfDay.fill(-1);
    const Source source = readSource(dataDir + QStringLiteral("/variants.txt"));
    checkLines(source);
    for (qsizetype n = 0; n < source.lines.size(); ++n) {
        const QString &line = source.lines.at(n);
        if (ignored(line))
            continue;
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() != 3)
            fail(source.at(n) +
                 QStringLiteral(": expected period|tree kept|other tree, or nothing"));
        const std::optional<Period> p = parsePeriod(fields.at(0));
        if (!p)
            fail(source.at(n) + QStringLiteral(": bad period \"%1\"").arg(fields.at(0).trimmed()));
        const Variant v{*p, fields.at(1).trimmed(), fields.at(2).trimmed()};
        if (!v.other.isEmpty() && (!cal.find(v.other) || v.other == v.kept))
            fail(source.at(n) +
                 QStringLiteral(": \"%1\" is not another tree of the calendar").arg(v.other));
        for (int day : daysOf(v.period)) {
            const QString &owner = cal.trees[cal.treeOfDay[day]].id;
            if (owner != v.kept)
                fail(source.at(n) + QStringLiteral(": the calendar gives %1 to %2, not to %3")
                                        .arg(code(day), owner, v.kept));
            if (cal.variantOfDay[day] >= 0)
                fail(source.at(n) + QStringLiteral(": %1 already has a variant").arg(code(day)));
            // Each day points at the variant that is about to be pushed, which has index
            // variants.size().
            cal.variantOfDay[day] = int(cal.variants.size());
        }
        cal.variants.push_back(v);
    }
}

// ---------------------------------------------------------------- texts of one language

struct Texts {
    // Keyed by tree id and holding one paragraph per non-blank line.
    std::map<QString, QStringList> portraits;      // tree id -> paragraphs
    // Indexed by day and empty on the days that have no variant.
    std::array<QString, DaysInYear> variantNotes;  // the sentence of each variant day
    std::vector<std::pair<Period, QString>> notes; // as written, for the help
    QStringList intro;                             // lines
};

// Characters, and in French the spaces around punctuation.
void checkText(const Source &source, const Language &lang)
{
    checkLines(source);
    if (lang.words.spacedPunctuation)
        checkFrenchSpacing(source);
}

// One paragraph a line, blank lines between.
QStringList readParagraphs(const QString &path, const Language &lang)
{
    const Source source = readSource(path);
    checkText(source, lang);
    QStringList paragraphs;
    for (const QString &line : source.lines) {
        if (!line.trimmed().isEmpty())
            paragraphs << line.trimmed();
    }
    if (paragraphs.isEmpty())
        fail(path + QStringLiteral(": empty"));
    return paragraphs;
}

// Reads the language's portraits, variant sentences and introduction in that order, checking each
// one. Every tree needs a portrait file named after its id. Every variant day needs exactly one
// sentence, and no sentence may fall on a day outside data/variants.txt, so the sentences and the
// calendar's variants match day for day.
Texts readTexts(const QString &dataDir, const Language &lang, const Calendar &cal)
{
    Texts texts;
    const QString treeDir = dataDir + QStringLiteral("/trees/") + lang.code;
    for (const Tree &tree : cal.trees) {
        checkChars(tree.names[lang.code], dataDir + QStringLiteral("/calendar.txt"));
        texts.portraits[tree.id] =
            readParagraphs(treeDir + QLatin1Char('/') + tree.id + QStringLiteral(".txt"), lang);
    }

    const Source notes = readSource(treeDir + QStringLiteral("/variants.txt"));
    checkText(notes, lang);
    for (qsizetype n = 0; n < notes.lines.size(); ++n) {
        const QString &line = notes.lines.at(n);
        if (ignored(line))
            continue;
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        const std::optional<Period> p = parsePeriod(line.left(bar));
        const QString sentence = line.mid(bar + 1).trimmed();
        // A line without '|' fails here through bar < 0, whatever the period and sentence read
        // from it.
        if (bar < 0 || !p || sentence.isEmpty())
            fail(notes.at(n) + QStringLiteral(": expected MM-DD..MM-DD|sentence"));
        for (int day : daysOf(*p)) {
            if (cal.variantOfDay[day] < 0)
                fail(notes.at(n) +
                     QStringLiteral(": %1 is not a day of data/variants.txt").arg(code(day)));
            if (!texts.variantNotes[day].isEmpty())
                fail(notes.at(n) + QStringLiteral(": %1 already has a sentence").arg(code(day)));
            texts.variantNotes[day] = sentence;
        }
        // Kept once per line, in file order, with its whole period; treePage finds the variant
        // through the period's first day.
        texts.notes.emplace_back(*p, sentence);
    }
    // A sentence may cover only part of a variant's period, so every variant day is checked for a
    // sentence.
    QStringList missing;
    for (int day = 0; day < DaysInYear; ++day) {
        if (cal.variantOfDay[day] >= 0 && texts.variantNotes[day].isEmpty())
            missing << code(day);
    }
    if (!missing.isEmpty())
        fail(notes.path + QStringLiteral(": no sentence for ") +
             missing.join(QStringLiteral(", ")));

    const Source intro =
        readSource(dataDir + QStringLiteral("/intro/") + lang.code + QStringLiteral(".txt"));
    checkText(intro, lang);
    for (const QString &line : intro.lines) {
        // Trailing blanks are cut line by line while leading ones are kept.
        qsizetype end = line.size();
        while (end > 0 && line.at(end - 1).isSpace())
            --end;
        texts.intro << line.left(end);
    }
    // The file ends after its last line of text, without a line break.
    while (!texts.intro.isEmpty() && texts.intro.last().isEmpty())
        texts.intro.removeLast();
    // The title must be the first line; a file that is empty or starts with a blank line fails.
    if (texts.intro.isEmpty() || texts.intro.first().isEmpty())
        fail(intro.path + QStringLiteral(": the first line must be the title"));
    return texts;
}

// The tree's name, the date and the tree's periods, a blank line, the
// portrait, and on a variant day the variant sentence. Lines end CR LF.
// The date line speaks of the birth, not of the reader, so that it suits
// everyone; no line breaks before its dash.
QString dayText(const Language &lang, const Calendar &cal, const Texts &texts, int day)
{
    const Tree &tree = cal.trees[cal.treeOfDay[day]];
    const QString &name = tree.names[lang.code];
    QStringList periods;
    for (const Period &p : tree.periods)
        periods << periodWords(lang, p);
    const QString born = QString::fromUtf8(lang.words.born);
    QStringList paragraphs{name + QStringLiteral("\r\n") +
                           born.arg(dayWords(lang, dateOf(day)), name, listWords(lang, periods))};
    paragraphs << texts.portraits.at(tree.id);
    if (!texts.variantNotes[day].isEmpty())
        paragraphs << texts.variantNotes[day];
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

// ---------------------------------------------------------------- writing

void replaceFile(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(from.toStdString(), to.toStdString(), error);
    if (error)
        fail(QStringLiteral("%1: %2").arg(to, QString::fromStdString(error.message())));
}

// The database is built in path.part and renamed over path only when complete, so a failed build
// leaves the old database in place. The connection name lets removeDatabase drop exactly this
// connection once the inner block has ended.
void writeDatabase(const QString &path, const std::array<QString, DaysInYear> &texts)
{
    const QString temp = path + QStringLiteral(".part");
    QFile::remove(temp);
    const QString connection = QStringLiteral("buildtexts");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(temp);
        if (!db.open())
            fail(QStringLiteral("%1: %2").arg(temp, db.lastError().text()));
        QSqlQuery q(db);
        const auto run = [&](const QString &sql) {
            if (!q.exec(sql))
                fail(QStringLiteral("%1: %2").arg(temp, q.lastError().text()));
        };
        // The unique index on month and day rejects a second row for any date.
        run(QStringLiteral("CREATE TABLE Mots (Mois TEXT, Jours TEXT, Texte TEXT)"));
        run(QStringLiteral("CREATE UNIQUE INDEX MotsDate ON Mots (Mois, Jours)"));
        // The 366 inserts go into one transaction and take effect together at COMMIT.
        run(QStringLiteral("BEGIN"));
        if (!q.prepare(QStringLiteral("INSERT INTO Mots (Mois, Jours, Texte) VALUES (?, ?, ?)")))
            fail(QStringLiteral("%1: %2").arg(temp, q.lastError().text()));
        for (int day = 0; day < DaysInYear; ++day) {
            const Date d = dateOf(day);
            // Day 59 is stored as month "02" and day "29".
            q.bindValue(0, twoDigits(d.month));
            q.bindValue(1, twoDigits(d.day));
            q.bindValue(2, texts[day]);
            if (!q.exec())
                fail(QStringLiteral("%1: %2").arg(temp, q.lastError().text()));
        }
        run(QStringLiteral("COMMIT"));
        // The query and the database handle must be released before removeDatabase, which is why
        // they live in this block and q is reset.
        q.finish();
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    replaceFile(temp, path);
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes beside the file and replaces it only on commit; a short write also counts
    // as a failure.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
}

// ---------------------------------------------------------------- help

struct Page {
    QString file;
    QString title;
    // Every page, hand-written or generated, is kept encoded; publish decodes it again for the
    // UTF-8 folder.
    QByteArray bytes; // Windows-1252
};

// Named both in the project's "Compiled file" line and where compile looks for the result.
const QString compiledHelp = QStringLiteral("help.chm");

// publish finds this exact text to swap in the UTF-8 charset, so the pages must carry it
// unchanged.
const QString charsetMeta = QStringLiteral(
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">");

// Takes the first title, strips any tags inside it and simplifies its blanks; a missing or empty
// title falls back to the file name.
QString pageTitle(const QString &html, const QString &fallback)
{
    static const QRegularExpression title(QStringLiteral("<title[^>]*>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    const QRegularExpressionMatch m = title.match(html);
    const QString text = m.hasMatch() ? m.captured(1).remove(tags).simplified() : QString();
    return text.isEmpty() ? fallback : text;
}

// The hand-written page with its tokens replaced, declared and encoded as Windows-1252.
Page handWrittenPage(const QString &path, const Language &lang, const QString &version,
                     const QString &copyright)
{
    QString html = readUtf8(path);
    // Tabs are allowed in HTML, and French spacing is checked on the visible text only, so markup
    // and attributes do not trigger it.
    checkChars(html, path, true);
    if (lang.words.spacedPunctuation)
        checkFrenchSpacing(visibleText(html), path);
    // The tokens are replaced after the checks; the generated pages are checked again later in
    // prepare, with these values in place.
    html.replace(QStringLiteral("@VERSION@"), version);
    html.replace(QStringLiteral("@COPYRIGHT@"), copyright);
    static const QRegularExpression meta(QStringLiteral("<meta[^>]*charset[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression head(QStringLiteral("<head[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Every existing charset declaration is replaced; without one, the declaration goes right
    // after the opening head tag, and a page with no head fails.
    if (html.contains(meta)) {
        html.replace(meta, charsetMeta);
    } else {
        const QRegularExpressionMatch m = head.match(html);
        if (!m.hasMatch())
            fail(path + QStringLiteral(": no <head>"));
        html.insert(m.capturedEnd(), QLatin1Char('\n') + charsetMeta);
    }
    const QString file = QFileInfo(path).fileName();
    return {file, pageTitle(html, file), Cp1252::encode(html)};
}

struct HelpWords {
    const char *calendarTitle;
    const char *treeColumn;
    const char *periodsColumn;
    const char *variantsNote;
    const char *backToCalendar;
    const char *contents;
    const char *navSeparator;
    const char *chmTitle;
};

struct CodedHelpWords {
    const char *code;
    HelpWords words;
};

// Found by code through helpWordsOf. In variantsNote, %1 takes the title of origins.html, and the
// link assumes that page exists.
const CodedHelpWords helpWords[] = {
    {"fr",
     {.calendarTitle = "Le calendrier des arbres",
      .treeColumn = "Arbre",
      .periodsColumn = "Périodes",
      .variantsNote = "Les calendriers publiés divergent sur quelques jours\u00A0: la page «\u00A0"
                      "<a href=\"origins.html\">%1</a>\u00A0» les présente.",
      .backToCalendar = "Retour au calendrier des arbres",
      .contents = "Sommaire",
      .navSeparator = " | ",
      .chmTitle = "Orbelune – Astrologie druidique"}},
    {"en",
     {.calendarTitle = "The tree calendar",
      .treeColumn = "Tree",
      .periodsColumn = "Periods",
      .variantsNote =
          "Published calendars disagree on a few days: see “<a href=\"origins.html\">%1</a>”.",
      .backToCalendar = "Back to the tree calendar",
      .contents = "Contents",
      .navSeparator = " | ",
      .chmTitle = "Orbelune – Druidic astrology"}},
};

// The codes in helpWords are ASCII, so a Latin-1 comparison with the language code is enough.
const HelpWords &helpWordsOf(const QString &code)
{
    for (const CodedHelpWords &w : helpWords) {
        if (code == QLatin1String(w.code))
            return w.words;
    }
    fail(QStringLiteral("no help words for the language %1").arg(code));
}

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

class HelpBuilder
{
public:
    // Keeps references only, so lang, cal and texts must outlive the builder. prepare must run
    // before write and publish, and write before compile on the same workDir.
    HelpBuilder(const Language &lang, const Calendar &cal, const Texts &texts)
        : m_lang(lang), m_cal(cal), m_texts(texts), m_words(helpWordsOf(lang.code))
    {
    }

    // Reads the hand-written pages and makes the others; writes nothing.
    void prepare(const QString &helpDir, const QString &version, const QString &copyright);
    // Writes the pages and the help project into workDir, emptied first.
    void write(const QString &workDir) const;
    // Compiles what write() left in workDir and puts the help file in place.
    void compile(const QString &workDir, const QString &chmcmd, const QString &target) const;
    // The pages in UTF-8 and their pictures, as a folder that replaces target whole.
    void publish(const QString &target) const;

private:
    QString page(const QString &title, const QString &body) const;
    QString periodsSentence(const Tree &tree) const;
    Page calendarPage() const;
    Page treePage(const Tree &tree) const;
    static QByteArray sitemap(const QString &body);

    const Language &m_lang;
    const Calendar &m_cal;
    const Texts &m_texts;
    const HelpWords &m_words;
    // The style block of index.html, plus rules for the generated tables and navigation.
    QString m_style;           // the look of the hand-written pages
    QString m_origins;         // title of the page on the calendar's origins
    std::vector<Page> m_pages; // in the order of the contents
    // Every file in the help folder that is not an .html page, copied byte for byte.
    std::vector<std::pair<QString, QByteArray>> m_assets; // pictures, style sheets
    // The list bodies of toc.hhc and index.hhk, which sitemap wraps when write runs.
    QString m_toc;
    QString m_index;
};

QString HelpBuilder::page(const QString &title, const QString &body) const
{
    // The navigation line goes in twice, above the heading and at the end of the body.
    const QString nav =
        QStringLiteral("<p class=\"nav\"><a href=\"index.html\">%1</a>%2"
                       "<a href=\"calendar.html\">%3</a></p>\n")
            .arg(u(m_words.contents), u(m_words.navSeparator), u(m_words.calendarTitle));
    // Only the title is escaped; the style and the body are inserted as HTML, and %3 gives both
    // the title element and the heading.
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                          "\"http://www.w3.org/TR/html4/strict.dtd\">\n"
                          "<html lang=\"%1\">\n<head>\n%2\n<title>%3</title>\n%4</head>\n<body>\n%5"
                          "<h1>%3</h1>\n%6%5</body>\n</html>\n")
        .arg(m_lang.code, charsetMeta, title.toHtmlEscaped(), m_style, nav, body);
}

QString HelpBuilder::periodsSentence(const Tree &tree) const
{
    QStringList periods;
    for (const Period &p : tree.periods)
        periods << periodWords(m_lang, p);
    // For example, two periods give "Du 21 mars au 31 mars et du 24 septembre au 3 octobre." with
    // a capital and a closing full stop.
    return capitalised(listWords(m_lang, periods)) + QLatin1Char('.');
}

// Lists the trees in calendar order. Tree ids are limited to [a-z0-9_-], so they can go into the
// link unescaped. m_origins must be set first, which prepare does before calling this.
Page HelpBuilder::calendarPage() const
{
    QString rows;
    for (const Tree &tree : m_cal.trees) {
        rows += QStringLiteral("<tr><td><a href=\"tree-%1.html\">%2</a></td><td>%3</td></tr>\n")
                    .arg(tree.id, tree.names[m_lang.code].toHtmlEscaped(),
                         periodsSentence(tree).toHtmlEscaped());
    }
    const QString title = u(m_words.calendarTitle);
    const QString body =
        QStringLiteral("<table>\n<tr><th>%1</th><th>%2</th></tr>\n%3</table>\n<p>%4</p>\n")
            .arg(u(m_words.treeColumn), u(m_words.periodsColumn), rows,
                 u(m_words.variantsNote).arg(m_origins.toHtmlEscaped()));
    return {QStringLiteral("calendar.html"), title, Cp1252::encode(page(title, body))};
}

// The periods, the opening paragraph of the portrait and the paragraph on the
// real tree: whatever order the others take, that one comes before the last.
Page HelpBuilder::treePage(const Tree &tree) const
{
    const QStringList &portrait = m_texts.portraits.at(tree.id);
    QStringList paragraphs{periodsSentence(tree), portrait.first()};
    // With 5 paragraphs, the page takes paragraphs 0 and 3; a portrait of 3 or fewer gives only
    // its first.
    if (portrait.size() >= 4)
        paragraphs << portrait.at(portrait.size() - 2);
    // Each note is looked up through the first day of its period, which readTexts has checked to
    // be a variant day. The sentence then appears on the page of the kept tree and on that of the
    // other tree.
    for (const auto &[period, sentence] : m_texts.notes) {
        const Variant &v = m_cal.variants[m_cal.variantOfDay[period.first]];
        if (v.kept == tree.id || v.other == tree.id)
            paragraphs << sentence;
    }
    QString body;
    for (const QString &p : paragraphs)
        body += QStringLiteral("<p>%1</p>\n").arg(p.toHtmlEscaped());
    body +=
        QStringLiteral("<p><a href=\"calendar.html\">%1</a></p>\n").arg(u(m_words.backToCalendar));
    const QString &name = tree.names[m_lang.code];
    return {QStringLiteral("tree-%1.html").arg(tree.id), name, Cp1252::encode(page(name, body))};
}

// Wraps either the contents or the index list in a page that declares the Windows-1252 charset.
QByteArray HelpBuilder::sitemap(const QString &body)
{
    return Cp1252::encode(
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<html>\n<head>\n"
                       "%1\n</head>\n<body>\n%2</body>\n</html>\n")
            .arg(charsetMeta, body));
}

QString entry(const Page &p)
{
    // Only the title is escaped; the file is a name this tool chose or found in the help folder.
    return QStringLiteral("<li><object type=\"text/sitemap\">\n"
                          "  <param name=\"Name\" value=\"%1\">\n"
                          "  <param name=\"Local\" value=\"%2\">\n"
                          "</object>\n")
        .arg(p.title.toHtmlEscaped(), p.file);
}

// Accents and case set aside, so that Érable sorts with the E.
QString sortKey(const QString &text)
{
    // Decomposition splits É into E and a combining accent, the accent is dropped and the rest is
    // case-folded, so "Érable" gives "erable".
    QString key;
    for (QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            key += c.toCaseFolded();
    }
    return key;
}

// Lists the help folder by name. The names calendar.html and tree-* are refused because generated
// pages take them, and every other non-HTML file becomes an asset. Each hand-written page is read
// and checked, then the contents and the index are built from the pages in reading order.
// index.html, using.html, origins.html and about.html must all be present, or readUtf8 reports the
// missing one.
void HelpBuilder::prepare(const QString &helpDir, const QString &version, const QString &copyright)
{
    // Hand-written pages first, in reading order, then any others by name.
    const QStringList first{QStringLiteral("index.html"), QStringLiteral("using.html"),
                            QStringLiteral("origins.html")};
    const QString last = QStringLiteral("about.html");
    QStringList others;
    for (const QFileInfo &info : QDir(helpDir).entryInfoList(QDir::Files, QDir::Name)) {
        const QString name = info.fileName();
        if (name == QStringLiteral("calendar.html") || name.startsWith(QStringLiteral("tree-")))
            fail(info.filePath() + QStringLiteral(": this page is generated, its name is taken"));
        if (name.endsWith(QStringLiteral(".html"))) {
            if (!first.contains(name) && name != last)
                others << name;
        } else {
            QFile file(info.filePath());
            if (!file.open(QIODevice::ReadOnly))
                fail(QStringLiteral("%1: %2").arg(info.filePath(), file.errorString()));
            m_assets.emplace_back(name, file.readAll());
        }
    }
    std::map<QString, Page> written;
    for (const QString &name : first + others + QStringList{last})
        written[name] =
            handWrittenPage(helpDir + QLatin1Char('/') + name, m_lang, version, copyright);

    static const QRegularExpression style(QStringLiteral("<style[^>]*>.*?</style>\\s*"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    // The style is taken from the encoded index.html, decoded again, and the table and navigation
    // rules follow it.
    m_style =
        style.match(Cp1252::decode(written.at(QStringLiteral("index.html")).bytes)).captured(0) +
        QStringLiteral(
            "<style type=\"text/css\">\n"
            "table { border-collapse: collapse; }\n"
            "th, td { padding: 0.2em 1em 0.2em 0; text-align: left; vertical-align: top; }\n"
            "p.nav { font-size: 9pt; }\n"
            "</style>\n");
    m_origins = written.at(QStringLiteral("origins.html")).title;

    // The contents follow the reading order; the tree pages sit under the calendar.
    m_toc = QStringLiteral("<object type=\"text/site properties\">\n"
                           "  <param name=\"Window Styles\" value=\"0x800025\">\n"
                           "</object>\n<ul>\n");
    for (const QString &name : first) {
        m_pages.push_back(written.at(name));
        m_toc += entry(m_pages.back());
    }
    m_pages.push_back(calendarPage());
    m_toc += entry(m_pages.back()) + QStringLiteral("<ul>\n");
    for (const Tree &tree : m_cal.trees) {
        m_pages.push_back(treePage(tree));
        m_toc += entry(m_pages.back());
    }
    m_toc += QStringLiteral("</ul>\n");
    for (const QString &name : others + QStringList{last}) {
        m_pages.push_back(written.at(name));
        m_toc += entry(m_pages.back());
    }
    m_toc += QStringLiteral("</ul>\n");
    // The generated pages carry this tool's own words too.
    if (m_lang.words.spacedPunctuation) {
        for (const Page &p : m_pages)
            checkFrenchSpacing(visibleText(Cp1252::decode(p.bytes)), p.file);
    }

    // The pointers stay valid because m_pages is not changed after this point. The stable sort
    // keeps contents order among pages whose titles have equal keys.
    std::vector<const Page *> sorted;
    for (const Page &p : m_pages)
        sorted.push_back(&p);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Page *a, const Page *b) {
        return sortKey(a->title) < sortKey(b->title);
    });
    m_index = QStringLiteral("<ul>\n");
    for (const Page *p : sorted)
        m_index += entry(*p);
    m_index += QStringLiteral("</ul>\n");
}

void HelpBuilder::write(const QString &workDir) const
{
    QDir work(workDir);
    // Everything already in workDir is deleted, so it must be a scratch folder.
    if (work.exists() && !work.removeRecursively())
        fail(workDir + QStringLiteral(": cannot be emptied"));
    if (!QDir().mkpath(workDir))
        fail(workDir + QStringLiteral(": cannot be created"));
    const auto put = [&](const QString &name, const QByteArray &bytes) {
        writeBytes(workDir + QLatin1Char('/') + name, bytes);
    };
    QStringList files;
    for (const Page &p : m_pages) {
        put(p.file, p.bytes);
        files << p.file;
    }
    for (const auto &[name, bytes] : m_assets) {
        put(name, bytes);
        files << name;
    }
    put(QStringLiteral("toc.hhc"), sitemap(m_toc));
    put(QStringLiteral("index.hhk"), sitemap(m_index));
    const QString &compiled = compiledHelp;
    // Lists the pages first and then the assets; the language comes from the row's help language.
    const QString project =
        QStringLiteral("[OPTIONS]\r\n"
                       "Compatibility=1.1 or later\r\n"
                       "Compiled file=%1\r\n"
                       "Contents file=toc.hhc\r\n"
                       "Index file=index.hhk\r\n"
                       "Default topic=index.html\r\n"
                       "Display compile progress=No\r\n"
                       "Full-text search=Yes\r\n"
                       "Language=%2\r\n"
                       "Title=%3\r\n"
                       "\r\n[FILES]\r\n%4\r\n")
            .arg(compiled, m_lang.lcid, u(m_words.chmTitle), files.join(QStringLiteral("\r\n")));
    put(QStringLiteral("help.hhp"), Cp1252::encode(project));
}

void HelpBuilder::compile(const QString &workDir, const QString &chmcmd,
                          const QString &target) const
{
    QProcess process;
    process.setWorkingDirectory(workDir);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Runs in workDir so that help.hhp and every file it names are found there.
    process.start(chmcmd, {QStringLiteral("help.hhp")});
    // Waits at most two minutes; waitForFinished also returns false when the compiler never
    // starts, and errorString then gives the reason.
    const bool finished = process.waitForFinished(120000);
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        fail(QStringLiteral("%1 failed in %2: %3 %4")
                 .arg(chmcmd, workDir, process.errorString(), output));
    QFile chm(workDir + QLatin1Char('/') + compiledHelp);
    // A zero exit code is not enough: the compiled file must also exist and begin with "ITSF".
    if (!chm.open(QIODevice::ReadOnly) || chm.read(4) != "ITSF")
        fail(QStringLiteral("%1 made no help file in %2: %3").arg(chmcmd, workDir, output));
    chm.close();
    const QString temp = target + QStringLiteral(".part");
    QFile::remove(temp);
    // Copied beside the target and renamed over it, so a failed copy leaves the old help file in
    // place.
    if (!QFile::copy(chm.fileName(), temp))
        fail(temp + QStringLiteral(": cannot be written"));
    replaceFile(temp, target);
}

void HelpBuilder::publish(const QString &target) const
{
    // Written beside and swapped in, so that the folder is never half written.
    const QString temp = target + QStringLiteral(".part");
    const QString old = target + QStringLiteral(".old");
    // Removing a folder that does not exist succeeds, so only a leftover that cannot be removed
    // stops the build.
    for (const QString &path : {temp, old}) {
        if (!QDir(path).removeRecursively())
            fail(path + QStringLiteral(": cannot be emptied"));
    }
    if (!QDir().mkpath(temp))
        fail(temp + QStringLiteral(": cannot be created"));
    // A browser and its distribution expect UTF-8; the help viewer does not.
    const QString utf8Meta =
        QString(charsetMeta).replace(QStringLiteral("windows-1252"), QStringLiteral("utf-8"));
    // Each page is decoded from Windows-1252 and, with its charset declaration swapped, written
    // out as UTF-8.
    for (const Page &p : m_pages)
        writeBytes(temp + QLatin1Char('/') + p.file,
                   Cp1252::decode(p.bytes).replace(charsetMeta, utf8Meta).toUtf8());
    for (const auto &[name, bytes] : m_assets)
        writeBytes(temp + QLatin1Char('/') + name, bytes);
    // The old folder is moved aside first because a rename does not replace a folder that is not
    // empty. Between the two renames, target is briefly missing.
    if (QFileInfo::exists(target))
        replaceFile(target, old);
    replaceFile(temp, target);
    // The result is not checked; a leftover .old folder is removed at the start of the next
    // publish.
    QDir(old).removeRecursively();
}

} // namespace

// Checks the options, then reads and checks everything and builds every day's text and every help
// page before the output folder is even created. Only then does it write the database, the
// introduction, the help project, the compiled help when a compiler is given, and the UTF-8 help
// folder. Any Failure along the way ends with status 1.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds the texts database, introduction text and help of one language."));
    parser.addHelpOption();
    QStringList codes;
    for (const Languages::Language &row : Languages::all())
        codes << QString::fromUtf8(row.code);
    const QString oneOf = codes.join(QStringLiteral(" or "));
    const QCommandLineOption langOption(QStringLiteral("lang"), oneOf, QStringLiteral("code"));
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("the data folder"),
                                        QStringLiteral("dir"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("where the files go"),
                                       QStringLiteral("dir"));
    const QCommandLineOption workOption(QStringLiteral("work"),
                                        QStringLiteral("scratch folder for the help"),
                                        QStringLiteral("dir"));
    const QCommandLineOption chmcmdOption(
        QStringLiteral("chmcmd"), QStringLiteral("the help compiler; without it, no compiled help"),
        QStringLiteral("path"));
    const QCommandLineOption versionOption(QStringLiteral("program-version"),
                                           QStringLiteral("shown in the help"),
                                           QStringLiteral("text"));
    const QCommandLineOption copyrightOption(
        QStringLiteral("copyright"), QStringLiteral("shown in the help"), QStringLiteral("text"));
    parser.addOptions({langOption, dataOption, outOption, workOption, chmcmdOption, versionOption,
                       copyrightOption});
    // Exits on its own for --help and for unknown options.
    parser.process(app);

    try {
        // Every option except --chmcmd is required; an empty --chmcmd value also skips compiling.
        for (const QCommandLineOption &o :
             {langOption, dataOption, outOption, workOption, versionOption, copyrightOption}) {
            if (!parser.isSet(o))
                fail(QStringLiteral("--%1 is required").arg(o.names().first()));
        }
        const Languages::Language *row = Languages::withCode(parser.value(langOption));
        if (!row)
            fail(QStringLiteral("--lang must be %1").arg(oneOf));
        const Language lang = language(*row);
        const QString dataDir = parser.value(dataOption);
        const QString outDir = parser.value(outOption);
        const QString version = parser.value(versionOption);
        const QString copyright = parser.value(copyrightOption);
        checkChars(copyright, QStringLiteral("--copyright"));

        Calendar cal = readCalendar(dataDir);
        readVariants(dataDir, cal);
        const Texts texts = readTexts(dataDir, lang, cal);
        std::array<QString, DaysInYear> days;
        for (int day = 0; day < DaysInYear; ++day) {
            // Checked after assembly because the tool's own words, in born and periodWords, sit
            // beside the checked texts.
            days[day] = dayText(lang, cal, texts, day);
            if (lang.words.spacedPunctuation)
                checkFrenchSpacing(days[day], QStringLiteral("text of ") + code(day));
        }

        HelpBuilder help(lang, cal, texts);
        help.prepare(dataDir + QStringLiteral("/help/") + lang.code, version, copyright);

        if (!QDir().mkpath(outDir))
            fail(outDir + QStringLiteral(": cannot be created"));
        writeDatabase(outDir + QLatin1Char('/') + lang.database, days);
        // The lines are joined with CR LF and have no final break, as readTexts left them.
        writeBytes(outDir + QLatin1Char('/') + lang.intro,
                   Cp1252::encode(texts.intro.join(QStringLiteral("\r\n"))));
        help.write(parser.value(workOption));
        if (!parser.value(chmcmdOption).isEmpty())
            help.compile(parser.value(workOption), parser.value(chmcmdOption),
                         outDir + QLatin1Char('/') + lang.help);
        help.publish(outDir + QLatin1Char('/') + lang.htmlHelp);
    } catch (const Failure &failure) {
        std::fprintf(stderr, "buildtexts: %s\n", qUtf8Printable(failure.message));
        return 1;
    }
    return 0;
}

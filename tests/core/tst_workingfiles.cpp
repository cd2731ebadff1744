/*
 * Tests the layer that reads and writes the program's working files. InputFile reads fields, lines
 * or whole text, decoding one byte per Windows-1252 character. OutputFile, AppendedFile and
 * rewrite write values ended by CR LF, and StagedFile writes under a per-process .part name and
 * renames that file into place on commit. Every spelling of a name resolves to one chosen entry.
 * Folders, pipes, dangling or foreign links and oversized files are refused with a VbError whose
 * detail names the file and gives the reason in the current language. Each case gets a fresh
 * ScratchFolder from init() that cleanup() drops, and the cases that change file owners run only
 * as root.
 */
#include "fulldisk.h"
#include "scratchfolder.h"
#include "speaking.h"
#include "testfiles.h"

#include "donnee.h"
#include "errors.h"
#include "systemerrors.h"
#include "workingfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace WorkingFiles;

using TestFiles::errorOf;
using TestFiles::readBytes;
using TestFiles::writeBytes;

namespace
{

// Every value that `read` takes from the file, up to its end.
QStringList readToEnd(InputFile &file, QString (InputFile::*read)())
{
    // An empty file gives an empty list, because eof() is true before the first read; the
    // pointer-to-member lets this one loop serve both readField and readLine.
    QStringList values;
    while (!file.eof())
        values << (file.*read)();
    return values;
}

} // namespace

// Qt calls init() before and cleanup() after each test function, so no case sees files left by
// another.
class TestWorkingFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void readsFields_data();
    void readsFields();
    void readsLines_data();
    void readsLines();
    void readsAll();
    void writesValues_data();
    void writesValues();
    void appendsAndCreates();
    void namesIgnoreCase();
    void onlyTheCurrentTextGoesUnsynced_data();
    void onlyTheCurrentTextGoesUnsynced();
    void existsNamesWhatIsThere_data();
    void existsNamesWhatIsThere();
    void oneFileWhateverTheCase_data();
    void oneFileWhateverTheCase();
    void languageFile_data();
    void languageFile();
    void failures();
    void hugeLanguageFile();
    void wholeFileBound_data();
    void wholeFileBound();
    void systemReportsInFrench_data();
    void systemReportsInFrench();
    void stagingNamesOfTheirOwn();
    void stagingNamesTakenAreSkipped();
    void replacedFileKeepsItsOwner_data();
    void replacedFileKeepsItsOwner();
    void newFilesGoToFolderOwner_data();
    void newFilesGoToFolderOwner();
    void linksInSharedFolders_data();
    void linksInSharedFolders();
    void leftoversCleared();
    void failedWriteKeepsOldFile();
    void unclosedOutputKeepsOldFile();

private:
    // The case's folder, and a name's full path in it.
    const Folder &here() const { return m_dir->folder(); }
    QString at(const QString &name) const { return m_dir->filePath(name); }
    // Only file entries, sorted by name, so a case can compare them against a literal list;
    // filters are name globs such as "*.part".
    QStringList files(const QStringList &filters = {}) const
    {
        return QDir(m_dir->path()).entryList(filters, QDir::Files, QDir::Name);
    }

    // Held in an optional so that each case can build a new folder and destroy it, which removes
    // the folder's files with it.
    std::optional<ScratchFolder> m_dir;
};

void TestWorkingFiles::init()
{
    m_dir.emplace();
}

void TestWorkingFiles::cleanup()
{
    m_dir.reset();
}

void TestWorkingFiles::readsFields_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields");
    // The literal is split because \xE7 followed by 'a' would be read as a longer hex escape; the
    // single byte E7 decodes to ç.
    QTest::newRow("French") << QByteArray("Fran\xE7"
                                          "ais\r\n")
                            << QStringList{"Français"};
    QTest::newRow("no line end") << QByteArray("English") << QStringList{"English"};
    QTest::newRow("comma splits") << QByteArray("Fr,ench\r\n") << QStringList{"Fr", "ench"};
    QTest::newRow("quotes dropped") << QByteArray("\"English\"\r\n") << QStringList{"English"};
    QTest::newRow("comma inside quotes") << QByteArray("\"a,b\",c\r\n") << QStringList{"a,b", "c"};
    // A line with nothing on it still yields one empty field, not none.
    QTest::newRow("empty line") << QByteArray("\r\n") << QStringList{""};
    // For fields a lone LF is a separator; for lines (see readsLines) it stays inside the line.
    QTest::newRow("lone LF ends a field") << QByteArray("a\nb") << QStringList{"a", "b"};
    QTest::newRow("lines") << QByteArray("one\r\ntwo\r\n") << QStringList{"one", "two"};
}

void TestWorkingFiles::readsFields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    writeBytes(at("f.txt"), bytes);
    InputFile file(here(), "f.txt");
    // The field is read through to the end first, so the next read must fail with InputPastEnd
    // instead of returning an empty value.
    QCOMPARE(readToEnd(file, &InputFile::readField), fields);
    // Reading at the end fails.
    QCOMPARE(errorOf([&] { file.readField(); }), int(Errors::InputPastEnd));
}

void TestWorkingFiles::readsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("last without end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    // A CR alone ends a line, while a LF alone is kept as part of one: "a\nb\r\n" is a single
    // line.
    QTest::newRow("lone CR ends a line") << QByteArray("a\rb") << QStringList{"a", "b"};
    QTest::newRow("lone LF stays") << QByteArray("a\nb\r\n") << QStringList{"a\nb"};
    // The final CR LF closes the last line without adding one, so only the blank line between the
    // two breaks shows, as "".
    QTest::newRow("ends with two breaks") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
    QTest::newRow("only CR LF") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("commas kept") << QByteArray("a, \"b\"\r\n") << QStringList{"a, \"b\""};
    // Each byte is one Windows-1252 character: 80 is €, E9 is é and 9C is œ.
    QTest::newRow("Windows-1252") << QByteArray("\x80\xE9\x9C\r\n") << QStringList{"€éœ"};
}

void TestWorkingFiles::readsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    // Written as "Texte.txt" and opened as "texte.txt", so the open finds the file whatever the
    // case.
    writeBytes(at("Texte.txt"), bytes);
    InputFile file(here(), "texte.txt");
    // Taken line by line, or all at once wherever reading stands.
    if (!file.eof())
        file.readField();
    QCOMPARE(file.lines(), lines);
    // A second object starts again at the beginning and must give the same lines one readLine at a
    // time.
    InputFile again(here(), "texte.txt");
    QCOMPARE(readToEnd(again, &InputFile::readLine), lines);
}

void TestWorkingFiles::readsAll()
{
    const QByteArray bytes("Titre\r\n\r\nL\xE0 o\xF9 \"vont\", les\nmots\r\n");
    writeBytes(at("Sylve.tnx"), bytes);
    const QString text = QStringLiteral("Titre\r\n\r\nLà où \"vont\", les\nmots\r\n");
    InputFile file(here(), "Sylve.tnx");
    // length() counts bytes, and with one byte per character it equals the number of characters
    // that readChars can return.
    QCOMPARE(file.length(), qint64(bytes.size()));
    QCOMPARE(file.readChars(file.length()), text);
    QVERIFY(file.eof());
    // text() still returns the whole content after reading has reached the end; the lone LF and
    // the quotes come back unchanged.
    QCOMPARE(file.text(), text);
    QCOMPARE(errorOf([&] { file.readChars(1); }), int(Errors::InputPastEnd));
}

void TestWorkingFiles::writesValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("bytes");
    // The value goes out in Windows-1252 followed by CR LF: "Français" becomes 46 72 61 6E E7 61
    // 69 73 then 0D 0A, with ç as the single byte E7.
    QTest::newRow("French") << QStringLiteral("Français")
                            << QByteArray::fromHex("4672616EE76169730D0A");
    QTest::newRow("English") << QStringLiteral("English")
                             << QByteArray::fromHex("456E676C6973680D0A");
    QTest::newRow("empty") << QString() << QByteArray("\r\n");
    // No quoting or escaping is done: an embedded CR LF is written as is, and the value's own
    // terminator follows it.
    QTest::newRow("multi-line kept")
        << QStringLiteral("a\r\nb\r\n") << QByteArray("a\r\nb\r\n\r\n");
    QTest::newRow("comma and quotes unchanged")
        << QStringLiteral("a,\"b\"") << QByteArray("a,\"b\"\r\n");
    QTest::newRow("outside the code page") << QStringLiteral("日本") << QByteArray("??\r\n");
}

void TestWorkingFiles::writesValues()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, bytes);
    OutputFile file(here(), "Langue.dat");
    file.writeValue(value);
    // close() is what puts the written file in place; without it the old file stays (see
    // unclosedOutputKeepsOldFile).
    file.close();
    QCOMPARE(readBytes(at("Langue.dat")), bytes);
}

void TestWorkingFiles::appendsAndCreates()
{
    // A temporary OutputFile that is closed at once leaves an empty file under the name asked for.
    OutputFile(here(), "texte2.txt").close();
    // The program's own spelling, whichever spelling created it.
    QCOMPARE(files(), QStringList{"Texte2.txt"});
    QCOMPARE(readBytes(at("Texte2.txt")), QByteArray());
    for (const char *piece : {"one", "deux é"}) {
        // Each append sits in its own loop scope with no close(); leaving the scope is enough for
        // the value to be on disk, as the check below the loop shows.
        AppendedFile file(here(), "Texte2.txt");
        file.writeValue(QString::fromUtf8(piece));
    }
    // Each piece gets its own CR LF, and é is written as the single byte E9.
    QCOMPARE(readBytes(at("Texte2.txt")), QByteArray("one\r\ndeux \xE9\r\n"));
}

// The user's choice and the print log must survive a power cut; the
// current text is written again at the next start before anything reads it.
void TestWorkingFiles::onlyTheCurrentTextGoesUnsynced_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("synced");
    // The file name as the print job spells it is unsynced too, like the current text itself.
    QTest::newRow("current text") << WorkingFiles::TexteFile << false;
    QTest::newRow("as the print job names it") << WorkingFiles::PrintedTexteFile << false;
    QTest::newRow("language") << WorkingFiles::LangueFile << true;
    QTest::newRow("print log") << WorkingFiles::PrintLogFile << true;
    // A name with a suffix counts as another file, so only the exact names above are left
    // unsynced.
    QTest::newRow("another file") << QStringLiteral("Texte.txt.bak") << true;
}

void TestWorkingFiles::onlyTheCurrentTextGoesUnsynced()
{
    QFETCH(QString, name);
    QFETCH(bool, synced);
    QCOMPARE(WorkingFiles::durabilityOf(name) == WorkingFiles::Durability::Synced, synced);
}

void TestWorkingFiles::namesIgnoreCase()
{
    writeBytes(at("orbe.mdq"), "x");
    // The lookup ignores case and resolve() returns the spelling that is on disk.
    QVERIFY(exists(here(), "Orbe.mdq"));
    QCOMPARE(QFileInfo(resolve(here(), "Orbe.mdq")).fileName(), QStringLiteral("orbe.mdq"));
    writeBytes(at("TEXTE.TXT"), "old\r\n");
    // rewrite writes into the existing TEXTE.TXT, adds CR LF, and creates no second entry under
    // the spelling it was given.
    rewrite(here(), "Texte.txt", "new");
    QCOMPARE(readBytes(at("TEXTE.TXT")), QByteArray("new\r\n"));
    QVERIFY(!QFile::exists(at("Texte.txt")));
    // A name with no entry in any case is reported as absent, not as an error.
    QVERIFY(!exists(here(), "Langue.dat"));
}

void TestWorkingFiles::existsNamesWhatIsThere_data()
{
    // What is at the name; what the failure says it is, if any.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("what");
    QTest::newRow("nothing") << "nothing" << QString();
    QTest::newRow("a file") << "file" << QString();
    QTest::newRow("a link to a file") << "link" << QString();
    // Named at once, as a read or a write would, not taken for nothing
    // (a first start whose choice could then not be stored).
    QTest::newRow("a folder") << "folder"
                              << "a folder, not a file";
    QTest::newRow("a named pipe") << "pipe"
                                  << "a named pipe, not a file";
    QTest::newRow("a link to nothing") << "dangling"
                                       << "a link to nothing";
}

void TestWorkingFiles::existsNamesWhatIsThere()
{
    QFETCH(QString, kind);
    QFETCH(QString, what);
    // Encoded to the local 8-bit form for the POSIX calls below.
    const QByteArray place = QFile::encodeName(at("Langue.dat"));
    // Both "file" and "link" end with readable content: the link reaches it through "elsewhere", a
    // target relative to the same folder.
    if (kind == "file" || kind == "link")
        writeBytes(at(kind == "file" ? "Langue.dat" : "elsewhere"), "English\r\n");
    // "dangling" makes the same link without ever writing its target.
    if (kind == "link" || kind == "dangling")
        QVERIFY(::symlink("elsewhere", place.constData()) == 0);
    else if (kind == "folder")
        QVERIFY(::mkdir(place.constData(), 0700) == 0);
    else if (kind == "pipe")
        QVERIFY(::mkfifo(place.constData(), 0600) == 0);
    // ignoreMessage both hides the expected warning and makes the case fail if that warning never
    // comes, so every refusal must be logged.
    if (!what.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable("refused Langue.dat: " + what));
    bool there = false;
    // A call that does not throw gives 0 and an empty detail, which is what the rows without a
    // refusal expect.
    const auto [number, detail] =
        TestFiles::failureOf([&] { there = exists(here(), "Langue.dat"); });
    QCOMPARE(number, what.isEmpty() ? 0 : int(Errors::PathFileAccess));
    QCOMPARE(detail, what.isEmpty() ? QString() : "Langue.dat (" + what + ")");
    // When exists() throws, there keeps its false, so only a file or a link to a file counts as
    // present.
    QCOMPARE(there, kind == "file" || kind == "link");
}

void TestWorkingFiles::oneFileWhateverTheCase_data()
{
    // Entries of one name in several cases, each holding its own name; the
    // one that every spelling of the name reads and writes.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("planted lower case beside the text")
        << QStringList{"Texte.txt", "texte.txt"} << "Texte.txt";
    QTest::newRow("planted upper case beside the text")
        << QStringList{"TEXTE.TXT", "Texte.txt"} << "Texte.txt";
    QTest::newRow("planted lower case beside the log")
        << QStringList{"Texte2.txt", "texte2.txt"} << "Texte2.txt";
    // With neither entry spelled as the program spells the name, the earlier in code order wins:
    // 'T' (0x54) sorts before 't' (0x74), so TEXTE.TXT.
    QTest::newRow("no own spelling: the first in code order")
        << QStringList{"texte.txt", "TEXTE.TXT"} << "TEXTE.TXT";
}

void TestWorkingFiles::oneFileWhateverTheCase()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, chosen);
    // Each entry holds its own name, so reading a file shows which entry a spelling reached.
    for (const QString &entry : entries)
        writeBytes(at(entry), entry.toLatin1() + "\r\n");
    // A '2' in the chosen name selects the log's pair of names, and anything else selects the
    // text's pair.
    const QString own = chosen.contains('2') ? PrintLogFile : TexteFile;
    const QString printed = chosen.contains('2') ? EmptiedLogFile : PrintedTexteFile;
    // Every spelling reaches the chosen entry: the planted ones, both program names, and the
    // upper-case form of the program's own name.
    for (const QString &spelling : entries + QStringList{own, printed, own.toUpper()}) {
        QCOMPARE(resolve(here(), spelling), here().filePath(chosen));
        QCOMPARE(InputFile(here(), spelling).text(), chosen + "\r\n");
    }
    // What the search writes is what the print reads, and the other
    // entries stay as they were.
    rewrite(here(), own, "new");
    QCOMPARE(InputFile(here(), printed).lines(), QStringList{"new"});
    AppendedFile(here(), printed).writeValue("more");
    QCOMPARE(InputFile(here(), own).lines(), (QStringList{"new", "more"}));
    // The entries that were not chosen are never written.
    for (const QString &entry : entries) {
        if (entry != chosen)
            QCOMPARE(readBytes(at(entry)), entry.toLatin1() + "\r\n");
    }
}

void TestWorkingFiles::languageFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("langue");
    // Split literal, so the hex escape stops at E7.
    QTest::newRow("French") << QByteArray("Fran\xE7"
                                          "ais\r\n")
                            << QStringLiteral("Français");
    QTest::newRow("English") << QByteArray("English\r\n") << QStringLiteral("English");
    // An empty file gives an empty string, not an error.
    QTest::newRow("empty file gives empty") << QByteArray() << QString();
    // Only the first field is the language, so everything from the comma on is dropped.
    QTest::newRow("up to the comma") << QByteArray("Fran\xE7"
                                                   "ais,x\r\n")
                                     << QStringLiteral("Français");
    // Saved by an editor that writes UTF-8, with or without its mark.
    QTest::newRow("UTF-8") << QByteArray("Fran\xC3\xA7"
                                         "ais\n")
                           << QStringLiteral("Français");
    // The UTF-8 byte order mark is dropped and the field's quotes are removed.
    QTest::newRow("UTF-8 with its mark, quoted") << QByteArray("\xEF\xBB\xBF\"Fran\xC3\xA7"
                                                               "ais\"\r\n")
                                                 << QStringLiteral("Français");
    // Not UTF-8 as a whole: each byte a character of the code page.
    QTest::newRow("Windows-1252 that is no UTF-8") << QByteArray("Fran\xC3\xA7"
                                                                 "ais\xE7\r\n")
                                                   << QStringLiteral("FranÃ§aisç");
}

void TestWorkingFiles::languageFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, langue);
    writeBytes(at("Langue.dat"), bytes);
    QCOMPARE(Donnee::readLangueFile(here()), langue);
}

void TestWorkingFiles::failures()
{
    // A missing file gives FileNotFound, unlike the refusals below, which give PathFileAccess.
    QCOMPARE(errorOf([&] { InputFile(here(), "Sylve.tnx"); }), int(Errors::FileNotFound));
    // A folder in the way: one reaction, reading or writing.
    QVERIFY(QDir(m_dir->path()).mkdir("Texte.txt"));
    // Read, rewrite and append go in one list, so the same checks apply to each.
    for (const auto &use : std::initializer_list<std::function<void()>>{
             [&] { InputFile(here(), "Texte.txt"); }, [&] { rewrite(here(), "Texte.txt", "x"); },
             [&] { AppendedFile(here(), "Texte.txt"); }}) {
        // Refusals are logged too.
        QTest::ignoreMessage(QtWarningMsg, "refused Texte.txt: a folder, not a file");
        try {
            use();
            QFAIL("used a folder as a file");
        } catch (const VbError &e) {
            QCOMPARE(e.number(), int(Errors::PathFileAccess));
            QCOMPARE(e.detail(), QStringLiteral("Texte.txt (a folder, not a file)"));
        }
        // French holds only until the end of this iteration; the logged warning stays in English
        // while the detail is in French.
        const Speaking::InLanguage french("fr");
        QTest::ignoreMessage(QtWarningMsg, "refused Texte.txt: a folder, not a file");
        QCOMPARE(TestFiles::failureOf(use).second,
                 QStringLiteral("Texte.txt (un dossier, pas un fichier)"));
    }
    // None of the three uses removed or replaced the folder.
    QVERIFY(QFileInfo(at("Texte.txt")).isDir());
    // A named pipe, read or appended to: refused at once, with no writer or
    // reader at its other end to wait for.
    QVERIFY(::mkfifo(QFile::encodeName(at("Texte2.txt")).constData(), 0600) == 0);
    for (const auto &use : std::initializer_list<std::function<void()>>{
             [&] { InputFile(here(), "Texte2.txt"); },
             [&] { AppendedFile(here(), "Texte2.txt"); }}) {
        QTest::ignoreMessage(QtWarningMsg, "refused Texte2.txt: a named pipe, not a file");
        QCOMPARE(TestFiles::failureOf(use).second,
                 QStringLiteral("Texte2.txt (a named pipe, not a file)"));
    }
    try {
        // The description, not only the detail, must carry the file's name.
        InputFile(here(), "Sylve.tnx");
        QFAIL("opened a missing file");
    } catch (const VbError &e) {
        QVERIFY2(e.description().contains("Sylve.tnx"), qPrintable(e.description()));
    }
}

void TestWorkingFiles::hugeLanguageFile()
{
    // 1 GiB without a line end, sparse: only its first bytes are read.
    QFile f(at("Langue.dat"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Split literal, as in the data rows; the file has no line end after it.
    f.write("Fran\xE7"
            "ais");
    // Growing the file with resize leaves a sparse gap of 1 GiB, so nothing past the first field
    // is really stored.
    QVERIFY(f.resize(qint64(1) << 30));
    f.close();
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer clock;
    clock.start();
    const QString langue = Donnee::readLangueFile(here());
    const qint64 ms = clock.elapsed();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // The field runs on past "Français" because no line end stops it, hence startsWith here and
    // the anyOther check below.
    QVERIFY(langue.startsWith(QStringLiteral("Français")));
    QVERIFY2(Languages::of(langue) == Languages::anyOther(),
             "a field longer than a language is none");
    // ru_maxrss is in KiB, so the bound is 32 MiB; a whole 1 GiB read would break it.
    QVERIFY2(after.ru_maxrss - before.ru_maxrss < 32 * 1024,
             qPrintable(QStringLiteral("grew %1 KiB").arg(after.ru_maxrss - before.ru_maxrss)));
    QVERIFY2(ms < 1000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
}

void TestWorkingFiles::wholeFileBound_data()
{
    // Sylve.tnx of that size, sparse; whether it is read or refused.
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    // The limit itself is read, and one more byte is refused.
    QTest::newRow("at the bound") << WholeFileLimit << true;
    QTest::newRow("one byte over") << WholeFileLimit + 1 << false;
    QTest::newRow("64 MiB") << (qint64(64) << 20) << false;
    QTest::newRow("1 GiB") << (qint64(1) << 30) << false;
}

void TestWorkingFiles::wholeFileBound()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    QFile f(at("Sylve.tnx"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Titre\r\n");
    // A sparse resize, so that even the 1 GiB row costs no disk space.
    QVERIFY(f.resize(size));
    f.close();
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer clock;
    clock.start();
    // Only refused sizes log a warning.
    if (!read)
        QTest::ignoreMessage(QtWarningMsg, "refused Sylve.tnx: over 1 MiB");
    const auto [number, detail] = TestFiles::failureOf([&] {
        const InputFile file(here(), "Sylve.tnx");
        // The length must be the full size, not what was actually written before the gap.
        QCOMPARE(file.length(), size);
    });
    const qint64 ms = clock.elapsed();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    QCOMPARE(number, read ? 0 : int(Errors::PathFileAccess));
    if (!read)
        QCOMPARE(detail, "Sylve.tnx (over 1 MiB: far too large to be one of the program's files)");
    // A bound of 16 MiB of growth shows that a refused file is not loaded before it is refused.
    QVERIFY2(after.ru_maxrss - before.ru_maxrss < 16 * 1024,
             qPrintable(QStringLiteral("grew %1 KiB").arg(after.ru_maxrss - before.ru_maxrss)));
    QVERIFY2(ms < 1000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
}

void TestWorkingFiles::systemReportsInFrench_data()
{
    QTest::addColumn<int>("errnum");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    // The errno picks the error number: ENOSPC gives DiskFull, EROFS and EACCES give
    // PermissionDenied, ENOENT and EISDIR give PathFileAccess.
    QTest::newRow("disk full") << ENOSPC << int(Errors::DiskFull) << "No space left on device"
                               << "Aucun espace disponible sur le périphérique";
    QTest::newRow("read-only") << EROFS << int(Errors::PermissionDenied) << "Read-only file system"
                               << "Système de fichiers accessible en lecture seulement";
    QTest::newRow("permission") << EACCES << int(Errors::PermissionDenied) << "Permission denied"
                                << "Permission refusée";
    QTest::newRow("missing") << ENOENT << int(Errors::PathFileAccess) << "No such file or directory"
                             << "Aucun fichier ou dossier de ce type";
    QTest::newRow("folder") << EISDIR << int(Errors::PathFileAccess) << "Is a directory"
                            << "Est un dossier";
    // Any other errno gives DeviceIO; its French text just gives the number after "n°" and a
    // no-break space.
    QTest::newRow("unlisted") << EDOM << int(Errors::DeviceIO) << "Numerical argument out of domain"
                              << QStringLiteral("erreur système n°\u00A0%1").arg(EDOM);
}

void TestWorkingFiles::systemReportsInFrench()
{
    QFETCH(int, errnum);
    QFETCH(int, number);
    QFETCH(QString, english);
    QFETCH(QString, french);
    const auto fail = [&] { SystemErrors::fail(QStringLiteral("Texte.txt"), errnum); };
    using Failure = std::pair<int, QString>;
    // One pass per language, each with its own scoped InLanguage.
    for (const auto &[code, words] : {std::pair("en", english), std::pair("fr", french)}) {
        const Speaking::InLanguage speaking(code);
        // The detail wraps the reason in parentheses after the file's name.
        QCOMPARE(TestFiles::failureOf(fail),
                 Failure(number, QStringLiteral("Texte.txt (%1)").arg(words)));
    }
}

void TestWorkingFiles::stagingNamesOfTheirOwn()
{
    // Two jobs writing one file at once: each stages under its own name,
    // and each puts a whole file in place.
    const QString place = at("Texte.pdf");
    // A .part file under the plain fixed name, which must not be used or removed.
    writeBytes(at("Texte.pdf.part"), "planted");
    {
        StagedFile first(place, "Texte.pdf");
        StagedFile second(place, "Texte.pdf");
        // Two writers at once get two different staging paths.
        QVERIFY(first.path() != second.path());
        first.write("first, ");
        second.write("second, ");
        first.write("whole");
        first.commit();
        // The first commit puts its own whole content in place; the second writer's partial text
        // never mixes in.
        QCOMPARE(readBytes(at("Texte.pdf")), QByteArray("first, whole"));
        second.write("whole too");
        // The later commit replaces the earlier one whole.
        second.commit();
    }
    QCOMPARE(readBytes(at("Texte.pdf")), QByteArray("second, whole too"));
    // Nothing left behind, and a file under the old fixed name untouched.
    QCOMPARE(files(), (QStringList{"Texte.pdf", "Texte.pdf.part"}));
    QCOMPARE(readBytes(at("Texte.pdf.part")), QByteArray("planted"));
}

void TestWorkingFiles::stagingNamesTakenAreSkipped()
{
    // Another user guessing the next staging name: a link to a file of
    // the user's, then an ordinary file. Neither is written through.
    const QString place = at("Texte.pdf");
    // Staging names take the form "Texte.pdf.<pid>.<tag>.part".
    const QString stem = place + QStringLiteral(".%1.").arg(qint64(::getpid()));
    writeBytes(at("notes.txt"), "the user's notes");
    // The first candidate name is taken by a link to a file of the user's.
    QVERIFY(::symlink(QFile::encodeName(at("notes.txt")).constData(),
                      QFile::encodeName(stem + "aaaaaa.part").constData()) == 0);
    writeBytes(stem + "bbbbbb.part", "planted");
    QStringList tags{"aaaaaa", "bbbbbb", "cccccc"};
    {
        // The generator hands out the tags in order: aaaaaa and bbbbbb are taken already, so
        // cccccc is used.
        StagedFile staged(place, "Texte.pdf", StagedFile::Placing::Replace,
                          [&tags] { return tags.takeFirst(); });
        QCOMPARE(staged.path(), stem + "cccccc.part");
        staged.write("printed");
        staged.commit();
    }
    QCOMPARE(readBytes(at("Texte.pdf")), QByteArray("printed"));
    // Neither the link's target nor the planted file was written.
    QCOMPARE(readBytes(at("notes.txt")), QByteArray("the user's notes"));
    QCOMPARE(readBytes(stem + "bbbbbb.part"), QByteArray("planted"));
}

void TestWorkingFiles::replacedFileKeepsItsOwner_data()
{
    // Whom the program runs as: root, or a user who may write the file
    // (mode 0666) but not give it away.
    QTest::addColumn<bool>("asRoot");
    QTest::newRow("root: the file stays its owner's") << true;
    QTest::newRow("another user: refused") << false;
}

void TestWorkingFiles::replacedFileKeepsItsOwner()
{
    QFETCH(bool, asRoot);
    // Both rows need root: one to set the owners up, the other to become user 65534.
    if (::geteuid() != 0)
        QSKIP("needs root to hand files to other users");
    // Texte2.txt links to a file of user 12345's elsewhere.
    const QTemporaryDir outside;
    const QByteArray target = QFile::encodeName(outside.filePath("log.txt"));
    writeBytes(outside.filePath("log.txt"), "theirs\r\n");
    // The target belongs to user 12345 and group 12346 and is writable by all.
    QVERIFY(::chown(target.constData(), 12345, 12346) == 0 &&
            ::chmod(target.constData(), 0666) == 0);
    QVERIFY(QFile::link(outside.filePath("log.txt"), at("Texte2.txt")));
    // Both folders are opened to all so that user 65534 can reach and write into them.
    QVERIFY(::chmod(QFile::encodeName(outside.path()).constData(), 0777) == 0);
    QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0777) == 0);

    int number = 0;
    // The group is changed first, because once the effective user is no longer root the group can
    // no longer be changed.
    if (!asRoot && (::setegid(65534) != 0 || ::seteuid(65534) != 0)) {
        // seteuid has failed but setegid may have worked, so the group goes back to root before
        // skipping.
        QVERIFY(::setegid(0) == 0);
        QSKIP("cannot become user 65534");
    }
    try {
        rewrite(here(), "Texte2.txt", "mine");
    } catch (const VbError &e) {
        number = e.number();
    }
    // The user is restored first, since only root may set the group back.
    QVERIFY(::seteuid(0) == 0 && ::setegid(0) == 0);

    struct stat st {
    };
    QVERIFY(::stat(target.constData(), &st) == 0);
    // In both rows the owner, group and mode of the file stay as they were.
    QCOMPARE(st.st_uid, uid_t(12345));
    QCOMPARE(st.st_gid, gid_t(12346));
    QCOMPARE(st.st_mode & 07777, mode_t(0666));
    // The link itself is not replaced by a regular file.
    QVERIFY(QFileInfo(at("Texte2.txt")).isSymLink());
    // As root the content is replaced through the link; as user 65534 the rewrite fails with
    // PermissionDenied and the content stays.
    QCOMPARE(readBytes(outside.filePath("log.txt")),
             asRoot ? QByteArray("mine\r\n") : QByteArray("theirs\r\n"));
    QCOMPARE(number, asRoot ? 0 : int(Errors::PermissionDenied));
    // No staging file left beside it.
    QCOMPARE(QDir(outside.path()).entryList(QDir::Files), QStringList{"log.txt"});
}

void TestWorkingFiles::newFilesGoToFolderOwner_data()
{
    // Whom the program runs as, who owns the working folder; the owner of
    // the files the program creates there.
    QTest::addColumn<int>("user");
    QTest::addColumn<int>("folderOwner");
    QTest::addColumn<int>("fileOwner");
    // Root writing into a user's folder creates files owned by that folder's owner, while a plain
    // user gets files of its own.
    QTest::newRow("root in a user's folder") << 0 << 12345 << 12345;
    QTest::newRow("root in its own folder") << 0 << 0 << 0;
    QTest::newRow("a user in another user's folder") << 65534 << 12345 << 65534;
}

void TestWorkingFiles::newFilesGoToFolderOwner()
{
    QFETCH(int, user);
    QFETCH(int, folderOwner);
    QFETCH(int, fileOwner);
    if (::geteuid() != 0)
        QSKIP("needs root to hand the folder to other users");
    const QByteArray folder = QFile::encodeName(m_dir->path());
    // The folder's group number is set equal to its owner's number, which is what the checks on
    // st_gid rely on.
    QVERIFY(::chown(folder.constData(), uid_t(folderOwner), gid_t(folderOwner)) == 0 &&
            ::chmod(folder.constData(), 0777) == 0);
    const QString pdf = at("Orbelune - Introduction.pdf");
    if (user != 0 && (::setegid(gid_t(user)) != 0 || ::seteuid(uid_t(user)) != 0)) {
        QVERIFY(::setegid(0) == 0);
        QSKIP("cannot become that user");
    }
    const int number = errorOf([&] {
        rewrite(here(), "Texte.txt", "new");
        AppendedFile(here(), "Texte2.txt").writeValue("log");
        // Placing::New with commitAsNew puts the PDF in place as a new file.
        StagedFile staged(pdf, pdf, StagedFile::Placing::New);
        staged.write("%PDF-");
        QVERIFY(staged.commitAsNew(pdf));
    });
    // Root is restored before checking, so the stat calls are not limited by the dropped rights.
    QVERIFY(::seteuid(0) == 0 && ::setegid(0) == 0);
    QCOMPARE(number, 0);
    for (const QString &name : {at("Texte.txt"), at("Texte2.txt"), pdf}) {
        struct stat st {
        };
        QVERIFY(::stat(QFile::encodeName(name).constData(), &st) == 0);
        QCOMPARE(st.st_uid, uid_t(fileOwner));
        // The group follows the same rule as the owner, using the same number.
        QCOMPARE(st.st_gid, gid_t(fileOwner));
    }
}

void TestWorkingFiles::linksInSharedFolders_data()
{
    // Texte2.txt is, or reaches through a first link of root's, a link in
    // a folder of that mode and owner; the link's own owner; whether
    // reading and writing through it are refused.
    QTest::addColumn<bool>("secondHop");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("folderOwner");
    QTest::addColumn<int>("linkOwner");
    QTest::addColumn<bool>("refused");
    // Sticky and writable by all (01777): a link owned by neither the folder's owner nor the
    // program's user is refused.
    QTest::newRow("shared folder, another user's link") << false << 01777 << 0 << 12345 << true;
    QTest::newRow("shared folder, the program user's link") << false << 01777 << 0 << 0 << false;
    QTest::newRow("shared folder, its owner's link") << false << 01777 << 12345 << 12345 << false;
    // Without the sticky bit, or without write access for all, the link is followed.
    QTest::newRow("not sticky") << false << 0777 << 0 << 12345 << false;
    QTest::newRow("sticky, not writable by all") << false << 01755 << 0 << 12345 << false;
    QTest::newRow("second link, in a shared folder") << true << 01777 << 0 << 12345 << true;
}

void TestWorkingFiles::linksInSharedFolders()
{
    QFETCH(bool, secondHop);
    QFETCH(int, folderMode);
    QFETCH(int, folderOwner);
    QFETCH(int, linkOwner);
    QFETCH(bool, refused);
    if (::geteuid() != 0)
        QSKIP("needs root to give a link to another user");
    const QTemporaryDir outside;
    const QString victim = outside.filePath("v1");
    writeBytes(victim, "root's\r\n");
    // With a second hop, Texte2.txt in the working folder links to shared/hop, which in turn links
    // to the victim file.
    const QString shared = secondHop ? at("shared") : m_dir->path();
    const QString link = secondHop ? at("shared/hop") : at("Texte2.txt");
    if (secondHop) {
        QVERIFY(QDir().mkdir(shared));
        QVERIFY(QFile::link(link, at("Texte2.txt")));
    }
    QVERIFY(QFile::link(victim, link));
    // lchown changes the link's own owner, not its target's.
    QVERIFY(::lchown(QFile::encodeName(link).constData(), uid_t(linkOwner), gid_t(linkOwner)) == 0);
    // The folder's group is always 0; only its owner and mode vary by row.
    QVERIFY(::chown(QFile::encodeName(shared).constData(), uid_t(folderOwner), 0) == 0);
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), mode_t(folderMode)) == 0);

    const QList<std::function<void()>> uses{
        [&] { rewrite(here(), "Texte2.txt", "mine"); },
        [&] { AppendedFile(here(), "Texte2.txt").writeValue("more"); },
        [&] { InputFile(here(), "Texte2.txt").text(); },
    };
    // Each language in turn: the whole sequence, so the file ends the same.
    for (const Languages::Language &language : Languages::all()) {
        const Speaking::InLanguage speaking(language);
        for (const auto &use : uses) {
            if (refused)
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression("^refused Texte2.txt: the link"));
            try {
                use();
                QVERIFY2(!refused, "followed another user's link in a shared folder");
            } catch (const VbError &e) {
                QVERIFY2(refused, qPrintable(e.description()));
                QCOMPARE(e.number(), int(Errors::PathFileAccess));
                const QString &detail = e.detail();
                // The detail names the link's owner 12345, and with a second hop also the path of
                // the hop that was refused.
                QVERIFY2(detail.startsWith("Texte2.txt (") && detail.contains("12345") &&
                             detail.contains(secondHop ? link : QStringLiteral("12345")),
                         qPrintable(detail));
            }
        }
    }
    // Each pass rewrites to "mine" and then appends "more", so the file ends as "mine\r\nmore\r\n"
    // whatever the number of languages; a refused link leaves it untouched.
    QCOMPARE(readBytes(victim),
             refused ? QByteArray("root's\r\n") : QByteArray("mine\r\nmore\r\n"));
    QVERIFY(QFileInfo(link).isSymLink());
}

void TestWorkingFiles::leftoversCleared()
{
    const QString place = at("Texte.txt");
    // A writer killed with -9 half way through.
    const pid_t child = fork();
    if (child == 0) {
        StagedFile killed(place, "Texte.txt");
        killed.write("half");
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    // Exactly one leftover, from the killed child.
    QCOMPARE(files({"Texte.txt.*.part"}).size(), 1);
    // A job of this program that still runs, one of another program that
    // still runs, and a stranger's file.
    StagedFile live(place, "Texte.txt");
    // Named after the parent process, which is still running.
    const QString other = QStringLiteral("Texte.txt.%1.abcdef.part").arg(getppid());
    writeBytes(at(other), "another program's");
    // A .part file for another base name, which is not this program's to clear.
    writeBytes(at("Notes.txt.99999999.abcdef.part"), "not ours");
    // Under the name of a program that is gone, but a live job still holds
    // it (one of another process namespace, say).
    StagedFile held(place, "Texte.txt");
    const QString stillHeld = QStringLiteral("Texte.txt.99999998.abcdef.part");
    // Renamed under the id of a program that is gone, while held keeps the file open.
    QVERIFY(QFile::rename(held.path(), at(stillHeld)));
    QStringList kept{QFileInfo(live.path()).fileName(), other, "Notes.txt.99999999.abcdef.part",
                     stillHeld};
    // Sorted to match the name order that files() returns.
    kept.sort();

    clearLeftovers(here());
    // Only the killed child's file is removed; the files of live processes, the file held open and
    // the stranger's file all stay.
    QCOMPARE(files({"*.part"}), kept);
    // The live job can still finish after the cleanup.
    live.write("whole");
    live.commit();
    QCOMPARE(readBytes(at("Texte.txt")), QByteArray("whole"));
}

void TestWorkingFiles::failedWriteKeepsOldFile()
{
    writeBytes(at("Texte.txt"), "the old text\r\n");
    // A real write failure: the process may not write files past 8 bytes.
    int error = 0;
    {
        const FullDisk full(8);
        QVERIFY(full.isSet());
        // The rewrite runs with the size limit in place; the limit ends when full leaves its
        // scope.
        error = errorOf([&] { rewrite(here(), "Texte.txt", "a much longer new text"); });
    }
    QVERIFY(error != 0);
    // The old content stays and no staging file is left beside it.
    QCOMPARE(readBytes(at("Texte.txt")), QByteArray("the old text\r\n"));
    QCOMPARE(files(), QStringList{"Texte.txt"});
}

void TestWorkingFiles::unclosedOutputKeepsOldFile()
{
    writeBytes(at("Texte.txt"), "the old text\r\n");
    {
        OutputFile file(here(), "Texte.txt");
        // Destroyed without close(): the value is never put in place.
        file.writeValue("never put in place");
    }
    QCOMPARE(readBytes(at("Texte.txt")), QByteArray("the old text\r\n"));
    // The unclosed output leaves no staging file behind.
    QCOMPARE(files(), QStringList{"Texte.txt"});
}

QTEST_GUILESS_MAIN(TestWorkingFiles)
#include "tst_workingfiles.moc"

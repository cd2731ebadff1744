// The program's folders: a folder opened once keeps being the one its files
// are reached in, and a run finds its folders, installed or in place.

#include "envsetting.h"
#include "scratchfolder.h"
#include "testfiles.h"
#include "textsfixture.h"

#include "datesearch.h"
#include "donnee.h"
#include "errors.h"
#include "folders.h"
#include "textsdatabase.h"
#include "workingfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using TestFiles::entries;
using TestFiles::failureOf;
using TestFiles::readBytes;
using TestFiles::writeBytes;

namespace
{

// A process number that no process has any more.
pid_t endedProcess()
{
    // The child leaves at once and waitpid reaps it, so the number returned belongs to no running
    // process when this returns.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

} // namespace

class TestFolders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void renamedFolderKeepsItsFiles_data();
    void renamedFolderKeepsItsFiles();
    void folderThatCannotBeOpened_data();
    void folderThatCannotBeOpened();
    void shownPath_data();
    void shownPath();
    void userDataFolder_data();
    void userDataFolder();
    void documentsFolder_data();
    void documentsFolder();
    void forRun_data();
    void forRun();

private:
    // Optional so that init and cleanup can make and drop one scratch folder per test row; Qt Test
    // calls them around each row of a data-driven slot, and every path the slots build lies under
    // it.
    std::optional<ScratchFolder> m_scratch;
};

void TestFolders::init()
{
    m_scratch.emplace();
}

void TestFolders::cleanup()
{
    m_scratch.reset();
}

void TestFolders::renamedFolderKeepsItsFiles_data()
{
    // Whether a new folder takes the old name after the rename.
    QTest::addColumn<bool>("replaced");
    QTest::newRow("renamed") << false;
    QTest::newRow("renamed, a new folder in its place") << true;
}

void TestFolders::renamedFolderKeepsItsFiles()
{
    QFETCH(bool, replaced);
    const QString before = m_scratch->filePath(QStringLiteral("orbelune"));
    const QString after = m_scratch->filePath(QStringLiteral("moved"));
    QVERIFY(QDir().mkdir(before));
    TextsFixture::write(before + QStringLiteral("/Orbe.mdq"), {{"05", "12", "Peuplier"}});
    writeBytes(before + QStringLiteral("/Langue.dat"), "Fran\xE7"
                                                       "ais\r\n");
    // The part file carries the number of a process that has ended; the final listing of the moved
    // folder lacks it, so clearLeftovers removed it.
    const QString leftover = QStringLiteral("Texte.txt.%1.abcdef.part").arg(qint64(endedProcess()));
    writeBytes(before + QLatin1Char('/') + leftover, "half");

    // Opened while the folder still has its old name; every call below goes through this object
    // alone, so each must reach the moved folder and not whatever stands at the old path now.
    const Folder folder(QFile::encodeName(before));
    QVERIFY(QFile::rename(before, after));
    if (replaced)
        QVERIFY(QDir().mkdir(before));

    // Every way the program reaches its files, after the rename.
    QVERIFY(WorkingFiles::exists(folder, WorkingFiles::LangueFile));
    // The file holds ç as the byte 0xE7 and ends in CRLF; the result has ç decoded and the line
    // end removed.
    QCOMPARE(Donnee::readLangueFile(folder), QStringLiteral("Français"));
    std::shared_ptr<TextsDatabase> base = TextsDatabase::open(folder, QStringLiteral("Orbe.mdq"));
    const std::optional<DateText> found = DateSearch(base, folder).find({"12", "05"});
    QVERIFY(found);
    QCOMPARE(found->text, QStringLiteral("Peuplier"));
    // The checks below show that these writes, with the search above, leave Texte.txt and
    // Texte2.txt each holding Peuplier and CRLF in the moved folder.
    WorkingFiles::AppendedFile(folder, WorkingFiles::PrintLogFile).writeValue("Peuplier");
    WorkingFiles::rewrite(folder, WorkingFiles::LangueFile, QStringLiteral("English"));
    WorkingFiles::clearLeftovers(folder);
    // The database is released before the files are read and listed.
    base.reset();

    QCOMPARE(readBytes(after + QStringLiteral("/Texte.txt")), QByteArray("Peuplier\r\n"));
    QCOMPARE(readBytes(after + QStringLiteral("/Texte2.txt")), QByteArray("Peuplier\r\n"));
    QCOMPARE(readBytes(after + QStringLiteral("/Langue.dat")), QByteArray("English\r\n"));
    // Exactly these four names: the part file is gone and nothing else was made.
    QCOMPARE(entries(after), (QStringList{"Langue.dat", "Orbe.mdq", "Texte.txt", "Texte2.txt"}));
    // Nothing under the old name, whatever is there now.
    QCOMPARE(QFileInfo::exists(before), replaced);
    // A folder made afresh at the old name stays empty, so no write went by path.
    if (replaced)
        QCOMPARE(entries(before), QStringList());
}

void TestFolders::folderThatCannotBeOpened_data()
{
    // What is at the name, under the scratch folder.
    QTest::addColumn<QString>("kind");
    // Nothing is written at the path for this row.
    QTest::newRow("missing") << "missing";
    QTest::newRow("a file") << "file";
    QTest::newRow("a link to nothing") << "dangling";
}

void TestFolders::folderThatCannotBeOpened()
{
    QFETCH(QString, kind);
    const QString path = m_scratch->filePath(QStringLiteral("data"));
    if (kind == QLatin1String("file"))
        writeBytes(path, "not a folder");
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(m_scratch->filePath(QStringLiteral("nowhere")), path));
    // failureOf runs the lambda and gives the error number and detail it raised; the number is 0
    // when nothing failed, as userDataFolder checks.
    const auto [number, detail] = failureOf([&] { Folder folder(QFile::encodeName(path)); });
    QCOMPARE(number, int(Errors::PathFileAccess));
    // The detail names the path first, then a reason in parentheses.
    QVERIFY2(detail.startsWith(path + QStringLiteral(" (")), qPrintable(detail));
}

void TestFolders::shownPath_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("absolute");
    // Both literals are split so the hex escape stops before the 'e', itself a hex digit; \xC3\xA9
    // is é in UTF-8, while \xE9 alone is é in Latin-1 and is not valid UTF-8.
    QTest::newRow("UTF-8") << QByteArray("Ann\xC3\xA9"
                                         "e")
                           << true;
    QTest::newRow("Latin-1") << QByteArray("Ann\xE9"
                                           "e")
                             << false;
}

// A path for people: absolute when the folder's name reads as text, else
// the bare name, which another program started in the folder still finds.
void TestFolders::shownPath()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, absolute);
    // Built as bytes and made with ::mkdir, so the Latin-1 name reaches the file system unchanged;
    // read as text its 0xE9 would not survive.
    const QByteArray path = QFile::encodeName(m_scratch->path()) + '/' + name;
    QVERIFY(::mkdir(path.constData(), 0700) == 0);
    const Folder folder(path);
    // native() hands back the very bytes the folder was opened with.
    QCOMPARE(folder.native(), path);
    WorkingFiles::rewrite(folder, WorkingFiles::TexteFile, QStringLiteral("x"));
    // Asked for in lower case, the name shown is spelt Texte.txt, as the file was written.
    QCOMPARE(WorkingFiles::shownPath(folder, QStringLiteral("texte.txt")),
             absolute ? QFile::decodeName(path) + QStringLiteral("/Texte.txt")
                      : QStringLiteral("Texte.txt"));
    const QByteArray written = path + "/Texte.txt";
    // Removed through the byte path for the same reason the folder was made that way.
    QVERIFY(::unlink(written.constData()) == 0 && ::rmdir(path.constData()) == 0);
}

void TestFolders::userDataFolder_data()
{
    // Null: unset. "<database>": the home folder of the user database.
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("expected"); // empty: fails
    // The fallback: .local/share and the program's folder name under HOME.
    const QByteArray local("/home/ana/.local/share/orbelune");
    QTest::newRow("XDG_DATA_HOME")
        << QByteArray("/data/ana") << QByteArray("/home/ana") << QByteArray("/data/ana/orbelune");
    // The double slash, the ".." step and the trailing slash are cleaned away before the program's
    // folder name is added.
    QTest::newRow("XDG_DATA_HOME spelt loosely")
        << QByteArray("/data//ana/../ana/") << QByteArray("/home/ana")
        << QByteArray("/data/ana/orbelune");
    // The home folder is not asked for when XDG_DATA_HOME gives the place.
    QTest::newRow("XDG_DATA_HOME, HOME relative")
        << QByteArray("/data/ana") << QByteArray("ana") << QByteArray("/data/ana/orbelune");
    // A relative XDG_DATA_HOME counts as unset, as do the empty and missing ones below, and HOME
    // decides.
    QTest::newRow("relative XDG_DATA_HOME ignored")
        << QByteArray("data") << QByteArray("/home/ana") << local;
    QTest::newRow("empty XDG_DATA_HOME") << QByteArray("") << QByteArray("/home/ana") << local;
    QTest::newRow("no XDG_DATA_HOME") << QByteArray() << QByteArray("/home/ana") << local;
    // With HOME unset or empty, the home comes from the user database entry for the effective
    // user.
    QTest::newRow("no HOME either") << QByteArray() << QByteArray() << QByteArray("<database>");
    QTest::newRow("empty HOME") << QByteArray() << QByteArray("") << QByteArray("<database>");
    // A relative HOME with no XDG_DATA_HOME to fall back on is a failure.
    QTest::newRow("relative HOME") << QByteArray() << QByteArray("ana") << QByteArray();
    // Read as text these would name a look-alike: U+FFFD, in UTF-8.
    QTest::newRow("HOME not UTF-8") << QByteArray() << QByteArray("/home/u\xff")
                                    << QByteArray("/home/u\xff/.local/share/orbelune");
    QTest::newRow("XDG_DATA_HOME not UTF-8") << QByteArray("/data/Ann\xe9"
                                                           "e")
                                             << QByteArray("/home/ana")
                                             << QByteArray("/data/Ann\xe9"
                                                           "e/orbelune");
}

void TestFolders::userDataFolder()
{
    QFETCH(QByteArray, xdg);
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, expected);
    // The placeholder is worked out here from getpwuid for the effective user and cleaned as the
    // expected result is; a user without a home entry skips the row.
    if (expected == "<database>") {
        const passwd *user = ::getpwuid(::geteuid());
        if (!user || !user->pw_dir || !*user->pw_dir)
            QSKIP("no home folder for this user in the user database");
        expected = QFile::encodeName(QDir::cleanPath(QFile::decodeName(user->pw_dir) +
                                                     QStringLiteral("/.local/share/orbelune")));
    }
    // Set for this row; a null value leaves the variable unset, as the data comment says.
    const EnvSetting xdgSetting("XDG_DATA_HOME", xdg);
    const EnvSetting homeSetting("HOME", home);
    QByteArray folder;
    const auto [number, detail] = failureOf([&] { folder = Folders::userDataFolder(); });
    // An empty expected value stands for a failure whose detail mentions HOME.
    if (expected.isEmpty()) {
        QCOMPARE(number, int(Errors::PathFileAccess));
        QVERIFY2(detail.contains(QStringLiteral("HOME")), qPrintable(detail));
    } else {
        QCOMPARE(number, 0);
        QCOMPARE(folder, expected);
    }
}

void TestFolders::documentsFolder_data()
{
    // Under the scratch folder: the home folder, the folders made in it,
    // user-dirs.dirs in its .config (null: none; "<pipe>": a named pipe),
    // and the documents folder expected in it ("<fails>": a failure).
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QList<QByteArray>>("made");
    QTest::addColumn<QByteArray>("dirs");
    QTest::addColumn<QByteArray>("expected");
    // What "Docs\xe9" becomes when read as text and written back: U+FFFD in UTF-8 after "Docs".
    const QByteArray lookAlike = "Docs\xef\xbf\xbd";
    QTest::newRow("no user-dirs.dirs") << QByteArray("u") << QList<QByteArray>{"Documents"}
                                       << QByteArray() << QByteArray("u/Documents");
    // With neither user-dirs.dirs nor a Documents folder, the home folder itself is the answer.
    QTest::newRow("no documents folder")
        << QByteArray("u") << QList<QByteArray>{} << QByteArray() << QByteArray("u");
    QTest::newRow("named from HOME")
        << QByteArray("u") << QList<QByteArray>{"Documents", "Mes documents"}
        << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\n")
        << QByteArray("u/Mes documents");
    // Spaces around the name and the equals sign, backslash-escaped quotes and a CRLF line end are
    // all read, and the second setting replaces the first.
    QTest::newRow("escaped quote, the last line counts")
        << QByteArray("u") << QList<QByteArray>{"Documents", "My \"docs\""}
        << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n"
                      "  XDG_DOCUMENTS_DIR = \"$HOME/My \\\"docs\\\"\"\r\n")
        << QByteArray("u/My \"docs\"");
    QTest::newRow("relative, ignored")
        << QByteArray("u") << QList<QByteArray>{"Documents", "Docs"}
        << QByteArray("XDG_DOCUMENTS_DIR=\"Docs\"\n") << QByteArray("u/Documents");
    // A named folder that does not exist gives the home folder, not the Documents folder that does
    // exist.
    QTest::newRow("named folder missing")
        << QByteArray("u") << QList<QByteArray>{"Documents"}
        << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n") << QByteArray("u");
    // Read as text, these would lead to the look-alike, which is there.
    QTest::newRow("Latin-1 byte in user-dirs.dirs")
        << QByteArray("u") << QList<QByteArray>{"Docs\xe9", lookAlike}
        << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/Docs\xe9\"\n") << QByteArray("u/Docs\xe9");
    QTest::newRow("HOME not UTF-8") << QByteArray("u\xff") << QList<QByteArray>{"Documents"}
                                    << QByteArray() << QByteArray("u\xff/Documents");
    QTest::newRow("user-dirs.dirs a named pipe")
        << QByteArray("u") << QList<QByteArray>{"Documents"} << QByteArray("<pipe>")
        << QByteArray("<fails>");
}

void TestFolders::documentsFolder()
{
    QFETCH(QByteArray, home);
    QFETCH(QList<QByteArray>, made);
    QFETCH(QByteArray, dirs);
    QFETCH(QByteArray, expected);
    const QByteArray scratch = QFile::encodeName(m_scratch->path()) + '/';
    // Decoded and encoded again: the same bytes for a UTF-8 name, otherwise another path with
    // U+FFFD in place of the bad bytes.
    const QByteArray homeAlike = QFile::encodeName(QFile::decodeName(scratch + home));
    // Runs on every exit, an early return from a failed QVERIFY included, and removes both the
    // home and its look-alike.
    const auto tidy = qScopeGuard([&] {
        TestFiles::removeTree(scratch + home);
        TestFiles::removeTree(homeAlike);
    });
    QVERIFY(::mkdir((scratch + home).constData(), 0700) == 0);
    // The home folder's look-alike too, with a documents folder.
    if (homeAlike != scratch + home)
        QVERIFY(::mkdir(homeAlike.constData(), 0777) == 0 &&
                ::mkdir((homeAlike + "/Documents").constData(), 0777) == 0);
    for (const QByteArray &folder : made)
        QVERIFY(::mkdir((scratch + home + '/' + folder).constData(), 0700) == 0);
    const QByteArray config = scratch + home + "/.config";
    QVERIFY(::mkdir(config.constData(), 0700) == 0);
    if (dirs == "<pipe>")
        QVERIFY(::mkfifo((config + "/user-dirs.dirs").constData(), 0600) == 0);
    else if (!dirs.isNull())
        writeBytes(QFile::decodeName(config) + QStringLiteral("/user-dirs.dirs"), dirs);
    const EnvSetting homeSetting("HOME", scratch + home);
    // Unset, so user-dirs.dirs is looked for in .config under HOME.
    const EnvSetting configSetting("XDG_CONFIG_HOME", QByteArray());

    QByteArray folder;
    // Registered before the call; Qt Test then fails the row if this warning is not logged.
    if (dirs == "<pipe>")
        QTest::ignoreMessage(QtWarningMsg, "refused user-dirs.dirs: a named pipe, not a file");
    const auto [number, detail] = failureOf([&] { folder = Folders::documentsFolder(); });
    if (expected == "<fails>") {
        QCOMPARE(number, int(Errors::PathFileAccess));
        QCOMPARE(detail, QStringLiteral("user-dirs.dirs (a named pipe, not a file)"));
    } else {
        QCOMPARE(number, 0);
        // Expected paths are given relative to the scratch folder.
        QCOMPARE(folder, scratch + expected);
    }
}

void TestFolders::forRun_data()
{
    // What lies at the data folder's place beside the program: "folder",
    // "file" or nothing; how it is named from the program's folder; what
    // lies at the user's folder: nothing, "folder" (with a file of the
    // user's) or, at the folder above, a "file" in the way.
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("dataFromProgram");
    QTest::addColumn<QString>("user");
    // "installed", "in place", or "fails".
    QTest::addColumn<QString>("outcome");
    // From the program folder bin, ../share/orbelune reaches dataPath under the scratch folder.
    const QString share = QStringLiteral("../share/orbelune");
    QTest::newRow("installed, first run") << "folder" << share << QString() << "installed";
    QTest::newRow("installed, user folder there") << "folder" << share << "folder"
                                                  << "installed";
    QTest::newRow("installed, user folder cannot be made") << "folder" << share << "file"
                                                           << "fails";
    QTest::newRow("a file where the data would be") << "file" << share << QString() << "in place";
    QTest::newRow("no data folder") << QString() << share << QString() << "in place";
    // The program's own folder is no data folder.
    QTest::newRow("no data folder named") << "folder" << QString() << QString() << "in place";
}

void TestFolders::forRun()
{
    QFETCH(QString, data);
    QFETCH(QString, dataFromProgram);
    QFETCH(QString, user);
    QFETCH(QString, outcome);
    const QString program = m_scratch->filePath(QStringLiteral("bin"));
    const QString dataPath = m_scratch->filePath(QStringLiteral("share/orbelune"));
    QVERIFY(QDir().mkpath(program));
    if (data == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(dataPath));
    else if (data == QLatin1String("file"))
        QVERIFY(QDir().mkpath(m_scratch->filePath(QStringLiteral("share"))));
    // A plain file at dataPath, its parent made first.
    if (data == QLatin1String("file"))
        writeBytes(dataPath, "not a folder");
    // Two levels missing: both are made.
    const QString xdg = m_scratch->filePath(QStringLiteral("home/.local/share"));
    const QString userPath = xdg + QStringLiteral("/orbelune");
    if (user == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(userPath));
        writeBytes(userPath + QStringLiteral("/Langue.dat"), "English\r\n");
    } else if (user == QLatin1String("file")) {
        QVERIFY(QDir().mkpath(m_scratch->filePath(QStringLiteral("home/.local"))));
        writeBytes(xdg, "not a folder");
    }
    // XDG_DATA_HOME points at the two missing levels, so the user folder is expected at
    // xdg/orbelune.
    const EnvSetting xdgSetting("XDG_DATA_HOME", QFile::encodeName(xdg));

    std::optional<WorkingFolders> folders;
    // forRun is given the program's folder and the data folder's path relative to it.
    const auto [number, detail] =
        failureOf([&] { folders = WorkingFolders::forRun(program, dataFromProgram); });
    if (outcome == QLatin1String("fails")) {
        QCOMPARE(number, int(Errors::PathFileAccess));
        // The detail is the user folder's path and the system's reason; the file that blocked it
        // is left in place.
        QCOMPARE(detail, userPath + QStringLiteral(" (Not a directory)"));
        QVERIFY(QFileInfo(xdg).isFile());
        return;
    }
    QCOMPARE(number, 0);
    // Installed only when the data folder exists as a folder and is named; every other row runs in
    // place.
    QCOMPARE(folders->isInstalled(), outcome == QLatin1String("installed"));
    if (folders->isInstalled()) {
        // Installed: the delivered files come from the data folder and the user's from the folder
        // under XDG_DATA_HOME, made when absent.
        QCOMPARE(folders->delivered().native(), QFile::encodeName(dataPath));
        QCOMPARE(folders->user().native(), QFile::encodeName(userPath));
        QVERIFY(QFileInfo(userPath).isDir());
        // A folder there is used as it is.
        QCOMPARE(entries(userPath), user == QLatin1String("folder")
                                        ? QStringList{QStringLiteral("Langue.dat")}
                                        : QStringList());
    } else {
        // In place: the folder the process runs in, and nothing made.
        QCOMPARE(&folders->delivered(), &folders->user());
        QCOMPARE(folders->user().native(), QFile::encodeName(QDir::currentPath()));
        // In place, neither the user folder nor its missing parents are made.
        QVERIFY(!QFileInfo::exists(xdg));
    }
}

QTEST_GUILESS_MAIN(TestFolders)
#include "tst_folders.moc"

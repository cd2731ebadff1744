/*
 * Tests SingleInstance::Claim, which gives each folder one program: it holds an flock on a lock
 * file in the folder and listens on a Unix socket address, and a second start connects there to
 * bring the first program to the front. Each case builds a Program whose message hook appends to
 * m_messages, which init clears before every row. The claim helper is a separate process that
 * holds a folder, acts as a peer at an address or visits one; when the tests run as root it can
 * run as a second local user through setpriv. Cases cover what is found at the lock's name, which
 * folder the address goes in, what a second start says, what release removes, and how the listener
 * treats connections.
 */
#include "envsetting.h"
#include "fixture.h"
#include "speaking.h"

#include "background/fond.h"
#include "background/stretchedimage.h"
#include "cp1252.h"
#include "language/language.h"
#include "main/liresylve.h"
#include "messages.h"
#include "pictures.h"
#include "print/imprimer.h"
#include "singleinstance.h"
#include "splash/copyright.h"
#include "startup.h"
#include "workingfiles.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using Fixture::readBytes;
using Fixture::WorkingDir;
using Fixture::writeBytes;

// Lets Outcome values be stored in QTest data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(SingleInstance::Outcome)

// One program per folder: the lock, the second start's call to the first,
// and what each start makes of what it finds at the lock's name.
class TestSingleInstance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before any row.
    void initTestCase();
    // Runs before every row.
    void init();
    void plantedLocks_data();
    void plantedLocks();
    void notALockMessages_data();
    void notALockMessages();
    void secondStarts_data();
    void secondStarts();
    void addressFolders_data();
    void addressFolders();
    void releaseLeavesOthersFiles_data();
    void releaseLeavesOthersFiles();
    void visitors_data();
    void visitors();

private:
    // Every message text the program of the running case reports; the message kind is dropped.
    QStringList m_messages;
    // Handed to the program of each case.
    Program::Hooks m_hooks;
};

void TestSingleInstance::initTestCase()
{
    Startup::prepare();
    m_hooks.messageSink = [this](Program::MessageKind, const QString &text) { m_messages << text; };
}

void TestSingleInstance::init()
{
    m_messages.clear();
}

namespace
{

using SingleInstance::Outcome;

// A program of the folder, as far as the lock goes: an flock on another
// open file of the lock.
class LockHolder
{
public:
    // The descriptor is opened with O_CLOEXEC so that helper processes started later do not
    // inherit it and keep the lock after this holder closes it. The exclusive lock is
    // non-blocking, so the check fails at once if the lock is already held.
    explicit LockHolder(const QByteArray &lock)
        : m_fd(::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
        QVERIFY(m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0);
    }
    ~LockHolder() { ::close(m_fd); }
    // Not copyable: two copies would close the same descriptor twice.
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

private:
    // Negative when the open failed; the flock holds for as long as this descriptor stays open.
    int m_fd;
};

// The ids handed to setpriv by helper.
struct OtherUser {
    uid_t uid;
    gid_t gid;
};

// Another local user, made once; none unless the tests run as root.
// Another user reaches a path only when every folder above it lets others
// through: a build folder under a private home or a private temporary
// folder (a package build's) does not.
bool othersReach(QByteArray path)
{
    // Checks the path itself and then each parent, dropping the last component each time. For
    // "/a/b/helper" it checks that file, then "/a/b", "/a", and stops when the path becomes empty,
    // so "/" itself is never checked. Any component that cannot be stat'ed, or that lacks the
    // others-execute bit, gives false.
    struct stat st {
    };
    while (!path.isEmpty()) {
        if (::stat(path.constData(), &st) != 0 || !(st.st_mode & S_IXOTH))
            return false;
        path.truncate(path.lastIndexOf('/'));
    }
    return true;
}

// The static initializer runs on the first call only, so the user is created at most once per run.
// Beyond root, both the helper and the temporary folder must be reachable by others. The account
// is added without a home folder and with a nologin shell when it does not exist, and nullopt is
// returned if it still cannot be found.
std::optional<OtherUser> otherUser()
{
    static const std::optional<OtherUser> user = []() -> std::optional<OtherUser> {
        if (::geteuid() != 0 || !othersReach(QByteArrayLiteral(CLAIM_HELPER)) ||
            !othersReach(QFile::encodeName(QDir::tempPath())))
            return std::nullopt;
        const char *name = "orbelune-other";
        if (!::getpwnam(name))
            QProcess::execute(QStringLiteral("useradd"),
                              {QStringLiteral("-M"), QStringLiteral("-s"),
                               QStringLiteral("/usr/sbin/nologin"), QString::fromLatin1(name)});
        const passwd *pw = ::getpwnam(name);
        if (!pw)
            return std::nullopt;
        return OtherUser{pw->pw_uid, pw->pw_gid};
    }();
    return user;
}

// The claim helper (claimhelper.cpp), started in folder as the program is
// started in its folder, as this user or another.
std::unique_ptr<QProcess> helper(const QString &folder, QStringList args,
                                 std::optional<OtherUser> as = std::nullopt)
{
    // The process is started but not waited for; callers read its lines or wait for it. For
    // another user, setpriv switches the uid and gid and clears the supplementary groups, then
    // runs the helper with the original arguments after it.
    auto process = std::make_unique<QProcess>();
    process->setWorkingDirectory(folder);
    QString program = QStringLiteral(CLAIM_HELPER);
    if (as) {
        args = QStringList{QStringLiteral("--reuid"),        QString::number(as->uid),
                           QStringLiteral("--regid"),        QString::number(as->gid),
                           QStringLiteral("--clear-groups"), program} +
               args;
        program = QStringLiteral("setpriv");
    }
    process->start(program, args);
    return process;
}

// The helper's next line, the event loop running meanwhile.
QByteArray lineOf(QProcess &process, int withinMs = 5000)
{
    // Polls every 5 ms through qWait, so this process's event loop keeps serving anything the
    // program in it has to answer. It stops on a complete line, on the helper's exit or on the
    // timeout; in the latter two cases readLine may give an empty array.
    QElapsedTimer clock;
    clock.start();
    while (!process.canReadLine() && process.state() != QProcess::NotRunning &&
           clock.elapsed() < withinMs)
        QTest::qWait(5);
    return process.readLine().trimmed();
}

// Accepts a null pointer. SIGCONT comes first so that a helper frozen with SIGSTOP can run again.
// Closing the write channel gives the helper end of input on its stdin, and the helper is killed
// if it is still running after 3 s.
void endHelper(std::unique_ptr<QProcess> &process)
{
    if (!process)
        return;
    ::kill(pid_t(process->processId()), SIGCONT);
    process->closeWriteChannel();
    if (!process->waitForFinished(3000))
        process->kill();
    process->waitForFinished(3000);
}

// Changes the owner and group of this one path only, not of anything inside it.
void chownTree(const QByteArray &path, const OtherUser &user)
{
    QVERIFY(::chown(path.constData(), user.uid, user.gid) == 0);
}

// The expected text is built in French, the language that the rows write to Langue.dat. Outcomes
// that carry no message give an empty string.
QString messageFor(Outcome outcome, const QString &folder, const QString &runtime = {})
{
    const Speaking::InLanguage french("fr");
    switch (outcome) {
    case Outcome::NoAnswer:
        return Messages::alreadyRunning().arg(folder);
    case Outcome::Unreachable:
        return Messages::runningUnreachable().arg(folder);
    case Outcome::AddressTooLong:
        return Messages::addressTooLong().arg(folder, runtime);
    case Outcome::AddressFolderTaken:
        return Messages::addressFolderTaken().arg(folder, runtime);
    default:
        return {};
    }
}

// The lock's path in the folder at path.
QByteArray lockIn(const QString &path)
{
    // The lock's file name comes from SingleInstance::lockName, joined to the folder.
    return QFile::encodeName(QDir(path).filePath(QString::fromLatin1(SingleInstance::lockName())));
}

// What a test finds at the lock's name: its type, or 0 for nothing.
mode_t lockType(const QByteArray &lock)
{
    struct stat st {
    };
    // lstat reports a link as S_IFLNK rather than the type of its target, and 0 means nothing is
    // at the name.
    return ::lstat(lock.constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// Plants `plant` at the lock's name in the folder at path.
void plantLock(const QString &path, const QByteArray &plant)
{
    // An empty or unknown plant creates nothing, so the name stays free.
    const QByteArray lockPath = lockIn(path);
    const char *lock = lockPath.constData();
    const QDir folder(path);
    if (plant == "empty")
        writeBytes(lock, "");
    else if (plant == "garbage")
        writeBytes(lock, QByteArray("\xff\xfe\x00garbage\n\x01", 12));
    else if (plant == "old")
        writeBytes(lock, "2147483646\norbelune\nsomehost\n");
    else if (plant == "live")
        writeBytes(lock, QByteArray::number(qint64(::getpid())) + "\norbelune\n");
    else if (plant == "sparse") {
        // Truncating to 1 GiB makes a sparse file with no data blocks, so it is cheap to make; the
        // memory check in plantedLocks shows it is not read whole.
        writeBytes(lock, "");
        QVERIFY(::truncate(lock, qint64(1) << 30) == 0);
    } else if (plant == "hardlink") {
        // The lock becomes a second name of "elsewhere"; plantedLocks later checks that this
        // file's bytes are unchanged.
        writeBytes(folder.filePath("elsewhere"), "someone's\n");
        QVERIFY(::link(QFile::encodeName(folder.filePath("elsewhere")).constData(), lock) == 0);
    } else if (plant == "fifo")
        QVERIFY(::mkfifo(lock, 0644) == 0);
    else if (plant == "fifolink") {
        QVERIFY(::mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0644) == 0);
        // Relative: the pipe beside the lock.
        QVERIFY(::symlink("pipe", lock) == 0);
    } else if (plant == "zero")
        QVERIFY(::symlink("/dev/zero", lock) == 0);
    else if (plant == "null")
        QVERIFY(::symlink("/dev/null", lock) == 0);
    else if (plant == "filelink") {
        writeBytes(folder.filePath("elsewhere"), "someone's\n");
        QVERIFY(::symlink("elsewhere", lock) == 0);
    } else if (plant == "dangling")
        QVERIFY(::symlink("nowhere", lock) == 0);
    else if (plant == "folder")
        QVERIFY(::mkdir(lock, 0755) == 0);
    else if (plant == "socket") {
        // Binding creates a socket file at the lock path. Closing the descriptor leaves that file
        // in place with nothing listening; the length check keeps strcpy within sun_path.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un at{};
        at.sun_family = AF_UNIX;
        QVERIFY(std::strlen(lock) < sizeof at.sun_path);
        std::strcpy(at.sun_path, lock);
        QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&at), sizeof at) == 0);
        ::close(fd);
    } else if (plant == "root" || plant == "rootsecret" || plant == "sharedsecret") {
        // A crash under sudo: root's lock, no program holding it.
        writeBytes(lock, "12345\n");
        // The test runs as root in these rows, so root owns the file: 0644 for "root", 0600 for
        // "rootsecret" and 0 for "sharedsecret". The program, running as the other user, can read
        // only the first.
        QVERIFY(::chmod(lock, plant == "root" ? 0644 : plant == "rootsecret" ? 0600 : 0) == 0);
    } else if (plant == "mysecret") {
        // The user's own, made unreadable; given to the user by the test.
        writeBytes(lock, "12345\n");
        QVERIFY(::chmod(lock, 0) == 0);
    }
}

} // namespace

// kind is text the message must contain; an empty kind matches any message. Rows with asOtherUser
// run the claim in the helper as the other user and are skipped without root.
void TestSingleInstance::plantedLocks_data()
{
    QTest::addColumn<QByteArray>("plant");
    QTest::addColumn<bool>("asOtherUser");
    QTest::addColumn<Outcome>("outcome");
    // What the message says is there, when it says more than its kind.
    QTest::addColumn<QString>("kind");
    const auto row = [](const char *name, const char *plant, Outcome outcome,
                        bool asOtherUser = false, const char *kind = "") {
        QTest::newRow(name) << QByteArray(plant) << asOtherUser << outcome
                            << QString::fromUtf8(kind);
    };
    // No live program holds it: whatever it holds, it is stale.
    row("none", "", Outcome::Claimed);
    row("empty", "empty", Outcome::Claimed);
    row("garbage", "garbage", Outcome::Claimed);
    row("1 GiB, sparse", "sparse", Outcome::Claimed);
    row("a dead program's, old format", "old", Outcome::Claimed);
    row("naming a live Orbelune of another folder", "live", Outcome::Claimed);
    row("a second name of a file elsewhere", "hardlink", Outcome::Claimed);
    row("a dead root program's, in the user's folder", "root", Outcome::Claimed, true);
    // Not a lock: refused, left as it is, named in the message.
    row("named pipe", "fifo", Outcome::NotALock);
    row("link to a named pipe", "fifolink", Outcome::NotALock);
    row("link to /dev/zero", "zero", Outcome::NotALock);
    row("link to /dev/null", "null", Outcome::NotALock);
    row("link to nothing", "dangling", Outcome::NotALock);
    row("link to a file", "filelink", Outcome::NotALock);
    row("folder", "folder", Outcome::NotALock);
    row("socket", "socket", Outcome::NotALock);
    row("root's, unreadable, in the user's folder", "rootsecret", Outcome::NotALock, true,
        "un fichier illisible de l’utilisateur root (0)");
    row("the user's own, unreadable", "mysecret", Outcome::NotALock, true,
        "un de vos fichiers, qu’il ne peut pas lire");
    // Only root may move it there: no advice to.
    row("root's, unreadable, in a shared folder of root's", "sharedsecret", Outcome::NotALock, true,
        "un fichier illisible de l’utilisateur root (0)");
}

// In user rows the claim happens in the helper; the local Program and Claim are used only when
// running as this user.
void TestSingleInstance::plantedLocks()
{
    QFETCH(QByteArray, plant);
    QFETCH(bool, asOtherUser);
    QFETCH(Outcome, outcome);
    QFETCH(QString, kind);
    const std::optional<OtherUser> user = asOtherUser ? otherUser() : std::nullopt;
    if (asOtherUser && !user)
        QSKIP("starting as another user needs root");
    ScratchFolder dir;
    Speaking::copyInto(dir.path());
    const bool shared = plant == "sharedsecret";
    // The literal is split so that the "a" after \xE7 is not read as one more hex digit of the
    // escape.
    writeBytes(dir.filePath("Langue.dat"), "Fran\xE7"
                                           "ais\r\n");
    plantLock(dir.path(), plant);
    const QByteArray lock = lockIn(dir.path());
    // Recorded before the claim, so a refusal can be shown to leave the same type in place.
    const mode_t planted = lockType(lock);
    const QString lockPath = QFile::decodeName(lock);

    // ru_maxrss is the peak resident size in KiB on Linux, so the limit below allows 64 MiB of
    // growth during the claim.
    rusage before{}, after{};
    ::getrusage(RUSAGE_SELF, &before);
    QElapsedTimer clock;
    clock.start();
    std::optional<int> status;
    QString message;
    Program program(dir.folders(), m_hooks);
    SingleInstance::Claim claim(program);
    if (user) {
        const OtherUser other = *user;
        // A world-writable, sticky TMPDIR that the other user can create in; the helper inherits
        // it through the environment.
        QTemporaryDir temp;
        QVERIFY(::chmod(QFile::encodeName(temp.path()).constData(), 01777) == 0);
        const EnvSetting tmpdir("TMPDIR", QFile::encodeName(temp.path()));
        // For "sharedsecret" the folder stays root's but becomes sticky and world-writable, so the
        // other user may work in it but cannot move root's file aside. That is why this row
        // expects lockStuck rather than advice to mv.
        if (shared)
            QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 01777) == 0);
        else
            chownTree(QFile::encodeName(dir.path()), other);
        chownTree(QFile::encodeName(dir.filePath("Langue.dat")), other);
        // Only here does the lock go to the other user, making it that user's own unreadable file.
        if (plant == "mysecret")
            chownTree(lock, other);
        std::unique_ptr<QProcess> start = helper(dir.path(), {QStringLiteral("claim")}, other);
        start->closeWriteChannel();
        QVERIFY(start->waitForFinished(10000));
        // The helper prints "status N" when the claim gives a status and "message text" for its
        // message; with no status line, status stays empty, which means the folder was claimed.
        const QList<QByteArray> lines = start->readAllStandardOutput().trimmed().split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith("status "))
                status = line.mid(7).toInt();
            else if (line.startsWith("message "))
                message = QString::fromUtf8(line.mid(8));
        }
    } else {
        // An empty optional means this program now owns the folder; otherwise it holds the exit
        // status.
        status = claim.claim();
        message = m_messages.join(QLatin1Char('\n'));
    }
    ::getrusage(RUSAGE_SELF, &after);
    // Nothing waits on a pipe or reads a device or a huge file.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(after.ru_maxrss - before.ru_maxrss < 64 * 1024);

    if (outcome == Outcome::Claimed) {
        QVERIFY2(!status, qPrintable(message));
        QVERIFY(message.isEmpty());
        // The helper has exited by now, so its release has already run and nothing is left at the
        // name.
        if (user) {
            // Its program replaced root's lock with its own, and removed that
            // at the end.
            QCOMPARE(lockType(lock), mode_t(0));
        } else {
            QCOMPARE(lockType(lock), mode_t(S_IFREG));
            // A claimed lock holds this process's pid and a newline.
            QCOMPARE(readBytes(lockPath), QByteArray::number(qint64(::getpid())) + '\n');
            claim.release();
            QCOMPARE(lockType(lock), mode_t(0));
        }
        if (plant == "hardlink")
            QCOMPARE(readBytes(dir.filePath("elsewhere")), QByteArray("someone's\n"));
    } else {
        // Compares only the part of lockNotALock before its first % placeholder, since the rest
        // depends on the path and the kind.
        QCOMPARE(status, std::optional<int>(1));
        const Speaking::InLanguage french("fr");
        QVERIFY2(message.startsWith(Messages::lockNotALock().section(QLatin1Char('%'), 0, 0)),
                 qPrintable(message));
        QVERIFY2(message.contains(kind), qPrintable(message));
        // How to move it aside, where the user may.
        if (shared)
            QCOMPARE(message, Messages::lockStuck().arg(lockPath, kind));
        else
            QVERIFY2(message.contains(QStringLiteral("mv \"%1\"").arg(lockPath)),
                     qPrintable(message));
        // A refused name keeps the type it was planted with.
        QCOMPARE(lockType(lock), planted);
    }
}

// A null plant matches no branch of plantLock, so nothing stands at the name when notALock looks.
void TestSingleInstance::notALockMessages_data()
{
    QTest::addColumn<QByteArray>("plant");
    // What the message says is there; empty for nothing.
    QTest::addColumn<QString>("kind");
    // Gone between the look that refused it and the message: no advice to
    // move aside what is no longer there.
    QTest::newRow("gone since") << QByteArray() << QString();
    QTest::newRow("named pipe") << QByteArray("fifo") << QStringLiteral("un tube nommé");
}

void TestSingleInstance::notALockMessages()
{
    QFETCH(QByteArray, plant);
    QFETCH(QString, kind);
    ScratchFolder dir;
    plantLock(dir.path(), plant);
    const QString lockPath = QFile::decodeName(lockIn(dir.path()));
    const Speaking::InLanguage french("fr");
    // notALock is called directly, with the folder's user folders and no claim.
    QCOMPARE(SingleInstance::notALock(dir.folders().user()),
             kind.isEmpty() ? Messages::lockGone().arg(lockPath)
                            : Messages::lockNotALock().arg(lockPath, kind));
}

// withinMs is the upper bound on how long claim() may take in each row.
void TestSingleInstance::secondStarts_data()
{
    QTest::addColumn<QByteArray>("running");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("withinMs");
    const auto row = [](const char *name, const char *running, Outcome outcome, int withinMs) {
        QTest::newRow(name) << QByteArray(running) << outcome << withinMs;
    };
    // The helper holds the folder and answers the request, so the second start exits with status 0
    // and no message.
    row("a running program", "program", Outcome::Brought, 2000);
    // The helper holds the lock but is frozen by SIGSTOP, so it never answers.
    row("a stopped program", "stopped", Outcome::NoAnswer, 5000);
    row("a program of another session", "session", Outcome::Unreachable, 4000);
    row("a program without an address", "none", Outcome::Unreachable, 4000);
    // The helper's runtime folder path is so long that the socket address no longer fits.
    row("an address too long", "long", Outcome::AddressTooLong, 2000);
    // Peers of the user's own at the address that are not the program.
    row("a peer answering a byte a second", "slow", Outcome::NoAnswer, 5000);
    row("a peer that floods", "flood", Outcome::NoAnswer, 2000);
    row("a peer answering something else", "other", Outcome::NoAnswer, 2000);
    // Another user's.
    row("another user's socket at the address", "squatter", Outcome::Unreachable, 4000);
    row("another user's folder where the address goes", "squatted folder",
        Outcome::AddressFolderTaken, 4000);
}

// Without a session runtime folder, the address goes in one of the
// temporary folder's, which is used only when it is the user's alone.
void TestSingleInstance::addressFolders_data()
{
    // mode is set on TMPDIR/orbelune-<euid>. Only a 0700 folder that the user owns is used; a
    // group or other bit, or another owner, makes address() empty.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherUsers");
    QTest::addColumn<bool>("used");
    QTest::newRow("the user's, private") << 0700 << false << true;
    QTest::newRow("the user's, open to all") << 0777 << false << false;
    QTest::newRow("the user's, readable by the group") << 0750 << false << false;
    QTest::newRow("another user's, private") << 0700 << true << false;
}

void TestSingleInstance::addressFolders()
{
    QFETCH(int, mode);
    QFETCH(bool, otherUsers);
    QFETCH(bool, used);
    const std::optional<OtherUser> user = otherUsers ? otherUser() : std::nullopt;
    if (otherUsers && !user)
        QSKIP("another user's folder needs root");
    const ScratchFolder dir;
    Program program(dir.folders(), m_hooks);
    const SingleInstance::Claim claim(program);
    QTemporaryDir temporary;
    const QByteArray temp = QFile::encodeName(temporary.path());
    // With no runtime folder, address() falls back to the temporary folder. It reads the
    // environment when called, so the claim made above sees these settings.
    const EnvSetting noRuntime("XDG_RUNTIME_DIR", QByteArray());
    const EnvSetting tmpdir("TMPDIR", temp);
    // For euid 1000 this is temp + "/orbelune-1000".
    const QByteArray folder = temp + "/orbelune-" + QByteArray::number(::geteuid());
    QVERIFY(::mkdir(folder.constData(), 0700) == 0);
    if (user)
        chownTree(folder, *user);
    // chmod sets the exact mode, which mkdir alone would reduce by the umask.
    QVERIFY(::chmod(folder.constData(), mode_t(mode)) == 0);
    const QByteArray address = claim.address();
    // An empty address means the folder was refused.
    QCOMPARE(!address.isEmpty(), used);
    if (used)
        QVERIFY(address.startsWith(folder + '/'));
}

// The lock and the address are removed at the end only while they are
// still this program's own; whatever stands there otherwise stays.
void TestSingleInstance::releaseLeavesOthersFiles_data()
{
    // Each row checks that the target still holds "not yours" after release.
    QTest::addColumn<QString>("planted");
    QTest::newRow("a file at the address before the start") << "address before";
    QTest::newRow("the address replaced while running") << "address after";
    QTest::newRow("the lock replaced while running") << "lock after";
}

// In the "address before" row, a file already stands at the address before the claim, and the
// claim still succeeds.
void TestSingleInstance::releaseLeavesOthersFiles()
{
    QFETCH(QString, planted);
    const ScratchFolder dir;
    Program program(dir.folders(), m_hooks);
    SingleInstance::Claim claim(program);
    QTemporaryDir runtime;
    // 0700 makes the runtime folder private to the user, so the address can go there.
    QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), 0700) == 0);
    const EnvSetting xdg("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // Read after XDG_RUNTIME_DIR is set, so the path lies in this runtime folder.
    const QString address = QFile::decodeName(claim.address());
    const QString lock = dir.filePath(QString::fromLatin1(SingleInstance::lockName()));
    // Rows whose names begin with "address" replace the socket address; the other row replaces the
    // lock.
    const QString target = planted.startsWith(QLatin1String("address")) ? address : lock;
    // Put in place whole, as another program would.
    const auto plant = [&] {
        // Writing under ".new" and renaming puts a new file at the name in one step, as another
        // program would.
        writeBytes(target + QStringLiteral(".new"), "not yours\n");
        QVERIFY(::rename(QFile::encodeName(target + QStringLiteral(".new")).constData(),
                         QFile::encodeName(target).constData()) == 0);
    };
    if (planted.endsWith(QLatin1String("before")))
        plant();
    QCOMPARE(claim.tryClaim(), SingleInstance::Outcome::Claimed);
    if (planted.endsWith(QLatin1String("after")))
        plant();
    claim.release();
    QCOMPARE(readBytes(target), QByteArray("not yours\n"));
}

// Each row sets up a first program or peer, times one claim() and compares its status and message
// with the expected outcome.
void TestSingleInstance::secondStarts()
{
    QFETCH(QByteArray, running);
    QFETCH(Outcome, outcome);
    QFETCH(int, withinMs);
    // Called in every row, so under root the other user is created here even for rows that do not
    // use it.
    const std::optional<OtherUser> user = otherUser();
    if (running.startsWith("squat") && !user)
        QSKIP("another user's squatter needs root");
    ScratchFolder dir;
    Speaking::copyInto(dir.path());
    writeBytes(dir.filePath("Langue.dat"), "Fran\xE7"
                                           "ais\r\n");
    // The running program answers on this event loop's turns only when it
    // is this process: here it never is, so a blocking claim is fine.
    Program program(dir.folders(), m_hooks);
    SingleInstance::Claim claim(program);
    QTemporaryDir runtimes;
    // Other users reach the folders below.
    QVERIFY(::chmod(QFile::encodeName(runtimes.path()).constData(), 0755) == 0);
    const QByteArray runtime = QFile::encodeName(runtimes.path()) + "/run";
    QVERIFY(::mkdir(runtime.constData(), 0700) == 0);
    EnvSetting xdg("XDG_RUNTIME_DIR", runtime);
    const QByteArray temp = QFile::encodeName(runtimes.path()) + "/tmp";
    // The chmod after mkdir gives the sticky world-writable mode that the umask would cut from
    // mkdir.
    QVERIFY(::mkdir(temp.constData(), 0777) == 0 && ::chmod(temp.constData(), 01777) == 0);
    EnvSetting tmpdir("TMPDIR", temp);

    std::unique_ptr<QProcess> first, peer;
    std::optional<LockHolder> holder;
    QString runtimeShown;
    // A helper claims the folder as the first program; for "stopped" it is frozen below once it
    // reports the claim.
    if (running == "program" || running == "stopped") {
        first = helper(dir.path(), {QStringLiteral("claim")});
    } else if (running == "session") {
        // The helper gets a runtime folder of its own, so its address is not where this claim
        // looks. It receives its environment at start, so the setting's scope may end right after.
        const QByteArray other = QFile::encodeName(runtimes.path()) + "/other";
        QVERIFY(::mkdir(other.constData(), 0700) == 0);
        const EnvSetting otherSession("XDG_RUNTIME_DIR", other);
        first = helper(dir.path(), {QStringLiteral("claim")});
    } else if (running == "long") {
        // 100 more characters make the path too long for sun_path. qputenv changes this process's
        // environment too, so the helper and this claim both see it, and it becomes part of the
        // expected message.
        QByteArray deep = runtime + '/' + QByteArray(100, 'r');
        QVERIFY(::mkdir(deep.constData(), 0700) == 0);
        qputenv("XDG_RUNTIME_DIR", deep);
        runtimeShown = QString::fromLocal8Bit(deep);
        first = helper(dir.path(), {QStringLiteral("claim")});
    } else if (running == "squatted folder") {
        // XDG_RUNTIME_DIR unset: the address goes in a folder of the
        // temporary folder, which another user made first.
        qunsetenv("XDG_RUNTIME_DIR");
        // While the folder is the user's and 0700, address() gives a path in it. It then goes to
        // the other user with mode 0777, that user's peer binds a socket at the path, and
        // address() becomes empty because the folder is no longer the user's own.
        const QByteArray taken = temp + "/orbelune-" + QByteArray::number(::geteuid());
        runtimeShown = QFile::decodeName(taken);
        QVERIFY(::mkdir(taken.constData(), 0700) == 0);
        const QByteArray path = claim.address();
        QVERIFY(!path.isEmpty());
        chownTree(taken, *user);
        QVERIFY(::chmod(taken.constData(), 0777) == 0);
        peer = helper(
            dir.path(),
            {QStringLiteral("peer"), QString::fromLocal8Bit(path), QStringLiteral("done")}, user);
        QCOMPARE(lineOf(*peer), QByteArray("ready"));
        QVERIFY(claim.address().isEmpty());
        first = helper(dir.path(), {QStringLiteral("claim")});
    } else {
        // Rows with no first program hold the lock in this process, so the second start finds it
        // taken; for peer rows something else listens at the address.
        holder.emplace(lockIn(dir.path()));
    }
    if (first) {
        // The helper prints "claimed" once it holds the folder, so SIGSTOP comes after the claim
        // and not before.
        QCOMPARE(lineOf(*first), QByteArray("claimed"));
        if (running == "stopped")
            QVERIFY(::kill(pid_t(first->processId()), SIGSTOP) == 0);
    }
    // The peer listens at the address that this claim will call and behaves as its row name says.
    if (running == "slow" || running == "flood" || running == "other") {
        peer = helper(dir.path(), {QStringLiteral("peer"), QString::fromLocal8Bit(claim.address()),
                                   QString::fromLatin1(running)});
        QCOMPARE(lineOf(*peer), QByteArray("ready"));
    } else if (running == "squatter") {
        // Let the other user in just long enough to put a socket there.
        QVERIFY(::chmod(runtime.constData(), 0777) == 0);
        peer = helper(dir.path(),
                      {QStringLiteral("peer"), QString::fromLocal8Bit(claim.address()),
                       QStringLiteral("done")},
                      user);
        QCOMPARE(lineOf(*peer), QByteArray("ready"));
        QVERIFY(::chmod(runtime.constData(), 0700) == 0);
    }

    QElapsedTimer clock;
    clock.start();
    // Only the claim itself is timed; helper shutdown comes after.
    const std::optional<int> status = claim.claim();
    const qint64 took = clock.elapsed();
    // endHelper resumes a stopped helper before ending it.
    endHelper(first);
    if (peer)
        peer->kill();
    if (peer)
        peer->waitForFinished(3000);

    QVERIFY2(took < withinMs, qPrintable(QString::number(took)));
    if (outcome == Outcome::Brought) {
        QCOMPARE(status, std::optional<int>(0));
        QCOMPARE(m_messages, QStringList());
    } else {
        QCOMPARE(status, std::optional<int>(1));
        QCOMPARE(m_messages, QStringList{messageFor(outcome, dir.path(), runtimeShown)});
    }
    // When this process held the lock, the refused second start left a regular file at its name.
    QVERIFY(!holder || lockType(lockIn(dir.path())) == S_IFREG);
}

// sends is what a visitor writes, idleFirst the number of connections opened and left idle first,
// and reply the exact bytes expected before the program closes the connection. The null sends of
// the last row marks the other user's visit.
void TestSingleInstance::visitors_data()
{
    QTest::addColumn<QByteArray>("sends");
    QTest::addColumn<int>("idleFirst");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("the request") << QByteArray("front\n") << 0 << QByteArray("done\n");
    QTest::newRow("the request after 1100 idle connections")
        << QByteArray("front\n") << 1100 << QByteArray("done\n");
    QTest::newRow("another request") << QByteArray("quit\n") << 0 << QByteArray();
    QTest::newRow("the request twice") << QByteArray("front\nfront\n") << 0 << QByteArray();
    QTest::newRow("half the request, then nothing") << QByteArray("fr") << 0 << QByteArray();
    QTest::newRow("a flood") << QByteArray(1 << 20, 'x') << 0 << QByteArray();
    // The request itself, from another user let into the folder.
    QTest::newRow("another user's request") << QByteArray() << 0 << QByteArray();
}

namespace
{

// at is zero-filled, so the path is terminated when it is shorter than sun_path. On a non-blocking
// Unix socket, connect fails with EAGAIN while the listener's backlog is full; the loop retries
// every 2 ms, up to 500 times, and gives -1 on any other error.
int connectTo(const QByteArray &path)
{
    sockaddr_un at{};
    at.sun_family = AF_UNIX;
    std::memcpy(at.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // A full backlog empties as the program takes its visitors in.
    for (int tries = 0; tries < 500; ++tries) {
        if (::connect(fd, reinterpret_cast<sockaddr *>(&at), sizeof at) == 0)
            return fd;
        if (errno != EAGAIN)
            break;
        QTest::qWait(2);
    }
    ::close(fd);
    return -1;
}

// Sends, then reads until the program closes, the event loop running.
QByteArray visit(const QByteArray &path, const QByteArray &sends, bool *closed)
{
    *closed = false;
    // A failed connect returns a marker that never equals an expected reply.
    const int fd = connectTo(path);
    if (fd < 0)
        return "<no connection>";
    QByteArray reply;
    QElapsedTimer clock;
    clock.start();
    qsizetype sent = 0;
    while (clock.elapsed() < 4000) {
        if (sent < sends.size()) {
            // Sends whatever part the socket accepts on each turn. Any error other than EAGAIN
            // ends the sending, and the loop goes on reading to see whether the program closes.
            const ssize_t n = ::send(fd, sends.constData() + sent, size_t(sends.size() - sent),
                                     MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n > 0)
                sent += n;
            else if (errno != EAGAIN)
                sent = sends.size();
        }
        char bytes[64];
        const ssize_t n = ::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT);
        if (n > 0)
            reply.append(bytes, n);
        // recv returning 0, or an error other than EAGAIN, means the program has closed the
        // connection. After 4 s the loop gives up, leaves closed false and returns what arrived.
        if (n == 0 || (n < 0 && errno != EAGAIN)) {
            *closed = true;
            break;
        }
        QTest::qWait(5);
    }
    ::close(fd);
    return reply;
}

} // namespace

void TestSingleInstance::visitors()
{
    QFETCH(QByteArray, sends);
    QFETCH(int, idleFirst);
    QFETCH(QByteArray, reply);
    // Only the other user's row has null sends.
    const std::optional<OtherUser> user = sends.isNull() ? otherUser() : std::nullopt;
    if (sends.isNull() && !user)
        QSKIP("another user's visitor needs root");
    ScratchFolder dir;
    QTemporaryDir runtimes;
    QVERIFY(::chmod(QFile::encodeName(runtimes.path()).constData(), 0755) == 0);
    const QByteArray runtime = QFile::encodeName(runtimes.path()) + "/run";
    QVERIFY(::mkdir(runtime.constData(), 0700) == 0);
    const EnvSetting xdg("XDG_RUNTIME_DIR", runtime);
    Program program(dir.folders(), m_hooks);
    SingleInstance::Claim claim(program);
    // An empty optional means the folder was claimed and the address is listening.
    QVERIFY(!claim.claim());
    const QByteArray path = claim.address();
    QVERIFY(!path.isEmpty());
    if (user) {
        // 0711 lets the other user reach the socket without listing the folder, and 0777 on the
        // socket lets them connect. That user must get no reply, after which the row goes on as
        // the user's own "front" request.
        QVERIFY(::chmod(runtime.constData(), 0711) == 0 && ::chmod(path.constData(), 0777) == 0);
        std::unique_ptr<QProcess> visitor =
            helper(dir.path(), {QStringLiteral("visit"), QString::fromLocal8Bit(path)}, user);
        QCOMPARE(lineOf(*visitor), QByteArray("reply") + reply);
        endHelper(visitor);
        QVERIFY(::chmod(runtime.constData(), 0700) == 0);
        // The program's own user is still answered.
        sends = "front\n";
        reply = "done\n";
    }

    // Raises the soft limit to idleFirst plus 64 descriptors, capped at the hard limit, so that
    // 1100 idle connections can be opened.
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < rlim_t(idleFirst) + 64) {
        files.rlim_cur = std::min(files.rlim_max, rlim_t(idleFirst) + 64);
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    // Counts this process's open descriptors, which include both the test's idle sockets and those
    // the program holds, since both run in this process.
    const auto openFiles = [] {
        return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System).size();
    };
    const qsizetype before = openFiles();
    std::vector<int> idle;
    for (int i = 0; i < idleFirst; ++i) {
        const int fd = connectTo(path);
        QVERIFY2(fd >= 0, qPrintable(QStringLiteral("idle connection %1").arg(i)));
        idle.push_back(fd);
    }
    // Gives the program's event loop time to accept the idle connections.
    QTest::qWait(50);
    // Idle visitors past the first few are turned away: the program holds
    // a handful of them, not one descriptor for each.
    if (idleFirst > 0)
        QVERIFY2(openFiles() - before <= idleFirst + 20,
                 qPrintable(QStringLiteral("%1 more files open").arg(openFiles() - before)));

    bool closed = false;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(visit(path, sends, &closed), reply);
    QVERIFY(closed);
    // Anything that cannot become the request is turned away at once, not
    // when the visitor's time runs out.
    if (!QByteArray("front\n").startsWith(sends))
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    // Still listening, and still answering.
    QCOMPARE(visit(path, "front\n", &closed), QByteArray("done\n"));
    for (int fd : idle)
        ::close(fd);
    // Release removes both the lock and the socket file.
    claim.release();
    QCOMPARE(lockType(lockIn(dir.path())), mode_t(0));
    QVERIFY(!QFile::exists(QString::fromLocal8Bit(path)));
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

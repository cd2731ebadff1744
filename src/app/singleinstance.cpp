#include "singleinstance.h"

#include "donnee.h"
#include "errors.h"
#include "form/form.h"
#include "form/program.h"
#include "logging.h"
#include "messages.h"
#include "workingfiles.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <list>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace SingleInstance
{

namespace
{

// The whole conversation: one request, one answer, nothing else understood.
const QByteArray request = QByteArrayLiteral("front\n");
const QByteArray answer = QByteArrayLiteral("done\n");

// A visitor that says nothing is dropped after this long; so many at once
// at most, the others are turned away at the door.
constexpr int visitorTimeoutMs = 2000;
constexpr int maxVisitors = 16;
// A running program is given this long to come to the front...
constexpr int answerTimeoutMs = 3000;
// ...and a starting one this long to open its address after its lock.
constexpr int reachTimeoutMs = 1000;

class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    int take() { return std::exchange(m_fd, -1); }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The peer of a connected socket runs as this program's user.
bool peerIsOurs(int fd)
{
    struct ucred cred {
    };
    socklen_t length = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0 || length != sizeof cred)
        return false;
    return cred.uid == ::geteuid();
}

// A folder only this user can enter: theirs, not a link, mode 0700.
bool isPrivateFolder(const QByteArray &path)
{
    struct stat st {
    };
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 07777) == 0700;
}

// Where the address lives: the session's runtime folder when it is the
// user's own, else a folder of the program's in the temporary folder, made
// here and checked, since another user may have made it first: refused,
// when given, is then set to it.
QByteArray runtimeFolder(bool create, QByteArray *refused = nullptr)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && isPrivateFolder(runtime))
        return runtime;
    QByteArray temp = qgetenv("TMPDIR");
    if (!temp.startsWith('/'))
        temp = QByteArrayLiteral("/tmp");
    const QByteArray own = temp + "/orbelune-" + QByteArray::number(::geteuid());
    if (create && ::mkdir(own.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    if (!isPrivateFolder(own)) {
        qCWarning(lcProgram) << own << "is not a private folder of this user: no address";
        if (refused)
            *refused = own;
        return {};
    }
    return own;
}

// The one bound on the address: a socket's name holds so many bytes.
bool toSocketAddress(const QByteArray &path, sockaddr_un *to)
{
    *to = {};
    to->sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof to->sun_path)
        return false;
    std::memcpy(to->sun_path, path.constData(), size_t(path.size()));
    return true;
}

// The program's windows in their order, then its message boxes: the last
// one raised takes the keyboard.
void bringToFront(const Program &program)
{
    QList<QWidget *> shown;
    for (Form *form : program.stacked())
        if (form->isVisible())
            shown.append(form);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog) && !shown.contains(w))
            shown.append(w);
    }
    for (QWidget *w : shown) {
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->raise();
    }
    if (!shown.isEmpty())
        shown.last()->activateWindow();
    qCDebug(lcProgram) << "brought" << shown.size() << "window(s) to the front";
}

// One connection to the address: its request, read as it comes, within a
// bound and a time limit.
class Visitor : public QObject
{
public:
    Visitor(Program &program, int fd, std::list<Visitor *> *all, QObject *parent)
        : QObject(parent), m_program(program), m_fd(fd), m_all(all),
          m_notifier(fd, QSocketNotifier::Read, this)
    {
        m_place = m_all->insert(m_all->end(), this);
        program.connect(&m_notifier, &QSocketNotifier::activated, this, [this] { read(); });
        QTimer::singleShot(visitorTimeoutMs, this, [this] { finish(); });
    }
    ~Visitor() override { m_all->erase(m_place); }

    bool finished() const { return m_finished; }
    void finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        m_notifier.setEnabled(false);
        deleteLater();
    }

private:
    void read()
    {
        char bytes[16];
        const ssize_t n = ::recv(m_fd.get(), bytes, sizeof bytes, 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n > 0)
            m_got.append(bytes, n);
        if (n <= 0 || !request.startsWith(m_got)) {
            finish();
            return;
        }
        if (m_got != request)
            return;
        finish();
        bringToFront(m_program);
        // Tiny, on an empty buffer: a send that would block is the peer's
        // loss.
        ::send(m_fd.get(), answer.constData(), size_t(answer.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    Program &m_program;
    Fd m_fd;
    std::list<Visitor *> *m_all;
    std::list<Visitor *>::iterator m_place;
    QSocketNotifier m_notifier;
    QByteArray m_got;
    bool m_finished = false;
};

} // namespace

// The listening socket, on the main thread's event loop.
class Listener : public QObject
{
public:
    Listener(Program &program, int fd, const QByteArray &path, const struct stat &bound)
        : m_program(program), m_fd(fd), m_path(path), m_bound(bound),
          m_notifier(fd, QSocketNotifier::Read, this)
    {
        program.connect(&m_notifier, &QSocketNotifier::activated, this, [this] { accept(); });
    }
    ~Listener() override
    {
        // The visitors go first: they take themselves off the list.
        while (!m_visitors.empty())
            delete m_visitors.front();
        struct stat now {
        };
        if (::lstat(m_path.constData(), &now) == 0 && sameFile(now, m_bound))
            ::unlink(m_path.constData());
    }

private:
    void accept()
    {
        for (;;) {
            Fd fd(::accept4(m_fd.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
            if (fd.get() < 0) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK) {
                    // Out of descriptors, say: wait for some to come back
                    // rather than spin on a connection that cannot be taken.
                    m_notifier.setEnabled(false);
                    QTimer::singleShot(100, this, [this] { m_notifier.setEnabled(true); });
                }
                return;
            }
            if (!peerIsOurs(fd.get())) {
                qCWarning(lcProgram) << "turned away a visitor of another user";
                continue;
            }
            // Idle visitors make room for the newest: a start waits behind
            // no one.
            qsizetype waiting = std::count_if(m_visitors.begin(), m_visitors.end(),
                                              [](const Visitor *v) { return !v->finished(); });
            for (Visitor *v : m_visitors)
                if (waiting >= maxVisitors && !v->finished()) {
                    v->finish();
                    --waiting;
                }
            new Visitor(m_program, fd.take(), &m_visitors, this);
        }
    }

    Program &m_program;
    Fd m_fd;
    QByteArray m_path;
    struct stat m_bound;
    QSocketNotifier m_notifier;
    std::list<Visitor *> m_visitors;
};

namespace
{

std::unique_ptr<Listener> listen(Program &program, const QByteArray &path, bool tooLong)
{
    sockaddr_un to;
    if (!toSocketAddress(path, &to)) {
        qCWarning(lcProgram) << "a second start cannot reach this one:"
                             << (tooLong ? "the address is too long" : "no private folder");
        return {};
    }
    // The lock is ours: a socket left there is a dead program's.
    struct stat st {
    };
    if (::lstat(path.constData(), &st) == 0 && S_ISSOCK(st.st_mode))
        ::unlink(path.constData());
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (fd.get() < 0 || ::bind(fd.get(), reinterpret_cast<sockaddr *>(&to), sizeof to) != 0 ||
        ::listen(fd.get(), 64) != 0 || ::lstat(path.constData(), &st) != 0) {
        qCWarning(lcProgram) << "a second start cannot reach this one:" << path
                             << std::strerror(errno);
        return {};
    }
    return std::make_unique<Listener>(program, fd.take(), path, st);
}

// Gives Brought once the running program has come to the front.
Outcome askRunningProgram(const QByteArray &path, bool tooLong)
{
    if (tooLong)
        return Outcome::AddressTooLong;
    sockaddr_un to;
    if (!toSocketAddress(path, &to))
        return Outcome::Unreachable;
    QElapsedTimer clock;
    clock.start();
    Fd fd;
    for (;;) {
        fd.reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (fd.get() < 0)
            return Outcome::Unreachable;
        if (::connect(fd.get(), reinterpret_cast<sockaddr *>(&to), sizeof to) == 0)
            break;
        // Missing or refused: the running program may still be between
        // its lock and its address. Full: it takes no one in.
        const int error = errno;
        if ((error != ENOENT && error != ECONNREFUSED && error != EAGAIN) ||
            clock.elapsed() > reachTimeoutMs) {
            qCInfo(lcProgram) << "cannot reach" << path << std::strerror(error);
            return error == EAGAIN ? Outcome::NoAnswer : Outcome::Unreachable;
        }
        QThread::msleep(50);
    }
    if (!peerIsOurs(fd.get())) {
        qCWarning(lcProgram) << path << "is held by another user";
        return Outcome::Unreachable;
    }
    if (::send(fd.get(), request.constData(), size_t(request.size()), MSG_NOSIGNAL) !=
        request.size())
        return Outcome::NoAnswer;
    clock.restart();
    QByteArray reply;
    while (reply.size() < answer.size()) {
        pollfd p{fd.get(), POLLIN, 0};
        const int left = answerTimeoutMs - int(clock.elapsed());
        if (left <= 0 || ::poll(&p, 1, left) <= 0)
            return Outcome::NoAnswer;
        char bytes[8];
        const ssize_t n = ::recv(fd.get(), bytes, size_t(answer.size() - reply.size()), 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0)
            return Outcome::NoAnswer;
        reply.append(bytes, n);
    }
    return reply == answer ? Outcome::Brought : Outcome::NoAnswer;
}

enum class LockState { Held, Busy, NotALock, NoLock };

} // namespace

// The lock this program holds: the descriptor keeps the flock, the status
// says which file to remove at the end.
class HeldLock
{
public:
    explicit HeldLock(QByteArray path) : path(std::move(path)) {}
    // The lock's path in the user's folder.
    const QByteArray path;
    Fd fd;
    struct stat st {
    };
    ~HeldLock() { drop(); }
    void drop()
    {
        struct stat now {
        };
        if (fd.get() >= 0 && ::lstat(path.constData(), &now) == 0 && sameFile(now, st))
            ::unlink(path.constData());
        fd.reset();
    }
};

namespace
{

void writeProcessNumber(int fd)
{
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.constData(), size_t(pid.size()), 0) < 0)
        qCInfo(lcProgram) << "the lock holds no process number:" << std::strerror(errno);
}

// A stale lock that this program may not rewrite in place (another user's,
// or a name of a file linked elsewhere too): a new one of its own put over
// it. When that cannot be done, the old file's flock guards the folder.
void replaceLock(const QByteArray &name, Fd &old, struct stat *st)
{
    const QByteArray fresh = name + '.' + QByteArray::number(::getpid()) + ".new";
    Fd fd(::open(fresh.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    struct stat made {
    };
    if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || ::fstat(fd.get(), &made) != 0)
        return;
    writeProcessNumber(fd.get());
    if (::rename(fresh.constData(), name.constData()) != 0) {
        qCInfo(lcProgram) << "kept the stale lock, held:" << std::strerror(errno);
        ::unlink(fresh.constData());
        return;
    }
    old.reset(fd.take());
    *st = made;
}

// Opens the lock without following a link or waiting on a pipe, and takes
// it if no live program holds it.
LockState takeLock(HeldLock &held, const QString &folder)
{
    const char *name = held.path.constData();
    // A start that lost a race with another's replacement tries again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        bool writable = true;
        Fd fd(
            ::open(name, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
        if (fd.get() < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
            writable = false;
            fd.reset(::open(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        }
        struct stat st {
        };
        if (fd.get() < 0) {
            const int error = errno;
            if (::lstat(name, &st) == 0)
                return LockState::NotALock;
            qCWarning(lcProgram) << "no lock in" << folder << std::strerror(error);
            return LockState::NoLock;
        }
        if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
            return LockState::NotALock;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                return LockState::Busy;
            qCWarning(lcProgram) << "no lock in" << folder << std::strerror(errno);
            return LockState::NoLock;
        }
        struct stat now {
        };
        if (::lstat(name, &now) != 0 || !sameFile(now, st))
            continue;
        // No live program holds it: whatever it says, it is stale.
        if (writable && st.st_nlink == 1 && (st.st_uid == ::geteuid() || ::geteuid() == 0))
            writeProcessNumber(fd.get());
        else
            replaceLock(held.path, fd, &st);
        held.fd.reset(fd.take());
        held.st = st;
        return LockState::Held;
    }
    return LockState::NoLock;
}

// Speaks the stored language; with none readable, or no catalogue for it,
// that of an empty one.
void speakStoredLanguage(Program &program)
{
    QString langue;
    try {
        langue = Donnee::readLangueFile(program.folders().user());
    } catch (const VbError &) {
    }
    try {
        program.setLangue(langue);
    } catch (const VbError &error) {
        qCWarning(lcProgram, "%s", error.what());
    }
}

// Whether this user may delete or rename the lock: not in a folder they
// may not write, nor another user's in a folder where anyone may write
// (only that user or the folder's owner may move it there).
bool mayMove(const QByteArray &lock)
{
    const QByteArray folder = lock.left(lock.lastIndexOf('/') + 1);
    struct stat dir {
    }, st{};
    if (::geteuid() == 0 || ::stat(folder.constData(), &dir) != 0 ||
        ::lstat(lock.constData(), &st) != 0)
        return true;
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return false;
    return !(dir.st_mode & S_ISVTX) || st.st_uid == ::geteuid() || dir.st_uid == ::geteuid();
}

QString userName(uid_t uid)
{
    if (const passwd *pw = ::getpwuid(uid))
        return QStringLiteral("%1 (%2)").arg(QFile::decodeName(pw->pw_name)).arg(uid);
    return QString::number(uid);
}

// What stands at the lock's name, in words; empty when nothing does.
QString lockKind(const QByteArray &lock)
{
    struct stat st {
    };
    const char *kind = QT_TRANSLATE_NOOP("SingleInstance", "a special file");
    if (::lstat(lock.constData(), &st) != 0)
        return {};
    if (S_ISLNK(st.st_mode))
        kind = QT_TRANSLATE_NOOP("SingleInstance", "a symbolic link");
    else if (S_ISDIR(st.st_mode))
        kind = QT_TRANSLATE_NOOP("SingleInstance", "a folder");
    else if (S_ISFIFO(st.st_mode))
        kind = QT_TRANSLATE_NOOP("SingleInstance", "a named pipe");
    else if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
        kind = QT_TRANSLATE_NOOP("SingleInstance", "a file of yours that it cannot read");
    else if (S_ISREG(st.st_mode))
        return QCoreApplication::translate("SingleInstance",
                                           "an unreadable file belonging to user %1")
            .arg(userName(st.st_uid));
    return QCoreApplication::translate("SingleInstance", kind);
}

void report(Program &program, Outcome outcome)
{
    const Folder &user = program.folders().user();
    speakStoredLanguage(program);
    const QString folder = QFile::decodeName(user.native());
    QString text;
    switch (outcome) {
    case Outcome::NotALock:
        text = notALock(user);
        break;
    case Outcome::Unreachable:
        text = Messages::runningUnreachable().arg(folder);
        break;
    case Outcome::AddressFolderTaken: {
        QByteArray taken;
        runtimeFolder(false, &taken);
        text = Messages::addressFolderTaken().arg(folder, QFile::decodeName(taken));
        break;
    }
    case Outcome::AddressTooLong:
        text = Messages::addressTooLong().arg(folder, QString::fromLocal8Bit(runtimeFolder(false)));
        break;
    default:
        text = Messages::alreadyRunning().arg(folder);
        break;
    }
    qCWarning(lcProgram).noquote() << text;
    program.message(Program::MessageKind::Critical, text);
}

} // namespace

const char *lockName()
{
    return ".orbelune.lock";
}

QString notALock(const Folder &user)
{
    const QString name = QString::fromLatin1(lockName());
    const QByteArray lock = QFile::encodeName(user.filePath(name));
    const QString kind = lockKind(lock);
    // Gone since it was looked at: nothing is left to move aside.
    if (kind.isEmpty())
        return Messages::lockGone().arg(user.shownPath(name));
    return (mayMove(lock) ? Messages::lockNotALock() : Messages::lockStuck())
        .arg(user.shownPath(name), kind);
}

Claim::Claim(Program &program)
    : m_program(program), m_held(std::make_unique<HeldLock>(QFile::encodeName(
                              program.folders().user().filePath(QString::fromLatin1(lockName())))))
{
}

Claim::~Claim()
{
    release();
}

QByteArray Claim::address(bool *tooLong, QByteArray *refused) const
{
    if (tooLong)
        *tooLong = false;
    const QByteArray folder = runtimeFolder(m_held->fd.get() >= 0, refused);
    if (folder.isEmpty())
        return {};
    const QByteArray hash =
        QCryptographicHash::hash(m_program.folders().user().native(), QCryptographicHash::Sha1);
    const QByteArray path = folder + "/orbelune-" + hash.toHex().left(16);
    if (sockaddr_un fits; !toSocketAddress(path, &fits)) {
        if (tooLong)
            *tooLong = true;
        return {};
    }
    return path;
}

Outcome Claim::tryClaim()
{
    // A program that ends between our look at its lock and at its address
    // leaves the folder free: look again.
    for (int attempt = 0;; ++attempt) {
        bool tooLong = false;
        switch (takeLock(*m_held, QFile::decodeName(m_program.folders().user().native()))) {
        case LockState::Held: {
            const QByteArray path = address(&tooLong);
            m_listener = listen(m_program, path, tooLong);
            return Outcome::Claimed;
        }
        case LockState::NoLock:
            // A folder where no lock can be made (read-only, say): run
            // unguarded and let the working files report what fails.
            return Outcome::Unguarded;
        case LockState::NotALock:
            return Outcome::NotALock;
        case LockState::Busy:
            break;
        }
        qCInfo(lcProgram) << "Orbelune already runs in"
                          << QFile::decodeName(m_program.folders().user().native());
        QByteArray refused;
        const QByteArray path = address(&tooLong, &refused);
        const Outcome asked =
            refused.isEmpty() ? askRunningProgram(path, tooLong) : Outcome::AddressFolderTaken;
        if ((asked != Outcome::Unreachable && asked != Outcome::AddressFolderTaken) || attempt == 1)
            return asked;
    }
}

std::optional<int> Claim::claim()
{
    const Outcome outcome = tryClaim();
    switch (outcome) {
    case Outcome::Claimed:
    case Outcome::Unguarded:
        return std::nullopt;
    case Outcome::Brought:
        return 0;
    default:
        report(m_program, outcome);
        return 1;
    }
}

void Claim::release()
{
    m_listener.reset();
    m_held->drop();
}

} // namespace SingleInstance

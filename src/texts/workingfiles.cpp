#include "workingfiles.h"

#include "cp1252.h"
#include "errors.h"
#include "languages.h"
#include "logging.h"
#include "systemerrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WorkingFiles
{

namespace
{

// The spelling the program gives to the files it creates; each language's
// files come from its row.
constexpr std::array<const char *, 4> ownNames = {
    "Langue.dat",
    "Texte.txt",
    "Texte2.txt",
    "Texte.pdf",
};

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// What a name that is no ordinary file is.
[[noreturn]] void refuse(const QString &name, mode_t mode)
{
    const char *what = QT_TRANSLATE_NOOP("WorkingFiles", "not an ordinary file");
    if (S_ISDIR(mode))
        what = QT_TRANSLATE_NOOP("WorkingFiles", "a folder, not a file");
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        what = QT_TRANSLATE_NOOP("WorkingFiles", "a device, not a file");
    else if (S_ISFIFO(mode))
        what = QT_TRANSLATE_NOOP("WorkingFiles", "a named pipe, not a file");
    else if (S_ISSOCK(mode))
        what = QT_TRANSLATE_NOOP("WorkingFiles", "a socket, not a file");
    else if (S_ISLNK(mode))
        what = QT_TRANSLATE_NOOP("WorkingFiles", "a link to nothing");
    qCWarning(lcFiles, "refused %s: %s", qUtf8Printable(name), what);
    Errors::fail(
        Errors::PathFileAccess,
        QStringLiteral("%1 (%2)").arg(name, QCoreApplication::translate("WorkingFiles", what)));
}

// A file the program creates in a folder of another user's becomes that
// user's where the system lets it (root run in the user's folder), so that
// the user is not shut out of their own files afterwards.
void giveToFolderOwner(int fd, const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QByteArray folder = slash < 0 ? QByteArray(".") : encoded(path.left(slash + 1));
    struct stat dir {
    };
    if (::stat(folder.constData(), &dir) == 0 && dir.st_uid != ::geteuid() &&
        ::fchown(fd, dir.st_uid, dir.st_gid) == 0)
        qCInfo(lcFiles, "%s given to user %u", qUtf8Printable(path), unsigned(dir.st_uid));
}

// Opens an ordinary file; anything else is refused before a byte moves.
// Non-blocking, so that a named pipe cannot hold the open up, and checked
// on the descriptor, so that nothing put there after a look is used. A
// file created goes to the folder's owner.
int openOrdinary(const QString &path, const QString &name, int flags)
{
    const QByteArray at = encoded(path);
    int fd = -1;
    bool created = false;
    if (flags & O_CREAT) {
        fd = ::open(at.constData(), flags | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0666);
        created = fd >= 0;
    }
    if (fd < 0 && (!(flags & O_CREAT) || errno == EEXIST))
        fd = ::open(at.constData(), (flags & ~O_CREAT) | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT && !(flags & O_CREAT))
            Errors::fail(Errors::FileNotFound, name);
        // A folder opened for writing, a pipe without a reader: named for
        // what they are rather than by the system's report.
        struct stat there {
        };
        if ((err == EISDIR || err == ENXIO) && ::lstat(at.constData(), &there) == 0)
            refuse(name, there.st_mode);
        SystemErrors::fail(name, err);
    }
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const mode_t mode = st.st_mode;
        ::close(fd);
        refuse(name, mode);
    }
    if (created)
        giveToFolderOwner(fd, path);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

void writeAll(int fd, const QByteArray &bytes, const QString &name)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            SystemErrors::fail(name, n < 0 ? errno : ENOSPC);
        p += n;
        left -= n;
    }
}

// Up to limit bytes from the start of the file; when limit is negative the
// whole file, which may not hold more than WholeFileLimit.
QByteArray readAll(int fd, qint64 limit, const QString &name)
{
    const bool whole = limit < 0;
    if (whole)
        limit = WholeFileLimit + 1;
    struct stat st {
    };
    ::fstat(fd, &st);
    const qint64 wanted = std::min<qint64>(limit, st.st_size);
    QByteArray data;
    data.reserve(qsizetype(wanted));
    char buffer[65536];
    for (;;) {
        const size_t chunk = size_t(std::min<qint64>(qint64(sizeof buffer), limit - data.size()));
        if (chunk == 0)
            break;
        const ssize_t n = ::read(fd, buffer, chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            SystemErrors::fail(name, errno);
        if (n == 0)
            break;
        data.append(buffer, n);
    }
    if (whole && data.size() > WholeFileLimit) {
        qCWarning(lcFiles, "refused %s: over %lld MiB", qUtf8Printable(name), WholeFileLimit >> 20);
        Errors::fail(Errors::PathFileAccess,
                     QCoreApplication::translate("WorkingFiles",
                                                 "%1 (over %2 MiB: far too large to be one of the "
                                                 "program's files)")
                         .arg(name)
                         .arg(WholeFileLimit >> 20));
    }
    return data;
}

// A link in a folder where anyone may write, such as /tmp, is followed only
// when it is the program's user's or the folder owner's, as the system does
// with fs.protected_symlinks: another user's link there could otherwise turn
// a write of the program's against any file it may write.
void checkLinkOwner(const QByteArray &link, const struct stat &st, const QString &shownName,
                    bool named)
{
    const qsizetype slash = link.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : link.left(slash + 1);
    struct stat dir {
    };
    if (::stat(folder.constData(), &dir) != 0)
        SystemErrors::fail(shownName, errno);
    const bool shared = (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH);
    if (!shared || st.st_uid == ::geteuid() || st.st_uid == dir.st_uid)
        return;
    QString owner = QString::number(st.st_uid);
    if (const passwd *pw = ::getpwuid(st.st_uid))
        owner = QStringLiteral("%1 (%2)").arg(QFile::decodeName(pw->pw_name), owner);
    const QString which = named ? QString() : QFile::decodeName(link) + QLatin1Char(' ');
    qCWarning(lcFiles, "refused %s: the link %sbelongs to user %s in a shared folder",
              qUtf8Printable(shownName), qUtf8Printable(which), qUtf8Printable(owner));
    Errors::fail(Errors::PathFileAccess,
                 QCoreApplication::translate(
                     "WorkingFiles", "%1 (the link %2belongs to user %3, in a folder anyone may "
                                     "write to: it is not followed)")
                     .arg(shownName, which, owner));
}

bool lineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// The entry of folder that name refers to.
QString entryOf(const Folder &folder, const QString &name)
{
    // One file whatever the case, for every reader and writer whatever
    // spelling it asks for: the program's own spelling when that entry is
    // there, else the first entry of that name in code order.
    static const QStringList owns = [] {
        QStringList names;
        for (const char *own : ownNames)
            names << QString::fromLatin1(own);
        for (const Languages::Language &l : Languages::all()) {
            for (const char *own : {l.introduction, l.database, l.help})
                names << QString::fromUtf8(own);
        }
        return names;
    }();
    QString spelling = name;
    for (const QString &ownName : owns) {
        if (ownName.compare(name, Qt::CaseInsensitive) == 0)
            spelling = ownName;
    }
    struct stat st {
    };
    if (::lstat(encoded(folder.filePath(spelling)).constData(), &st) == 0)
        return spelling;
    QStringList entries =
        QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Unsorted);
    entries.sort(Qt::CaseSensitive);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return spelling;
}

} // namespace

QString resolve(const Folder &folder, const QString &name)
{
    return folder.filePath(entryOf(folder, name));
}

QString shownPath(const Folder &folder, const QString &name)
{
    return folder.shownPath(entryOf(folder, name));
}

bool exists(const Folder &folder, const QString &name)
{
    // Told at once, not taken for a missing file whose place a write
    // would fail on later.
    const QByteArray at = encoded(writablePath(resolve(folder, name), name));
    struct stat st {
    };
    if (::stat(at.constData(), &st) != 0) {
        if (errno == ENOENT)
            return false;
        SystemErrors::fail(name, errno);
    }
    if (!S_ISREG(st.st_mode))
        refuse(name, st.st_mode);
    return true;
}

InputFile::InputFile(const Folder &folder, const QString &name, qint64 readLimit) : m_name(name)
{
    const int fd =
        openOrdinary(writablePath(resolve(folder, name), name), name, O_RDONLY | O_NOFOLLOW);
    try {
        m_data = readAll(fd, readLimit, name);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
}

bool InputFile::eof() const
{
    return m_pos >= m_data.size();
}

qint64 InputFile::length() const
{
    return m_data.size();
}

void InputFile::pastEnd() const
{
    Errors::fail(Errors::InputPastEnd, m_name);
}

QString InputFile::readField()
{
    return Cp1252::decode(readFieldBytes());
}

bool InputFile::skip(const QByteArray &prefix)
{
    if (!QByteArrayView(m_data).sliced(m_pos).startsWith(prefix))
        return false;
    m_pos += prefix.size();
    return true;
}

QByteArray InputFile::readFieldBytes()
{
    if (eof())
        pastEnd();
    const QByteArray &d = m_data;
    QByteArray field;
    if (d.at(m_pos) == '"') {
        const qsizetype close = d.indexOf('"', m_pos + 1);
        const qsizetype end = close < 0 ? d.size() : close;
        field = d.mid(m_pos + 1, end - m_pos - 1);
        m_pos = close < 0 ? d.size() : close + 1;
        // Whatever follows the closing quote, up to the delimiter, is dropped.
        while (m_pos < d.size() && d.at(m_pos) != ',' && !lineEnd(d.at(m_pos)))
            ++m_pos;
    } else {
        qsizetype end = m_pos;
        while (end < d.size() && d.at(end) != ',' && !lineEnd(d.at(end)))
            ++end;
        field = d.mid(m_pos, end - m_pos);
        m_pos = end;
    }
    if (m_pos < d.size() && d.at(m_pos) == ',') {
        ++m_pos;
    } else {
        // CR LF, a lone CR or a lone LF.
        if (m_pos < d.size() && d.at(m_pos) == '\r')
            ++m_pos;
        if (m_pos < d.size() && d.at(m_pos) == '\n')
            ++m_pos;
    }
    return field;
}

QString InputFile::readLine()
{
    if (eof())
        pastEnd();
    qsizetype end = m_data.indexOf('\r', m_pos);
    if (end < 0)
        end = m_data.size();
    const QString line = Cp1252::decode(m_data.mid(m_pos, end - m_pos));
    m_pos = end;
    if (m_pos < m_data.size()) {
        ++m_pos;
        if (m_pos < m_data.size() && m_data.at(m_pos) == '\n')
            ++m_pos;
    }
    return line;
}

QString InputFile::readChars(qint64 count)
{
    if (count < 0)
        Errors::fail(Errors::InvalidCall, m_name);
    if (count > m_data.size() - m_pos)
        pastEnd();
    const QString text = Cp1252::decode(m_data.mid(m_pos, count));
    m_pos += count;
    return text;
}

QString InputFile::text() const
{
    return Cp1252::decode(m_data);
}

QStringList InputFile::lines() const
{
    InputFile rest(*this);
    rest.m_pos = 0;
    QStringList lines;
    while (!rest.eof())
        lines.append(rest.readLine());
    return lines;
}

OutputFile::OutputFile(const Folder &folder, const QString &name)
    : m_name(name),
      m_save(std::make_unique<StagedFile>(writablePath(resolve(folder, name), name), name))
{
}

OutputFile::~OutputFile() = default;

void OutputFile::writeValue(const QString &value)
{
    m_data.append(Cp1252::encode(value));
    m_data.append("\r\n", 2);
}

void OutputFile::close()
{
    if (!m_save)
        return;
    const auto save = std::move(m_save);
    save->write(m_data);
    save->commit(durabilityOf(m_name));
}

Durability durabilityOf(const QString &name)
{
    return name.compare(TexteFile, Qt::CaseInsensitive) == 0 ? Durability::ThisRun
                                                             : Durability::Synced;
}

void rewrite(const Folder &folder, const QString &name, const QString &value)
{
    OutputFile file(folder, name);
    file.writeValue(value);
    file.close();
}

QString writablePath(const QString &path, const QString &shownName)
{
    // Followed link by link in bytes rather than made absolute: the folders
    // on the way, the working folder first, may have names that are not
    // UTF-8 and would not read back the same.
    QByteArray at = encoded(path);
    struct stat st {
    };
    for (int hops = 0;; ++hops) {
        if (::lstat(at.constData(), &st) != 0) {
            if (errno == ENOENT && hops == 0)
                return path;
            if (errno == ENOENT)
                refuse(shownName, S_IFLNK);
            SystemErrors::fail(shownName, errno);
        }
        if (!S_ISLNK(st.st_mode))
            break;
        if (hops >= 40)
            SystemErrors::fail(shownName, ELOOP);
        checkLinkOwner(at, st, shownName, hops == 0);
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(at.constData(), link.data(), size_t(link.size()));
        if (n < 0)
            SystemErrors::fail(shownName, errno);
        link.truncate(n);
        if (!link.startsWith('/'))
            link.prepend(at.left(at.lastIndexOf('/') + 1));
        at = link;
    }
    if (at == encoded(path))
        return path;
    // The user's link to an ordinary file: that file is written.
    const QString target = QFile::decodeName(at);
    if (encoded(target) != at)
        Errors::fail(
            Errors::PathFileAccess,
            QCoreApplication::translate("WorkingFiles", "%1 (links to a name that is not UTF-8)")
                .arg(shownName));
    qCInfo(lcFiles, "%s is a link: writing %s", qUtf8Printable(shownName), qUtf8Printable(target));
    return target;
}

namespace
{

constexpr int TagLength = 6;

QString randomTag()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < TagLength; ++i)
        tag += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)]);
    return tag;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

StagedFile::StagedFile(const QString &place, const QString &shownName, Placing placing,
                       const std::function<QString()> &nextTag)
    : m_place(place), m_shownName(shownName)
{
    // An existing file keeps its permissions; a new one gets the usual ones.
    struct stat existing {
    };
    const bool replaces =
        placing == Placing::Replace && ::stat(encoded(place).constData(), &existing) == 0;
    if (replaces && !S_ISREG(existing.st_mode))
        refuse(shownName, existing.st_mode);
    for (int attempt = 0; m_fd < 0; ++attempt) {
        // The place as given, so that a bare name stays relative to the
        // working folder, whose own name may not read back as text.
        const QString tag = nextTag ? nextTag() : randomTag();
        m_path = place + QStringLiteral(".%1.%2.part").arg(qint64(::getpid())).arg(tag);
        m_fd = ::open(encoded(m_path).constData(),
                      O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_fd < 0 && (errno != EEXIST || attempt >= 100))
            SystemErrors::fail(shownName, errno);
    }
    // Held while this job lives: a later start can tell it from a leftover.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
    if (replaces) {
        keepOwner(existing);
        // After the owner: a change of owner clears the set-id bits.
        ::fchmod(m_fd, existing.st_mode & 07777);
    } else {
        giveToFolderOwner(m_fd, m_path);
    }
}

void StagedFile::keepOwner(const struct stat &existing)
{
    struct stat mine {
    };
    ::fstat(m_fd, &mine);
    if (mine.st_uid == existing.st_uid && mine.st_gid == existing.st_gid)
        return;
    // Root may give the file back to its owner; anyone may keep a group of
    // theirs.
    if (::fchown(m_fd, existing.st_uid, existing.st_gid) == 0 || existing.st_uid == mine.st_uid)
        return;
    qCWarning(lcFiles, "refused %s: it belongs to user %u", qUtf8Printable(m_shownName),
              unsigned(existing.st_uid));
    ::unlink(encoded(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
    Errors::fail(Errors::PermissionDenied,
                 QCoreApplication::translate(
                     "WorkingFiles",
                     "%1 (belongs to another user: replacing it would take it away from them)")
                     .arg(m_shownName));
}

StagedFile::~StagedFile()
{
    if (m_fd >= 0) {
        if (!m_committed)
            ::unlink(encoded(m_path).constData());
        ::close(m_fd);
    }
}

void StagedFile::write(const QByteArray &bytes)
{
    writeAll(m_fd, bytes, m_shownName);
}

QByteArray StagedFile::tail(qint64 count) const
{
    struct stat st {
    };
    if (::fstat(m_fd, &st) != 0 || st.st_size < count)
        return QByteArray();
    QByteArray bytes(qsizetype(count), Qt::Uninitialized);
    if (::pread(m_fd, bytes.data(), size_t(count), st.st_size - count) != count)
        return QByteArray();
    return bytes;
}

void StagedFile::sync()
{
    if (::fsync(m_fd) != 0)
        SystemErrors::fail(m_shownName, errno);
}

void StagedFile::checkStillMine() const
{
    struct stat mine {
    };
    struct stat named {
    };
    ::fstat(m_fd, &mine);
    if (::lstat(encoded(m_path).constData(), &named) != 0 || !sameFile(mine, named)) {
        qCWarning(lcFiles, "refused %s: its temporary file %s was replaced",
                  qUtf8Printable(m_shownName), qUtf8Printable(m_path));
        Errors::fail(
            Errors::PathFileAccess,
            QCoreApplication::translate("WorkingFiles", "%1 (its temporary file was replaced)")
                .arg(m_shownName));
    }
}

void StagedFile::syncFolder(const QString &place) const
{
    // The new name itself on disk, as far as the folder allows.
    // A bare name's folder is the working folder, whose name may not read
    // back as text.
    const QString folderPart = place.left(place.lastIndexOf(QLatin1Char('/')) + 1);
    const int folder =
        ::open(folderPart.isEmpty() ? "." : encoded(folderPart).constData(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void StagedFile::commit(Durability durability)
{
    const bool synced = durability == Durability::Synced;
    if (synced)
        sync();
    checkStillMine();
    // A rename replaces the name and writes through nothing, whatever took
    // the place since it was looked at.
    if (::rename(encoded(m_path).constData(), encoded(m_place).constData()) != 0)
        SystemErrors::fail(m_shownName, errno);
    m_committed = true;
    qCInfo(lcFiles, "replaced %s", qUtf8Printable(m_place));
    if (synced)
        syncFolder(m_place);
}

bool StagedFile::commitAsNew(const QString &place)
{
    sync();
    checkStillMine();
    const QByteArray from = encoded(m_path);
    const QByteArray to = encoded(place);
    // The system refuses the name when anything has it, even a link to
    // nothing: the check and the naming are one step.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST)
            return false;
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            SystemErrors::fail(m_shownName, errno);
        // A file system without that rename: a second name, made only where
        // none is, then the staging name dropped.
        if (::link(from.constData(), to.constData()) != 0) {
            if (errno == EEXIST)
                return false;
            SystemErrors::fail(m_shownName, errno);
        }
        ::unlink(from.constData());
    }
    m_committed = true;
    m_place = place;
    qCInfo(lcFiles, "created %s", qUtf8Printable(place));
    syncFolder(place);
    return true;
}

AppendedFile::AppendedFile(const Folder &folder, const QString &name) : m_name(name)
{
    const QString path = writablePath(resolve(folder, name), name);
    m_fd = openOrdinary(path, name, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW);
}

AppendedFile::~AppendedFile()
{
    ::close(m_fd);
}

void AppendedFile::append(const QByteArray &bytes)
{
    writeAll(m_fd, bytes, m_name);
}

void AppendedFile::writeValue(const QString &value)
{
    append(Cp1252::encode(value) + "\r\n");
}

qint64 AppendedFile::size() const
{
    struct stat st {
    };
    return ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : 0;
}

void clearLeftovers(const QString &folder, const QStringList &fileNames)
{
    clearLeftovers(
        folder, [&](const QString &name) { return fileNames.contains(name, Qt::CaseInsensitive); });
}

void clearLeftovers(const QString &folder, const std::function<bool(const QString &)> &ownName)
{
    static const QRegularExpression staged(
        QStringLiteral("^(.+)\\.(\\d+)\\.[a-z0-9]{%1}\\.part$").arg(TagLength));
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch m = staged.match(entry);
        if (!m.hasMatch() || !ownName(m.captured(1)))
            continue;
        const pid_t pid = pid_t(m.captured(2).toLongLong());
        // A program that still runs may still be writing it.
        if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        const QByteArray path = encoded(dir.filePath(entry));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {
        };
        // Its lock is free only once every program holding it has ended.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::unlink(path.constData()) == 0)
            qCInfo(lcFiles, "removed the leftover %s", qUtf8Printable(entry));
        ::close(fd);
    }
}

void clearLeftovers(const Folder &folder)
{
    clearLeftovers(folder.path(), {LangueFile, TexteFile, PrintLogFile, PdfFile});
}

} // namespace WorkingFiles

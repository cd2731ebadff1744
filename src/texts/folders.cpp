#include "folders.h"

#include "errors.h"
#include "logging.h"
#include "systemerrors.h"
#include "workingfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// An absolute path without empty, "." and ".." parts, in bytes.
QByteArray cleanNative(const QByteArray &path)
{
    QList<QByteArray> kept;
    for (const QByteArray &part : path.split('/')) {
        if (part == "..") {
            if (!kept.isEmpty())
                kept.removeLast();
        } else if (!part.isEmpty() && part != ".") {
            kept.append(part);
        }
    }
    return '/' + kept.join('/');
}

// The folder and those above it that are missing, for the user alone as
// the desktop's data folders are; the system's own error when one cannot be.
void makeFolders(const QByteArray &native)
{
    for (qsizetype slash = native.indexOf('/', 1);; slash = native.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? native : native.left(slash);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            SystemErrors::fail(QFile::decodeName(part), errno);
        if (slash < 0)
            break;
    }
    struct stat st {
    };
    if (::stat(native.constData(), &st) != 0)
        SystemErrors::fail(QFile::decodeName(native), errno);
    if (!S_ISDIR(st.st_mode))
        SystemErrors::fail(QFile::decodeName(native), ENOTDIR);
}

// The folder's one name, links resolved; the name itself when it has none.
QByteArray canonical(const QByteArray &native)
{
    char *resolved = ::realpath(native.constData(), nullptr);
    if (!resolved)
        return native;
    const QByteArray name(resolved);
    std::free(resolved);
    return name;
}

// The folder user-dirs.dirs gives for key, as the desktop's own reader
// takes it: a quoted "$HOME/..." or absolute path, backslash escapes
// undone; the last line of the key counts.
std::optional<QByteArray> userDir(const QByteArray &dirs, const QByteArray &home,
                                  const QByteArray &key)
{
    std::optional<QByteArray> found;
    for (const QByteArray &line : dirs.split('\n')) {
        QByteArray rest = line.trimmed();
        if (!rest.startsWith(key))
            continue;
        rest = rest.mid(key.size()).trimmed();
        if (!rest.startsWith('='))
            continue;
        rest = rest.mid(1).trimmed();
        if (!rest.startsWith('"'))
            continue;
        rest = rest.mid(1);
        QByteArray value;
        if (rest.startsWith("$HOME/")) {
            value = home + '/';
            rest = rest.mid(6);
        } else if (!rest.startsWith('/')) {
            continue;
        }
        for (qsizetype i = 0; i < rest.size() && rest.at(i) != '"'; ++i) {
            if (rest.at(i) == '\\' && i + 1 < rest.size())
                ++i;
            value += rest.at(i);
        }
        // A zero byte would end the path early, somewhere else.
        if (!value.contains('\0'))
            found = cleanNative(value);
    }
    return found;
}

// The most of user-dirs.dirs that is read: it holds a few lines.
constexpr qint64 UserDirsReadLimit = 64 * 1024;

} // namespace

Folder::Folder(const QByteArray &native) : Folder(native, native) {}

Folder::Folder(const QByteArray &native, const QByteArray &openedBy) : m_native(native)
{
    const QString shown = QFile::decodeName(native);
    m_fd = ::open(openedBy.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        SystemErrors::fail(shown, errno);
    // The open folder by its descriptor's name in /proc; a system without
    // /proc mounted (a bare chroot) reaches it by its name instead.
    const QString byDescriptor = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
    struct stat opened {
    }, named{};
    const bool same = ::fstat(m_fd, &opened) == 0 &&
                      ::stat(QFile::encodeName(byDescriptor).constData(), &named) == 0 &&
                      opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
    m_path = same ? byDescriptor : shown;
    qCInfo(lcFiles, "folder %s", qUtf8Printable(shown));
}

std::shared_ptr<const Folder> Folder::current()
{
    // The folder's name exactly as the system holds it, even when it does
    // not read as text.
    QByteArray here(PATH_MAX, Qt::Uninitialized);
    while (!::getcwd(here.data(), size_t(here.size()))) {
        if (errno != ERANGE)
            SystemErrors::fail(QStringLiteral("."), errno);
        here.resize(here.size() * 2);
    }
    here.truncate(qsizetype(qstrlen(here.constData())));
    return std::shared_ptr<const Folder>(new Folder(here, QByteArrayLiteral(".")));
}

Folder::~Folder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString Folder::shownPath(const QString &name) const
{
    const QString folder = QFile::decodeName(m_native);
    if (QFile::encodeName(folder) != m_native)
        return name;
    return QDir(folder).filePath(name);
}

WorkingFolders WorkingFolders::inPlace(const QByteArray &folder)
{
    return inPlace(std::make_shared<const Folder>(folder));
}

WorkingFolders WorkingFolders::inPlace(std::shared_ptr<const Folder> folder)
{
    WorkingFolders folders;
    folders.m_delivered = folder;
    folders.m_user = std::move(folder);
    return folders;
}

WorkingFolders WorkingFolders::installed(const QByteArray &data, const QByteArray &user)
{
    WorkingFolders folders;
    folders.m_delivered = std::make_shared<const Folder>(data);
    folders.m_user = std::make_shared<const Folder>(user);
    folders.m_installed = true;
    return folders;
}

namespace
{
// The installed data folder, when the program is installed.
std::optional<QString> installedData(const QString &programFolder, const QString &dataFromProgram)
{
    const QString data = QDir::cleanPath(QDir(programFolder).filePath(dataFromProgram));
    if (!dataFromProgram.isEmpty() && QFileInfo(data).isDir())
        return data;
    return std::nullopt;
}
} // namespace

QString WorkingFolders::deliveredPath(const QString &programFolder, const QString &dataFromProgram)
{
    return installedData(programFolder, dataFromProgram).value_or(QStringLiteral("."));
}

WorkingFolders WorkingFolders::forRun(const QString &programFolder, const QString &dataFromProgram)
{
    if (const std::optional<QString> data = installedData(programFolder, dataFromProgram)) {
        const QByteArray user = Folders::userDataFolder();
        makeFolders(user);
        // One name for the folder however it was reached, so that a second
        // start finds the first one's address.
        return installed(QFile::encodeName(*data), canonical(user));
    }
    return inPlace(Folder::current());
}

namespace Folders
{

QByteArray homeFolder()
{
    QByteArray home = qgetenv("HOME");
    if (home.isEmpty()) {
        if (const passwd *user = ::getpwuid(::geteuid()); user && user->pw_dir)
            home = user->pw_dir;
    }
    if (home.isEmpty())
        Errors::fail(Errors::PathFileAccess,
                     QCoreApplication::translate(
                         "Folders", "HOME (neither this variable nor the user database "
                                    "gives your home folder)"));
    // A relative HOME would put the user's files wherever the program
    // was started.
    if (!home.startsWith('/'))
        Errors::fail(Errors::PathFileAccess,
                     QCoreApplication::translate("Folders",
                                                 "HOME (%1 is not an absolute path: set it to your "
                                                 "home folder, starting with /)")
                         .arg(QFile::decodeName(home)));
    return cleanNative(home);
}

QByteArray userDataFolder()
{
    // An XDG_DATA_HOME that is relative is not to be used.
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    const QByteArray data = xdg.startsWith('/') ? xdg : homeFolder() + "/.local/share";
    return cleanNative(data + "/orbelune");
}

QByteArray documentsFolder()
{
    const QByteArray home = homeFolder();
    QByteArray config = qgetenv("XDG_CONFIG_HOME");
    if (!config.startsWith('/'))
        config = home + "/.config";
    QByteArray documents = home + "/Documents";
    const QByteArray dirs = config + "/user-dirs.dirs";
    struct stat st {
    };
    if (::lstat(dirs.constData(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR)) {
        const Folder folder(config);
        const WorkingFiles::InputFile file(folder, QStringLiteral("user-dirs.dirs"),
                                           UserDirsReadLimit);
        if (const std::optional<QByteArray> named =
                userDir(file.bytes(), home, QByteArrayLiteral("XDG_DOCUMENTS_DIR")))
            documents = *named;
    }
    return ::stat(documents.constData(), &st) == 0 && S_ISDIR(st.st_mode) ? documents : home;
}

} // namespace Folders

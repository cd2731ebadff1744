#include "folders.h"

#include "errors.h"
#include "logging.h"
#include "systemerrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The folder and those above it that are missing, for the user alone as
// the desktop's data folders are; the system's own error when one cannot be.
void makeFolders(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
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
        SystemErrors::fail(path, errno);
    if (!S_ISDIR(st.st_mode))
        SystemErrors::fail(path, ENOTDIR);
}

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
        const QString user = Folders::userDataFolder();
        makeFolders(user);
        // One name for the folder however it was reached, so that a second
        // start finds the first one's address.
        return installed(QFile::encodeName(*data),
                         QFile::encodeName(QFileInfo(user).canonicalFilePath()));
    }
    return inPlace(Folder::current());
}

namespace Folders
{

QString homeFolder()
{
    QString home;
    if (!qEnvironmentVariableIsEmpty("HOME")) {
        home = QDir::homePath();
    } else if (const passwd *user = ::getpwuid(::geteuid()); user && user->pw_dir) {
        home = QFile::decodeName(user->pw_dir);
    }
    if (home.isEmpty())
        Errors::fail(Errors::PathFileAccess,
                     QCoreApplication::translate(
                         "Folders", "HOME (neither this variable nor the user database "
                                    "gives your home folder)"));
    // A relative HOME would put the user's files wherever the program
    // was started.
    if (!QDir::isAbsolutePath(home))
        Errors::fail(Errors::PathFileAccess,
                     QCoreApplication::translate("Folders",
                                                 "HOME (%1 is not an absolute path: set it to your "
                                                 "home folder, starting with /)")
                         .arg(home));
    return home;
}

QString userDataFolder()
{
    // An XDG_DATA_HOME that is relative is not to be used.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    const QString data =
        QDir::isAbsolutePath(xdg) ? xdg : homeFolder() + QStringLiteral("/.local/share");
    return QDir::cleanPath(data + QStringLiteral("/orbelune"));
}

} // namespace Folders

#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// One folder of the program's files, opened once. Its files are reached
// through the open folder, so the folder the program started with is the
// one it keeps using, whatever its name (which need not be UTF-8) and even
// when it is renamed or replaced meanwhile.
class Folder
{
public:
    // native: an absolute path as the system holds it. Fails with the
    // system's error (75 for a file or a link to nothing, 70 refused) when
    // it is not a folder that can be opened.
    explicit Folder(const QByteArray &native);
    // The folder the process runs in, which may lie deeper than a path
    // can name.
    static std::shared_ptr<const Folder> current();
    ~Folder();
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    // The path the program's own calls reach the folder by.
    const QString &path() const { return m_path; }
    QString filePath(const QString &name) const { return m_path + QLatin1Char('/') + name; }
    // The folder's name as the system holds it.
    const QByteArray &native() const { return m_native; }
    // A name in the folder as a path for people and other programs:
    // absolute when the folder's name reads back unchanged as text, else
    // the bare name.
    QString shownPath(const QString &name) const;

private:
    Folder(const QByteArray &native, const QByteArray &openedBy);

    QByteArray m_native;
    QString m_path;
    int m_fd = -1;
};

// Where each of the program's files lies. Run in place (build/run/), one
// folder holds them all: the folder the program was started in. Installed,
// the delivered files (texts databases, introductions, help) are read from
// the installed data folder and the user's own files (Langue.dat,
// Texte.txt, Texte2.txt, the lock) live in $XDG_DATA_HOME/orbelune.
class WorkingFolders
{
public:
    static WorkingFolders inPlace(const QByteArray &folder);
    static WorkingFolders inPlace(std::shared_ptr<const Folder> folder);
    static WorkingFolders installed(const QByteArray &data, const QByteArray &user);
    // The folders of this run: installed when the data folder lies at
    // dataFromProgram from the program's own folder, else in place in the
    // folder the process started in. The user's folder is made when missing.
    static WorkingFolders forRun(const QString &programFolder, const QString &dataFromProgram);
    // The path of the delivered files that forRun would take, found
    // without opening anything: for what is read before the folders are.
    static QString deliveredPath(const QString &programFolder, const QString &dataFromProgram);

    const Folder &delivered() const { return *m_delivered; }
    const Folder &user() const { return *m_user; }
    bool isInstalled() const { return m_installed; }

private:
    std::shared_ptr<const Folder> m_delivered;
    std::shared_ptr<const Folder> m_user;
    bool m_installed = false;
};

namespace Folders
{
// The paths below are kept as the system holds them, byte for byte: a name
// that is not UTF-8 read as text would lead to a look-alike folder.

// HOME, or when it is unset or empty (a program started with a cleared
// environment) the system's user database: Qt would take "/" instead.
// Fails with 75 when neither gives an absolute path.
QByteArray homeFolder();
// $XDG_DATA_HOME/orbelune when that is absolute, else
// HOME/.local/share/orbelune.
QByteArray userDataFolder();
// The user's documents folder: XDG_DOCUMENTS_DIR in user-dirs.dirs of
// $XDG_CONFIG_HOME (else HOME/.config), else HOME/Documents; the home
// folder when that is no folder. A user-dirs.dirs that is there but no
// ordinary file fails with 75, naming it.
QByteArray documentsFolder();
} // namespace Folders

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "folders.h"

#include <functional>
#include <memory>

struct stat;

// The program's text files, named in one of the working folders, read and
// written in Windows-1252 with CR LF line ends. Each open file is an object,
// closed when it goes out of scope.
//
// Names are matched without regard to letter case, so "Texte.txt" and
// "texte.txt" are one file, and a delivered file found in another case is
// still used.
namespace WorkingFiles
{

// The working files, spelled as the program creates them.
inline const QString LangueFile = QStringLiteral("Langue.dat");
inline const QString TexteFile = QStringLiteral("Texte.txt");
inline const QString PrintLogFile = QStringLiteral("Texte2.txt");
inline const QString PdfFile = QStringLiteral("Texte.pdf");
// The print job reads the current text, and the print command empties the
// log, under these spellings; their messages name the files so, and they
// reach the same files as the spellings above.
inline const QString PrintedTexteFile = QStringLiteral("texte.txt");
inline const QString EmptiedLogFile = QStringLiteral("texte2.txt");

// Whether a file put in place whole is synced to the disk before its new
// name. The current text is a hand-over within one run, written again at
// every start of the main window before anything reads it: a power cut can
// only lose what the next start writes anyway, while a sync would hold up
// every start and every search for a disk flush. Every other file is synced.
enum class Durability { Synced, ThisRun };
Durability durabilityOf(const QString &name);

// The most a file is read whole. The program's own files are far smaller:
// an introduction or a day's text is a few kilobytes. A larger one is none
// of them, and reading it whole would hold the window up for minutes.
inline constexpr qint64 WholeFileLimit = qint64(1) << 20;

// A whole file read at once, then taken apart from the start.
// Only ordinary files are read: a name that is, or links to, a folder, a
// device, a named pipe or a socket fails with 75 and nothing is read.
class InputFile
{
public:
    // At most readLimit bytes from the start of the file, when readLimit
    // is not negative; else the whole file, which fails with 75 past
    // WholeFileLimit.
    InputFile(const Folder &folder, const QString &name, qint64 readLimit = -1);

    bool eof() const;
    qint64 length() const;

    // Up to the first comma or line end, neither of them kept; surrounding
    // double quotes dropped. Fails at the end of the file.
    QString readField();
    // The same field as the bytes the file holds.
    QByteArray readFieldBytes();
    // Steps over prefix when reading stands at it; says whether it did.
    bool skip(const QByteArray &prefix);
    // Up to CR or CR LF, not kept; a lone LF stays in the line.
    QString readLine();
    // The next count characters, line breaks included.
    QString readChars(qint64 count);

    // The whole file, and the whole file as readLine takes it line by line,
    // wherever reading stands.
    QString text() const;
    QStringList lines() const;
    // What was read, as the file holds it.
    const QByteArray &bytes() const { return m_data; }

private:
    [[noreturn]] void pastEnd() const;

    QString m_name;
    QByteArray m_data;
    qsizetype m_pos = 0;
};

class StagedFile;

// A file written whole: the values are kept until close(), which puts them
// in place of the file in one atomic replacement. A file that is not
// closed keeps its earlier contents. Only ordinary files are written: a
// link to one is followed, its file written, and the link stays.
class OutputFile
{
public:
    OutputFile(const Folder &folder, const QString &name);
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // The value, unchanged and unquoted, then CR LF.
    void writeValue(const QString &value);
    void close();

private:
    QString m_name;
    QByteArray m_data;
    std::unique_ptr<StagedFile> m_save;
};

// An ordinary file of that name (case ignored), or a link to one, exists
// in folder; false when nothing has the name. Anything else there (a
// folder, a device, a named pipe, a socket, a link to nothing) fails with
// 75, naming it, as reading or writing it would.
bool exists(const Folder &folder, const QString &name);
// The path a bare name of folder refers to: an existing entry whatever its
// case, or the program's own spelling of a name it creates. When several
// entries differ only by case, every spelling of the name reaches the same
// one: the program's own spelling, else the first in code order.
QString resolve(const Folder &folder, const QString &name);
// The same entry as a path for people and other programs.
QString shownPath(const Folder &folder, const QString &name);

// Rewrites a whole file with one value: one atomic replacement.
void rewrite(const Folder &folder, const QString &name, const QString &value);

// The path that reading or writing path reaches a file at: path itself
// when it is no link or is missing, or what a link there points to. A link
// to nothing fails with 75, naming shownName, and so does a link of another
// user's in a folder where anyone may write (other than the folder
// owner's). What kind of file is there is checked where it is opened or
// staged.
QString writablePath(const QString &path, const QString &shownName);

// A file written under a name of its own beside its place, then put in
// place whole: "<place>.<pid>.<tag>.part", created afresh (never through
// an existing file or link) and locked while its job lives. Removed again
// unless committed.
class StagedFile
{
public:
    // Replace: the file takes the place of whatever file is there, keeping
    // its permissions. New: the file only ever goes where nothing is.
    enum class Placing { Replace, New };

    // place: as writablePath gives it; shownName: the name in messages.
    // Replacing anything but an ordinary file fails with 75. nextTag gives
    // the staging names' tags (random when empty; tests plant names).
    StagedFile(const QString &place, const QString &shownName, Placing placing = Placing::Replace,
               const std::function<QString()> &nextTag = {});
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    const QString &path() const { return m_path; }
    void write(const QByteArray &bytes);
    // The last count bytes of what the file holds now, whoever wrote them.
    QByteArray tail(qint64 count) const;
    // Synced (unless only for this run), then renamed over the place, if
    // the staging name still holds this file.
    void commit(Durability durability = Durability::Synced);
    // Synced, then given the name place only if nothing has that name
    // (never replacing a file that appears meanwhile): false when something
    // has it, and the file stays staged for another try.
    bool commitAsNew(const QString &place);
    int descriptor() const { return m_fd; }

private:
    void sync();
    void checkStillMine() const;
    void syncFolder(const QString &place) const;
    // The replaced file's owner and group, when the system lets the
    // program keep them; a file of another user's that cannot stay theirs
    // is refused.
    void keepOwner(const struct stat &existing);

    QString m_place;
    QString m_shownName;
    QString m_path;
    int m_fd = -1;
    bool m_committed = false;
};

// A file opened for appending, created when missing; the same rules as
// OutputFile for what it may be. Every write goes straight to the file.
class AppendedFile
{
public:
    AppendedFile(const Folder &folder, const QString &name);
    ~AppendedFile();
    AppendedFile(const AppendedFile &) = delete;
    AppendedFile &operator=(const AppendedFile &) = delete;

    void append(const QByteArray &bytes);
    // The value, unchanged and unquoted, then CR LF.
    void writeValue(const QString &value);
    qint64 size() const;

private:
    QString m_name;
    int m_fd = -1;
};

// Removes the staging files of the named files in folder that a program
// killed in the middle of a write left behind; another job's, whose
// program still lives, are left alone.
void clearLeftovers(const QString &folder, const QStringList &fileNames);
// The same for the files of folder whose names ownName takes for its own.
void clearLeftovers(const QString &folder, const std::function<bool(const QString &)> &ownName);
// The same for the program's own files in folder.
void clearLeftovers(const Folder &folder);

} // namespace WorkingFiles

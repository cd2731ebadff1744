#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's sequential text files: opened by bare name in the working
// directory under a file number, read and written in Windows-1252 with CR LF
// line ends, and closed before the handler that opened them returns.
//
// Names are matched without regard to letter case, so "Texte.txt" and
// "texte.txt" are one file, and a delivered file found in another case is
// still used.
namespace WorkingFiles
{

enum class Mode { Input, Output, Append };

constexpr int MaxFileNumber = 255;

// Output writes beside the file and renames into place when the file is
// closed: a failed write leaves the earlier contents whole.
// Only ordinary files are read or written: a name that is, or links to, a
// folder, a device, a named pipe or a socket fails with 75 and nothing is
// read or written. A link to an ordinary file is followed: its file is
// written, and the link stays.
// Input takes at most readLimit bytes from the start of the file when
// readLimit is not negative.
void open(const QString &name, Mode mode, int number, qint64 readLimit = -1);
void close(int number);
// Closes every open file; raises the first failure after closing them all.
void closeAll();
int freeFile();
bool isOpen(int number);

bool eof(int number);
qint64 length(int number);

// Up to the first comma or line end, neither of them kept; surrounding
// double quotes dropped. Fails at the end of the file.
QString readField(int number);
// Up to CR or CR LF, not kept; a lone LF stays in the line.
QString readLine(int number);
// The next count characters, line breaks included.
QString readChars(int number, qint64 count);
// The value, unchanged and unquoted, then CR LF.
void writeValue(int number, const QString &value);

// An ordinary file of that name (case ignored) exists in the working directory.
bool exists(const QString &name);
// The path a bare name refers to: an existing entry whatever its case, or the
// program's own spelling of a name it creates.
QString resolve(const QString &name);

// Rewrites a whole file with one value: one atomic replacement.
void rewrite(const QString &name, const QString &value);

// The path that writing to path puts an ordinary file at: path itself when
// it is one or is missing, or the ordinary file that a link there points
// to. Anything else fails with 75, naming shownName.
QString writablePath(const QString &path, const QString &shownName);

// A file written under a name of its own beside its place, then put in
// place whole: "<place>.<pid>.<tag>.part", created afresh (never through
// an existing file or link) and locked while its job lives. Removed again
// unless committed.
class StagedFile
{
public:
    // place: as writablePath gives it; shownName: the name in messages.
    StagedFile(const QString &place, const QString &shownName);
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    const QString &path() const { return m_path; }
    void write(const QByteArray &bytes);
    // The last count bytes of what the file holds now, whoever wrote them.
    QByteArray tail(qint64 count) const;
    // Synced, then renamed over the place, if that place still takes an
    // ordinary file and the staging name still holds this file.
    void commit();

private:
    QString m_place;
    QString m_shownName;
    QString m_path;
    int m_fd = -1;
    bool m_committed = false;
};

// A file opened for appending, created when missing; the same rules as
// open() for what it may be.
class AppendedFile
{
public:
    explicit AppendedFile(const QString &name);
    ~AppendedFile();
    AppendedFile(const AppendedFile &) = delete;
    AppendedFile &operator=(const AppendedFile &) = delete;

    void append(const QByteArray &bytes);
    qint64 size() const;

private:
    QString m_name;
    int m_fd = -1;
};

// Removes the staging files of the named files in folder that a program
// killed in the middle of a write left behind; another job's, whose
// program still lives, are left alone.
void clearLeftovers(const QString &folder, const QStringList &fileNames);
// The same for the program's own files in the working directory.
void clearLeftovers();

} // namespace WorkingFiles

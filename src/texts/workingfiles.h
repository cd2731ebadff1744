#pragma once

#include <QString>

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
void open(const QString &name, Mode mode, int number);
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

} // namespace WorkingFiles

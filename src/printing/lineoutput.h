#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class Folder;
class PrinterSurface;

namespace WorkingFiles
{
class AppendedFile;
}

namespace Printing
{

// The page as line output lays it out.
// Printed line length: justified pieces are widened to it.
constexpr qint32 LineLength = 75;
// The shortest piece (trimmed) that is justified.
constexpr qint32 ShortestJustified = 60;
// A page is full once it holds more lines than this, its two empty top
// lines included: 56 pieces a page.
constexpr qint32 PageLimit = 57;
constexpr qint32 LinesAtPageTop = 2;
// Line position of the first piece on a page.
constexpr qint16 FirstLineY = 300;
// A piece is printed this far right of the line's left position...
constexpr qint16 PieceOffset = 500;
// ...and may be no wider than the page width less this and that position.
constexpr qint16 WidthAllowance = 1500;
// Twips a character is allowed before a line is measured at all.
constexpr qint32 QuickTestCharWidth = 1024;

// The print log, "Texte2.txt": one record per printed piece, appended
// before it prints. A session keeps it open from its first record to the
// session's end: each record still reaches the file, in order, before its
// piece prints, without an open and a close for every piece. When the log
// cannot be opened, the next record tries again.
class LogSession
{
public:
    // The log lives in folder.
    explicit LogSession(const Folder &folder);
    ~LogSession();
    LogSession(const LogSession &) = delete;
    LogSession &operator=(const LogSession &) = delete;

    // The piece, indented by X over 100 blanks, then CR LF.
    void append(const QString &piece, qint16 X);

private:
    const Folder &m_folder;
    std::unique_ptr<WorkingFiles::AppendedFile> m_file;
};

// Blanks are spaces only: tabs and other white space are text.
QString trimBlanks(const QString &text);
QString trimBlanksAtEnd(const QString &text);

} // namespace Printing

// Logs the piece, prints it at (X, Y), justified to the line length when it
// is long and does not end a sentence, moves Y to the next line and starts
// a new page when this one is full, counting the page's lines in NbLignes
// (the print job's count).
void PrnText(qint32 &NbLignes, PrinterSurface &surface, Printing::LogSession &log,
             const QString &piece, qint16 &Y, qint16 X);

// Breaks one line of the text at blanks into pieces that fit the page
// width, and prints each with PrnText at X + 500. Y moves down with each.
void CoupeLigne(qint32 &NbLignes, PrinterSurface &surface, Printing::LogSession &log,
                const QString &text, qint16 &Y, qint16 X, qint16 pageWidth);

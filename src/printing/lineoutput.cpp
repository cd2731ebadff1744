/*
 * Lays the lines of a text out on a printer. CoupeLigne trims a line's end blanks and breaks it at
 * blanks into pieces no wider than the usable page width. PrnText logs each piece, prints it,
 * justified when it is long, and counts lines so it can start a new page. The line count NbLignes
 * and position Y are passed by reference through every call, so each piece continues where the
 * last one ended. A LogSession opens the log on its first record and keeps it open for the
 * session.
 */
#include "lineoutput.h"

#include "cp1252.h"
#include "errors.h"
#include "integers.h"
#include "printersurface.h"
#include "workingfiles.h"

#include <memory>

namespace
{

constexpr QChar Blank = u' ';

qint32 length32(const QString &text)
{
    return Int::toInt32(qint64(text.size()));
}

// Doubles the first blanks, one each from the left, while blanks are wanted.
QString justified(const QString &t, qint32 spare)
{
    QString line;
    line.reserve(t.size() + spare);
    for (const QChar c : t) {
        // With spare 2, "a b c d" becomes "a  b  c d": only the first two blanks double, so the
        // line grows by spare only when it holds that many blanks.
        if (c == Blank && spare > 0) {
            line += Blank;
            line += Blank;
            spare = Int::sub32(spare, 1);
        } else {
            line += c;
        }
    }
    return line;
}

} // namespace

Printing::LogSession::LogSession(const Folder &folder) : m_folder(folder) {}
Printing::LogSession::~LogSession() = default;

void Printing::LogSession::append(const QString &piece, qint16 X)
{
    // X of 500 gives five leading blanks; a negative X fails before anything is written.
    const qint32 indent = Int::toInt32(X / 100.0);
    if (indent < 0)
        Errors::fail(Errors::InvalidCall, QStringLiteral("indent %1").arg(indent));
    const QString record = QString(indent, Blank) + piece;
    if (!m_file)
        m_file = std::make_unique<WorkingFiles::AppendedFile>(m_folder, WorkingFiles::PrintLogFile);
    // Unbuffered: every record is written through before its piece prints.
    m_file->writeValue(record);
}

QString Printing::trimBlanksAtEnd(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == Blank)
        --end;
    return text.left(end);
}

QString Printing::trimBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == Blank)
        --end;
    qsizetype start = 0;
    while (start < end && text.at(start) == Blank)
        ++start;
    return text.mid(start, end - start);
}

void PrnText(qint32 &NbLignes, PrinterSurface &surface, Printing::LogSession &log,
             const QString &piece, qint16 &Y, qint16 X)
{
    // Logged first: a piece whose printing fails is still in the log.
    log.append(piece, X);

    surface.setCurrentX(X);
    surface.setCurrentY(Y);
    const QString t = Printing::trimBlanks(piece);
    const qint32 length = length32(t);
    // A piece ending a sentence, or shorter than 60 characters once trimmed, prints as given with
    // its blanks; a 70-character piece gets spare 5 and is widened to 75.
    if (t.endsWith(u'.') || length < Printing::ShortestJustified) {
        surface.printLine(piece);
    } else {
        const qint32 spare = Int::sub32(Printing::LineLength, length);
        // A trimmed length of 75 or more leaves no positive spare, and the untrimmed piece prints.
        surface.printLine(spare > 0 ? justified(t, spare) : piece);
    }
    Y = Int::toInt16(surface.currentY());

    NbLignes = Int::add32(NbLignes, 1);
    // The count starts at 2 for the empty top lines, so the 56th piece brings it to 58; the new
    // page gets its two empty lines and the count goes back to 2.
    if (NbLignes > Printing::PageLimit) {
        surface.newPage();
        NbLignes = Printing::LinesAtPageTop;
        surface.printLine(QString());
        surface.printLine(QString());
        Y = Printing::FirstLineY;
    }
}

void CoupeLigne(qint32 &NbLignes, PrinterSurface &surface, Printing::LogSession &log,
                const QString &text, qint16 &Y, qint16 X, qint16 pageWidth)
{
    const QString s = Printing::trimBlanksAtEnd(text);
    // With a page width of 11000 and X of 500, 9000 twips are usable.
    const qint16 usable = Int::sub16(pageWidth, Int::add16(X, Printing::WidthAllowance));
    const qint32 bound = length32(s);

    // A line that fits even at 1024 twips a character needs no measuring.
    const qint32 quick = Int::mul32(bound, Printing::QuickTestCharWidth);
    // An 8-character line needs 8192 twips at most, within 9000, so it prints whole without a call
    // to textWidth.
    if (double(quick) <= double(usable)) {
        PrnText(NbLignes, surface, log, s, Y, Int::add16(X, Printing::PieceOffset));
        return;
    }

    QString piece;
    piece.reserve(s.size());
    // i is 1-based in s; after a cut it moves back by the chopped count, so those characters begin
    // the next piece.
    qint32 i = 1;
    while (i <= bound) {
        piece += s.at(i - 1);
        const qint16 width = Int::toInt16(surface.textWidth(piece));
        if (width > usable) {
            // Back to the last blank, which stays at the end of the piece; a
            // piece without one goes out whole, one character too wide.
            const qsizetype lastBlank = piece.lastIndexOf(Blank);
            // When the character that overflowed is itself the blank, nothing is chopped and the
            // blank ends the piece.
            if (lastBlank >= 0 && lastBlank < piece.size() - 1) {
                const qsizetype cut = piece.size() - 1 - lastBlank;
                piece.chop(cut);
                i = Int::sub32(i, Int::toInt32(qint64(cut)));
            }
            PrnText(NbLignes, surface, log, piece, Y, Int::add16(X, Printing::PieceOffset));
            piece.clear();
        }
        i = Int::add32(i, 1);
    }
    // The last characters, which never overflowed, print as a final piece.
    if (!piece.isEmpty())
        PrnText(NbLignes, surface, log, piece, Y, Int::add16(X, Printing::PieceOffset));
}

#include "lineoutput.h"

#include "cp1252.h"
#include "donnee.h"
#include "errors.h"
#include "integers.h"
#include "printersurface.h"
#include "workingfiles.h"

#include <memory>

namespace
{

constexpr QChar Blank = u' ';
constexpr int LogFileNumber = 1;

qint32 length32(const QString &text)
{
    return Int::toInt32(qint64(text.size()));
}

// The log kept open while a session lasts; opened by its first record.
std::unique_ptr<WorkingFiles::AppendedFile> sessionLog;
int sessions = 0;

void appendInSession(const QString &record)
{
    // Unbuffered: every record is written through before its piece prints.
    if (!sessionLog)
        sessionLog = std::make_unique<WorkingFiles::AppendedFile>(Printing::LogName);
    sessionLog->append(Cp1252::encode(record) + "\r\n");
}

void appendToLog(const QString &piece, qint16 X)
{
    const qint32 indent = Int::toInt32(X / 100.0);
    if (indent < 0)
        Errors::fail(Errors::InvalidCall, QStringLiteral("indent %1").arg(indent));
    const QString record = QString(indent, Blank) + piece;
    if (sessions > 0) {
        appendInSession(record);
        return;
    }
    WorkingFiles::open(Printing::LogName, WorkingFiles::Mode::Append, LogFileNumber);
    try {
        WorkingFiles::writeValue(LogFileNumber, record);
    } catch (...) {
        // Leave the number free for the next record.
        try {
            WorkingFiles::close(LogFileNumber);
        } catch (const VbError &) {
        }
        throw;
    }
    WorkingFiles::close(LogFileNumber);
}

// Doubles the first blanks, one each from the left, while blanks are wanted.
QString justified(const QString &t, qint32 spare)
{
    QString line;
    line.reserve(t.size() + spare);
    for (const QChar c : t) {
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

Printing::LogSession::LogSession()
{
    ++sessions;
}

Printing::LogSession::~LogSession()
{
    if (--sessions == 0)
        sessionLog.reset();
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

void PrnText(Donnee &donnee, PrinterSurface &surface, const QString &piece, qint16 &Y, qint16 X)
{
    // Logged first: a piece whose printing fails is still in the log.
    appendToLog(piece, X);

    surface.setCurrentX(X);
    surface.setCurrentY(Y);
    const QString t = Printing::trimBlanks(piece);
    const qint32 length = length32(t);
    if (t.endsWith(u'.') || length < Printing::ShortestJustified) {
        surface.printLine(piece);
    } else {
        const qint32 spare = Int::sub32(Printing::LineLength, length);
        surface.printLine(spare > 0 ? justified(t, spare) : piece);
    }
    Y = Int::toInt16(surface.currentY());

    donnee.NbLignes = Int::add32(donnee.NbLignes, 1);
    if (donnee.NbLignes > Printing::PageLimit) {
        surface.newPage();
        donnee.NbLignes = Printing::LinesAtPageTop;
        surface.printLine(QString());
        surface.printLine(QString());
        Y = Printing::FirstLineY;
    }
}

void CoupeLigne(Donnee &donnee, PrinterSurface &surface, const QString &text, qint16 &Y, qint16 X,
                qint16 pageWidth)
{
    const QString s = Printing::trimBlanksAtEnd(text);
    const qint16 usable = Int::sub16(pageWidth, Int::add16(X, Printing::WidthAllowance));
    const qint32 bound = length32(s);

    // A line that fits even at 1024 twips a character needs no measuring.
    const qint32 quick = Int::mul32(bound, Printing::QuickTestCharWidth);
    if (double(quick) <= double(usable)) {
        PrnText(donnee, surface, s, Y, Int::add16(X, Printing::PieceOffset));
        return;
    }

    QString piece;
    piece.reserve(s.size());
    qint32 i = 1;
    while (i <= bound) {
        piece += s.at(i - 1);
        const qint16 width = Int::toInt16(surface.textWidth(piece));
        if (width > usable) {
            // Back to the last blank, which stays at the end of the piece; a
            // piece without one goes out whole, one character too wide.
            const qsizetype lastBlank = piece.lastIndexOf(Blank);
            if (lastBlank >= 0 && lastBlank < piece.size() - 1) {
                const qsizetype cut = piece.size() - 1 - lastBlank;
                piece.chop(cut);
                i = Int::sub32(i, Int::toInt32(qint64(cut)));
            }
            PrnText(donnee, surface, piece, Y, Int::add16(X, Printing::PieceOffset));
            piece.clear();
        }
        i = Int::add32(i, 1);
    }
    if (!piece.isEmpty())
        PrnText(donnee, surface, piece, Y, Int::add16(X, Printing::PieceOffset));
}

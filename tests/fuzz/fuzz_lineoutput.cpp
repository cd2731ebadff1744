// Line breaking and line output over any text, page width and left
// position, on a printer that records what it is asked. The input's first
// six bytes give the page width and X (any 16-bit values), the font (fixed
// or varying widths of 0 to 1024 twips) and the line height; the rest is
// the text, its lines cut at CR as the print job reads them. Overflow is
// the one failure allowed. Every record of the print log must be printed
// once, as logged or justified; the pieces of a line must give the line
// back; and no piece may be wider than the usable width, except by the one
// character that made it too wide when it had no blank to go back to, or
// when that character is itself a blank.

#include "fuzzcheck.h"

#include "cp1252.h"
#include "errors.h"
#include "lineoutput.h"
#include "printersurface.h"

#include <QFile>
#include <QStringList>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace
{

struct Font {
    int kind = 0;
    double width(QChar c) const
    {
        if (kind == 0)
            return 132;
        return (c.unicode() * (2 * kind + 1) + kind) % 1025;
    }
    double width(const QString &text) const
    {
        double w = 0;
        for (QChar c : text)
            w += width(c);
        return w;
    }
};

class Recorder : public PrinterSurface
{
public:
    Recorder(Font font, double lineHeight) : m_font(font), m_lineHeight(lineHeight) {}

    // Printed pieces, without the two empty lines at the top of each page.
    QStringList pieces;
    int mostOnAPage = 0;

    void setForeColor(int, int, int) override {}
    void setFontBold(bool) override {}
    void setFontName(const QString &) override {}
    void setFontSize(double) override {}
    void setFontItalic(bool) override {}
    double pageWidth() override { return 0; }
    void setCurrentX(double) override {}
    void setCurrentY(double y) override { m_y = y; }
    double currentY() override { return m_y; }
    double textWidth(const QString &text) override { return m_font.width(text); }
    void printLine(const QString &text) override
    {
        if (m_topLines > 0) {
            FUZZ_CHECK(text.isEmpty(), text);
            --m_topLines;
        } else {
            pieces.append(text);
            mostOnAPage = std::max(mostOnAPage, ++m_onPage);
        }
        m_y += m_lineHeight;
    }
    void newPage() override
    {
        m_topLines = 2;
        m_onPage = 0;
        m_y = 0;
    }
    void endDoc() override {}

private:
    Font m_font;
    double m_lineHeight;
    double m_y = 0;
    int m_topLines = 0;
    int m_onPage = 0;
};

QString trimmedAtEnd(const QString &s)
{
    qsizetype end = s.size();
    while (end > 0 && s.at(end - 1) == u' ')
        --end;
    return s.left(end);
}

QString trimmed(const QString &s)
{
    const QString t = trimmedAtEnd(s);
    qsizetype start = 0;
    while (start < t.size() && t.at(start) == u' ')
        ++start;
    return t.mid(start);
}

// What line output prints for a logged piece.
QString printedFor(const QString &piece)
{
    const QString t = trimmed(piece);
    if (t.endsWith(u'.') || t.size() < 60 || t.size() >= 75)
        return piece;
    int spare = 75 - int(t.size());
    QString out;
    for (QChar c : t) {
        out += c;
        if (c == u' ' && spare > 0) {
            out += c;
            --spare;
        }
    }
    return out;
}

QStringList logRecords()
{
    QFile log(scratchPath(QStringLiteral("Texte2.txt")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList records = Cp1252::decode(log.readAll()).split(QStringLiteral("\r\n"));
    records.removeLast(); // after the last CR LF
    return records;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    scratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 6)
        return 0;
    const qint16 pageWidth = qint16(data[0] | data[1] << 8);
    const qint16 X = qint16(data[2] | data[3] << 8);
    const Font font{data[4] % 8};
    // 5 to 18 points: a full page stays well within the 16-bit line position.
    const double lineHeight = 100 + data[5];
    const QString text =
        Cp1252::decode(QByteArray(reinterpret_cast<const char *>(data) + 6, qsizetype(size - 6)));
    const QStringList lines = text.split(u'\r');
    QFile::remove(scratchPath(QStringLiteral("Texte2.txt")));

    Recorder printer(font, lineHeight);
    // Where each line's pieces start in the list, and whether it failed.
    QList<qsizetype> firstPiece;
    QList<bool> failed;
    {
        Printing::LogSession log(scratchFolder());
        qint32 NbLignes = Printing::LinesAtPageTop;
        qint16 Y = Printing::FirstLineY;
        for (const QString &line : lines) {
            firstPiece.append(printer.pieces.size());
            try {
                CoupeLigne(NbLignes, printer, log, line, Y, X, pageWidth);
                failed.append(false);
            } catch (const VbError &e) {
                const bool negativeIndent = X + 500 < -50;
                FUZZ_CHECK(e.number() == Errors::Overflow ||
                               (negativeIndent && e.number() == Errors::InvalidCall),
                           e.description());
                failed.append(true);
            }
        }
        firstPiece.append(printer.pieces.size());
    }

    const QStringList records = logRecords();
    FUZZ_CHECK(
        records.size() == printer.pieces.size(),
        QStringLiteral("%1 records, %2 printed").arg(records.size()).arg(printer.pieces.size()));
    FUZZ_CHECK(printer.mostOnAPage <= 56, QString::number(printer.mostOnAPage));
    if (records.isEmpty())
        return 0;

    const int indent = int(std::nearbyint((X + 500) / 100.0));
    const int usable = pageWidth - (X + 1500);
    for (qsizetype l = 0; l < lines.size(); ++l) {
        QString joined;
        for (qsizetype i = firstPiece[l]; i < firstPiece[l + 1]; ++i) {
            const QString &record = records.at(i);
            FUZZ_CHECK(record.left(indent) == QString(indent, u' '), record);
            const QString piece = record.mid(indent);
            FUZZ_CHECK(printer.pieces.at(i) == printedFor(piece),
                       QStringLiteral("logged [%1] printed [%2]").arg(piece, printer.pieces.at(i)));
            const QString allButLast = piece.chopped(piece.isEmpty() ? 0 : 1);
            // The overshoot: a piece without a blank to go back to, or one
            // made too wide by a blank, which is kept at its end.
            FUZZ_CHECK(font.width(piece) <= usable || piece.size() == 1 ||
                           (font.width(allButLast) <= usable &&
                            (!allButLast.contains(u' ') || piece.endsWith(u' '))),
                       QStringLiteral("usable %1, [%2] %3 wide")
                           .arg(usable)
                           .arg(piece)
                           .arg(font.width(piece)));
            joined += piece;
        }
        const QString s = trimmedAtEnd(lines.at(l));
        if (failed.at(l))
            FUZZ_CHECK(s.startsWith(joined), QStringLiteral("[%1] from [%2]").arg(joined, s));
        else
            FUZZ_CHECK(joined == s, QStringLiteral("[%1] from [%2]").arg(joined, s));
        // An empty line is one empty piece, unless the page has no room at
        // all: then it is measured, and nothing is left to print.
        if (!failed.at(l) && (!s.isEmpty() || usable >= 0))
            FUZZ_CHECK(firstPiece[l + 1] > firstPiece[l],
                       QStringLiteral("no piece for [%1]").arg(s));
    }
    return 0;
}

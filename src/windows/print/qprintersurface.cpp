#include "qprintersurface.h"

#include "cp1252.h"
#include "donnee.h"
#include "errors.h"
#include "form/program.h"
#include "messages.h"
#include "workingfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <cstdio>
#include <limits>
#include <unistd.h>

namespace
{

constexpr int TwipsPerInch = 1440;
constexpr double Unmeasured = std::numeric_limits<double>::quiet_NaN();
constexpr double DependsOnNeighbours = -1.0;

constexpr QChar Tab = u'\t';

// Characters whose width is their own whatever stands beside them: the
// printable characters of the code page, and the tab, which is one character
// of the font like any other rather than a jump to a tab stop. Soft hyphens
// vanish inside a line, so those are measured with their line.
bool widthIsOwn(QChar c)
{
    return c == Tab || (c.isPrint() && (Cp1252::toByte(c) != '?' || c == u'?'));
}

// A PDF is written beside its place and renamed into it once complete, so
// that a failed or abandoned job never leaves a half-written file there.
QString partName(const QString &pdfPath)
{
    return pdfPath + QStringLiteral(".part");
}

// A document that will not take the PDF's place; nothing for a printer.
void discardPart(const QString &pdfPath)
{
    if (!pdfPath.isEmpty())
        QFile::remove(partName(pdfPath));
}

std::unique_ptr<QPrinter> pdfPrinter(const QString &pdfPath)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(partName(pdfPath));
    return printer;
}

// Qt's PDF writer does not report failed writes: a document is complete
// when its file ends with the end-of-file marker.
bool commitPdf(const QString &pdfPath)
{
    const QString part = partName(pdfPath);
    QFile file(part);
    bool complete = file.open(QIODevice::ReadOnly) && file.size() > 6 &&
                    file.seek(file.size() - 6) && file.read(6) == "%%EOF\n";
    complete = complete && ::fsync(file.handle()) == 0;
    file.close();
    complete = complete && std::rename(QFile::encodeName(part).constData(),
                                       QFile::encodeName(pdfPath).constData()) == 0;
    if (!complete)
        discardPart(pdfPath);
    return complete;
}

Printing::SurfaceOpener &surfaceFactory()
{
    static Printing::SurfaceOpener factory;
    return factory;
}

} // namespace

QPrinterSurface::QPrinterSurface(std::unique_ptr<QPrinter> printer, QString pdfPath,
                                 bool insteadOfPrinter)
    : m_printer(std::move(printer)), m_insteadOfPrinter(insteadOfPrinter),
      m_pdfPath(std::move(pdfPath))
{
    m_printer->setResolution(TwipsPerInch);
    m_printer->setFullPage(false);
    m_printer->setDocName(QStringLiteral("Texte"));
    m_unitsPerTwip = double(m_printer->resolution()) / TwipsPerInch;
    // Latin text needs no shaping: without it (and without kerning) a
    // text's width is the sum of its characters' advances, which is what
    // lets the breaking measure a growing line cheaply.
    m_font.setKerning(false);
    m_font.setStyleStrategy(QFont::PreferNoShaping);
    fontChanged();
}

QPrinterSurface::~QPrinterSurface()
{
    if (m_painter.isActive()) {
        // An abandoned document never replaces the previous one.
        m_painter.end();
        discardPart(m_pdfPath);
    }
}

std::unique_ptr<QPrinterSurface> QPrinterSurface::forDefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QString path =
            QFileInfo(WorkingFiles::resolve(QStringLiteral("Texte.pdf"))).absoluteFilePath();
        return std::unique_ptr<QPrinterSurface>(new QPrinterSurface(pdfPrinter(path), path, true));
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    return std::unique_ptr<QPrinterSurface>(new QPrinterSurface(std::move(printer), {}, false));
}

std::unique_ptr<QPrinterSurface> QPrinterSurface::forPdfFile(const QString &path,
                                                             const QPageSize &pageSize)
{
    auto printer = pdfPrinter(path);
    printer->setPageSize(pageSize);
    return std::unique_ptr<QPrinterSurface>(new QPrinterSurface(std::move(printer), path, false));
}

const QPaintDevice *QPrinterSurface::device() const
{
    return m_printer.get();
}

QString QPrinterSurface::destination(bool french) const
{
    const QString &file = m_pdfPath;
    if (file.isEmpty())
        return Messages::in(french).printerNamed.arg(m_printer->printerName());
    return Messages::in(french).fileNamed.arg(file);
}

void QPrinterSurface::fail(const QString &what, const QString &frenchWhat) const
{
    Errors::fail(Errors::PrinterError, QStringLiteral("%1 (%2)").arg(what, destination(false)),
                 QStringLiteral("%1 (%2)").arg(frenchWhat, destination(true)));
}

void QPrinterSurface::fontChanged()
{
    m_metrics.reset();
    m_latin1Advances.fill(Unmeasured);
    m_otherAdvances.clear();
    if (m_painter.isActive())
        m_painter.setFont(m_font);
}

const QFontMetricsF &QPrinterSurface::metrics()
{
    if (!m_metrics)
        m_metrics.emplace(m_font, m_printer.get());
    return *m_metrics;
}

double QPrinterSurface::tabAdvance()
{
    // The width the font gives the character; a font without one for it
    // prints it as a blank.
    const double tab = metrics().horizontalAdvance(Tab);
    return tab > 0 ? tab : metrics().horizontalAdvance(QChar(u' '));
}

double QPrinterSurface::advance(QChar c)
{
    const char16_t u = c.unicode();
    if (u < m_latin1Advances.size()) {
        double &a = m_latin1Advances[u];
        if (std::isnan(a))
            a = c == Tab        ? tabAdvance()
                : widthIsOwn(c) ? metrics().horizontalAdvance(c)
                                : DependsOnNeighbours;
        return a;
    }
    const auto found = m_otherAdvances.constFind(u);
    if (found != m_otherAdvances.constEnd())
        return *found;
    const double a = widthIsOwn(c) ? metrics().horizontalAdvance(c) : DependsOnNeighbours;
    m_otherAdvances.insert(u, a);
    return a;
}

void QPrinterSurface::start()
{
    if (m_painter.isActive())
        return;
    if (!m_painter.begin(m_printer.get()))
        fail(QStringLiteral("the document could not be started"),
             QStringLiteral("le document n'a pas pu être commencé"));
    m_painter.setPen(m_color);
    m_painter.setFont(m_font);
}

void QPrinterSurface::setForeColor(int red, int green, int blue)
{
    m_color = QColor(red, green, blue);
    if (m_painter.isActive())
        m_painter.setPen(m_color);
}

void QPrinterSurface::setFontBold(bool bold)
{
    m_font.setBold(bold);
    fontChanged();
}

void QPrinterSurface::setFontName(const QString &name)
{
    m_font.setFamily(name);
    fontChanged();
}

void QPrinterSurface::setFontSize(double points)
{
    if (!(points > 0))
        Errors::fail(Errors::InvalidCall, QStringLiteral("font size %1").arg(points));
    m_font.setPointSizeF(points);
    fontChanged();
}

void QPrinterSurface::setFontItalic(bool italic)
{
    m_font.setItalic(italic);
    fontChanged();
}

double QPrinterSurface::pageWidth()
{
    return std::floor(m_printer->width() / m_unitsPerTwip);
}

void QPrinterSurface::setCurrentX(double x)
{
    m_x = x;
}

void QPrinterSurface::setCurrentY(double y)
{
    m_y = y;
}

double QPrinterSurface::currentY()
{
    return m_y;
}

double QPrinterSurface::measure(QStringView text)
{
    // Qt would run a tab to its own tab stops: the runs between tabs are
    // measured (and printed) apart, a tab's own width between them.
    double width = 0;
    qsizetype start = 0;
    for (qsizetype tab = text.indexOf(Tab); tab >= 0; tab = text.indexOf(Tab, start)) {
        width +=
            metrics().horizontalAdvance(text.mid(start, tab - start).toString()) + advance(Tab);
        start = tab + 1;
    }
    return width + metrics().horizontalAdvance(text.mid(start).toString());
}

double QPrinterSurface::textWidth(const QString &text)
{
    // Measured from scratch each time, from cached advances: the sum is
    // exactly what measuring the whole text gives.
    double width = 0;
    for (const QChar c : text) {
        const double a = advance(c);
        if (a == DependsOnNeighbours)
            return measure(text) / m_unitsPerTwip;
        width += a;
    }
    return width / m_unitsPerTwip;
}

void QPrinterSurface::printLine(const QString &text)
{
    start();
    if (!text.isEmpty()) {
        // The line's top at the current position.
        QPointF baseline(m_x * m_unitsPerTwip, m_y * m_unitsPerTwip + metrics().ascent());
        qsizetype start = 0;
        for (qsizetype tab = text.indexOf(Tab); tab >= 0; tab = text.indexOf(Tab, start)) {
            const QString run = text.mid(start, tab - start);
            m_painter.drawText(baseline, run);
            baseline.rx() += measure(run) + advance(Tab);
            start = tab + 1;
        }
        m_painter.drawText(baseline, start ? text.mid(start) : text);
        if (m_printer->printerState() == QPrinter::Error)
            fail(QStringLiteral("a line could not be printed"),
                 QStringLiteral("une ligne n'a pas pu être imprimée"));
    }
    m_x = 0;
    m_y += metrics().lineSpacing() / m_unitsPerTwip;
}

void QPrinterSurface::newPage()
{
    start();
    if (!m_printer->newPage())
        fail(QStringLiteral("a new page could not be begun"),
             QStringLiteral("une nouvelle page n'a pas pu être commencée"));
    m_x = 0;
    m_y = 0;
}

void QPrinterSurface::endDoc()
{
    if (!m_painter.isActive())
        return;
    const bool ended = m_painter.end();
    if (!ended || m_printer->printerState() == QPrinter::Error) {
        discardPart(m_pdfPath);
        fail(QStringLiteral("the document could not be completed"),
             QStringLiteral("le document n'a pas pu être terminé"));
    }
    if (!m_pdfPath.isEmpty() && !commitPdf(m_pdfPath))
        fail(QStringLiteral("the document could not be written whole"),
             QStringLiteral("le document n'a pas pu être écrit en entier"));
    if (m_insteadOfPrinter) {
        const QString &path = m_pdfPath;
        Program::message(Program::MessageKind::Information,
                         Messages::in(Donnee::isFrench()).savedAsPdf.arg(path));
    }
}

void Printing::setSurfaceFactory(SurfaceOpener factory)
{
    surfaceFactory() = std::move(factory);
}

std::unique_ptr<PrinterSurface> Printing::openSurface()
{
    if (surfaceFactory())
        return surfaceFactory()();
    return QPrinterSurface::forDefaultPrinter();
}

#include "qprintersurface.h"

#include "cp1252.h"
#include "errors.h"
#include "messages.h"
#include "pdfplace.h"
#include "units.h"
#include "workingfiles.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <limits>

namespace
{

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

// The page a PDF printer of Qt's would give: its size and margins.
QPageLayout pdfLayout(const std::optional<QPageSize> &pageSize)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    if (pageSize)
        printer.setPageSize(*pageSize);
    return printer.pageLayout();
}

// Beyond that many documents of one name, the folder is not a place for one more.
constexpr int NameChoices = 999;

} // namespace

QPrinterSurface::QPrinterSurface(std::unique_ptr<QPrinter> printer)
    : m_printer(std::move(printer)), m_device(m_printer.get())
{
    m_printer->setResolution(int(Units::TwipsPerInch));
    m_printer->setFullPage(false);
    m_printer->setDocName(QStringLiteral("Texte"));
    setUp();
}

QPrinterSurface::QPrinterSurface(QString pdfPath, const QPageLayout &layout, bool insteadOfPrinter,
                                 Naming naming)
    : m_pdf(std::make_unique<QPdfWriter>(&m_file)), m_insteadOfPrinter(insteadOfPrinter),
      m_naming(naming), m_pdfPath(std::move(pdfPath))
{
    m_device = m_pdf.get();
    m_pdf->setPageLayout(layout);
    m_pdf->setResolution(int(Units::TwipsPerInch));
    m_pdf->setTitle(QStringLiteral("Texte"));
    setUp();
}

void QPrinterSurface::setUp()
{
    m_unitsPerTwip =
        (m_printer ? m_printer->resolution() : m_pdf->resolution()) / Units::TwipsPerInch;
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
        m_file.close();
        m_part.reset();
    }
}

std::unique_ptr<QPrinterSurface> QPrinterSurface::forDefaultPrinter(const WorkingFolders &folders,
                                                                    const QString &documentName)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return forNoPrinter(folders, documentName);
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    return std::unique_ptr<QPrinterSurface>(new QPrinterSurface(std::move(printer)));
}

std::unique_ptr<QPrinterSurface> QPrinterSurface::forNoPrinter(const WorkingFolders &folders,
                                                               const QString &documentName,
                                                               StagedHook staged)
{
    // Written through the open folder, shown by its name.
    Printing::PdfPlace place = Printing::noPrinterPdfPlace(folders, documentName);
    auto surface = std::unique_ptr<QPrinterSurface>(
        new QPrinterSurface(place.path, pdfLayout(std::nullopt), true,
                            folders.isInstalled() ? Naming::NewName : Naming::Replace));
    surface->m_shownPath = place.shown;
    surface->m_folder = std::move(place.folder);
    surface->m_staged = std::move(staged);
    return surface;
}

std::unique_ptr<QPrinterSurface> QPrinterSurface::forPdfFile(const QString &path,
                                                             const QPageSize &pageSize)
{
    return std::unique_ptr<QPrinterSurface>(
        new QPrinterSurface(path, pdfLayout(pageSize), false, Naming::Replace));
}

const QPaintDevice *QPrinterSurface::device() const
{
    return m_device;
}

QString QPrinterSurface::destination() const
{
    const QString &file = shownPath();
    if (m_printer)
        return Messages::in().printerNamed.arg(m_printer->printerName());
    return Messages::in().fileNamed.arg(file);
}

void QPrinterSurface::fail(const QString &what) const
{
    Errors::fail(Errors::PrinterError, QStringLiteral("%1 (%2)").arg(what, destination()));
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
        m_metrics.emplace(m_font, m_device);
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
    // Without a font that has the letters, Qt draws boxes and the document
    // looks complete: the user is told which font is missing instead.
    for (const QChar c : QStringView(u"AZaz09\u00e9\u00e0\u00e7")) {
        if (!metrics().inFont(c))
            fail(QCoreApplication::translate(
                     "QPrinterSurface",
                     "no font can print the text: neither %1 nor its stand-in Liberation "
                     "Mono is installed (on Debian the package fonts-liberation provides it)")
                     .arg(m_font.family()));
    }
    if (m_pdf) {
        // A PDF is written beside its place under a name of this job's own,
        // and takes the place only once complete.
        const bool replaces = m_naming == Naming::Replace;
        const QString place =
            replaces ? WorkingFiles::writablePath(m_pdfPath, shownPath()) : m_pdfPath;
        const QFileInfo info(place);
        WorkingFiles::clearLeftovers(info.path(), {info.fileName()});
        m_part = std::make_unique<WorkingFiles::StagedFile>(
            place, shownPath(),
            replaces ? WorkingFiles::StagedFile::Placing::Replace
                     : WorkingFiles::StagedFile::Placing::New);
        if (m_staged)
            m_staged(m_part->path());
        // Through the descriptor created: whatever the staging name comes
        // to mean meanwhile, no other file is written.
        if (!m_file.open(m_part->descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            fail(QCoreApplication::translate("QPrinterSurface",
                                             "the document could not be started"));
    }
    if (!m_painter.begin(m_device))
        fail(QCoreApplication::translate("QPrinterSurface", "the document could not be started"));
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
    return std::floor(m_device->width() / m_unitsPerTwip);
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
        if (failed())
            fail(QCoreApplication::translate("QPrinterSurface", "a line could not be printed"));
    }
    m_x = 0;
    m_y += metrics().lineSpacing() / m_unitsPerTwip;
}

void QPrinterSurface::newPage()
{
    start();
    if (!m_device->newPage())
        fail(QCoreApplication::translate("QPrinterSurface", "a new page could not be started"));
    m_x = 0;
    m_y = 0;
}

bool QPrinterSurface::failed() const
{
    if (m_printer)
        return m_printer->printerState() == QPrinter::Error;
    return m_file.error() != QFileDevice::NoError;
}

void QPrinterSurface::endDoc()
{
    if (!m_painter.isActive())
        return;
    const bool ended = m_painter.end();
    if (!ended || (m_printer && failed())) {
        m_file.close();
        m_part.reset();
        fail(QCoreApplication::translate("QPrinterSurface", "the document could not be completed"));
    }
    if (m_part)
        commitPdf();
    else if (m_insteadOfPrinter)
        m_savedInstead = shownPath();
}

void QPrinterSurface::commitPdf()
{
    const auto part = std::move(m_part);
    const bool flushed = m_file.flush();
    m_file.close();
    // Qt's PDF writer does not report every failed write: a document is
    // complete when its file ends with the end-of-file marker.
    if (!flushed || m_file.error() != QFileDevice::NoError || part->tail(6) != "%%EOF\n")
        fail(QCoreApplication::translate("QPrinterSurface",
                                         "the document could not be written in full"));
    QString placed;
    if (m_naming == Naming::Replace) {
        part->commit();
        placed = shownPath();
    } else {
        // Never over a file that is there, nor one that came meanwhile.
        for (int n = 1; n <= NameChoices && placed.isEmpty(); ++n) {
            if (part->commitAsNew(n == 1 ? m_pdfPath : Printing::numberedPath(m_pdfPath, n)))
                placed = n == 1 ? shownPath() : Printing::numberedPath(shownPath(), n);
        }
        if (placed.isEmpty())
            fail(QCoreApplication::translate("QPrinterSurface",
                                             "every numbered name up to “(%1)” is already taken")
                     .arg(NameChoices));
    }
    if (m_insteadOfPrinter)
        m_savedInstead = placed;
}

QString QPrinterSurface::savedInstead() const
{
    return m_savedInstead;
}

#pragma once

#include "errors.h"
#include "printersurface.h"
#include "printjob.h"
#include "workingfiles.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageSize>
#include <QPainter>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QPageLayout;
class QPagedPaintDevice;
class QPaintDevice;
class QPdfWriter;
class QPrinter;

// A printer through Qt: the system's default printer, or a PDF file. One
// document per surface, begun by the first output. A PDF is written through
// the descriptor of the file the program created, never opened again by
// name. The printer's
// resolution is set to 1440 dots an inch, so that a device unit is a twip;
// positions are taken from the top-left corner of the printable area.
class QPrinterSurface : public PrinterSurface
{
public:
    // The system's default printer; when the system has none, a PDF file
    // (see forNoPrinter).
    static std::unique_ptr<QPrinterSurface> forDefaultPrinter(const WorkingFolders &folders,
                                                              const QString &documentName);
    // The PDF in place of a printer, named by savedInstead() once complete:
    // Texte.pdf beside the program run in place, or the document's own name
    // in the user's documents for the installed program (see pdfplace.h),
    // numbered "(2)", "(3)"... past any name already taken there.
    // staged: called with the staging file's path the moment it is created,
    // before a byte is written: lets a test play a race there.
    using StagedHook = std::function<void(const QString &)>;
    static std::unique_ptr<QPrinterSurface> forNoPrinter(const WorkingFolders &folders,
                                                         const QString &documentName,
                                                         StagedHook staged = {});
    // A PDF file at path, replaced once the document is complete.
    static std::unique_ptr<QPrinterSurface>
    forPdfFile(const QString &path, const QPageSize &pageSize = QPageSize(QPageSize::A4));
    ~QPrinterSurface() override;

    void setForeColor(int red, int green, int blue) override;
    void setFontBold(bool bold) override;
    void setFontName(const QString &name) override;
    void setFontSize(double points) override;
    void setFontItalic(bool italic) override;
    double pageWidth() override;
    void setCurrentX(double x) override;
    void setCurrentY(double y) override;
    double currentY() override;
    double textWidth(const QString &text) override;
    void printLine(const QString &text) override;
    void newPage() override;
    void endDoc() override;
    QString savedInstead() const override;

    // The font the text is measured and printed in, and the device that it
    // is measured on.
    const QFont &font() const { return m_font; }
    const QPaintDevice *device() const;

private:
    enum class Naming { Replace, NewName };
    explicit QPrinterSurface(std::unique_ptr<QPrinter> printer);
    QPrinterSurface(QString pdfPath, const QPageLayout &layout, bool insteadOfPrinter,
                    Naming naming);
    void setUp();
    void start();
    bool failed() const;
    void commitPdf();
    void fontChanged();
    const QFontMetricsF &metrics();
    double advance(QChar c);
    double tabAdvance();
    // The width of a text in device units, each tab one character wide.
    double measure(QStringView text);
    QString destination() const;
    [[noreturn]] void fail(const QString &what) const;

    // A printer, or a PDF writer on a file; m_device is the one there is.
    std::unique_ptr<QPrinter> m_printer;
    QFile m_file;
    std::unique_ptr<QPdfWriter> m_pdf;
    QPagedPaintDevice *m_device = nullptr;
    QPainter m_painter;
    // Written to a PDF because the system has no printer.
    bool m_insteadOfPrinter = false;
    Naming m_naming = Naming::Replace;
    // The PDF file being written (the first choice of its name), or empty
    // for a printer.
    QString m_pdfPath;
    // The PDF's path for people, when it is written by another.
    QString m_shownPath;
    // The folder m_pdfPath reaches through, held while it is written.
    std::shared_ptr<const Folder> m_folder;
    const QString &shownPath() const { return m_shownPath.isEmpty() ? m_pdfPath : m_shownPath; }
    // Set once the document is complete, when it went to a file in place
    // of a printer.
    QString m_savedInstead;
    // The PDF while it is written, from the document's start to its end.
    std::unique_ptr<WorkingFiles::StagedFile> m_part;
    StagedHook m_staged;
    double m_unitsPerTwip = 1.0;
    QColor m_color;
    QFont m_font;
    double m_x = 0;
    double m_y = 0;
    std::optional<QFontMetricsF> m_metrics;
    // Advances of single characters in device units; a negative value marks
    // a character whose width depends on its neighbours.
    std::array<double, 256> m_latin1Advances{};
    QHash<char16_t, double> m_otherAdvances;
};

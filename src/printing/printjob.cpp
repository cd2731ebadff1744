#include "printjob.h"

#include "errors.h"
#include "integers.h"
#include "lineoutput.h"
#include "printersurface.h"
#include "workingfiles.h"

namespace Printing
{

namespace
{

// Left position of every line but the first.
constexpr qint16 NormalLeft = 500;

class Steps
{
public:
    explicit Steps(JobReport &report) : m_report(report) {}

    // Runs one step; an error abandons that step only.
    template <typename F> bool run(F &&step)
    {
        try {
            step();
            return true;
        } catch (const VbError &e) {
            ++m_report.failures;
            if (m_report.firstFailure.isEmpty())
                m_report.firstFailure = e.description();
            return false;
        }
    }

private:
    JobReport &m_report;
};

// The first line is centred on the 75-character line, at 100 twips a
// character, but never left of the others.
qint16 leftPosition(const QStringList &lines, qsizetype index)
{
    if (index != 0)
        return NormalLeft;
    const qint32 length = Int::toInt32(qint64(trimBlanks(lines.at(0)).size()));
    const double c = Int::sub32(LineLength, length) / 2.0 * 100.0;
    return c > NormalLeft ? Int::toInt16(c) : NormalLeft;
}

} // namespace

// Reading stops at the first failure: a loop that went on past a failing
// end-of-file test would never end.
bool PrintJob::readText()
{
    m_lines.clear();
    try {
        m_lines = WorkingFiles::InputFile(m_folder, WorkingFiles::PrintedTexteFile).lines();
        return true;
    } catch (const VbError &) {
        return false;
    }
}

JobReport PrintJob::run(const SurfaceOpener &openSurface)
{
    JobReport report;
    Steps steps(report);

    // Lines on the page being printed.
    qint32 NbLignes = LinesAtPageTop;
    if (!readText())
        return report;
    report.textRead = true;

    std::unique_ptr<PrinterSurface> surface;
    if (!steps.run([&] { surface = openSurface(); }) || !surface)
        return report;
    PrinterSurface &printer = *surface;
    LogSession log(m_folder);

    steps.run([&] { printer.setForeColor(0, 0, 128); });
    steps.run([&] { printer.setFontBold(true); });
    steps.run([&] { printer.setFontName(QStringLiteral("Courier New")); });
    steps.run([&] { printer.setFontSize(11); });
    steps.run([&] { printer.setFontItalic(true); });
    steps.run([&] { printer.printLine(QString()); });
    steps.run([&] { printer.printLine(QString()); });
    qint16 Y = FirstLineY;

    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        steps.run([&] {
            const qint16 X = leftPosition(m_lines, i);
            const qint16 pageWidth = Int::toInt16(printer.pageWidth());
            CoupeLigne(NbLignes, printer, log, m_lines.at(i), Y, X, pageWidth);
        });
    }

    if (steps.run([&] { printer.endDoc(); }))
        report.savedInstead = printer.savedInstead();
    return report;
}

} // namespace Printing

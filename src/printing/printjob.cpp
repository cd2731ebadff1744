#include "printjob.h"

#include "donnee.h"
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
    Steps(JobReport &report, bool french) : m_report(report), m_french(french) {}

    // Runs one step; an error abandons that step only.
    template <typename F> bool run(F &&step)
    {
        try {
            step();
            return true;
        } catch (const VbError &e) {
            ++m_report.failures;
            if (m_report.firstFailure.isEmpty())
                m_report.firstFailure = e.description(m_french);
            return false;
        }
    }

private:
    JobReport &m_report;
    bool m_french;
};

// Reading stops at the first failure: a loop that went on past a failing
// end-of-file test would never end.
bool readText(const Donnee &donnee, QStringList &List1)
{
    if (!donnee.Compteur)
        return false;
    const int number = *donnee.Compteur;
    try {
        WorkingFiles::open(TextFileName, WorkingFiles::Mode::Input, number);
        while (!WorkingFiles::eof(number))
            List1.append(WorkingFiles::readLine(number));
        WorkingFiles::close(number);
        return true;
    } catch (const VbError &) {
        try {
            WorkingFiles::close(number);
        } catch (const VbError &) {
        }
        List1.clear();
        return false;
    }
}

// The first line is centred on the 75-character line, at 100 twips a
// character, but never left of the others.
qint16 leftPosition(const QStringList &List1, qsizetype index)
{
    if (index != 0)
        return NormalLeft;
    const qint32 length = Int::toInt32(qint64(trimBlanks(List1.at(0)).size()));
    const double c = Int::sub32(LineLength, length) / 2.0 * 100.0;
    return c > NormalLeft ? Int::toInt16(c) : NormalLeft;
}

} // namespace

JobReport PrintJob(Donnee &donnee, QStringList &List1, const SurfaceOpener &openSurface)
{
    JobReport report;
    Steps steps(report, donnee.isFrench());

    donnee.NbLignes = LinesAtPageTop;
    List1.clear();
    steps.run([&] { donnee.Compteur = Int::toInt16(qint64(WorkingFiles::freeFile())); });
    if (!readText(donnee, List1))
        return report;
    report.textRead = true;

    std::unique_ptr<PrinterSurface> surface;
    if (!steps.run([&] { surface = openSurface(); }) || !surface)
        return report;
    PrinterSurface &printer = *surface;
    const LogSession log;

    steps.run([&] { printer.setForeColor(0, 0, 128); });
    steps.run([&] { printer.setFontBold(true); });
    steps.run([&] { printer.setFontName(QStringLiteral("Courier New")); });
    steps.run([&] { printer.setFontSize(11); });
    steps.run([&] { printer.setFontItalic(true); });
    steps.run([&] { printer.printLine(QString()); });
    steps.run([&] { printer.printLine(QString()); });
    qint16 Y = FirstLineY;

    for (qsizetype i = 0; i < List1.size(); ++i) {
        steps.run([&] {
            const qint16 X = leftPosition(List1, i);
            const qint16 pageWidth = Int::toInt16(printer.pageWidth());
            CoupeLigne(donnee, printer, List1.at(i), Y, X, pageWidth);
        });
    }

    steps.run([&] { printer.endDoc(); });
    return report;
}

} // namespace Printing

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Donnee;
class PrinterSurface;

namespace Printing
{

// The current text, as the main window leaves it for printing.
inline const QString TextFileName = QStringLiteral("texte.txt");

// Gives the surface of one job; called once the text has been read.
using SurfaceOpener = std::function<std::unique_ptr<PrinterSurface>()>;

struct JobReport {
    // False when the current text file could not be opened or read: the
    // job then ended at once, without opening a surface.
    bool textRead = false;
    // Steps and entries abandoned after an error, and the first error.
    int failures = 0;
    QString firstFailure;
};

// One print job: reads the current text into List1, sets the printer up,
// prints every line of the text broken and justified, ends the document.
// From the first step on a failing step is skipped and a failing line is
// dropped from where it failed; the job always comes to its end. The
// program's variables give the file number and count the page's lines.
JobReport PrintJob(Donnee &donnee, QStringList &List1, const SurfaceOpener &openSurface);

} // namespace Printing

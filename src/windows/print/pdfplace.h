#pragma once

#include <QString>

// Where a print goes when the system has no printer.
namespace Printing
{

// Whether the program runs installed, from a libexec folder, in a working
// folder of the user's that they never look into; run in place (build/run/)
// it sits in its own working folder.
bool runsInstalled(const QString &programFolder);
bool runsInstalled();

// Texte.pdf in the user's documents folder (the home folder when there is
// none) for the installed program, in the working folder otherwise.
QString noPrinterPdfPath(bool installed);
QString noPrinterPdfPath();

} // namespace Printing

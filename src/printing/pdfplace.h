#pragma once

#include <QString>

#include <memory>

class Folder;
class WorkingFolders;

// Where a print goes when the system has no printer.
namespace Printing
{

// The document's name without ".pdf", one a user knows again in their
// documents: "Orbelune - Peuplier - 12-05" for a tree's portrait (its
// title, the text's first line, and the searched day and month),
// "Orbelune - Introduction" for the introduction (no date). Only printable
// characters that any file system takes, and bounded.
QString documentName(const QString &title, const QString &day, const QString &month);

// Where the installed program puts its PDFs: the user's documents folder,
// or the home folder when there is none (Folders::documentsFolder), opened
// so that its name is kept as the system holds it.
std::shared_ptr<const Folder> documentsFolder();

// Removes from folder the staging files that killed prints left under any
// of the program's own document names.
void clearKilledPrints(const Folder &folder);

// The first choice of the PDF. Installed: the document's own name in
// documentsFolder(), a place where a file of the user's is never replaced,
// cleared of killed prints first; otherwise Texte.pdf in the working folder,
// replaced by each print.
struct PdfPlace {
    // The folder path lies in, held while the path is used; none for the
    // working folder, which lives as long as the run.
    std::shared_ptr<const Folder> folder;
    // The path the program writes, and the same for people.
    QString path;
    QString shown;
};
PdfPlace noPrinterPdfPlace(const WorkingFolders &folders, const QString &documentName);

// The n-th choice of a name after path's, n from 2: "Name (n).pdf".
QString numberedPath(const QString &path, int n);

} // namespace Printing

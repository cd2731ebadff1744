#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Folder;
class PrinterSurface;

namespace Printing
{

// Gives the surface of one job; called once the text has been read.
using SurfaceOpener = std::function<std::unique_ptr<PrinterSurface>()>;

struct JobReport {
    // False when the current text file could not be opened or read: the
    // job then ended at once, without opening a surface.
    bool textRead = false;
    // Steps and entries abandoned after an error, and the first error.
    int failures = 0;
    QString firstFailure;
    // The file the document went to in place of a printer, once complete.
    QString savedInstead;
};

// One print job: reads the current text, sets the printer up, prints every
// line of the text broken and justified, ends the document. From the first
// step on a failing step is skipped and a failing line is dropped from
// where it failed; the job always comes to its end.
class PrintJob
{
public:
    // The text and the log are in folder.
    explicit PrintJob(const Folder &folder) : m_folder(folder) {}
    JobReport run(const SurfaceOpener &openSurface);

    // The lines of the text, as the last run read them; empty when it
    // could not read them.
    const QStringList &lines() const { return m_lines; }

private:
    bool readText();

    const Folder &m_folder;
    QStringList m_lines;
};

} // namespace Printing

/*
 * Prints the current text as one job and tells the user how it went. The constructor makes a
 * hidden list for the job's lines. print clears that list, then runs a PrintJob in the user's
 * folder whose callback fills the list, names the document from the first line and the date, and
 * opens a printer surface. It then reports a PDF saved in place of a print, and either nothing
 * read or a count of failed steps, and unloads the window.
 */
#include "imprimer.h"

#include "datesearch.h"
#include "donnee.h"
#include "form/formaccessible.h"
#include "form/launcher.h"
#include "form/program.h"
#include "logging.h"
#include "messages.h"
#include "pdfplace.h"
#include "print/qprintersurface.h"
#include "printjob.h"

#include <QListWidget>
#include <QtDebug>

ImprimeRForm::ImprimeRForm(Program &program) : Form(program, Id), List1(new QListWidget(this))
{
    List1->setObjectName(QStringLiteral("List1"));
    List1->setVisible(false);
    FormAccessible::neverShown(List1);
}

QString ImprimeRForm::documentName(const QString &title, const DayMonth &date)
{
    // Its title is the text's first line, its date the search's.
    return Printing::documentName(title, date.day, date.month);
}

void ImprimeRForm::Form_Load()
{
    setOuterHeightTwips(9000);
    setOuterWidthTwips(12000);
}

void ImprimeRForm::print(const DayMonth &date)
{
    Program &program = this->program();
    Printing::PrintJob job(program.folders().user());
    List1->clear();
    // The printer is opened once the text is read: List1 shows it by then.
    const Printing::JobReport report = job.run([this, &job, &program, &date] {
        List1->addItems(job.lines());
        // When the job has read no lines, value(0) gives an empty title.
        const QString document = documentName(job.lines().value(0), date);
        // A printer opener set on the program is used before the system's default printer.
        if (const Program::PrinterOpener &printer = program.printer())
            return printer(document);
        return std::unique_ptr<PrinterSurface>(
            QPrinterSurface::forDefaultPrinter(program.folders(), document));
    });

    const Messages::Table t = Messages::in();
    if (!report.savedInstead.isEmpty()) {
        // Copied, and captured by value, so the open-document action still has the path after this
        // call returns.
        const QString path = report.savedInstead;
        program.message(Program::MessageKind::Information, t.savedAsPdf.arg(path),
                        {t.openDocument,
                         [&program, path] { program.launcher().openDocument(path); },
                         Messages::accessible().openDocumentDescription});
    }
    // A saved-PDF notice can be followed by one of these warnings: the checks are independent.
    if (!report.textRead) {
        program.message(Program::MessageKind::Warning, t.nothingToPrint);
    } else if (report.failures > 0) {
        // The job goes on past failures, but the user must know the pages
        // may be incomplete or missing.
        qCWarning(lcPrinting, "print job: %d step(s) failed; first: %s", report.failures,
                  qPrintable(report.firstFailure));
        program.message(Program::MessageKind::Warning,
                        t.printIncomplete.arg(report.failures).arg(report.firstFailure));
    }

    // Reached after every outcome, so the window never stays loaded after a print.
    Unload();
}

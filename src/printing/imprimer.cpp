/*
 * Runs the print job when the form loads, then warns the user in French or English when the text
 * could not be read or some steps failed. Form_Load sizes the form, passes the job an opener that
 * copies the read lines into the hidden List1 before opening the printer, handles the report and
 * unloads the form.
 */
#include "imprimer.h"

#include "app/donnee.h"
#include "app/program.h"
#include "printing/printjob.h"
#include "printing/qprintersurface.h"

#include <QListWidget>
#include <QtDebug>

// List1 has the form as its Qt parent, so it is deleted with the form; it stays hidden and only
// holds the text that is printed.
ImprimeRForm::ImprimeRForm(QWidget *parent) : Form(parent), List1(new QListWidget(this))
{
    List1->setObjectName(QStringLiteral("List1"));
    List1->setVisible(false);
}

void ImprimeRForm::Form_Load()
{
    // Sizes are twips: 9000 by 12000 is 6.25 by about 8.33 inches at 1440 twips an inch.
    setHeight(9000);
    setWidth(12000);

    QStringList lines;
    List1->clear();
    // The printer is opened once the text is read: List1 shows it by then.
    const Printing::JobReport report = Printing::PrintJob(lines, [this, &lines] {
        List1->addItems(lines);
        return Printing::openSurface();
    });

    // An unread text gives only the nothing-to-print warning; the failure count is checked only
    // once the text was read.
    if (!report.textRead) {
        Program::message(Program::MessageKind::Warning,
                         Donnee::isFrench()
                             ? QStringLiteral("Rien à imprimer : le fichier Texte.txt est "
                                              "introuvable ou illisible.")
                             : QStringLiteral("Nothing to print: the file Texte.txt cannot be "
                                              "found or read."));
    } else if (report.failures > 0) {
        // The job goes on past failures, but the user must know the pages
        // may be incomplete or missing.
        qWarning("print job: %d step(s) failed; first: %s", report.failures,
                 qPrintable(report.firstFailure));
        Program::message(Program::MessageKind::Warning,
                         Donnee::isFrench()
                             ? QStringLiteral("L'impression n'a pas pu se faire entièrement "
                                              "(%1 étape(s) en échec). Première erreur : %2")
                                   .arg(report.failures)
                                   .arg(report.firstFailure)
                             : QStringLiteral("The document could not be printed completely "
                                              "(%1 step(s) failed). First error: %2")
                                   .arg(report.failures)
                                   .arg(report.firstFailure));
    }

    // The form unloads in every case, whether or not a warning was shown.
    Unload();
}

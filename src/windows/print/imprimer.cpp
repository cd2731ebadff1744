#include "imprimer.h"

#include "donnee.h"
#include "form/launcher.h"
#include "form/program.h"
#include "logging.h"
#include "messages.h"
#include "print/pdfplace.h"
#include "print/qprintersurface.h"
#include "printjob.h"

#include <QListWidget>
#include <QtDebug>

ImprimeRForm::ImprimeRForm(QWidget *parent) : Form(parent), List1(new QListWidget(this))
{
    List1->setObjectName(QStringLiteral("List1"));
    List1->setVisible(false);
}

QString ImprimeRForm::documentName(const QString &title)
{
    // The text printed is the current one: its title is the text's first
    // line, its date the search's (none for the introduction).
    const DayMonth &date = Program::current().donnee().DateTexte;
    return Printing::documentName(title, date.day, date.month);
}

void ImprimeRForm::Form_Load()
{
    Donnee &donnee = Program::current().donnee();
    setOuterHeightTwips(9000);
    setOuterWidthTwips(12000);

    Printing::PrintJob job(donnee);
    List1->clear();
    // The printer is opened once the text is read: List1 shows it by then.
    const Printing::JobReport report = job.run([this, &job] {
        List1->addItems(job.lines());
        return Printing::openSurface(documentName(job.lines().value(0)));
    });

    const Messages::Table &t = Messages::in(donnee.language());
    if (!report.savedInstead.isEmpty()) {
        const QString path = report.savedInstead;
        Program::message(Program::MessageKind::Information, t.savedAsPdf.arg(path),
                         {t.openDocument, [path] { Launcher::openDocument(path); }});
    }
    if (!report.textRead) {
        Program::message(Program::MessageKind::Warning, t.nothingToPrint);
    } else if (report.failures > 0) {
        // The job goes on past failures, but the user must know the pages
        // may be incomplete or missing.
        qCWarning(lcPrinting, "print job: %d step(s) failed; first: %s", report.failures,
                  qPrintable(report.firstFailure));
        Program::message(Program::MessageKind::Warning,
                         t.printIncomplete.arg(report.failures).arg(report.firstFailure));
    }

    Unload();
}

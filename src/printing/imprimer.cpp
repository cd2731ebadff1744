#include "imprimer.h"

#include "app/donnee.h"
#include "app/program.h"
#include "printing/printjob.h"
#include "printing/qprintersurface.h"

#include <QListWidget>
#include <QtDebug>

ImprimeRForm::ImprimeRForm(QWidget *parent) : Form(parent), List1(new QListWidget(this))
{
    List1->setObjectName(QStringLiteral("List1"));
    List1->setVisible(false);
}

void ImprimeRForm::Form_Load()
{
    setHeight(9000);
    setWidth(12000);

    QStringList lines;
    List1->clear();
    // The printer is opened once the text is read: List1 shows it by then.
    const Printing::JobReport report = Printing::PrintJob(lines, [this, &lines] {
        List1->addItems(lines);
        return Printing::openSurface();
    });

    if (!report.textRead) {
        Program::message(Program::MessageKind::Warning,
                         Donnee::isFrench()
                             ? QStringLiteral("Rien à imprimer : le fichier Texte.txt est "
                                              "introuvable ou illisible.")
                             : QStringLiteral("Nothing to print: the file Texte.txt cannot be "
                                              "found or read."));
    } else if (report.failures > 0) {
        // The job goes on past failures; leave a trace of them for support.
        qWarning("print job: %d step(s) failed; first: %s", report.failures,
                 qPrintable(report.firstFailure));
    }

    Unload();
}

#include "printcommand.h"

#include "datesearch.h"
#include "form/program.h"
#include "print/imprimer.h"
#include "workingfiles.h"

void Printing::Imprime(Program &program, const DayMonth &date)
{
    // Opening for writing empties the log, and creates it when missing.
    WorkingFiles::OutputFile(program.folders().user(), WorkingFiles::EmptiedLogFile).close();
    program.load(Window::ImprimeR);
    if (auto *window = qobject_cast<ImprimeRForm *>(program.loaded(Window::ImprimeR)))
        window->print(date);
}

#include "printcommand.h"

#include "form/registry.h"
#include "print/imprimer.h"
#include "workingfiles.h"

void Printing::Imprime()
{
    // Opening for writing empties the log, and creates it when missing.
    WorkingFiles::OutputFile(WorkingFiles::EmptiedLogFile).close();
    ImprimeR.Load();
}

#include "printcommand.h"

#include "form/program.h"
#include "workingfiles.h"

void Printing::Imprime(Program &program)
{
    // Opening for writing empties the log, and creates it when missing.
    WorkingFiles::OutputFile(program.folders().user(), WorkingFiles::EmptiedLogFile).close();
    program.load(Window::ImprimeR);
}

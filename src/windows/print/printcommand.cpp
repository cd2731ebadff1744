#include "printcommand.h"

#include "print/imprimer.h"
#include "registry.h"
#include "workingfiles.h"

void Printing::Imprime()
{
    // Opening for writing empties the log, and creates it when missing.
    WorkingFiles::open(QStringLiteral("texte2.txt"), WorkingFiles::Mode::Output, 1);
    WorkingFiles::close(1);
    ImprimeR.Load();
}

#include "form/program.h"

#include "datesearch.h"
#include "workingfiles.h"

#include "background/fond.h"
#include "language/language.h"
#include "main/liresylve.h"
#include "print/imprimer.h"
#include "splash/copyright.h"

#include <QtGlobal>

// The one place that knows every window's class: the windows load each
// other through the program, by name, without including one another.
std::unique_ptr<Form> Program::create(Window which, Program &program)
{
    switch (which) {
    case Window::Copyright:
        return std::make_unique<CopyrightForm>(program);
    case Window::Fond:
        return std::make_unique<FondForm>(program);
    case Window::LireSylve:
        return std::make_unique<LireSylveForm>(program);
    case Window::Language:
        return std::make_unique<LanguageForm>(program);
    case Window::ImprimeR:
        return std::make_unique<ImprimeRForm>(program);
    }
    Q_UNREACHABLE();
}

void Program::print(const DayMonth &date)
{
    // Opening for writing empties the log, and creates it when missing.
    WorkingFiles::OutputFile(folders().user(), WorkingFiles::EmptiedLogFile).close();
    load(Window::ImprimeR);
    if (ImprimeRForm *window = loaded<ImprimeRForm>())
        window->print(date);
}

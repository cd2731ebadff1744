// The program's own start, as Startup::run runs it in place, up to the
// event loop: the splash's load runs the start-up sequence (main window
// loaded and hidden, background and splash shown, timer started).

#include "childreport.h"

#include "form/program.h"
#include "logging.h"
#include "singleinstance.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // In place, in the folder the measure starts it in.
    Program program(WorkingFolders::inPlace(Folder::current()));
    // A failure is written out instead of waiting for a click on its box.
    program.setMessageSink([](Program::MessageKind, const QString &text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    startupStep("application");
    // Startup::run's steps, in place.
    SingleInstance::Claim claim(program);
    if (claim.claim())
        return 1;
    startupStep("claimed");
    Startup::begin(program);
    if (program.hasEnded())
        return 1;
    // The same pass of the event loop as the bare window gets.
    QCoreApplication::processEvents();
    Bench::reportAndExit(Bench::monotonicNs());
}

/*
 * Answers command-line requests without an application; otherwise installs the start-up message
 * handler only while the application is built, then runs it.
 */
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = Startup::answerCommandLine(argc, argv))
        return *answered;
    Startup::Arguments arguments(argc, argv);
    qInstallMessageHandler(Startup::startingMessage);
    QApplication app(arguments.count, arguments.values);
    qInstallMessageHandler(nullptr);
    return Startup::run(app);
}

#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = Startup::answerCommandLine(argc, argv))
        return *answered;
    Startup::Arguments arguments(argc, argv);
    QApplication app(arguments.count, arguments.values);
    return Startup::run(app);
}

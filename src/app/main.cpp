#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Startup::Arguments arguments(argc, argv);
    QApplication app(arguments.count, arguments.values);
    return Startup::run(app);
}

// The floor: a Qt widgets program that shows one window.

#include "childreport.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    // One pass of the event loop: the window is exposed and painted.
    QCoreApplication::processEvents();
    Bench::reportAndExit(Bench::monotonicNs());
}

#include "startup.h"

#include "donnee.h"
#include "form/program.h"
#include "form/widgetcontrols.h"
#include "formzoomed.h"
#include "pictures.h"
#include "registry.h"
#include "splash/copyright.h"
#include "textsdatabase.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QScreen>

namespace Startup
{

void prepare()
{
    // Every plugin the start needs from another thread than this one is
    // loaded first: the texts database's driver here, the picture's image
    // plugin by the prefetch before its thread starts.
    TextsDatabase::loadDriver();
    // The background covers the screen: its picture decodes on another
    // thread while the windows are built.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        Pictures::prefetch(Pictures::background(), screen->size() * screen->devicePixelRatio());
    // The program ends when its last loaded window is unloaded, hidden
    // windows included: not when the last visible one closes.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("Orbelune"));
    // Lets the desktop match the windows to the menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.tavrel.Orbelune"));
    QApplication::setWindowIcon(Pictures::programIcon());
    // Fontconfig knows Arial, Courier New and Comic Sans MS; not this one.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    FormZoomed::setScreenProvider(&Twips::screenSize);
}

int run(QApplication &app)
{
    prepare();
    Program::run([] { Copyright.Load(); });
    if (!Program::hasEnded())
        app.exec();
    // Windows unloaded last are deleted later: let that happen before exit.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An end other than Quit leaves the database open: close it while Qt's
    // SQL layer still exists, not from the static destructors after main().
    Donnee::Fiche.reset();
    Donnee::Base.reset();
    return Program::exitCode();
}

} // namespace Startup

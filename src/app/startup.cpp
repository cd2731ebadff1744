#include "startup.h"

#include "errors.h"
#include "form/formaccessible.h"
#include "form/menuitemaccessible.h"
#include "form/program.h"
#include "pictures.h"
#include "print/pdfplace.h"
#include "singleinstance.h"
#include "textsdatabase.h"
#include "workingfiles.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QScreen>

namespace Startup
{

QByteArray Arguments::platformFor(bool userChose, bool xDisplay, bool waylandDisplay)
{
    if (userChose || !xDisplay)
        return {};
    // An X display that does not answer leaves Wayland, when there is one.
    return waylandDisplay ? QByteArrayLiteral("xcb;wayland") : QByteArrayLiteral("xcb");
}

Arguments::Arguments(int argc, char **argv)
{
    bool platformGiven = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        platformGiven = platformGiven || arg == "-platform" || arg == "--platform";
    }
    m_platform = platformFor(platformGiven || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"),
                             !qEnvironmentVariableIsEmpty("DISPLAY"),
                             !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    m_values.assign(argv, argv + argc);
    if (!m_platform.isEmpty() && !m_values.empty()) {
        m_option = QByteArrayLiteral("-platform");
        m_values.insert(m_values.begin() + 1, {m_option.data(), m_platform.data()});
    }
    count = int(m_values.size());
    m_values.push_back(nullptr);
    values = m_values.data();
}

void prepare()
{
    // Every plugin the start needs from another thread than this one is
    // loaded first: the texts database's driver here, the picture's image
    // plugin by the prefetch before its thread starts.
    TextsDatabase::loadDriver();
    // The program ends when its last loaded window is unloaded, hidden
    // windows included: not when the last visible one closes.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("Orbelune"));
    // Lets the desktop match the windows to the menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.tavrel.Orbelune"));
    QApplication::setWindowIcon(Pictures::programIcon());
    // Menu items read out with their descriptions.
    MenuItemAccessible::install();
    // Windows read as windows, and the controls they never show left out.
    FormAccessible::install();
    // Fontconfig knows Arial, Courier New and Comic Sans MS; not this one.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

int run(QApplication &app)
{
    // Everything the run holds ends with this function, while the
    // application still exists: the claim on the folder first, then the
    // windows and the database (an end other than Quit leaves it open).
    Program program;
    // Before anything is read or written: a second start only asks the
    // running program to come to the front.
    SingleInstance::Claim claim(program);
    if (const std::optional<int> status = claim.claim())
        return *status;
    prepare();
    // The background covers the screen: its picture decodes on another
    // thread while the windows are built.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        program.backgroundPicture().start(Pictures::background(),
                                          screen->size() * screen->devicePixelRatio());
    // Half-written files of a run that was killed before it could tidy up.
    WorkingFiles::clearLeftovers();
    if (Printing::runsInstalled()) {
        // Without a home folder there is no documents folder to tidy: the
        // print says so when it comes to it.
        try {
            Printing::clearKilledPrints(Printing::documentsFolder());
        } catch (const VbError &) {
        }
    }
    // The splash's load runs the start-up: the main window hidden (or the
    // chooser on a first start), the background, then the splash's timer.
    program.run([&program] { program.load(Window::Copyright); });
    if (!program.hasEnded())
        app.exec();
    return program.exitCode();
}

} // namespace Startup

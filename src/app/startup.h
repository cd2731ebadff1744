#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

#include <vector>

class Program;
class QApplication;
class QMessageLogContext;
class QString;

namespace Startup
{
// The command line handed to the application, with the platform to run on
// when the user has chosen none: X11 wherever an X display exists, as
// XWayland gives on Wayland desktops, because only there do the windows'
// positions, frames and topmost state hold. Given as an argument rather
// than in the environment, so that the programs started later (help
// viewer, browser) make their own choice.
class Arguments
{
public:
    Arguments(int argc, char **argv);
    int count;
    char **values;

    // The platform chosen for the given situation, or empty to let Qt choose.
    static QByteArray platformFor(bool userChose, bool xDisplay, bool waylandDisplay);
    // Whether Qt may take value for its screen setting name (QT_SCALE_FACTOR,
    // QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI): a scale of 0 or less leaves no
    // window to use, a huge one or a huge font resolution takes gigabytes.
    // The constructor leaves out of the environment each setting that is
    // not, and says so.
    static bool usableScreenSetting(const QByteArray &name, const QByteArray &value);
    // What those take: a scale for each screen, a font resolution in dpi.
    static constexpr double MinScale = 0.25;
    static constexpr double MaxScale = 4;
    static constexpr int MinFontDpi = 24;
    static constexpr int MaxFontDpi = 480;

private:
    std::vector<char *> m_values;
    QByteArray m_option;
    QByteArray m_platform;
};

// Qt's messages while the application is made (installed by main()
// around it): a fatal one, no usable platform or display, ends the program
// with status 1 and a message saying what to do, rather than a crash.
void startingMessage(QtMsgType type, const QMessageLogContext &context, const QString &text);

// The answer to --help or --version, printed, or to a command line the
// program does not take, and the status to end with; nothing when the
// program is to run.
std::optional<int> answerCommandLine(int argc, char **argv);

// Prepares the application, loads the splash (whose load runs the start-up
// sequence) and runs the event loop until the program ends. A second start
// in a working folder where the program already runs brings that one's
// window to the front and returns 0 at once (1, after a message, when that
// one does not answer).
int run(QApplication &app);
// What run() prepares before loading the first window; tests call it too.
void prepare();
// The start once the folder is claimed, up to the event loop: prepares the
// application, starts decoding the background, tidies what a killed run left
// and runs the start-up sequence. The program may have ended after it.
void begin(Program &program);
} // namespace Startup

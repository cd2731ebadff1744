#include "startup.h"

#include "catalogues.h"
#include "errors.h"
#include "form/formaccessible.h"
#include "form/menuitemaccessible.h"
#include "form/program.h"
#include "form/widgetcontrols.h"
#include "logging.h"
#include "messages.h"
#include "pdfplace.h"
#include "pictures.h"
#include "singleinstance.h"
#include "textsdatabase.h"
#include "workingfiles.h"

#include "version.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace Startup
{

namespace
{

// Before the program knows its stored language: the locale's, where it is
// one of the program's, else the one any other text selects.
const Languages::Language &localeLanguage()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (value.isEmpty())
            continue;
        for (const Languages::Language &l : Languages::all()) {
            if (value.startsWith(l.code))
                return l;
        }
        break;
    }
    return Languages::anyOther();
}

// Where the catalogues are before the folders are known.
QString cataloguesFolder(const QString &programFolder)
{
    return WorkingFolders::deliveredPath(programFolder, QStringLiteral(ORBELUNE_DATA_FROM_PROGRAM));
}

// A text of the catalogues in the locale's language before the application
// is made: Qt installs no catalogue until then, and tr() gives the source.
QString inLocaleLanguage(const char *context, const QString &source)
{
    QTranslator catalogue;
    const QString programFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    if (!catalogue.load(
            QDir(cataloguesFolder(programFolder)).filePath(localeLanguage().catalogue()))) {
        qCInfo(lcProgram, "no catalogue for the locale's language");
        return source;
    }
    const QString text = catalogue.translate(context, source.toUtf8().constData());
    return text.isEmpty() ? source : text;
}

void print(std::FILE *to, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
}

// The start cannot go on: where the user's files would go is unknown or
// cannot be made. Said before any window is made.
int cannotStart(const VbError &error)
{
    const QString text = Messages::in().runtimeError.arg(error.number()).arg(error.description());
    print(stderr, QStringLiteral("orbelune: %1\n").arg(text));
    QMessageBox::critical(nullptr, QStringLiteral("Orbelune"), text);
    return 1;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char **argv)
{
    if (argc < 2)
        return std::nullopt;
    const QByteArray option(argv[1]);
    const auto translated = [](const char *source) {
        return inLocaleLanguage("Startup", QString::fromUtf8(source));
    };
    if (argc == 2 && (option == "--help" || option == "-h")) {
        print(stdout, translated(QT_TRANSLATE_NOOP(
                          "Startup",
                          "Usage: orbelune [--help | --version]\n"
                          "Starts Orbelune, the tree horoscope. Your files (the chosen language,\n"
                          "the current text, the print log) are kept in\n"
                          "$XDG_DATA_HOME/orbelune, by default ~/.local/share/orbelune.\n\n"
                          "  -h, --help  show this help and exit\n"
                          "  --version   show the version and exit\n")));
        return 0;
    }
    if (argc == 2 && option == "--version") {
        print(stdout, QStringLiteral("orbelune %1.%2.%3\n%4\nGPL-3.0-or-later; texts and pictures "
                                     "CC-BY-SA-4.0\n")
                          .arg(ORBELUNE_VERSION_MAJOR)
                          .arg(ORBELUNE_VERSION_MINOR)
                          .arg(ORBELUNE_VERSION_PATCH)
                          .arg(QStringLiteral(ORBELUNE_COPYRIGHT)));
        return 0;
    }
    // Qt's own options (-platform, -display...) are the application's.
    if (option.startsWith('-') && !option.startsWith("--"))
        return std::nullopt;
    print(stderr, translated(QT_TRANSLATE_NOOP("Startup",
                                               "Usage: orbelune [--help | --version]\n"
                                               "Try ‘orbelune --help’ for more information.\n")));
    return 2;
}

void startingMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    print(stderr, qFormatLogMessage(type, context, text) + QLatin1Char('\n'));
    if (type != QtFatalMsg)
        return;
    print(stderr, QStringLiteral("orbelune: %1\n")
                      .arg(inLocaleLanguage("Messages", Messages::platformFailed())));
    // Nothing of the program's is open yet: no file is left half written.
    std::_Exit(1);
}

bool Arguments::usableScreenSetting(const QByteArray &name, const QByteArray &value)
{
    const auto within = [](const QByteArray &number, double low, double high) {
        bool ok = false;
        const double v = number.trimmed().toDouble(&ok);
        return ok && v >= low && v <= high;
    };
    if (name == "QT_FONT_DPI") {
        bool ok = false;
        const int dpi = value.trimmed().toInt(&ok);
        return ok && dpi >= MinFontDpi && dpi <= MaxFontDpi;
    }
    if (name == "QT_SCREEN_SCALE_FACTORS") {
        // "2;1.5" or "HDMI-1=2;DP-1=1", one factor a screen.
        for (const QByteArray &screen : value.split(';')) {
            if (!screen.trimmed().isEmpty() &&
                !within(screen.mid(screen.indexOf('=') + 1), MinScale, MaxScale))
                return false;
        }
        return true;
    }
    return within(value, MinScale, MaxScale);
}

QByteArray Arguments::platformFor(bool userChose, bool xDisplay, bool waylandDisplay)
{
    if (userChose || !xDisplay)
        return {};
    // An X display that does not answer leaves Wayland, when there is one.
    return waylandDisplay ? QByteArrayLiteral("xcb;wayland") : QByteArrayLiteral("xcb");
}

Arguments::Arguments(int argc, char **argv)
{
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"}) {
        const QByteArray value = qgetenv(name);
        if (value.isEmpty() || usableScreenSetting(name, value))
            continue;
        qunsetenv(name);
        print(stderr, QStringLiteral("orbelune: %1\n")
                          .arg(inLocaleLanguage("Messages", Messages::screenSettingIgnored())
                                   .arg(QString::fromLatin1(name), QString::fromLocal8Bit(value))
                                   .arg(MinScale)
                                   .arg(MaxScale)
                                   .arg(MinFontDpi)
                                   .arg(MaxFontDpi)));
    }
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

void begin(Program &program)
{
    prepare();
    startupStep("prepared");
    // The background covers the screen: its picture decodes on another
    // thread while the windows are built.
    if (const QScreen *screen = Twips::screen())
        program.backgroundPicture().start(Pictures::background(),
                                          screen->size() * screen->devicePixelRatio());
    // Half-written files of a run that was killed before it could tidy up.
    WorkingFiles::clearLeftovers(program.folders().user());
    if (program.folders().isInstalled()) {
        // Without a home folder there is no documents folder to tidy: the
        // print says so when it comes to it.
        try {
            Printing::clearKilledPrints(*Printing::documentsFolder());
        } catch (const VbError &) {
        }
    }
    startupStep("tidied");
    // The main window hidden (or the chooser on a first start), the
    // background, then the splash's timer: see form/sequence.h.
    program.run([&program] { program.sequence().start(); });
}

int run(QApplication &app)
{
    // Everything the run holds ends with this function, while the
    // application still exists: the claim on the folder first, then the
    // windows (the database is closed at every end, by Program::finish).
    std::optional<WorkingFolders> folders;
    {
        // Until the stored language is read, the locale's speaks for a
        // start that cannot go on.
        Catalogues locale(cataloguesFolder(QCoreApplication::applicationDirPath()));
        try {
            locale.apply(localeLanguage());
        } catch (const VbError &error) {
            qCInfo(lcProgram, "%s", error.what());
        }
        try {
            folders = WorkingFolders::forRun(QCoreApplication::applicationDirPath(),
                                             QStringLiteral(ORBELUNE_DATA_FROM_PROGRAM));
        } catch (const VbError &error) {
            return cannotStart(error);
        }
    }
    Program program(std::move(*folders));
    startupStep("application");
    // Before anything is read or written: a second start only asks the
    // running program to come to the front.
    SingleInstance::Claim claim(program);
    if (const std::optional<int> status = claim.claim())
        return *status;
    startupStep("claimed");
    begin(program);
    if (!program.hasEnded())
        app.exec();
    return program.exitCode();
}

} // namespace Startup

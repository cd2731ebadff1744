// Where the program starts: the platform it asks Qt for, the screen
// settings it leaves out, and a platform Qt does not have.
#include "envsetting.h"
#include "messages.h"
#include "speaking.h"
#include "startup.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <vector>

// Startup::Arguments builds the argument list the program passes to Qt and, while doing so,
// removes screen settings from the environment. A last case starts the built program with a
// platform that does not exist.
class TestPlatform : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void platformChoice_data();
    void platformChoice();
    void screenSettings_data();
    void screenSettings();
    void noUsablePlatform();
};

// Empty byte arrays mean the variable is unset. A platform argument is added only when nothing was
// chosen already and an X display is set: "xcb" alone, or "xcb;wayland" when WAYLAND_DISPLAY is
// also set.
void TestPlatform::platformChoice_data()
{
    QTest::addColumn<QByteArray>("userPlatform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");

    const QStringList bare{"orbelune"};
    QTest::newRow("X11 desktop") << QByteArray() << QByteArray(":0") << QByteArray() << bare
                                 << QStringList{"orbelune", "-platform", "xcb"};
    // Wayland with XWayland: X11, Wayland only if that X display fails.
    QTest::newRow("Wayland and XWayland")
        << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << bare
        << QStringList{"orbelune", "-platform", "xcb;wayland"};
    // Without an X display the arguments stay as given, even with Wayland present.
    QTest::newRow("Wayland alone")
        << QByteArray() << QByteArray() << QByteArray("wayland-0") << bare << bare;
    QTest::newRow("no display") << QByteArray() << QByteArray() << QByteArray() << bare << bare;
    // A platform set in QT_QPA_PLATFORM wins, so nothing is added although both displays are set.
    QTest::newRow("user's platform")
        << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << bare << bare;
    const QStringList given{"orbelune", "-platform", "wayland"};
    QTest::newRow("user's argument")
        << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << given << given;
    // The double-dash form is recognised too: with only an X display, an added "xcb" would have
    // been expected.
    const QStringList givenLong{"orbelune", "--platform", "offscreen"};
    QTest::newRow("user's long argument")
        << QByteArray() << QByteArray(":0") << QByteArray() << givenLong << givenLong;
}

void TestPlatform::platformChoice()
{
    QFETCH(QByteArray, userPlatform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);

    // Each entry is set to the row's value, or unset when the value is empty.
    const std::map<const char *, QByteArray> wanted = {
        {"QT_QPA_PLATFORM", userPlatform}, {"DISPLAY", display}, {"WAYLAND_DISPLAY", wayland}};
    // The values from before the row, put back after Arguments is built.
    std::map<const char *, QByteArray> saved;
    for (const auto &[name, value] : wanted) {
        saved[name] = qgetenv(name);
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // argv holds pointers into storage; they are taken in a second loop, only after storage has
    // stopped growing.
    std::vector<QByteArray> storage;
    std::vector<char *> argv;
    for (const QString &a : arguments)
        storage.push_back(a.toLocal8Bit());
    for (QByteArray &a : storage)
        argv.push_back(a.data());
    // argv ends with a null entry as a C main's does, and the count passed does not include it.
    argv.push_back(nullptr);
    Startup::Arguments result(int(arguments.size()), argv.data());
    QStringList got;
    for (int i = 0; i < result.count; ++i)
        got << QString::fromLocal8Bit(result.values[i]);
    // The list Arguments returns must also end with a null entry at values[count].
    const bool terminated = result.values[result.count] == nullptr;
    // The environment is restored before any comparison, because a failing QCOMPARE returns from
    // the function and would leave it changed for later rows.
    for (const auto &[name, value] : saved) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QCOMPARE(got, expected);
    QVERIFY(terminated);
}

// kept tells whether Startup::Arguments leaves the variable in the environment. QT_SCALE_FACTOR 4
// stays while 40, 0, -3 and "nan" are removed; "1;0" goes as a whole because one of its screens is
// 0; QT_FONT_DPI 144 stays while 100000 and -5 are removed.
void TestPlatform::screenSettings_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("kept");
    const auto row = [](const char *label, const char *name, const char *value, bool kept) {
        QTest::newRow(label) << QByteArray(name) << QByteArray(value) << kept;
    };
    row("scale 2", "QT_SCALE_FACTOR", "2", true);
    row("scale 1.25", "QT_SCALE_FACTOR", "1.25", true);
    row("scale at its bounds", "QT_SCALE_FACTOR", "4", true);
    // No window to use, a start that never ends.
    row("scale 0", "QT_SCALE_FACTOR", "0", false);
    row("scale -3", "QT_SCALE_FACTOR", "-3", false);
    // Gigabytes of pictures.
    row("scale 40", "QT_SCALE_FACTOR", "40", false);
    row("scale not a number", "QT_SCALE_FACTOR", "nan", false);
    // Named screens with factors of 2 and 1.5 stay.
    row("two screens", "QT_SCREEN_SCALE_FACTORS", "HDMI-1=2;DP-1=1.5", true);
    row("two screens, one at 0", "QT_SCREEN_SCALE_FACTORS", "1;0", false);
    row("font resolution 144", "QT_FONT_DPI", "144", true);
    row("font resolution 100000", "QT_FONT_DPI", "100000", false);
    row("font resolution -5", "QT_FONT_DPI", "-5", false);
}

// Left out of the environment before Qt reads it, or kept as it is.
void TestPlatform::screenSettings()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QFETCH(bool, kept);
    // The variable is set for this case only; building the Arguments below is what may remove it,
    // and qgetenv gives an empty array for a removed one.
    const EnvSetting setting(name.constData(), value);
    // A writable array, because argv entries are char pointers.
    char program[] = "orbelune";
    char *argv[] = {program, nullptr};
    const Startup::Arguments arguments(1, argv);
    QCOMPARE(qgetenv(name.constData()), kept ? value : QByteArray());
}

// A platform Qt does not have: a message and status 1, not a crash.
void TestPlatform::noUsablePlatform()
{
    // An empty working folder, so that anything the program creates can be seen afterwards.
    const QTemporaryDir folder;
    QProcess program;
    // LANG=C with LC_ALL and LC_MESSAGES removed should make the program write its message in
    // English, matching the English text of Messages::platformFailed compared below.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nonesuch"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.start(QStringLiteral(ORBELUNE_PROGRAM), QStringList());
    // Fails if the program is still running after 30 s.
    QVERIFY(program.waitForFinished(30000));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    // A normal exit means the program ended by itself and was not stopped by a signal such as a
    // crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    // Makes Messages return its English text while this object lives.
    const Speaking::InLanguage english("en");
    QVERIFY2(errors.contains(Messages::platformFailed()), qPrintable(errors));
    // Stopped before anything of its own was made.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"

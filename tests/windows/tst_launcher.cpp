/*
 * Tests how the launcher opens the help, a web site and a PDF: which command line it builds from
 * what is on PATH and in the working folder, and which warning it gives when a started program
 * fails or cannot start. Before each case, init builds a fresh scratch folder and a program in it,
 * and installs a starter that only records. The failure case replays the early-failure callback
 * handed to that starter. The last case clears the starter and checks real starts against shell
 * scripts that are alone on PATH.
 */
#include "fixture.h"

#include "donnee.h"
#include "form/launcher.h"
#include "form/program.h"
#include "scratchfolder.h"
#include "speaking.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Fixture::writeBytes;

namespace
{

// An executable shell script of that name in a folder.
void writeScript(const QString &folder, const QString &name, const QByteArray &body)
{
    // The script is written with a shell line in front of the body, so a one-line body such as
    // "exit 0" runs as a whole script.
    const QString path = folder + u'/' + name;
    writeBytes(path, "#!/bin/sh\n" + body + "\n");
    // Only the owner may read, write and execute it; without the execute bit a PATH lookup could
    // not run it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// PATH set to one folder for the life of the object.
class OnlyOnPath
{
public:
    // The old PATH is kept so the destructor can restore it after the case, even when a QVERIFY
    // returns early.
    explicit OnlyOnPath(const QString &folder) : m_previous(qgetenv("PATH"))
    {
        // Only this folder is searched, so xchm or xdg-open can be found only if the case wrote it
        // there. With viewer false the folder stays empty and xchm is not found.
        qputenv("PATH", QFile::encodeName(folder));
    }
    ~OnlyOnPath() { qputenv("PATH", m_previous); }

private:
    QByteArray m_previous;
};

} // namespace

class TestLauncher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void helpInViewerOrBrowser_data();
    void helpInViewerOrBrowser();
    void failuresTold_data();
    void failuresTold();
    void realProgramsWatched_data();
    void realProgramsWatched();

private:
    void recordStarts();
    // The program's folder, in place.
    std::optional<ScratchFolder> m_work;
    // Held in optionals so init can build a new one for each case and cleanup can destroy them in
    // a chosen order.
    std::optional<Program> m_program;
    QList<QPair<Program::MessageKind, QString>> m_messages;
    QStringList m_started;
    QList<Launcher::EarlyFailure> m_failures;
    // This is what the recording starter returns. failuresTold sets it from its "starts" column to
    // choose between a start that succeeds and one that cannot happen.
    bool m_starterWorks = true;
};

void TestLauncher::init()
{
    m_messages.clear();
    m_started.clear();
    m_failures.clear();
    m_starterWorks = true;
    // A new scratch folder for each case, so files written by one row never reach the next.
    m_work.emplace();
    Speaking::copyInto(m_work->path());
    m_program.emplace(m_work->folders());
    // The kind is kept along with the text, because failuresTold checks that each failure is a
    // warning.
    m_program->setMessageSink([this](Program::MessageKind kind, const QString &t) {
        m_messages.append({kind, t});
    });
    recordStarts();
}

void TestLauncher::cleanup()
{
    // The program is destroyed before the folder it was given is removed.
    m_program.reset();
    m_work.reset();
}

void TestLauncher::recordStarts()
{
    // Each start is recorded as "program args" joined by spaces, and its failure callback is kept.
    // Nothing is really started.
    m_program->launcher().setStarter(
        [this](const QString &program, const QStringList &args, Launcher::EarlyFailure failed) {
            m_started << program + u' ' + args.join(u' ');
            m_failures << failed;
            return m_starterWorks;
        });
}

void TestLauncher::helpInViewerOrBrowser_data()
{
    QTest::addColumn<QString>("help");
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<bool>("chm");
    QTest::addColumn<bool>("html");
    // %1 is the working folder.
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<QString>("message");

    // Each row gives the help name, then whether xchm is on PATH, whether the .Chm files and the
    // HTML folders exist, and then the commands and message expected.
    QTest::newRow("viewer, French")
        << "Sylve.Chm" << true << true << true << QStringList{"xchm %1/Sylve.Chm"} << QString();
    QTest::newRow("viewer, English") << "SylveEng.Chm" << true << true << true
                                     << QStringList{"xchm %1/SylveEng.Chm"} << QString();
    QTest::newRow("no viewer: HTML, French")
        << "Sylve.Chm" << false << true << true
        << QStringList{"xdg-open file://%1/Sylve/index.html"} << QString();
    QTest::newRow("no viewer: HTML, English")
        << "SylveEng.Chm" << false << true << true
        << QStringList{"xdg-open file://%1/SylveEng/index.html"} << QString();
    // With a viewer present but no .Chm file, the HTML index is opened through xdg-open instead.
    QTest::newRow("no compiled help: HTML")
        << "Sylve.Chm" << true << false << true
        << QStringList{"xdg-open file://%1/Sylve/index.html"} << QString();
    // Another viewer of the desktop's may show it.
    QTest::newRow("no viewer, no HTML") << "Sylve.Chm" << false << true << false
                                        << QStringList{"xdg-open %1/Sylve.Chm"} << QString();
    // With neither form of help present, nothing is started and only the warning appears.
    QTest::newRow("no help at all")
        << "SylveEng.Chm" << true << false << false << QStringList{}
        << "The help file SylveEng.Chm is missing from Orbelune's data folder: reinstall Orbelune.";
}

void TestLauncher::helpInViewerOrBrowser()
{
    QFETCH(QString, help);
    QFETCH(bool, viewer);
    QFETCH(bool, chm);
    QFETCH(bool, html);
    QFETCH(QStringList, started);
    QFETCH(QString, message);

    QTemporaryDir bin;
    // The viewer script exits at once with success, so only the choice of command is tested here.
    if (viewer)
        writeScript(bin.path(), QStringLiteral("xchm"), "exit 0");
    const OnlyOnPath path(bin.path());
    // Both helps are delivered; the other language's must not be taken.
    for (const QString &base : {QStringLiteral("Sylve"), QStringLiteral("SylveEng")}) {
        if (chm)
            writeBytes(m_work->filePath(base + QStringLiteral(".Chm")), "ITSF");
        if (html) {
            QDir().mkdir(m_work->filePath(base));
            writeBytes(m_work->filePath(base + QStringLiteral("/index.html")), "<html></html>");
        }
    }
    m_program->launcher().openHelp(help);

    // The %1 placeholder becomes the scratch folder, so "xchm %1/Sylve.Chm" is compared with the
    // full path.
    for (QString &s : started)
        s = s.arg(m_work->path());
    QCOMPARE(m_started, started);
    // Only the first message is compared; a row that expects silence gives an empty string on both
    // sides.
    QCOMPARE(m_messages.isEmpty() ? QString() : m_messages.first().second, message);
}

void TestLauncher::failuresTold_data()
{
    QTest::addColumn<QString>("langue");
    // help (xchm), html (the help in the browser), site, document
    QTest::addColumn<QString>("command");
    // Whether the program starts and then fails, or cannot be started.
    QTest::addColumn<bool>("starts");
    // %1 is the working folder.
    QTest::addColumn<QString>("message");

    const QString fr = QStringLiteral("Français");
    const QString en = QStringLiteral("English");
    QTest::newRow("xchm fails, French")
        << fr << "help" << true
        << "Le lecteur d’aide xchm s’est arrêté aussitôt sans afficher Sylve.Chm. Le fichier est "
           "peut-être endommagé\u00A0: réinstallez Orbelune, ou xchm (sudo apt-get install "
           "--reinstall xchm).";
    QTest::newRow("xchm fails, English")
        << en << "help" << true
        << "The help viewer xchm stopped at once without showing Sylve.Chm. The file may be "
           "damaged: reinstall Orbelune, or xchm (sudo apt-get install --reinstall xchm).";
    QTest::newRow("no browser for the HTML help, French")
        << fr << "html" << true
        << "Impossible d’ouvrir %1/Sylve/index.html\u00A0: aucun navigateur web n’a pu être lancé. "
           "Installez xdg-utils et un navigateur web\u00A0: sudo apt-get install xdg-utils "
           "firefox-esr";
    // The Debian package has the web pages only: no word of a compiled help or its viewer.
    QTest::newRow("no xdg-open for the HTML help, English")
        << QStringLiteral("English") << "html" << false
        << "Cannot open %1/Sylve/index.html: no web browser could be started. Install xdg-utils "
           "and a web browser: sudo apt-get install xdg-utils firefox-esr";
    QTest::newRow("no browser for the site, English")
        << en << "site" << true
        << "Cannot open https://www.example.org: no web browser could be started. Install "
           "xdg-utils and a web browser: sudo apt-get install xdg-utils firefox-esr";
    QTest::newRow("no xdg-open for the site, French")
        << fr << "site" << false
        << "Impossible d’ouvrir https://www.example.org\u00A0: aucun navigateur web n’a pu être "
           "lancé. Installez xdg-utils et un navigateur web\u00A0: sudo apt-get install xdg-utils "
           "firefox-esr";
    QTest::newRow("no PDF viewer, French")
        << fr << "document" << true
        << "Impossible d’ouvrir %1/Texte.pdf\u00A0: aucun lecteur de PDF n’a pu être lancé. "
           "Installez "
           "xdg-utils et un lecteur de PDF\u00A0: sudo apt-get install xdg-utils evince";
    QTest::newRow("no xdg-open for the PDF, English")
        << en << "document" << false
        << "Cannot open %1/Texte.pdf: no PDF viewer could be started. Install xdg-utils and a "
           "PDF viewer: sudo apt-get install xdg-utils evince";
    QTest::newRow("nothing starts for the help, English")
        << en << "help" << false
        << "Cannot open the help file Sylve.Chm: no help viewer or browser could show it. "
           "Install the help viewer: sudo apt-get install xchm";
}

void TestLauncher::failuresTold()
{
    QFETCH(QString, langue);
    QFETCH(QString, command);
    QFETCH(bool, starts);
    QFETCH(QString, message);

    writeBytes(m_work->filePath(QStringLiteral("Sylve.Chm")), "ITSF");
    // The language chosen here decides whether the expected warning is in French or English.
    m_program->setLangue(langue);
    QTemporaryDir bin;
    // xchm is always on PATH, so the "help" rows go to the viewer, while "html" rows, after the
    // .Chm is removed, go to the browser.
    writeScript(bin.path(), QStringLiteral("xchm"), "exit 0");
    const OnlyOnPath path(bin.path());
    // The working folder has the compiled help; the HTML help is shown without it.
    if (command == QLatin1String("html"))
        QFile::remove(m_work->filePath(QStringLiteral("Sylve.Chm")));
    QDir().mkdir(m_work->filePath(QStringLiteral("Sylve")));
    writeBytes(m_work->filePath(QStringLiteral("Sylve/index.html")), "<html></html>");
    const QString pdf = m_work->filePath(QStringLiteral("Texte.pdf"));

    // When the starter returns false, the launcher must warn at once. When it returns true, it
    // must stay silent until the failure callback is called.
    m_starterWorks = starts;
    if (command == QLatin1String("help") || command == QLatin1String("html"))
        m_program->launcher().openHelp(QStringLiteral("Sylve.Chm"));
    else if (command == QLatin1String("site"))
        m_program->launcher().openWebSite(QStringLiteral("https://www.example.org"));
    else
        m_program->launcher().openDocument(pdf);
    QVERIFY(!m_started.isEmpty());
    if (starts) {
        // Started, and nothing said until the program fails.
        QCOMPARE(m_started.size(), 1);
        QVERIFY(m_messages.isEmpty());
        // This calls the callback that came with the recorded start, as the started program would
        // when it stops early. Only then may the warning appear.
        m_failures.last()(3);
    }
    // Exactly one warning is expected, whether the start was refused or the program failed after
    // starting.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].first, Program::MessageKind::Warning);
    QCOMPARE(m_messages[0].second, message.replace(QStringLiteral("%1"), m_work->path()));
    // A failed start does not end the program.
    QVERIFY(!m_program->hasEnded());
}

void TestLauncher::realProgramsWatched_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("told");

    // A zero exit, or a sleep that ends normally, must give no message. A nonzero exit or being
    // killed must give one.
    QTest::newRow("fails at once") << QByteArray("exit 4") << true;
    QTest::newRow("killed at once") << QByteArray("kill -9 $$") << true;
    QTest::newRow("succeeds at once") << QByteArray("exit 0") << false;
    QTest::newRow("runs a while") << QByteArray("/bin/sleep 0.3") << false;
    // A null script means no xdg-open is written, so the start itself fails.
    QTest::newRow("missing") << QByteArray() << true;
}

// The real starter, on stand-ins for xdg-open: only a failure is told.
void TestLauncher::realProgramsWatched()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, told);

    QTemporaryDir bin;
    const QString done = bin.filePath(QStringLiteral("done"));
    if (!script.isNull()) {
        writeScript(bin.path(), QStringLiteral("xdg-open"),
                    "printf '%s' \"$1\" > '" + QFile::encodeName(done) + "'\n" + script);
    }
    const OnlyOnPath path(bin.path());
    // With an empty starter the launcher falls back to starting programs itself, so real processes
    // and their exit codes are watched.
    m_program->launcher().setStarter({});
    m_program->launcher().openWebSite(QStringLiteral("https://www.example.org"));
    if (!script.isNull()) {
        // The address reached the program, which ran without Orbelune waiting.
        QTRY_COMPARE(Fixture::readBytes(done), QByteArray("https://www.example.org"));
    }
    if (told) {
        // The warning comes only after the process has ended, so the check is retried until it
        // appears.
        QTRY_COMPARE(m_messages.size(), 1);
        QVERIFY(m_messages[0].second.contains(QStringLiteral("https://www.example.org")));
    } else {
        // This waits longer than the 0.3 s sleep, so a warning given late, after the program
        // ended, would still be caught.
        QTest::qWait(800);
        QVERIFY(m_messages.isEmpty());
    }
}

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"

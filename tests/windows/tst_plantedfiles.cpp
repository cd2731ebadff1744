// Something else planted under the name of a file the program writes: a
// folder, a device, a named pipe, a link to one of them or to nothing. The
// command that writes the file refuses it with a message naming it, and
// writes nothing anywhere; a link to an ordinary file is followed, stays a
// link, and its file gets the new contents.

#include "fixture.h"
#include "recordingsurface.h"

#include "language/language.h"
#include "main/liresylve.h"
#include "print/qprintersurface.h"
#include "splash/copyright.h"
#include "startup.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <array>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using Fixture::readBytes;
using Fixture::WorkingDir;
using Fixture::writeBytes;

namespace
{

// Type and target of every entry of a folder, and the bytes of its files:
// what must not change when a write is refused.
QMap<QString, QString> snapshot(const QString &path)
{
    QMap<QString, QString> entries;
    const QDir dir(path);
    for (const QString &name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString full = dir.filePath(name);
        struct stat st {
        };
        ::lstat(QFile::encodeName(full).constData(), &st);
        QString what = QStringLiteral("mode %1").arg(st.st_mode & S_IFMT, 0, 8);
        if (S_ISLNK(st.st_mode))
            what += QStringLiteral(" -> ") + QFileInfo(full).symLinkTarget();
        else if (S_ISREG(st.st_mode))
            what += QStringLiteral(" ") + QString::fromLatin1(readBytes(full).toHex());
        entries.insert(name, what);
    }
    return entries;
}

} // namespace

class TestPlantedFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void planted_data();
    void planted();

private:
    // The program of the case that runs now, for the hooks set up once.
    Fixture::Live m_live;
    // Plants what at name, a full path; the outside folder holds link
    // targets.
    bool plant(const QString &name, const QString &what, const QString &outside);
    QStringList m_messages;
    bool m_toPdf = false;
    // Handed to the program of each case.
    Program::Hooks m_hooks;
};

void TestPlantedFiles::initTestCase()
{
    Startup::prepare();
    m_hooks.messageSink = [this](Program::MessageKind, const QString &t) { m_messages << t; };
    m_hooks.printer = [this](const QString &) -> std::unique_ptr<PrinterSurface> {
        if (m_toPdf)
            return QPrinterSurface::forPdfFile(
                m_live.program().folders().user().shownPath(QStringLiteral("Texte.pdf")));
        return RecordingSurface::calling([](const QString &) {});
    };
}

bool TestPlantedFiles::plant(const QString &name, const QString &what, const QString &outside)
{
    QFile::remove(name);
    const QByteArray path = QFile::encodeName(name);
    if (what == QLatin1String("folder"))
        return QDir().mkdir(name);
    if (what == QLatin1String("named pipe"))
        return ::mkfifo(path.constData(), 0600) == 0;
    if (what == QLatin1String("link to a named pipe")) {
        const QString fifo = outside + QStringLiteral("/pipe");
        return ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 && QFile::link(fifo, name);
    }
    if (what == QLatin1String("link to a device")) {
        // A device of the test's own when it may make one: should the
        // program write through the link, as root, no system device is lost.
        QString device = outside + QStringLiteral("/null");
        if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
            if (geteuid() == 0)
                return false;
            device = QStringLiteral("/dev/null");
        }
        return QFile::link(device, name);
    }
    if (what == QLatin1String("link to nothing"))
        return QFile::link(outside + QStringLiteral("/nothing"), name);
    if (what == QLatin1String("link to a file")) {
        writeBytes(outside + QStringLiteral("/file"), "the user's file\r\n");
        return QFile::link(outside + QStringLiteral("/file"), name);
    }
    if (what == QLatin1String("old part file linked")) {
        // The fixed name an earlier version staged its PDF under.
        writeBytes(outside + QStringLiteral("/file"), "the user's file\r\n");
        return QFile::link(outside + QStringLiteral("/file"), name + QStringLiteral(".part"));
    }
    return false;
}

void TestPlantedFiles::planted_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("what");
    // The message names the file and what it is; empty: written, no message.
    QTest::addColumn<QString>("named");

    const QStringList files{"Langue.dat", "Texte.txt", "Texte2.txt", "Texte.pdf"};
    // English and French: the program runs in French but for the language
    // change, which writes English first.
    const QList<std::array<const char *, 3>> refused{
        {"folder", "(a folder, not a file)", "(un dossier, pas un fichier)"},
        {"named pipe", "(a named pipe, not a file)", "(un tube nommé, pas un fichier)"},
        {"link to a named pipe", "(a named pipe, not a file)", "(un tube nommé, pas un fichier)"},
        {"link to a device", "(a device, not a file)", "(un périphérique, pas un fichier)"},
        {"link to nothing", "(a link to nothing)", "(un lien brisé)"},
    };
    for (const QString &file : files) {
        const bool english = file == QLatin1String("Langue.dat");
        for (const auto &[what, inEnglish, inFrench] : refused)
            QTest::addRow("%s, %s", qPrintable(file), what)
                << file << QString::fromLatin1(what)
                << file + QLatin1Char(' ') + QString::fromUtf8(english ? inEnglish : inFrench);
        QTest::addRow("%s, link to a file", qPrintable(file))
            << file << QStringLiteral("link to a file") << QString();
    }
    QTest::newRow("Texte.pdf.part linked")
        << "Texte.pdf" << QStringLiteral("old part file linked") << QString();
}

// Langue.dat: the Language command, English, OK. Texte.txt: a search for
// 12/05. Texte2.txt: Print. Texte.pdf: Print into that file.
void TestPlantedFiles::planted()
{
    QFETCH(QString, file);
    QFETCH(QString, what);
    QFETCH(QString, named);
    WorkingDir dir(m_live, m_hooks);
    QTemporaryDir outside;
    m_messages.clear();
    m_toPdf = file == QLatin1String("Texte.pdf");
    m_live.program().run([this] { m_live.program().sequence().start(); });
    QVERIFY2(!m_live.program().hasEnded(), qPrintable(m_messages.join('\n')));
    LireSylveForm *w = m_live.window<LireSylveForm>();
    QVERIFY(w);
    if (!plant(dir.filePath(file), what, outside.path()))
        QSKIP("cannot plant that here");
    const QMap<QString, QString> before = snapshot(dir.path());
    const QMap<QString, QString> outsideBefore = snapshot(outside.path());

    if (file == QLatin1String("Langue.dat")) {
        w->menuItem(LireSylveModel::Command::Language)->trigger();
        QVERIFY(bool(m_live.program().loaded(Window::Language)));
        m_live.window<LanguageForm>()->Combo1->setEditText(QStringLiteral("English"));
        m_live.program().run([this] { m_live.window<LanguageForm>()->Command1_Click(); });
    } else if (file == QLatin1String("Texte.txt")) {
        w->menuItem(LireSylveModel::Command::NewSearch)->trigger();
        QTest::keyClicks(w->Text1, QStringLiteral("12/05"));
        QTest::keyClick(w->Text1, Qt::Key_Return);
    } else {
        w->menuItem(LireSylveModel::Command::Print)->trigger();
    }
    const QString said = m_messages.join(QLatin1Char('\n'));

    QMap<QString, QString> after = snapshot(dir.path());
    QMap<QString, QString> expected = before;
    if (named.isEmpty()) {
        QVERIFY2(!m_live.program().hasEnded() && m_messages.isEmpty(), qPrintable(said));
        const QString linked =
            what == QLatin1String("old part file linked") ? file + QStringLiteral(".part") : file;
        QVERIFY(QFileInfo(dir.filePath(linked)).isSymLink());
        const QByteArray written = readBytes(outside.path() + QStringLiteral("/file"));
        if (linked != file) {
            // The planted link is left alone; the PDF takes its own place.
            QCOMPARE(written, QByteArray("the user's file\r\n"));
            QVERIFY(readBytes(dir.filePath(file)).endsWith("%%EOF\n"));
        } else if (file == QLatin1String("Texte.pdf")) {
            QVERIFY2(written.startsWith("%PDF-") && written.endsWith("%%EOF\n"),
                     written.left(40).constData());
        } else if (file == QLatin1String("Texte2.txt")) {
            QVERIFY2(written.contains("Bienvenue\r\n"), written.constData());
        } else if (file == QLatin1String("Texte.txt")) {
            QCOMPARE(written, QByteArray("Peuplier\r\nN\xE9 le 12 mai\r\nTroisi\xE8me\r\n"));
        } else {
            QCOMPARE(written, QByteArray("English\r\n"));
        }
        // The link unchanged, and no other name added, staging files included.
        for (const char *other : {"Texte.txt", "Texte2.txt", "Texte.pdf"}) {
            if (linked != QLatin1String(other)) {
                after.remove(other);
                expected.remove(other);
            }
        }
        QCOMPARE(after, expected);
        return;
    }

    // A refused PDF still has the print log the print command empties.
    if (m_toPdf) {
        after.remove("Texte2.txt");
        expected.remove("Texte2.txt");
    }
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(said.contains(named, Qt::CaseInsensitive), qPrintable(said));
    // Nothing written here or through the link: the folders as they were.
    QCOMPARE(after, expected);
    QCOMPARE(snapshot(outside.path()), outsideBefore);
    // Printing into a refused PDF is told and the program goes on; the
    // other commands end it.
    QCOMPARE(m_live.program().hasEnded(), !m_toPdf);
}

QTEST_MAIN(TestPlantedFiles)
#include "tst_plantedfiles.moc"

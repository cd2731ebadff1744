// Damaged, missing or unwritable files met by the real start and the real
// commands. Each case either goes on soundly (a language file that says
// nothing useful means English) or tells the user which file is at fault,
// and none leaves a file of the user's damaged.

#include "fixture.h"
#include "fulldisk.h"
#include "recordingsurface.h"

#include "language/language.h"
#include "main/liresylve.h"
#include "print/qprintersurface.h"
#include "printersurface.h"
#include "splash/copyright.h"
#include "startup.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using Fixture::readBytes;
using Fixture::WorkingDir;
using Fixture::writeBytes;

namespace
{

QByteArray garbage(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = 2463534242u;
    for (qsizetype i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes[i] = char(x);
    }
    return bytes;
}

// A database with one table of two columns, and in it one row for 12 May.
void writeDatabase(const QString &name, const QString &table, const QString &columns)
{
    TextsFixture::build(name, {{QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns)},
                               {QStringLiteral("INSERT INTO %1 VALUES ('05', '12')").arg(table)}});
}

// The damages, one small function each, done to the file a row names (its
// full path).
using Damage = void (*)(const QString &file);

void nothing(const QString &) {}
void missing(const QString &file)
{
    QVERIFY(QFile::remove(file));
}
void empty(const QString &file)
{
    writeBytes(file, QByteArray());
}
void garbage4k(const QString &file)
{
    writeBytes(file, garbage(4096));
}
void tenMegabytes(const QString &file)
{
    writeBytes(file, QByteArray(10 * 1024 * 1024, 'x'));
}
void tenMegabytesAfterFrench(const QString &file)
{
    writeBytes(file, "Fran\xE7"
                     "ais\r\n" +
                         garbage(10 * 1024 * 1024));
}
void utf8(const QString &file)
{
    writeBytes(file, "Fran\xC3\xA7"
                     "ais\r\n");
}
// A directory in the file's place, with a file of its own inside.
void directory(const QString &file)
{
    QFile::remove(file);
    QVERIFY(QDir().mkdir(file));
    writeBytes(file + QStringLiteral("/inside"), "kept");
}
void text(const QString &file)
{
    writeBytes(file, "This is not a database.\r\n");
}
void headerThenGarbage(const QString &file)
{
    writeBytes(file, QByteArray("SQLite format 3\0", 16) + garbage(8192));
}
void noMots(const QString &file)
{
    writeDatabase(file, QStringLiteral("Mots2"), QStringLiteral("Mois TEXT, Jours TEXT"));
}
void motsWithoutMois(const QString &file)
{
    writeDatabase(file, QStringLiteral("Mots"), QStringLiteral("Month TEXT, Jours TEXT"));
}
void motsWithoutTexte(const QString &file)
{
    writeDatabase(file, QStringLiteral("Mots"), QStringLiteral("Mois TEXT, Jours TEXT"));
}

// A directory nobody may add to, rename in or delete from. Root ignores
// permissions, so for root it is the immutable attribute.
class LockedFolder
{
public:
    explicit LockedFolder(const QString &path) : m_path(QFile::encodeName(path))
    {
        if (geteuid() != 0) {
            m_locked = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
            m_byPermissions = m_locked;
            return;
        }
        m_locked = setImmutable(true);
    }
    ~LockedFolder()
    {
        if (m_byPermissions)
            QFile::setPermissions(QFile::decodeName(m_path),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else if (m_locked)
            setImmutable(false);
    }
    bool locked() const { return m_locked; }

private:
    bool setImmutable(bool on)
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    QByteArray m_path;
    bool m_locked = false;
    bool m_byPermissions = false;
};

} // namespace

class TestBadFiles : public QObject
{
    Q_OBJECT
public:
    // What the user is doing when the damage is met: the splash's start-up;
    // the start, then OK in the chooser; the start, then 12/05 and Enter;
    // the start, then Print.
    enum class Command { Start, Choose, Search, Print };
    Q_ENUM(Command)
    // The start went in French, in English or to the chooser; the program
    // ended with a report naming the file; a message named the file and the
    // program goes on.
    enum class Outcome { French, English, Chooser, Ends, Told };
    Q_ENUM(Outcome)
    // The folder while the command runs.
    enum class Folder { Writable, Locked, Full };
    Q_ENUM(Folder)

private Q_SLOTS:
    void initTestCase();
    void files_data();
    void files();

private:
    // The program of the case that runs now, for the hooks set up once.
    Fixture::Live m_live;
    QStringList m_messages;
    QStringList m_printed;
    // Handed to the program of each case.
    Program::Hooks m_hooks;
};

void TestBadFiles::initTestCase()
{
    Startup::prepare();
    m_hooks.messageSink = [this](Program::MessageKind, const QString &t) { m_messages << t; };
    m_hooks.printer = [this](const QString &) -> std::unique_ptr<PrinterSurface> {
        return RecordingSurface::calling([this](const QString &t) { m_printed << t; });
    };
}

void TestBadFiles::files_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<Folder>("folder");
    QTest::addColumn<Command>("command");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("named");
    const auto row = [](const char *name, const char *file, Damage damage, Command command,
                        Outcome outcome, const char *named, Folder folder = Folder::Writable) {
        QTest::newRow(name) << QString::fromLatin1(file) << damage << folder << command << outcome
                            << QString::fromUtf8(named);
    };
    using C = Command;
    using O = Outcome;

    row("Langue.dat empty", "Langue.dat", empty, C::Start, O::English, "");
    row("Langue.dat garbage", "Langue.dat", garbage4k, C::Start, O::English, "");
    row("Langue.dat 10 MB", "Langue.dat", tenMegabytes, C::Start, O::English, "");
    row("Langue.dat 10 MB, French first", "Langue.dat", tenMegabytesAfterFrench, C::Start,
        O::French, "");
    // Saved by an editor in UTF-8: read as it was meant.
    row("Langue.dat in UTF-8", "Langue.dat", utf8, C::Start, O::French, "");
    // Refused at once, as every other use of a folder does: not taken for
    // a first start whose choice could not be stored.
    row("Langue.dat directory", "Langue.dat", directory, C::Start, O::Ends,
        "Langue.dat (a folder, not a file)");

    row("Orbe.mdq missing", "Orbe.mdq", missing, C::Start, O::Ends, "Orbe.mdq");
    row("Orbe.mdq empty", "Orbe.mdq", empty, C::Start, O::Ends, "Orbe.mdq");
    row("Orbe.mdq text", "Orbe.mdq", text, C::Start, O::Ends, "Orbe.mdq");
    row("Orbe.mdq header then garbage", "Orbe.mdq", headerThenGarbage, C::Start, O::Ends,
        "Orbe.mdq");
    row("Orbe.mdq directory", "Orbe.mdq", directory, C::Start, O::Ends, "Orbe.mdq");
    row("Orbe.mdq without Mots", "Orbe.mdq", noMots, C::Start, O::Ends, "Mots (Orbe.mdq)");
    row("Mots without Mois", "Orbe.mdq", motsWithoutMois, C::Start, O::Ends, "Orbe.mdq");
    row("Mots without Texte", "Orbe.mdq", motsWithoutTexte, C::Search, O::Ends, "Mots.Texte");

    row("Sylve.tnx missing", "Sylve.tnx", missing, C::Start, O::Ends, "Sylve.tnx");
    // Told in the language of the start.
    row("Sylve.tnx directory", "Sylve.tnx", directory, C::Start, O::Ends,
        "Sylve.tnx (un dossier, pas un fichier)");
    row("Sylve.tnx garbage", "Sylve.tnx", garbage4k, C::Start, O::French, "");

    row("Texte.txt missing, print", "Texte.txt", missing, C::Print, O::Told, "Texte.txt");
    row("Texte.txt directory, print", "Texte.txt", directory, C::Print, O::Told, "Texte.txt");
    row("Texte.txt directory, search", "Texte.txt", directory, C::Search, O::Ends, "Texte.txt");
    row("Texte2.txt directory, print", "Texte2.txt", directory, C::Print, O::Ends, "texte2.txt");

    // The folder itself: locked, or on a disk that takes no more bytes.
    row("locked folder, start", ".", nothing, C::Start, O::Ends, "Texte.txt", Folder::Locked);
    row("locked folder, search", ".", nothing, C::Search, O::Ends, "Texte.txt", Folder::Locked);
    row("locked folder, print", ".", nothing, C::Print, O::Ends, "texte2.txt", Folder::Locked);
    row("full disk, start", ".", nothing, C::Start, O::Ends, "Texte.txt", Folder::Full);
    row("full disk, search", ".", nothing, C::Search, O::Ends, "Texte.txt", Folder::Full);
    row("full disk, print", ".", nothing, C::Print, O::Told, "Texte2.txt", Folder::Full);
}

void TestBadFiles::files()
{
    QFETCH(QString, file);
    QFETCH(Damage, damage);
    QFETCH(Folder, folder);
    QFETCH(Command, command);
    QFETCH(Outcome, outcome);
    QFETCH(QString, named);
    WorkingDir dir(m_live, m_hooks);
    m_messages.clear();
    m_printed.clear();
    // The start rewrites the current text, and the database stays open from
    // the start on: the working files are damaged after it, the others before.
    const bool workingFile = file.startsWith(QLatin1String("Texte"));
    const bool starting = command == Command::Start || command == Command::Choose;
    if (!workingFile)
        damage(dir.filePath(file));
    if (starting) {
        if (folder != Folder::Writable)
            writeBytes(dir.filePath("Texte.txt"), "the text of before\r\n");
    } else {
        m_live.program().run([this] { m_live.program().sequence().start(); });
        QVERIFY2(!m_live.program().hasEnded(), qPrintable(m_messages.join('\n')));
        if (workingFile)
            damage(dir.filePath(file));
    }
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, QByteArray> before = TestFiles::folder(dir.path());

    {
        std::unique_ptr<LockedFolder> locked;
        std::unique_ptr<FullDisk> full;
        if (folder == Folder::Locked) {
            locked = std::make_unique<LockedFolder>(dir.path());
            if (!locked->locked())
                QSKIP("The folder cannot be locked here: root ignores permissions, and this "
                      "file system refuses the immutable attribute.");
        } else if (folder == Folder::Full) {
            full = std::make_unique<FullDisk>();
        }

        switch (command) {
        case Command::Start:
            m_live.program().run([this] { m_live.program().sequence().start(); });
            break;
        case Command::Choose:
            m_live.program().run([this] { m_live.program().sequence().start(); });
            QVERIFY(bool(m_live.program().loaded(Window::Language)));
            m_live.window<LanguageForm>()->Combo1->setEditText(QStringLiteral("English"));
            m_live.program().run([this] { m_live.window<LanguageForm>()->Command1_Click(); });
            break;
        case Command::Search: {
            LireSylveForm *w = m_live.window<LireSylveForm>();
            QVERIFY(w);
            w->menuItem(LireSylveModel::Command::NewSearch)->trigger();
            QTest::keyClicks(w->Text1, QStringLiteral("12/05"));
            QTest::keyClick(w->Text1, Qt::Key_Return);
            break;
        }
        case Command::Print:
            QVERIFY(bool(m_live.program().loaded(Window::LireSylve)));
            m_live.window<LireSylveForm>()->menuItem(LireSylveModel::Command::Print)->trigger();
            break;
        }
    }

    const QString said = m_messages.join(QLatin1Char('\n'));
    QMap<QString, QByteArray> after = TestFiles::folder(dir.path());
    QMap<QString, QByteArray> expected = before;
    if (command == Command::Print) {
        // The print log is the command's own; a print that failed logged nothing.
        QVERIFY2(after.value("Texte2.txt").isEmpty(), after.value("Texte2.txt").constData());
        expected.remove("Texte2.txt");
        after.remove("Texte2.txt");
    }
    switch (outcome) {
    case Outcome::Ends:
    case Outcome::Told:
        QCOMPARE(m_live.program().hasEnded(), outcome == Outcome::Ends);
        if (m_live.program().hasEnded())
            QCOMPARE(m_live.program().exitCode(), 1);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(said.contains(named, Qt::CaseInsensitive), qPrintable(said));
        // Not a word of the text on paper: at most the empty lines of the top.
        QVERIFY2(m_printed.join(QString()).isEmpty(), qPrintable(m_printed.join('\n')));
        break;
    case Outcome::Chooser:
        QVERIFY2(!m_live.program().hasEnded() && m_messages.isEmpty(), qPrintable(said));
        QVERIFY(bool(m_live.program().loaded(Window::Language)) &&
                m_live.window<LanguageForm>()->isVisible());
        QVERIFY(!bool(m_live.program().loaded(Window::LireSylve)));
        break;
    case Outcome::French:
    case Outcome::English: {
        QVERIFY2(!m_live.program().hasEnded() && m_messages.isEmpty(), qPrintable(said));
        QVERIFY(bool(m_live.program().loaded(Window::LireSylve)) &&
                bool(m_live.program().loaded(Window::Copyright)));
        const bool french = outcome == Outcome::French;
        QCOMPARE(m_live.program().donnee().language().code, french ? "fr" : "en");
        QCOMPARE(m_live.window<CopyrightForm>()->LabelNom->text(),
                 french ? QStringLiteral("ORBELUNE") : QStringLiteral("ZUROVIZ"));
        // The introduction of the language is the current text.
        const QByteArray intro = readBytes(dir.filePath(french ? "Sylve.tnx" : "SylveEng.tnx"));
        QCOMPARE(after.take("Texte.txt"), intro + "\r\n");
        expected.remove("Texte.txt");
        break;
    }
    }
    // Nothing else written, and a directory in the way left as it was.
    QCOMPARE(after, expected);
    if (damage == directory)
        QCOMPARE(readBytes(dir.filePath(file + QStringLiteral("/inside"))), QByteArray("kept"));
}

QTEST_MAIN(TestBadFiles)
#include "tst_badfiles.moc"

// Damaged, missing or unwritable files met by the real start and the real
// commands. Each case either goes on soundly (a language file that says
// nothing useful means English) or tells the user which file is at fault,
// and none leaves a file of the user's damaged.

#include "fixture.h"
#include "fulldisk.h"
#include "nullsurface.h"

#include "language/language.h"
#include "main/liresylve.h"
#include "print/qprintersurface.h"
#include "printersurface.h"
#include "registry.h"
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

QMap<QString, QByteArray> folder()
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir().entryList(QDir::Files | QDir::Hidden | QDir::System))
        files.insert(name, readBytes(name));
    return files;
}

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

void writeDatabase(const QString &name, const QString &createTable)
{
    QFile::remove(name);
    const QString connection = QStringLiteral("badfiles");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(name);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(createTable));
        q.exec(QStringLiteral("INSERT INTO Mots VALUES ('05', '12')"));
    }
    QSqlDatabase::removeDatabase(connection);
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
private Q_SLOTS:
    void initTestCase();
    void files_data();
    void files();

private:
    void damage(const QString &file, const QString &damage);
    QStringList m_messages;
    QStringList m_printed;
};

void TestBadFiles::initTestCase()
{
    Startup::prepare();
    Program::setMessageSink([this](Program::MessageKind, const QString &t) { m_messages << t; });
    Printing::setSurfaceFactory([this]() -> std::unique_ptr<PrinterSurface> {
        return std::make_unique<NullSurface>([this](const QString &t) { m_printed << t; });
    });
}

void TestBadFiles::damage(const QString &file, const QString &how)
{
    if (how == QLatin1String("missing")) {
        QVERIFY(QFile::remove(file));
    } else if (how == QLatin1String("empty")) {
        writeBytes(file, QByteArray());
    } else if (how == QLatin1String("garbage")) {
        writeBytes(file, garbage(4096));
    } else if (how == QLatin1String("10 MB")) {
        writeBytes(file, QByteArray(10 * 1024 * 1024, 'x'));
    } else if (how == QLatin1String("10 MB after French")) {
        writeBytes(file, "Fran\xE7"
                         "ais\r\n" +
                             garbage(10 * 1024 * 1024));
    } else if (how == QLatin1String("UTF-8")) {
        writeBytes(file, "Fran\xC3\xA7"
                         "ais\r\n");
    } else if (how == QLatin1String("directory")) {
        QFile::remove(file);
        QVERIFY(QDir().mkdir(file));
        writeBytes(file + QStringLiteral("/inside"), "kept");
    } else if (how == QLatin1String("text")) {
        writeBytes(file, "This is not a database.\r\n");
    } else if (how == QLatin1String("header then garbage")) {
        writeBytes(file, QByteArray("SQLite format 3\0", 16) + garbage(8192));
    } else if (how == QLatin1String("no Mots")) {
        writeDatabase(file, QStringLiteral("CREATE TABLE Mots2 (Mois TEXT, Jours TEXT)"));
    } else if (how == QLatin1String("Mots without Mois")) {
        writeDatabase(file, QStringLiteral("CREATE TABLE Mots (Month TEXT, Jours TEXT)"));
    } else if (how == QLatin1String("Mots without Texte")) {
        writeDatabase(file, QStringLiteral("CREATE TABLE Mots (Mois TEXT, Jours TEXT)"));
    } else {
        QFAIL(qPrintable(QStringLiteral("no such damage: ") + how));
    }
}

void TestBadFiles::files_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("damage");
    // start: the splash's start-up; choose: start, then OK in the chooser;
    // search: start, then 12/05 and Enter; print: start, then Print.
    QTest::addColumn<QString>("command");
    // french, english, chooser: the start went that way; ends: the program
    // ended with a report naming the file; told: a message naming the file,
    // and the program goes on.
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("named");

    QTest::newRow("Langue.dat empty") << "Langue.dat"
                                      << "empty"
                                      << "start"
                                      << "english"
                                      << "";
    QTest::newRow("Langue.dat garbage") << "Langue.dat"
                                        << "garbage"
                                        << "start"
                                        << "english"
                                        << "";
    QTest::newRow("Langue.dat 10 MB") << "Langue.dat"
                                      << "10 MB"
                                      << "start"
                                      << "english"
                                      << "";
    QTest::newRow("Langue.dat 10 MB, French first") << "Langue.dat"
                                                    << "10 MB after French"
                                                    << "start"
                                                    << "french"
                                                    << "";
    QTest::newRow("Langue.dat in UTF-8") << "Langue.dat"
                                         << "UTF-8"
                                         << "start"
                                         << "english"
                                         << "";
    // A directory is no stored language: the first start's chooser, whose
    // OK then refuses it as a folder, as every other use of a folder does.
    QTest::newRow("Langue.dat directory") << "Langue.dat"
                                          << "directory"
                                          << "start"
                                          << "chooser"
                                          << "";
    QTest::newRow("Langue.dat directory, OK") << "Langue.dat"
                                              << "directory"
                                              << "choose"
                                              << "ends"
                                              << "Langue.dat (a folder, not a file)";

    QTest::newRow("Orbe.mdq missing") << "Orbe.mdq"
                                      << "missing"
                                      << "start"
                                      << "ends"
                                      << "Orbe.mdq";
    QTest::newRow("Orbe.mdq empty") << "Orbe.mdq"
                                    << "empty"
                                    << "start"
                                    << "ends"
                                    << "Orbe.mdq";
    QTest::newRow("Orbe.mdq text") << "Orbe.mdq"
                                   << "text"
                                   << "start"
                                   << "ends"
                                   << "Orbe.mdq";
    QTest::newRow("Orbe.mdq header then garbage") << "Orbe.mdq"
                                                  << "header then garbage"
                                                  << "start"
                                                  << "ends"
                                                  << "Orbe.mdq";
    QTest::newRow("Orbe.mdq directory") << "Orbe.mdq"
                                        << "directory"
                                        << "start"
                                        << "ends"
                                        << "Orbe.mdq";
    QTest::newRow("Orbe.mdq without Mots") << "Orbe.mdq"
                                           << "no Mots"
                                           << "start"
                                           << "ends"
                                           << "Mots (Orbe.mdq)";
    QTest::newRow("Mots without Mois") << "Orbe.mdq"
                                       << "Mots without Mois"
                                       << "start"
                                       << "ends"
                                       << "Orbe.mdq";
    QTest::newRow("Mots without Texte") << "Orbe.mdq"
                                        << "Mots without Texte"
                                        << "search"
                                        << "ends"
                                        << "Mots.Texte";

    QTest::newRow("Sylve.tnx missing") << "Sylve.tnx"
                                       << "missing"
                                       << "start"
                                       << "ends"
                                       << "Sylve.tnx";
    // Told in the language of the start.
    QTest::newRow("Sylve.tnx directory") << "Sylve.tnx"
                                         << "directory"
                                         << "start"
                                         << "ends"
                                         << "Sylve.tnx (un dossier, pas un fichier)";
    QTest::newRow("Sylve.tnx garbage") << "Sylve.tnx"
                                       << "garbage"
                                       << "start"
                                       << "french"
                                       << "";

    QTest::newRow("Texte.txt missing, print") << "Texte.txt"
                                              << "missing"
                                              << "print"
                                              << "told"
                                              << "Texte.txt";
    QTest::newRow("Texte.txt directory, print") << "Texte.txt"
                                                << "directory"
                                                << "print"
                                                << "told"
                                                << "Texte.txt";
    QTest::newRow("Texte.txt directory, search") << "Texte.txt"
                                                 << "directory"
                                                 << "search"
                                                 << "ends"
                                                 << "Texte.txt";
    QTest::newRow("Texte2.txt directory, print") << "Texte2.txt"
                                                 << "directory"
                                                 << "print"
                                                 << "ends"
                                                 << "texte2.txt";

    // The folder itself: locked, or on a disk that takes no more bytes.
    QTest::newRow("locked folder, start") << "."
                                          << "locked"
                                          << "start"
                                          << "ends"
                                          << "Texte.txt";
    QTest::newRow("locked folder, search") << "."
                                           << "locked"
                                           << "search"
                                           << "ends"
                                           << "Texte.txt";
    QTest::newRow("locked folder, print") << "."
                                          << "locked"
                                          << "print"
                                          << "ends"
                                          << "texte2.txt";
    QTest::newRow("full disk, start") << "."
                                      << "full"
                                      << "start"
                                      << "ends"
                                      << "Texte.txt";
    QTest::newRow("full disk, search") << "."
                                       << "full"
                                       << "search"
                                       << "ends"
                                       << "Texte.txt";
    QTest::newRow("full disk, print") << "."
                                      << "full"
                                      << "print"
                                      << "told"
                                      << "Texte2.txt";
}

void TestBadFiles::files()
{
    QFETCH(QString, file);
    QFETCH(QString, damage);
    QFETCH(QString, command);
    QFETCH(QString, outcome);
    QFETCH(QString, named);
    WorkingDir dir;
    m_messages.clear();
    m_printed.clear();
    // The start rewrites the current text, and the database stays open from
    // the start on: the working files are damaged after it, the others before.
    const bool workingFile = file.startsWith(QLatin1String("Texte"));
    const bool toFolder = file == QLatin1String(".");
    if (!workingFile && !toFolder)
        this->damage(file, damage);
    if (command == QLatin1String("start") || command == QLatin1String("choose")) {
        if (toFolder)
            writeBytes("Texte.txt", "the text of before\r\n");
    } else {
        Program::run([] { Copyright.Load(); });
        QVERIFY2(!Program::hasEnded(), qPrintable(m_messages.join('\n')));
        if (workingFile)
            this->damage(file, damage);
    }
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, QByteArray> before = folder();

    {
        std::unique_ptr<LockedFolder> locked;
        std::unique_ptr<FullDisk> full;
        if (damage == QLatin1String("locked")) {
            locked = std::make_unique<LockedFolder>(dir.path());
            if (!locked->locked())
                QSKIP("The folder cannot be locked here: root ignores permissions, and this "
                      "file system refuses the immutable attribute.");
        } else if (damage == QLatin1String("full")) {
            full = std::make_unique<FullDisk>();
        }

        if (command == QLatin1String("start") || command == QLatin1String("choose")) {
            Program::run([] { Copyright.Load(); });
        }
        if (command == QLatin1String("choose")) {
            QVERIFY(Language.isLoaded());
            Language->Combo1->setEditText(QStringLiteral("English"));
            Program::run([] { Language->Command1_Click(); });
        } else if (command == QLatin1String("search")) {
            LireSylveForm *w = LireSylve.loaded();
            QVERIFY(w);
            w->Nom->trigger();
            QTest::keyClicks(w->Text1, QStringLiteral("12/05"));
            QTest::keyClick(w->Text1, Qt::Key_Return);
        } else if (command == QLatin1String("print")) {
            QVERIFY(LireSylve.isLoaded());
            LireSylve.loaded()->Imprime->trigger();
        }
    }

    const QString said = m_messages.join(QLatin1Char('\n'));
    QMap<QString, QByteArray> after = folder();
    QMap<QString, QByteArray> expected = before;
    if (command == QLatin1String("print")) {
        // The print log is the command's own; a print that failed logged nothing.
        QVERIFY2(after.value("Texte2.txt").isEmpty(), after.value("Texte2.txt").constData());
        expected.remove("Texte2.txt");
        after.remove("Texte2.txt");
    }
    if (outcome == QLatin1String("ends") || outcome == QLatin1String("told")) {
        QCOMPARE(Program::hasEnded(), outcome == QLatin1String("ends"));
        if (Program::hasEnded())
            QCOMPARE(Program::exitCode(), 1);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(said.contains(named, Qt::CaseInsensitive), qPrintable(said));
        // Not a word of the text on paper: at most the empty lines of the top.
        QVERIFY2(m_printed.join(QString()).isEmpty(), qPrintable(m_printed.join('\n')));
    } else {
        QVERIFY2(!Program::hasEnded(), qPrintable(said));
        QVERIFY2(m_messages.isEmpty(), qPrintable(said));
        if (outcome == QLatin1String("chooser")) {
            QVERIFY(Language.isLoaded() && Language->isVisible());
            QVERIFY(!LireSylve.isLoaded());
        } else {
            QVERIFY(LireSylve.isLoaded() && Copyright.isLoaded());
            const bool french = outcome == QLatin1String("french");
            QCOMPARE(Donnee::isFrench(), french);
            QCOMPARE(Copyright->LabelNom->text(),
                     french ? QStringLiteral("ORBELUNE") : QStringLiteral("ZUROVIZ"));
            // The introduction of the language is the current text.
            const QByteArray intro = readBytes(french ? "Sylve.tnx" : "SylveEng.tnx");
            QCOMPARE(after.take("Texte.txt"), intro + "\r\n");
            expected.remove("Texte.txt");
        }
    }
    // Nothing else written, and a directory in the way left as it was.
    QCOMPARE(after, expected);
    if (damage == QLatin1String("directory"))
        QCOMPARE(readBytes(file + QStringLiteral("/inside")), QByteArray("kept"));
}

QTEST_MAIN(TestBadFiles)
#include "tst_badfiles.moc"

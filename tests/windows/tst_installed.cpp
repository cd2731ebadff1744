// The program run installed: the delivered files read from a data folder it
// may not write to, and the user's own files (the language, the current
// text, the print log, the lock) all in the user's folder.

#include "fixture.h"
#include "recordingsurface.h"

#include "language/language.h"
#include "main/liresylve.h"
#include "singleinstance.h"
#include "splash/copyright.h"
#include "startup.h"

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QLineEdit>

#include <sys/stat.h>

using Fixture::readBytes;
using Fixture::WorkingDir;

namespace
{

// Every entry of a folder, and a digest of each file's bytes.
QMap<QString, QByteArray> snapshot(const QString &path)
{
    QMap<QString, QByteArray> all;
    const QMap<QString, QByteArray> files = TestFiles::folder(path);
    for (const QString &name :
         QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        all.insert(name,
                   files.contains(name)
                       ? QCryptographicHash::hash(files[name], QCryptographicHash::Sha1).toHex()
                       : QByteArrayLiteral("<not a file>"));
    }
    return all;
}

// A folder only readable for as long as the object lives. Root writes
// there all the same: what the folder holds afterwards is compared too.
class ReadOnly
{
public:
    explicit ReadOnly(const QString &path) : m_path(QFile::encodeName(path))
    {
        QVERIFY(::chmod(m_path.constData(), 0555) == 0);
    }
    ~ReadOnly() { ::chmod(m_path.constData(), 0700); }
    ReadOnly(const ReadOnly &) = delete;
    ReadOnly &operator=(const ReadOnly &) = delete;

private:
    QByteArray m_path;
};

} // namespace

class TestInstalled : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void userFilesInTheUserFolder();
};

void TestInstalled::initTestCase()
{
    Startup::prepare();
}

// A first start through the chooser, a search, a print and the help.
void TestInstalled::userFilesInTheUserFolder()
{
    QStringList messages;
    QStringList started;
    QStringList printed;
    // The delivered files, without a language: its program is not used.
    const WorkingDir delivered({}, QByteArray());
    const ScratchFolder user;
    const QMap<QString, QByteArray> before = snapshot(delivered.path());
    const ReadOnly readOnly(delivered.path());

    Program::Hooks hooks;
    hooks.messageSink = [&](Program::MessageKind, const QString &t) { messages << t; };
    hooks.starter = [&](const QString &program, const QStringList &args, auto) {
        started << program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
        return true;
    };
    hooks.printer = [&](const QString &) -> std::unique_ptr<PrinterSurface> {
        return RecordingSurface::calling([&](const QString &t) { printed << t; });
    };
    Program program(WorkingFolders::installed(QFile::encodeName(delivered.path()),
                                              QFile::encodeName(user.path())),
                    hooks);
    QVERIFY(program.folders().isInstalled());
    SingleInstance::Claim claim(program);
    QCOMPARE(claim.tryClaim(), SingleInstance::Outcome::Claimed);

    program.run([&] { program.sequence().start(); });
    LanguageForm *chooser = program.loaded<LanguageForm>();
    QVERIFY2(chooser, qPrintable(messages.join('\n')));
    chooser->Combo1->setCurrentIndex(0);
    program.run([chooser] { chooser->Command1_Click(); });
    for (int tick = 0; tick < 99 && program.loaded(Window::Copyright); ++tick)
        program.run([&] { program.loaded<CopyrightForm>()->Timer1_Timer(); });
    LireSylveForm *w = program.loaded<LireSylveForm>();
    QVERIFY2(w && w->isVisible(), qPrintable(messages.join('\n')));
    w->menuItem(LireSylveModel::Command::NewSearch)->trigger();
    QTest::keyClicks(w->Text1, QStringLiteral("12/05"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    w->menuItem(LireSylveModel::Command::Print)->trigger();
    w->menuItem(LireSylveModel::Command::ReadMe)->trigger();

    QVERIFY2(messages.isEmpty() && !program.hasEnded(), qPrintable(messages.join('\n')));
    QCOMPARE(printed.mid(2), (QStringList{"Peuplier", QStringLiteral("Né le 12 mai"),
                                          QStringLiteral("Troisième")}));
    // The help is the delivered one.
    QCOMPARE(started.size(), 1);
    QVERIFY2(started.at(0).endsWith(QLatin1Char(' ') + delivered.filePath("Sylve.Chm")),
             qPrintable(started.at(0)));
    QCOMPARE(snapshot(delivered.path()), before);
    QCOMPARE(QDir(user.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{".orbelune.lock", "Langue.dat", "Texte.txt", "Texte2.txt"}));
    QCOMPARE(readBytes(user.filePath("Langue.dat")), QByteArray("Fran\xE7"
                                                                "ais\r\n"));
    QCOMPARE(readBytes(user.filePath("Texte.txt")),
             QByteArray("Peuplier\r\nN\xE9 le 12 mai\r\nTroisi\xE8me\r\n"));
    QVERIFY2(readBytes(user.filePath("Texte2.txt")).contains("Peuplier\r\n"),
             readBytes(user.filePath("Texte2.txt")).constData());
    claim.release();
}

QTEST_MAIN(TestInstalled)
#include "tst_installed.moc"

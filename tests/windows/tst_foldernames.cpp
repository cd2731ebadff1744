// Working folders whose names are not UTF-8, beside a look-alike whose name
// is what a text decoding makes of them (U+FFFD for the odd byte): a start,
// a print into a PDF and the help all work in the folder the program runs
// in, and nothing lands in the look-alike. The program is started in place
// as it is run from its folder: the test goes into the folder and the
// program takes the process's folder for its own.

#include "fixture.h"
#include "recordingsurface.h"

#include "form/launcher.h"
#include "main/liresylve.h"
#include "pdfplace.h"
#include "print/qprintersurface.h"
#include "singleinstance.h"
#include "splash/copyright.h"
#include "startup.h"

#include <QAction>
#include <QDir>
#include <QScopedValueRollback>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using Fixture::WorkingDir;
using TestFiles::removeTree;

namespace
{

// Back to the folder the test ran in, and both folders gone, however the
// test ends.
struct Cleanup {
    QByteArray back, work, other;
    ~Cleanup()
    {
        if (::chdir(back.constData()) != 0)
            qWarning("cannot go back to %s", back.constData());
        removeTree(work);
        removeTree(other);
    }
};

bool sameFile(const QByteArray &a, const QByteArray &b)
{
    struct stat sa {
    };
    struct stat sb {
    };
    return ::stat(a.constData(), &sa) == 0 && ::stat(b.constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

class TestFolderNames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void workInTheirOwnFolder_data();
    void workInTheirOwnFolder();

private:
    // The case's program, whose folders the printer hook asks for.
    Program *m_program = nullptr;
    Program::Hooks hooks();

    QStringList m_messages;
    QStringList m_started;
};

void TestFolderNames::initTestCase()
{
    Startup::prepare();
}

Program::Hooks TestFolderNames::hooks()
{
    Program::Hooks hooks;
    hooks.messageSink = [this](Program::MessageKind, const QString &t) { m_messages << t; };
    hooks.starter = [this](const QString &program, const QStringList &args, auto) {
        m_started << program << args;
        return true;
    };
    hooks.printer = [this](const QString &) -> std::unique_ptr<PrinterSurface> {
        return QPrinterSurface::forPdfFile(
            Printing::noPrinterPdfPlace(m_program->folders(), Printing::documentName({}, {}, {}))
                .path);
    };
    return hooks;
}

void TestFolderNames::workInTheirOwnFolder_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("lookAlike");

    QTest::newRow("byte 0xEF") << QByteArray("orbe-\xEF") << QByteArray("orbe-\xEF\xBF\xBD");
    QTest::newRow("Latin-1 e acute") << QByteArray("Ann\xE9"
                                                   "e")
                                     << QByteArray("Ann\xEF\xBF\xBD"
                                                   "e");
    QTest::newRow("cut UTF-8 sequence") << QByteArray("x\xC3") << QByteArray("x\xEF\xBF\xBD");
    // A name that reads back as text: the same, through full paths.
    QTest::newRow("UTF-8 e acute") << QByteArray("Ann\xC3\xA9"
                                                 "e")
                                   << QByteArray("Anne");
}

void TestFolderNames::workInTheirOwnFolder()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, lookAlike);
    // The delivered files, moved into the folder below.
    WorkingDir dir;
    const QByteArray base = QFile::encodeName(dir.path());
    const QByteArray work = base + '/' + name;
    const QByteArray other = base + '/' + lookAlike;
    const Cleanup cleanup{QFile::encodeName(QDir::currentPath()), work, other};
    QVERIFY(::mkdir(work.constData(), 0700) == 0 && ::mkdir(other.constData(), 0700) == 0);
    const QList<QByteArray> delivered = TestFiles::nativeEntries(base);
    for (const QByteArray &file : delivered)
        if (file != name && file != lookAlike)
            QVERIFY(::rename((base + '/' + file).constData(), (work + '/' + file).constData()) ==
                    0);
    QVERIFY(::chdir(work.constData()) == 0);
    m_messages.clear();
    m_started.clear();
    // Let go before the folders are removed.
    Program program(WorkingFolders::inPlace(Folder::current()), hooks());
    const QScopedValueRollback live(m_program, &program);
    QCOMPARE(program.folders().user().native(), work);

    // The start and its lock, the introduction in Texte.txt, then a print
    // into Texte.pdf with its log, and the help.
    SingleInstance::Claim claim(program);
    QCOMPARE(claim.tryClaim(), SingleInstance::Outcome::Claimed);
    program.run([&program] { program.sequence().start(); });
    LireSylveForm *w = program.loaded<LireSylveForm>();
    QVERIFY2(w && !program.hasEnded(), qPrintable(m_messages.join('\n')));
    w->menuItem(LireSylveModel::Command::Print)->trigger();
    w->menuItem(LireSylveModel::Command::ReadMe)->trigger();
    // The viewer is given a path that reaches this folder's help.
    QCOMPARE(m_started.size(), 2);
    const QByteArray help = QFile::encodeName(m_started.at(1));
    QVERIFY2(sameFile(help, "Sylve.Chm"), help.constData());
    const QList<QByteArray> made = TestFiles::nativeEntries(work);
    const QList<QByteArray> beside = TestFiles::nativeEntries(other);
    const QString said = m_messages.join('\n');

    QVERIFY2(m_messages.isEmpty() && !program.hasEnded(), qPrintable(said));
    QList<QByteArray> expected = delivered;
    expected.removeAll(name);
    expected.removeAll(lookAlike);
    expected << ".orbelune.lock"
             << "Texte.pdf"
             << "Texte.txt"
             << "Texte2.txt";
    std::sort(expected.begin(), expected.end());
    QCOMPARE(made, expected);
    QCOMPARE(beside, QList<QByteArray>());
}

QTEST_MAIN(TestFolderNames)
#include "tst_foldernames.moc"

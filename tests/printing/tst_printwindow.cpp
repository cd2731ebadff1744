/*
 * Tests Program::print from the command down to the printer: the program gets a message sink that
 * collects each message and a printer factory that, when a job opens it, records what the loaded
 * ImprimeR window's List1 holds and whether the list and window are visible, then returns a new
 * RecordingSurface. The tests then check each job's recording, the Texte2.txt log, the captured
 * list items, the messages, and that the print window is no longer loaded afterwards.
 */
#include "datesearch.h"
#include "donnee.h"
#include "form/program.h"
#include "print/imprimer.h"
#include "print/qprintersurface.h"
#include "recordingsurface.h"
#include "workingfiles.h"

#include <QFile>
#include <QListWidget>
#include <QTest>

#include <memory>
#include <optional>

#include "scratchfolder.h"
#include "speaking.h"
#include "testfiles.h"
#include "typing.h"

using TestFiles::readBytes;
using TestFiles::writeBytes;

class TestPrintWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void printsAndUnloads();
    void eachCommandPrintsOnce();
    void nothingToPrint_data();
    void nothingToPrint();
    void failedPrintIsTold();

private:
    QString at(const QString &name) const { return m_dir->filePath(name); }

    // Copied onto each new surface so a test can make the document's end fail.
    bool m_failOnEnd = false;
    std::optional<ScratchFolder> m_dir;
    std::optional<Program> m_program;
    QList<QPair<Program::MessageKind, QString>> m_messages;
    // One recording per printer-factory call, that is, per job.
    QList<std::shared_ptr<Recording>> m_jobs;
    // What the window held when its job opened the printer.
    QStringList m_list1;
    bool m_list1Hidden = false;
    bool m_windowShown = true;
};

void TestPrintWindow::init()
{
    m_dir.emplace();
    Speaking::copyInto(m_dir->path());
    m_program.emplace(m_dir->folders());
    m_messages.clear();
    m_jobs.clear();
    m_list1.clear();
    m_failOnEnd = false;
    m_program->setMessageSink([this](Program::MessageKind kind, const QString &text) {
        m_messages.append({kind, text});
    });
    // The printer name is not used.
    m_program->setPrinter([this](const QString &) -> std::unique_ptr<PrinterSurface> {
        ImprimeRForm *window = m_program->loaded<ImprimeRForm>();
        if (window) {
            auto *list = window->findChild<QListWidget *>(QStringLiteral("List1"));
            // True only when the list exists and is not visible.
            m_list1Hidden = list && !list->isVisible();
            m_windowShown = window->isVisible();
            if (list)
                m_list1 += Typing::items(list);
        }
        m_jobs.append(std::make_shared<Recording>());
        auto surface = std::make_unique<RecordingSurface>(m_jobs.last());
        surface->failOnEnd = m_failOnEnd;
        return surface;
    });
}

void TestPrintWindow::cleanup()
{
    m_program.reset();
    m_dir.reset();
}

void TestPrintWindow::printsAndUnloads()
{
    writeBytes(at(QStringLiteral("Texte.txt")), "Le Gui\r\nArbre de l'an\r\n");
    // Earlier content shows that the log is emptied before this job writes to it.
    writeBytes(at(QStringLiteral("Texte2.txt")), "an earlier print\r\n");

    m_program->print(DayMonth());

    QCOMPARE(m_jobs.size(), 1);
    QCOMPARE(m_jobs.at(0)->texts(), (QStringList{"", "", "Le Gui", "Arbre de l'an"}));
    QCOMPARE(m_jobs.at(0)->endDocs, 1);
    // The log was emptied first, then holds this job's pieces.
    QCOMPARE(readBytes(at(QStringLiteral("Texte2.txt"))),
             QByteArray(40, ' ') + "Le Gui\r\n" + QByteArray(10, ' ') + "Arbre de l'an\r\n");
    QCOMPARE(m_list1, (QStringList{"Le Gui", "Arbre de l'an"}));
    QVERIFY(m_list1Hidden);
    QVERIFY(!m_windowShown);
    QVERIFY(!m_program->loaded(Window::ImprimeR));
    QVERIFY(m_messages.isEmpty());
}

void TestPrintWindow::eachCommandPrintsOnce()
{
    writeBytes(at(QStringLiteral("Texte.txt")), "Le Gui\r\n");
    // Another window keeps the program alive between the two, as the main
    // window does.
    m_program->load(Window::Fond);
    m_program->print(DayMonth());
    m_program->print(DayMonth());

    QCOMPARE(m_jobs.size(), 2);
    for (const auto &job : m_jobs)
        QCOMPARE(job->texts(), (QStringList{"", "", "Le Gui"}));
    // Only one record although two jobs ran, so each print starts the log afresh.
    QCOMPARE(readBytes(at(QStringLiteral("Texte2.txt"))), QByteArray(40, ' ') + "Le Gui\r\n");
    QCOMPARE(m_list1, (QStringList{"Le Gui", "Le Gui"}));
}

void TestPrintWindow::nothingToPrint_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("message");

    QTest::newRow("French") << QStringLiteral("Français")
                            << QStringLiteral("Rien à imprimer\u00A0: le fichier Texte.txt est "
                                              "introuvable ou illisible.");
    QTest::newRow("English") << QStringLiteral("English")
                             << QStringLiteral("Nothing to print: the file Texte.txt cannot be "
                                               "found or read.");
    // With no language set, the English text is used.
    QTest::newRow("no language yet") << QString()
                                     << QStringLiteral("Nothing to print: the file Texte.txt "
                                                       "cannot be found or read.");
}

void TestPrintWindow::nothingToPrint()
{
    QFETCH(QString, langue);
    QFETCH(QString, message);

    m_program->setLangue(langue);
    writeBytes(at(QStringLiteral("Texte2.txt")), "an earlier print\r\n");
    m_program->print(DayMonth());

    QVERIFY(m_jobs.isEmpty());
    // The earlier log is emptied even though nothing is printed.
    QCOMPARE(readBytes(at(QStringLiteral("Texte2.txt"))), QByteArray());
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).first, Program::MessageKind::Warning);
    QCOMPARE(m_messages.at(0).second, message);
    QVERIFY(!m_program->loaded(Window::ImprimeR));
}

void TestPrintWindow::failedPrintIsTold()
{
    // A printer that refuses the document: the job ends, and the user knows.
    writeBytes(at(QStringLiteral("Texte.txt")), "Le Gui\r\n");
    // Set before print so the surface the factory builds carries it.
    m_failOnEnd = true;
    m_program->print(DayMonth());
    QVERIFY(!m_program->loaded(Window::ImprimeR));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).first, Program::MessageKind::Warning);
    QVERIFY2(m_messages.at(0).second.contains(QLatin1String("First error")),
             qPrintable(m_messages.at(0).second));
}

QTEST_MAIN(TestPrintWindow)
#include "tst_printwindow.moc"

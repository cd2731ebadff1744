#include "fixture.h"
#include "recordingsurface.h"

#include "cp1252.h"
#include "errors.h"
#include "form/launcher.h"
#include "main/liresylve.h"
#include "startup.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using Fixture::WorkingDir;

namespace
{

// What is left of a shown text once its marked parts and the data it may
// show are taken out: letters left there went round the catalogues.
QString unmarked(QString text, const QStringList &data)
{
    // Innermost first: a text may hold another (a description in a report).
    static const QRegularExpression marked(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(marked);
    }
    for (const QString &d : data)
        text.remove(d);
    return text;
}

bool hasLetters(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Every text the program's windows show now, and what a screen reader reads.
QStringList shownTexts()
{
    QStringList texts;
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->isWindow())
            texts << w->windowTitle();
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription()
              << w->whatsThis();
        if (const auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        if (const auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        for (const QAction *a : w->actions())
            texts << a->text() << a->toolTip() << a->whatsThis();
    }
    return texts;
}

} // namespace

// With a catalogue whose every entry is marked, in place of each language's.
class TestCatalogued : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyTextFromTheCatalogues_data();
    void everyTextFromTheCatalogues();

private:
    QStringList m_messages;
    Program::Hooks m_hooks;
};

void TestCatalogued::initTestCase()
{
    Startup::prepare();
    m_hooks.messageSink = [this](Program::MessageKind, const QString &t) { m_messages << t; };
    // Nothing starts: the launcher says so.
    m_hooks.starter = [](const QString &, const QStringList &, Launcher::EarlyFailure) {
        return false;
    };
    m_hooks.printer = [](const QString &) -> std::unique_ptr<PrinterSurface> {
        return RecordingSurface::calling([](const QString &) {});
    };
}

void TestCatalogued::everyTextFromTheCatalogues_data()
{
    QTest::addColumn<QByteArray>("langue");
    for (const Languages::Language &l : Languages::all())
        QTest::newRow(l.code) << Cp1252::encode(QString::fromUtf8(l.name)) + "\r\n";
}

void TestCatalogued::everyTextFromTheCatalogues()
{
    QFETCH(QByteArray, langue);
    m_messages.clear();
    WorkingDir dir(m_hooks, langue);
    for (const Languages::Language &l : Languages::all()) {
        const QString catalogue = dir.filePath(l.catalogue());
        QVERIFY(QFile::remove(catalogue) &&
                QFile::copy(QStringLiteral(MARKED_CATALOGUE), catalogue));
    }
    Program &program = dir.program();
    QStringList texts;
    // The start-up: the splash over the background, the main window behind.
    program.run([&program] { program.sequence().start(); });
    texts << shownTexts();
    auto *main = program.loaded<LireSylveForm>();
    QVERIFY2(main, qPrintable(m_messages.join('\n')));
    // A date without a text, the help and the site that cannot be shown, a
    // print, and the chooser.
    program.run([main] { main->Toolbar1_ButtonClick(2); });
    QTest::keyClicks(main->Text1, QStringLiteral("31/02"));
    QTest::keyClick(main->Text1, Qt::Key_Return);
    for (int button : {4, 6, 8})
        program.run([main, button] { main->Toolbar1_ButtonClick(button); });
    texts << shownTexts();
    program.run([main] { main->Toolbar1_ButtonClick(12); });
    texts << shownTexts();
    // A failure's report.
    program.run([] { Errors::fail(Errors::FileNotFound, QStringLiteral("Sylve.tnx")); });
    QVERIFY(program.hasEnded());
    QVERIFY(m_messages.size() >= 4);
    texts << m_messages;

    // Names and data, the same in every language.
    QStringList data{QStringLiteral("Orbelune"), QStringLiteral("TAVREL"),
                     QStringLiteral("Sylve.tnx"), dir.path()};
    for (const Languages::Language &l : Languages::all())
        data << QString::fromUtf8(l.name) << QString::fromUtf8(l.help);
    QStringList bypassing;
    for (const QString &text : texts) {
        if (hasLetters(unmarked(text, data)))
            bypassing << text;
    }
    bypassing.removeDuplicates();
    QVERIFY2(bypassing.isEmpty(), qPrintable(bypassing.join('\n')));
}

QTEST_MAIN(TestCatalogued)
#include "tst_catalogued.moc"

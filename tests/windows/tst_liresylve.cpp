/*
 * Drives the program's main window through its buttons, menu items, shortcuts and direct handler
 * calls, one case at a time, and checks what it shows, what it writes into the working directory
 * and what the program's hooks saw. The hooks are made once in initTestCase and reach the case's
 * program through m_live when they are called. They record messages, started command lines and
 * printed text into members that init clears before each case. effect() folds the window's state
 * and those records into one Effect. commands compares that Effect with the one commands_data
 * builds for each language and trigger.
 */
#include "fixture.h"
#include "recordingsurface.h"
#include "shown.h"
#include "typing.h"

#include "cp1252.h"
#include "errors.h"
#include "form/launcher.h"
#include "language/language.h"
#include "main/liresylve.h"
#include "print/qprintersurface.h"
#include "printersurface.h"
#include "startup.h"
#include "workingfiles.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QToolBar>

#include <algorithm>
#include <optional>

using Fixture::readBytes;
using Fixture::WorkingDir;
using Typing::items;
using Typing::type;

namespace
{

// Whether a texts database is open: its connection lives from the open to
// the close.
bool databaseOpen()
{
    // Any Qt SQL connection whose name has the prefix counts, so one such connection is enough for
    // true and none gives false.
    const QStringList names = QSqlDatabase::connectionNames();
    return std::any_of(names.begin(), names.end(), [](const QString &name) {
        return name.startsWith(QLatin1String("orbelune-texts"));
    });
}

using Command = LireSylveModel::Command;

// What the commands did: what started, printed, opened or ended.
struct Effect {
    // The date box's prompt, when the box shows.
    QString entry;
    // "help FILE" for the help, "web site" for the site, else the command line.
    QStringList started;
    // Set only while the main window is loaded and has lost its stays-on-top flag.
    bool notOnTop = false;
    // Printed or ToolbarOff once anything printed, chosen by whether the toolbar was enabled when
    // the first text reached the printer.
    enum class Print { None, Printed, ToolbarOff } print = Print::None;
    // Who opened the chooser (Origine), while it is up.
    int chooserFrom = 0;
    // True whenever the main window is not loaded, whether the program ended or another window
    // took over.
    bool mainWindowGone = false;
    // Holds the exit code only once the program has ended, so "ended 0" differs from not ended at
    // all.
    std::optional<int> ended;
    // Read as no connection with the texts prefix being left, not as a close having been seen.
    bool databaseClosed = false;
    QStringList messages;
    // Compares every field, which is what QCOMPARE on two Effects relies on.
    bool operator==(const Effect &) const = default;
};

// QTest prints this on a failed QCOMPARE of Effects and frees the string with delete[], so it is
// made with qstrdup.
char *toString(const Effect &e)
{
    // Only fields away from their default appear, in field order; for example started {"web site"}
    // with notOnTop gives "web site, not on top".
    QStringList seen;
    // isNull, not isEmpty: an empty prompt that was shown still appears as "entry ".
    if (!e.entry.isNull())
        seen << QStringLiteral("entry ") + e.entry;
    seen << e.started;
    if (e.notOnTop)
        seen << QStringLiteral("not on top");
    if (e.print != Effect::Print::None)
        seen << (e.print == Effect::Print::Printed ? QStringLiteral("printed")
                                                   : QStringLiteral("printed, toolbar off"));
    if (e.chooserFrom)
        seen << QStringLiteral("chooser from %1").arg(e.chooserFrom);
    if (e.mainWindowGone)
        seen << QStringLiteral("main window gone");
    if (e.ended)
        seen << QStringLiteral("ended %1").arg(*e.ended);
    if (e.databaseClosed)
        seen << QStringLiteral("database closed");
    seen << e.messages;
    // An Effect with every field at its default prints as "nothing".
    return qstrdup(qPrintable(seen.isEmpty() ? QStringLiteral("nothing") : seen.join(", ")));
}

// The menu's items, separators left out, in the menu's order.
QList<QAction *> menuItems(const LireSylveForm &w)
{
    // actions() includes the separators, in the menu's order.
    QList<QAction *> items = w.Menu->actions();
    // With the four separators gone, index i is the item of command i among the six, as the
    // caption checks compare it.
    items.removeIf([](const QAction *a) { return a->isSeparator(); });
    return items;
}

} // namespace

// Lets QTest::addColumn<Effect> and QFETCH carry an Effect in a data row.
Q_DECLARE_METATYPE(Effect)

class TestLireSylve : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    // QTest runs each slot whose name has a _data twin once per row that the twin adds.
    void startsInTheStoredLanguage_data();
    void startsInTheStoredLanguage();
    void layoutAtDesignAndFitted();
    void titleBorderIsSeen();
    void facesFollowTheSearch();
    void typedLettersAreUpperCased();
    void committedByAnInputMethod_data();
    void committedByAnInputMethod();
    void commands_data();
    void commands();
    void printFromButtonAndMenu();
    void shortcutsOnlyWhileOffered();
    void viewerThatCannotStart();
    void quitEndsAtOnce();
    void everyEndClosesTheDatabase_data();
    void everyEndClosesTheDatabase();
    void missingDatabaseFailsWithItsName();

private:
    // The program of the case that runs now, for the hooks set up once.
    Fixture::Live m_live;
    // Hands the window back through a reference because QVERIFY returns from the function it is
    // in, so the function returns void.
    void start(LireSylveForm *&window);
    Effect effect() const;
    // Every message text the program sent to its sink during the case.
    QStringList m_messages;
    // The captions seen at the most recent message, in the order the sink collects them.
    QStringList m_captionsAtMessage;
    // Each started command, as the program name and its arguments joined by spaces.
    QStringList m_started;
    // Each text the printing surface received.
    QStringList m_printed;
    // The toolbar's enabled state at the first printed text of a job.
    bool m_toolbarEnabledWhilePrinting = true;
    // What the starter hook answers; false makes every start fail.
    bool m_starterWorks = true;
    // Handed to the program of each case.
    Program::Hooks m_hooks;
};

// Runs once before all cases; the lambdas read m_live at call time, not now, so each case's
// program is the one they see.
void TestLireSylve::initTestCase()
{
    Startup::prepare();
    m_hooks.messageSink = [this](Program::MessageKind, const QString &t) {
        m_messages << t;
        // What a message shows over: the main window's captions, if it is up.
        m_captionsAtMessage.clear();
        // The window is asked for only when it is loaded, and captions are kept only while it is
        // visible; otherwise the list stays empty after the clear.
        if (const LireSylveForm *w = bool(m_live.program().loaded(Window::LireSylve))
                                         ? m_live.window<LireSylveForm>()
                                         : nullptr;
            w && w->isVisible()) {
            // Six menu captions, then six tooltips, then Label3's text: thirteen entries, the
            // shape missingDatabaseFailsWithItsName expects.
            for (const QAction *a : menuItems(*w))
                m_captionsAtMessage << a->text();
            // buttonOf maps a command's place to its toolbar position, the even positions 2 to 12
            // that commands_data pairs with tips 0 to 5.
            for (int k = 0; k < LireSylveModel::CommandCount; ++k)
                m_captionsAtMessage << w->toolbarButton(LireSylveModel::buttonOf(k))->toolTip();
            m_captionsAtMessage << w->Label3->text();
        }
    };
    // The EarlyFailure argument goes unused; the start "succeeds" or not by m_starterWorks alone.
    m_hooks.starter = [this](const QString &program, const QStringList &args,
                             Launcher::EarlyFailure) {
        // For example a viewer started on a file becomes "xdg-open /dir/SylveEng.Chm", which
        // effect() later splits at the first space.
        m_started << program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
        return m_starterWorks;
    };
    m_hooks.printer = [this](const QString &) -> std::unique_ptr<PrinterSurface> {
        // Each text the job sends to the surface comes to this lambda, one call per text.
        return RecordingSurface::calling([this](const QString &text) {
            // Whether the toolbar is enabled while the job prints.
            if (m_printed.isEmpty() && bool(m_live.program().loaded(Window::LireSylve)))
                m_toolbarEnabledWhilePrinting =
                    m_live.window<LireSylveForm>()->Toolbar1->isEnabled();
            m_printed << text;
        });
    };
}

// Runs before each case; m_captionsAtMessage is not cleared here because the sink clears it on
// every message.
void TestLireSylve::init()
{
    m_messages.clear();
    m_started.clear();
    m_printed.clear();
    m_toolbarEnabledWhilePrinting = true;
    // Each case starts with a starter that works; viewerThatCannotStart turns it off.
    m_starterWorks = true;
}

void TestLireSylve::start(LireSylveForm *&window)
{
    // Shown inside run() so that a failure while showing is handled as a handler's failure, ending
    // the program instead of escaping the test.
    m_live.program().run([this] { m_live.program().sequence().showMainWindow(); });
    // On failure the collected messages become the failure text.
    QVERIFY2(!m_live.program().hasEnded(), qPrintable(m_messages.join('\n')));
    window = m_live.window<LireSylveForm>();
    QVERIFY(window);
}

// One row per language, the stored file holding its name in CP1252 followed by CR LF, plus a row
// whose name matches no language and is expected to fall back to Languages::anyOther().
void TestLireSylve::startsInTheStoredLanguage_data()
{
    QTest::addColumn<QByteArray>("langue");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("tooltips");
    QTest::addColumn<QStringList>("intro");
    // The expected introduction is the language's intro bytes decoded from CP1252 and split at CR
    // LF, one entry per list line.
    const auto add = [](const char *row, const QByteArray &langue, const Languages::Language &l) {
        const Shown::Texts shown = Shown::in(l);
        QTest::newRow(row)
            << langue << shown.title << shown.captions << shown.tips
            << Cp1252::decode(Fixture::textsOf(l).intro).split(QStringLiteral("\r\n"));
    };
    for (const Languages::Language &l : Languages::all())
        add(l.code, Cp1252::encode(QString::fromUtf8(l.name)) + "\r\n", l);
    add("misspelt", QByteArray("francais\r\n"), Languages::anyOther());
}

void TestLireSylve::startsInTheStoredLanguage()
{
    QFETCH(QByteArray, langue);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, tooltips);
    QFETCH(QStringList, intro);
    // The working directory is made with this row's stored language, before the window starts.
    WorkingDir dir(m_live, m_hooks, langue);
    LireSylveForm *w = nullptr;
    start(w);

    QCOMPARE(w->windowTitle(), QStringLiteral("Orbelune"));
    QCOMPARE(w->Label1->text(), title);
    const QList<QAction *> menu = menuItems(*w);
    // Guards the loop below, which indexes captions by command.
    QCOMPARE(captions.size(), LireSylveModel::CommandCount);
    for (int i = 0; i < LireSylveModel::CommandCount; ++i) {
        QCOMPARE(menu[i]->text(), captions[i]);
        QCOMPARE(w->toolbarButton(LireSylveModel::buttonOf(i))->toolTip(), tooltips[i]);
    }
    // Drawn as "Menu", its M the access key.
    QCOMPARE(w->Menu->title(), QStringLiteral("&Menu"));
    QCOMPARE(items(w->List1), intro);
    // The current text is the list's lines joined by CR LF, with no trailing CR LF.
    QCOMPARE(w->currentText(), intro.join(QStringLiteral("\r\n")));
    // A database base exists once the window is up.
    QCOMPARE(m_live.program().donnee().base() != nullptr, true);
    // The introduction is the current text, followed by CR LF.
    const QByteArray introBytes = readBytes(
        dir.filePath(QString::fromUtf8(m_live.program().donnee().language().introduction)));
    // Texte.txt holds the introduction file's bytes plus one CR LF at the end.
    QCOMPARE(readBytes(dir.filePath("Texte.txt")), introBytes + "\r\n");
    // The Introduction face.
    QVERIFY(w->isVisible());
    QVERIFY(w->Texte->isVisible());
    QVERIFY(!w->Text1->isVisible() && !w->Label2->isVisible() && !w->Label3->isVisible());
    QVERIFY(!w->List1->isVisible());
    // On this face Print shows without the separator before it; the Result face shows both.
    QVERIFY(w->menuItem(Command::Print)->isVisible() &&
            !w->separatorBefore(Command::Print)->isVisible());
    // Position 8 is the Print button, shown alongside the Print item.
    QVERIFY(w->toolbarButton(8)->isVisible());
    // The window starts on top; help and the web site clear this, as commands_data expects.
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
}

// Assumes a 1024 x 768 screen, as the figures below do.
void TestLireSylve::layoutAtDesignAndFitted()
{
    WorkingDir dir(m_live, m_hooks);
    LireSylveForm *w = nullptr;
    start(w);
    // 1024 x 768: the window takes the screen width and 90/93 of its height.
    QCOMPARE(w->frameGeometry().width(), 1024);
    // 768 * 90 / 93 is 743.2, so the frame is 743 pixels high.
    QCOMPARE(w->frameGeometry().height(), qRound(768 * 90.0 / 93));
    QCOMPARE(w->pos(), QPoint(0, 0));
    // Controls scale by 11520 / 9300 in both directions: Label1 at 3908 twips.
    const double scale = 11520 / 9300.0;
    QCOMPARE(w->Label1->x(), qRound(3908 * scale / 15));
    QCOMPARE(w->Label1->width(), qRound(4065 * scale / 15));
    QVERIFY(qAbs(w->Label1->font().pointSizeF() - 14 * scale) < 0.01);
    // The text box is 100 twips narrower than the window, centred.
    const int margin = w->width() - w->Texte->width();
    // 100 / 15 is integer division, 6 pixels, and a pixel either way is allowed for rounding.
    QVERIFY2(qAbs(margin - 100 / 15) <= 1, qPrintable(QString::number(margin)));
    // Centred: about half of the margin on the left, 3 pixels for a margin of 6.
    QVERIFY(qAbs(w->Texte->x() - margin / 2) <= 1);
    QCOMPARE(w->Toolbar1->y(), 0);
    QCOMPARE(w->Toolbar1->width(), w->width());

    // The menu: ten items, four of them separators, in order.
    const QList<QAction *> actions = w->Menu->actions();
    QStringList names;
    for (QAction *a : actions)
        names << a->objectName() + (a->isSeparator() ? QStringLiteral("-") : QString());
    QCOMPARE(names, (QStringList{"Nom", "vide2-", "Lire", "Tavrel", "vide1-", "Imprime", "vide-",
                                 "Languer", "vide3-", "Fin"}));
    // The menu bar holds the single Menu.
    QCOMPARE(w->menuBar->actions().size(), 1);
    // Odd positions are the gaps between buttons, even ones the buttons.
    for (int i = 1; i <= LireSylveModel::ToolbarPositions; ++i)
        QCOMPARE(w->toolbarButton(i)->isSeparator(), i % 2 == 1);
}

void TestLireSylve::titleBorderIsSeen()
{
    WorkingDir dir(m_live, m_hooks);
    LireSylveForm *w = nullptr;
    start(w);
    // The label rendered on its own, so only its own frame and background are sampled.
    const QImage label = w->Label1->grab().toImage();
    const QColor green(0, 255, 0);
    const QColor lightBlue(128, 128, 255);
    const int right = label.width() - 1;
    const int bottom = label.height() - 1;
    // Every edge pixel is the dark line, neither the window's green nor the
    // label's light blue; just inside it the light blue begins.
    for (const QPoint &p : {QPoint(0, bottom / 2), QPoint(right, bottom / 2), QPoint(right / 2, 0),
                            QPoint(right / 2, bottom), QPoint(0, 0), QPoint(right, bottom)}) {
        const QColor c = label.pixelColor(p);
        // Dark means lightness under 64; the failure text gives the point and its colour.
        QVERIFY2(c != green && c.lightness() < 64,
                 qPrintable(QStringLiteral("%1,%2: %3").arg(p.x()).arg(p.y()).arg(c.name())));
    }
    // Two pixels in from the left edge the light blue is already there, so the line is under three
    // pixels thick there.
    QCOMPARE(label.pixelColor(2, bottom / 2), lightBlue);
}

void TestLireSylve::facesFollowTheSearch()
{
    WorkingDir dir(m_live, m_hooks);
    LireSylveForm *w = nullptr;
    start(w);
    // The six visibilities as one string, "-" for hidden; the Introduction face reads "Texte - -
    // Imprime - 8".
    auto face = [w] {
        return QStringList{w->Texte->isVisible() ? "Texte" : "-",
                           w->Label2->isVisible() ? "Label2" : "-",
                           w->Text1->isVisible() ? "Text1" : "-",
                           w->menuItem(Command::Print)->isVisible() ? "Imprime" : "-",
                           w->separatorBefore(Command::Print)->isVisible() ? "vide1" : "-",
                           w->toolbarButton(8)->isVisible() ? "8" : "-"}
            .join(' ');
    };
    using Face = LireSylveForm::Face;
    QCOMPARE(face(), QStringLiteral("Texte - - Imprime - 8"));
    QCOMPARE(w->model().face(), Face::Introduction);
    // Position 2 is the new search button, which brings the Entry face and empties the current
    // text and the text box.
    m_live.program().run([w] { w->Toolbar1_ButtonClick(2); });
    QCOMPARE(face(), QStringLiteral("- Label2 Text1 - - -"));
    QCOMPARE(w->model().face(), Face::Entry);
    QCOMPARE(w->Label2->text(), QStringLiteral("DATE  JJ/MM"));
    QCOMPARE(w->currentText(), QString());
    QCOMPARE(w->Texte->toPlainText(), QString());
    // A date without text: the Entry face again, the box emptied.
    QTest::keyClicks(w->Text1, QStringLiteral("31/02"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    QCOMPARE(face(), QStringLiteral("- Label2 Text1 - - -"));
    QCOMPARE(w->model().face(), Face::Entry);
    QCOMPARE(w->Text1->text(), QString());
    QCOMPARE(m_messages.size(), 1);
    QTest::keyClicks(w->Text1, QStringLiteral("12/05"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    // A found text brings the Result face, now with the separator before Print.
    QCOMPARE(face(), QStringLiteral("Texte - - Imprime vide1 8"));
    QCOMPARE(w->model().face(), Face::Result);
    QCOMPARE(w->model().text().date, (DayMonth{"12", "05"}));
    QCOMPARE(w->model().text().text, QStringLiteral("Peuplier\r\nNé le 12 mai\r\nTroisième"));
    // The model keeps CR LF between lines; the text box shows LF.
    QCOMPARE(w->Texte->toPlainText(), QStringLiteral("Peuplier\nNé le 12 mai\nTroisième"));
    QCOMPARE(items(w->List1), (QStringList{"Peuplier", "Né le 12 mai", "Troisième"}));
    // The file holds the same lines in CP1252, each ended by CR LF.
    QCOMPARE(readBytes(dir.filePath("Texte.txt")),
             QByteArray("Peuplier\r\nN\xE9 le 12 mai\r\nTroisi\xE8me\r\n"));

    // A new search after a result leaves the list and the file until the next one.
    w->menuItem(Command::NewSearch)->trigger();
    QCOMPARE(face(), QStringLiteral("- Label2 Text1 - - -"));
    QCOMPARE(w->model().text().date, DayMonth());
    QCOMPARE(w->List1->count(), 3);
    QCOMPARE(readBytes(dir.filePath("Texte.txt")),
             QByteArray("Peuplier\r\nN\xE9 le 12 mai\r\nTroisi\xE8me\r\n"));
}

void TestLireSylve::typedLettersAreUpperCased()
{
    WorkingDir dir(m_live, m_hooks);
    LireSylveForm *w = nullptr;
    start(w);
    // Opens the date box, as the new search command does.
    w->Jours_Click();
    type(w->Text1, QStringLiteral("abc éœÿ 1/"));
    // Letters are upper-cased as typed, accented ones and œ and ÿ included; digits, spaces and the
    // slash stay as they are.
    QCOMPARE(w->Text1->text(), QStringLiteral("ABC ÉŒŸ 1/"));
    // Editing keys keep their usual work.
    QTest::keyClick(w->Text1, Qt::Key_Backspace);
    QCOMPARE(w->Text1->text(), QStringLiteral("ABC ÉŒŸ 1"));
    // Delete arrives as the character 0x7F: it deletes, it is not typed.
    QTest::keyClick(w->Text1, Qt::Key_Home);
    QTest::keyClick(w->Text1, Qt::Key_Delete);
    // Home then Delete removes the first character.
    QCOMPARE(w->Text1->text(), QStringLiteral("BC ÉŒŸ 1"));
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    // A raw key event carrying 0x7F as its text must delete the next character too, not insert
    // one.
    QApplication::sendEvent(w->Text1, &del);
    QCOMPARE(w->Text1->text(), QStringLiteral("C ÉŒŸ 1"));

    qint16 key = 0xE7; // ç
    // The handler rewrites the key code it is given by reference: 0xE7 becomes 0xC7.
    w->Text1_keyPress(key);
    QCOMPARE(int(key), 0xC7);
}

// Each row: what the input method commits, what the box then shows, and the list after Return.
void TestLireSylve::committedByAnInputMethod_data()
{
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("found");
    // A date committed whole searches as if typed and finds its text.
    QTest::newRow("a date") << "12/05"
                            << "12/05" << QStringList{"Peuplier", "Né le 12 mai", "Troisième"};
    // Searched as shown, which finds nothing.
    QTest::newRow("lower case, accents") << "abc éœÿ"
                                         << "ABC ÉŒŸ" << QStringList{};
}

// Composed or dictated text reaches the entry box at once, as one commit.
void TestLireSylve::committedByAnInputMethod()
{
    QFETCH(QString, committed);
    QFETCH(QString, shown);
    QFETCH(QStringList, found);
    WorkingDir dir(m_live, m_hooks);
    LireSylveForm *w = nullptr;
    start(w);
    w->Jours_Click();
    // The committed text must be upper-cased like typed letters, as the second row's "ABC ÉŒŸ"
    // shows.
    Typing::commit(w->Text1, committed);
    QCOMPARE(w->Text1->text(), shown);
    QTest::keyClick(w->Text1, Qt::Key_Return);
    // A search that finds nothing must not end the program.
    QVERIFY2(!m_live.program().hasEnded(), qPrintable(m_messages.join('\n')));
    QCOMPARE(items(w->List1), found);
}

// What the commands did, as the window and the hooks show it now.
Effect TestLireSylve::effect() const
{
    // Every field starts at its default and is set only from what is seen now.
    Effect seen;
    const LireSylveForm *w =
        bool(m_live.program().loaded(Window::LireSylve)) ? m_live.window<LireSylveForm>() : nullptr;
    // The prompt is taken only while the date box shows, so a face without it leaves entry null.
    if (w && w->Text1->isVisible())
        seen.entry = w->Label2->text();
    // Folds command lines into the labels commands_data uses: "xchm /dir/SylveEng.Chm" becomes
    // "help SylveEng.Chm", an xdg-open of an https address becomes "web site", anything else stays
    // whole.
    for (const QString &started : m_started) {
        const QString program = started.section(QLatin1Char(' '), 0, 0);
        const QString target = started.section(QLatin1Char(' '), 1);
        // In xchm, or the desktop's choice where there is no xchm (tst_launcher).
        if (program == QLatin1String("xchm") ||
            (program == QLatin1String("xdg-open") && target.endsWith(QLatin1String(".Chm"))))
            seen.started << QStringLiteral("help ") + QFileInfo(target).fileName();
        else if (program == QLatin1String("xdg-open") && target.startsWith("https://"))
            seen.started << QStringLiteral("web site");
        else
            seen.started << started;
    }
    // False when the window is gone, so an ended program does not count as "not on top".
    seen.notOnTop = w && !(w->windowFlags() & Qt::WindowStaysOnTopHint);
    if (!m_printed.isEmpty())
        seen.print =
            m_toolbarEnabledWhilePrinting ? Effect::Print::Printed : Effect::Print::ToolbarOff;
    // Read only while the chooser window is loaded.
    if (bool(m_live.program().loaded(Window::Language)))
        seen.chooserFrom = int(m_live.program().sequence().origine());
    seen.mainWindowGone = !w;
    if (m_live.program().hasEnded())
        seen.ended = m_live.program().exitCode();
    seen.databaseClosed = !databaseOpen();
    seen.messages = m_messages;
    return seen;
}

// Builds one row per language and trigger: 24 triggers for each language, each row named by the
// language code and the trigger.
void TestLireSylve::commands_data()
{
    // "button N" clicks toolbar position N, "menu Name" chooses a menu item,
    // "key K" types the key sequence K on the window, "index N" hands the
    // toolbar's dispatch an index no button has. The label is the button's
    // tooltip or the caption of the item (for a key, the item it shows on).
    QTest::addColumn<QByteArray>("langue");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("label");
    QTest::addColumn<Effect>("effect");
    // The label: a button's tooltip or an item's caption, by its place
    // among the six commands; none for a gap.
    enum Label { Tip, Caption, None };
    // What each command does.
    enum class Does { Nothing, Entry, Help, WebSite, Print, PrintFromToolbar, Quit, Chooser };
    // Hides the file's Command alias inside this function.
    struct Command {
        const char *trigger;
        Label label;
        int which;
        Does does;
    };
    // which is the command's place among the six; toolbar and menu differ after the print command,
    // the toolbar putting Quit at 10 and the chooser at 12, the menu putting Languer before Fin.
    const Command commands[] = {
        {"button 2", Tip, 0, Does::Entry},
        {"button 4", Tip, 1, Does::Help},
        {"button 6", Tip, 2, Does::WebSite},
        {"button 8", Tip, 3, Does::PrintFromToolbar},
        {"button 10", Tip, 4, Does::Quit},
        {"button 12", Tip, 5, Does::Chooser},
        {"menu Nom", Caption, 0, Does::Entry},
        {"menu Lire", Caption, 1, Does::Help},
        {"menu Tavrel", Caption, 2, Does::WebSite},
        {"menu Imprime", Caption, 3, Does::Print},
        {"menu Languer", Caption, 4, Does::Chooser},
        {"menu Fin", Caption, 5, Does::Quit},
        {"key Ctrl+N", Caption, 0, Does::Entry},
        {"key F1", Caption, 1, Does::Help},
        {"key Ctrl+P", Caption, 3, Does::Print},
        {"key Ctrl+Q", Caption, 5, Does::Quit},
        // The gaps between the buttons, and indexes beyond them.
        {"button 1", None, 0, Does::Nothing},
        {"button 3", None, 0, Does::Nothing},
        {"button 5", None, 0, Does::Nothing},
        {"button 7", None, 0, Does::Nothing},
        {"button 9", None, 0, Does::Nothing},
        {"button 11", None, 0, Does::Nothing},
        {"index 0", None, 0, Does::Nothing},
        {"index 13", None, 0, Does::Nothing},
    };
    // The stored language file for each row holds the language's name in CP1252 with CR LF, as in
    // startsInTheStoredLanguage_data.
    for (const Languages::Language &l : Languages::all()) {
        const QByteArray langue = Cp1252::encode(QString::fromUtf8(l.name)) + "\r\n";
        const Shown::Texts shown = Shown::in(l);
        for (const Command &c : commands) {
            Effect effect;
            // Print from the toolbar expects the toolbar off while printing, from the menu or
            // Ctrl+P enabled; Quit ends with code 0 and the database closed; the chooser takes the
            // main window away without ending.
            switch (c.does) {
            case Does::Nothing:
                break;
            case Does::Entry:
                effect.entry = shown.prompt;
                break;
            case Does::Help:
                effect.started = {QStringLiteral("help ") + QString::fromUtf8(l.help)};
                effect.notOnTop = true;
                break;
            case Does::WebSite:
                effect.started = {QStringLiteral("web site")};
                effect.notOnTop = true;
                break;
            case Does::Print:
                effect.print = Effect::Print::Printed;
                break;
            case Does::PrintFromToolbar:
                effect.print = Effect::Print::ToolbarOff;
                break;
            case Does::Quit:
                effect.mainWindowGone = true;
                effect.ended = 0;
                effect.databaseClosed = true;
                break;
            case Does::Chooser:
                effect.chooserFrom = int(StartSequence::Opener::MainWindow);
                effect.mainWindowGone = true;
                break;
            }
            // Gaps and out-of-range indexes have no label and are not looked up.
            const QString label = c.label == Tip       ? shown.tips.at(c.which)
                                  : c.label == Caption ? shown.captions.at(c.which)
                                                       : QString();
            QTest::addRow("%s, %s", l.code, c.trigger)
                << langue << QString::fromLatin1(c.trigger) << label << effect;
        }
    }
}

void TestLireSylve::commands()
{
    QFETCH(QByteArray, langue);
    QFETCH(QString, trigger);
    QFETCH(QString, label);
    QFETCH(Effect, effect);
    WorkingDir dir(m_live, m_hooks, langue);
    LireSylveForm *w = nullptr;
    start(w);
    // The database must be open, and nothing seen yet, so any difference afterwards comes from the
    // trigger alone.
    QVERIFY(databaseOpen());
    QCOMPARE(this->effect(), Effect());

    // "button 12" splits into the kind "button" and "12".
    const QString kind = trigger.section(QLatin1Char(' '), 0, 0);
    const QString which = trigger.section(QLatin1Char(' '), 1);
    if (kind == QLatin1String("button")) {
        QAction *button = w->toolbarButton(which.toInt());
        QVERIFY(button);
        QCOMPARE(button->toolTip(), label);
        // Clicked as a widget with the mouse, which requires the button to be shown on the
        // toolbar.
        QWidget *widget = w->Toolbar1->widgetForAction(button);
        QVERIFY(widget && widget->isVisible());
        QTest::mouseClick(widget, Qt::LeftButton);
    } else if (kind == QLatin1String("menu")) {
        // Menu items are found by object name among the menu's children.
        auto *item = w->Menu->findChild<QAction *>(which);
        QVERIFY(item);
        QCOMPARE(item->text(), label);
        item->trigger();
    } else if (kind == QLatin1String("key")) {
        const QKeySequence keys(which);
        const QList<QAction *> actions = w->Menu->actions();
        const auto item = std::find_if(actions.begin(), actions.end(),
                                       [&](QAction *a) { return a->shortcut() == keys; });
        QVERIFY(item != actions.end());
        QCOMPARE((*item)->text(), label);
        // Key sequences reach only an active window, so the test waits for activation before
        // typing.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keySequence(w, keys);
    } else {
        // Indexes 0 and 13 lie outside the toolbar's positions 1 to 12; the dispatch is called
        // inside run(), as a click would be.
        m_live.program().run([w, which] { w->Toolbar1_ButtonClick(which.toInt()); });
    }
    QCOMPARE(this->effect(), effect);
}

void TestLireSylve::printFromButtonAndMenu()
{
    WorkingDir dir(m_live, m_hooks);
    LireSylveForm *w = nullptr;
    start(w);
    // An earlier log with other content, to show the job replaces it.
    Fixture::writeBytes(dir.filePath("Texte2.txt"), "old log\r\n");
    m_live.program().run([w] { w->Toolbar1_ButtonClick(8); });
    // The toolbar is off while the toolbar print runs, and enabled again after.
    QVERIFY(!m_toolbarEnabledWhilePrinting);
    QVERIFY(w->Toolbar1->isEnabled());
    // The introduction, first line first; the log holds this job only.
    QVERIFY(m_printed.contains(QStringLiteral("Bienvenue")));
    const QByteArray log = readBytes(dir.filePath("Texte2.txt"));
    QVERIFY2(!log.contains("old log") && log.contains("Bienvenue"), log.constData());
    // No print window stays loaded after the job.
    QVERIFY(!bool(m_live.program().loaded(Window::ImprimeR)));

    m_printed.clear();
    // Set to false first so that only the hook's reading can make it true.
    m_toolbarEnabledWhilePrinting = false;
    w->menuItem(Command::Print)->trigger();
    QVERIFY(m_toolbarEnabledWhilePrinting);
    QVERIFY(m_printed.contains(QStringLiteral("Bienvenue")));
    // The menu print writes the same log, byte for byte.
    QCOMPARE(readBytes(dir.filePath("Texte2.txt")), log);
}

void TestLireSylve::shortcutsOnlyWhileOffered()
{
    WorkingDir dir(m_live, m_hooks);
    LireSylveForm *w = nullptr;
    start(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Alt+M, the title's access key, opens the menu.
    QTest::keyClick(w, Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(w->Menu->isVisible());
    w->Menu->close();
    const QKeySequence print(QStringLiteral("Ctrl+P"));
    // The entry offers no Print: Ctrl+P in the date box prints nothing.
    m_live.program().run([w] { w->Jours_Click(); });
    w->Text1->setFocus();
    QTest::keyClicks(w->Text1, QStringLiteral("12"));
    // Ctrl+P in the entry face neither prints nor is typed into the box.
    QTest::keySequence(w->Text1, print);
    QVERIFY(m_printed.isEmpty());
    QCOMPARE(w->Text1->text(), QStringLiteral("12"));
    // Ctrl+N from the box is a new search: the box empty again.
    QTest::keySequence(w->Text1, QKeySequence(QStringLiteral("Ctrl+N")));
    QVERIFY(w->Text1->isVisible());
    QCOMPARE(w->Text1->text(), QString());
    // A result offers Print again.
    QTest::keyClicks(w->Text1, QStringLiteral("12/05"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    QVERIFY(w->menuItem(Command::Print)->isVisible());
    // On the Result face Ctrl+P on the window prints.
    QTest::keySequence(w, print);
    QVERIFY(!m_printed.isEmpty());
    // A disabled item takes no key either.
    m_printed.clear();
    // The item stays shown but disabled, so its shortcut must do nothing.
    w->menuItem(Command::Print)->setEnabled(false);
    QTest::keySequence(w, print);
    QVERIFY(m_printed.isEmpty());
}

void TestLireSylve::viewerThatCannotStart()
{
    // English is stored so that the help file is the English one, SylveEng.Chm.
    WorkingDir dir(m_live, m_hooks, QByteArray("English\r\n"));
    LireSylveForm *w = nullptr;
    start(w);
    // Every start now fails, so the viewer cannot open.
    m_starterWorks = false;
    w->menuItem(Command::ReadMe)->trigger();
    // A viewer that cannot start gives one message naming the file and leaves the program running.
    QVERIFY(!m_live.program().hasEnded());
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains("SylveEng.Chm"), qPrintable(m_messages[0]));
    // The desktop's opener was tried last.
    QVERIFY(!m_started.isEmpty());
    QVERIFY2(m_started.last().startsWith("xdg-open ") && m_started.last().endsWith("/SylveEng.Chm"),
             qPrintable(m_started.last()));
}

void TestLireSylve::quitEndsAtOnce()
{
    WorkingDir dir(m_live, m_hooks);
    LireSylveForm *w = nullptr;
    start(w);
    // Another loaded window must not delay the end.
    m_live.program().load(Window::Language); // another window loaded does not delay the end
    w->menuItem(Command::Quit)->trigger();
    QVERIFY(m_live.program().hasEnded());
    QCOMPARE(m_live.program().exitCode(), 0);
    // Both windows are gone at once after Quit.
    QVERIFY(!bool(m_live.program().loaded(Window::LireSylve)) &&
            !bool(m_live.program().loaded(Window::Language)));
}

void TestLireSylve::everyEndClosesTheDatabase_data()
{
    // Quit closes it too: see commands.
    QTest::addColumn<bool>("failing");
    // The window's close box: exit code 0 and no message.
    QTest::newRow("close box") << false;
    // A handler that fails: exit code 1 and one message.
    QTest::newRow("failing handler") << true;
}

void TestLireSylve::everyEndClosesTheDatabase()
{
    QFETCH(bool, failing);
    WorkingDir dir(m_live, m_hooks);
    LireSylveForm *w = nullptr;
    start(w);
    QVERIFY(databaseOpen());
    if (failing)
        m_live.program().run([] { Errors::fail(Errors::DiskFull, QStringLiteral("Texte.txt")); });
    else
        w->close();
    QVERIFY(!bool(m_live.program().loaded(Window::LireSylve)));
    QVERIFY(m_live.program().hasEnded());
    QCOMPARE(m_live.program().exitCode(), failing ? 1 : 0);
    QCOMPARE(m_messages.size(), failing ? 1 : 0);
    // Either way no texts connection remains.
    QVERIFY(!databaseOpen());
}

void TestLireSylve::missingDatabaseFailsWithItsName()
{
    WorkingDir dir(m_live, m_hooks);
    // With the database gone, showing the main window must fail.
    QFile::remove(dir.filePath("Orbe.mdq"));
    m_live.program().run([this] { m_live.program().sequence().showMainWindow(); });
    QVERIFY(m_live.program().hasEnded());
    QCOMPARE(m_live.program().exitCode(), 1);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains("Orbe.mdq"), qPrintable(m_messages[0]));
    // The failure must not make an empty database in its place.
    QVERIFY(!QFile::exists(dir.filePath("Orbe.mdq")));
    // The failure shows over the window, whose language is not set yet.
    QCOMPARE(m_captionsAtMessage, (QStringList{"Date Rechercher", "Lisez Moi", "Tavrel", "Imprimer",
                                               "Language", "QUITTER", "DATE RECHERCHER", "",
                                               "Tavrel", "Imprimer", "Fin", "", "Nom Prénom SVP"}));
}

// QTEST_MAIN makes the application and runs every slot; the moc file is included because Q_OBJECT
// classes are declared in this file.
QTEST_MAIN(TestLireSylve)
#include "tst_liresylve.moc"

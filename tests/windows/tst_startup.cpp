/*
 * Tests the start-up sequence of the real program: the splash, the background, the hidden main
 * window, and the language chooser taken on a first start or on a change of language. One
 * Fixture::Live holds the program of the running case. Each case builds a WorkingDir from it and
 * the shared hooks, sometimes with the bytes of the language file, then calls start(). The hooks
 * are set once in initTestCase and append each window event as "window event" and each message
 * text to two lists, which init empties before every case. Data-driven cases take one row per
 * entry of Languages::all(), plus rows for spellings that name no language.
 */
#include "fixture.h"
#include "shown.h"

#include "background/fond.h"
#include "background/stretchedimage.h"
#include "cp1252.h"
#include "language/language.h"
#include "main/liresylve.h"
#include "messages.h"
#include "pictures.h"
#include "splash/copyright.h"
#include "startup.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <optional>

using Fixture::readBytes;
using Fixture::WorkingDir;
using Fixture::writeBytes;

// One test class for the whole start-up; its cases share the live program and the hooks, so only
// the two recorded lists need resetting between cases.
class TestStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void normalStartInItsOrder();
    void splashTexts_data();
    void splashTexts();
    void versionText();
    void splashDrawsItsDialogFrame();
    void ticksHandOverOnTheNinetyNinth();
    void firstStartGoesThroughTheChooser();
    void chooserWritesWhatIsTyped_data();
    void chooserWritesWhatIsTyped();
    void chooserKeepsTypedKeys_data();
    void chooserKeepsTypedKeys();
    void chooserListsEveryLanguage();
    void languageChangeRoundTrip_data();
    void languageChangeRoundTrip();
    void emptyLanguageFileMeansEnglish();

private:
    // The program of the case that runs now, for the hooks set up once.
    Fixture::Live m_live;
    // Runs the sequence's start inside the program and fails the case, printing every collected
    // message, if the program ended during it.
    void start();
    // Each entry is the window name, a space, then the event, e.g. "Fond show";
    // normalStartInItsOrder compares the whole list in order.
    QStringList m_events;
    // Filled by the message sink; non-empty only when the program reported something, and used as
    // the failure text.
    QStringList m_messages;
    // Handed to the program of each case.
    Program::Hooks m_hooks;
};

void TestStartup::initTestCase()
{
    // Must come before the maps check: only the plugins prepare itself loads are expected there,
    // since no case has started yet.
    Startup::prepare();
    // The plugins the start needs are loaded before the picture decodes on
    // its own thread: Qt's plugin loading never runs on two threads at once.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    // The process's own memory map lists every shared library loaded so far, so both plugin paths
    // being present proves they were loaded on this thread.
    QVERIFY(mapped.contains("/sqldrivers/libqsqlite.so"));
    QVERIFY(mapped.contains("/imageformats/libqjpeg.so"));
    // The lambdas capture this, so they stay valid for every case of this test object.
    m_hooks.windowObserver = [this](const QString &window, const QString &event) {
        m_events << window + QLatin1Char(' ') + event;
    };
    m_hooks.messageSink = [this](Program::MessageKind, const QString &text) { m_messages << text; };
}

void TestStartup::init()
{
    // Without this, a case would also see the events and messages of the cases before it.
    m_events.clear();
    m_messages.clear();
}

void TestStartup::cleanup() {}

void TestStartup::start()
{
    // The start is run through the program rather than called directly.
    m_live.program().run([this] { m_live.program().sequence().start(); });
    QVERIFY2(!m_live.program().hasEnded(), qPrintable(m_messages.join('\n')));
}

void TestStartup::normalStartInItsOrder()
{
    WorkingDir dir(m_live, m_hooks);
    start();
    // The order is the behaviour here: each window as the user sees it come and go.
    const QStringList expected = {
        "Copyright load", "LireSylve load", "LireSylve topmost", "LireSylve show", "LireSylve hide",
        "Fond load",      "Fond show",      "Copyright topmost", "Copyright show",
    };
    // The main window is loaded, shown and hidden before the background loads, and the splash is
    // made topmost and shown last.
    QCOMPARE(m_events, expected);
    QCOMPARE(m_live.program().donnee().langue(), QStringLiteral("Français"));
    // The counter starts at 1 on a normal start; the splash's timer advances it.
    QCOMPARE(m_live.program().sequence().compteur(), std::optional<qint16>(1));
    QVERIFY(m_live.window<CopyrightForm>()->isVisible());
    QVERIFY(m_live.window<FondForm>()->isVisible());
    QVERIFY(bool(m_live.program().loaded(Window::LireSylve)) &&
            !m_live.window<LireSylveForm>()->isVisible());
    QVERIFY(m_live.window<CopyrightForm>()->Timer1->isActive());
    // A 100 ms tick, so the 99 ticks that hand over to the main window take about ten seconds on
    // screen.
    QCOMPARE(m_live.window<CopyrightForm>()->Timer1->interval(), 100);
    // The splash is topmost; the background is not.
    QVERIFY(m_live.window<CopyrightForm>()->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(m_live.window<FondForm>()->windowFlags() & Qt::WindowStaysOnTopHint));
    // The background covers the screen fitted to it: 1024 wide, 90/93 high.
    QCOMPARE(m_live.window<FondForm>()->frameGeometry().width(), 1024);
    // On a 768-pixel-high screen: 768 × 90 / 93 ≈ 743.23, which qRound makes 743.
    QCOMPARE(m_live.window<FondForm>()->frameGeometry().height(), qRound(768 * 90.0 / 93));
    QCOMPARE(m_live.window<FondForm>()->Image1->geometry(), m_live.window<FondForm>()->rect());

    // The picture (decoded while the windows were built) is stretched over
    // the whole window: compare a grid of points with the picture scaled.
    const QImage shown = m_live.window<FondForm>()->grab().toImage();
    const QImage picture =
        QImage(Pictures::background())
            .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int worst = 0;
    // A step of a twelfth of each side from an offset of 4 samples about a 12 × 12 grid; worst
    // keeps the largest difference of any single colour channel.
    for (int y = 4; y < shown.height(); y += shown.height() / 12)
        for (int x = 4; x < shown.width(); x += shown.width() / 12) {
            const QColor a = shown.pixelColor(x, y), b = picture.pixelColor(x, y);
            worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
        }
    // Up to 24 levels per channel may differ between the window's own stretch and this scaled
    // copy.
    QVERIFY2(worst <= 24, qPrintable(QString::number(worst)));
}

void TestStartup::splashTexts_data()
{
    QTest::addColumn<QByteArray>("langue");
    QTest::addColumn<QString>("code"); // the language shown
    // Each language's name, encoded as CP1252 and ended by CRLF, must show that language; rows are
    // named by the language code.
    for (const Languages::Language &l : Languages::all())
        QTest::newRow(l.code) << Cp1252::encode(QString::fromUtf8(l.name)) + "\r\n"
                              << QString::fromUtf8(l.code);
    // Rows whose text names no language exactly all expect the language Languages::anyOther()
    // gives.
    const QString other = QString::fromUtf8(Languages::anyOther().code);
    // A lower-case initial with the accented letter is not a match, so the comparison is
    // case-sensitive.
    QTest::newRow("français") << QByteArray("fran\xE7"
                                            "ais\r\n")
                              << other;
    QTest::newRow("Francais") << QByteArray("Francais\r\n") << other;
    QTest::newRow("empty") << QByteArray("\r\n") << other;
}

void TestStartup::splashTexts()
{
    QFETCH(QByteArray, langue);
    QFETCH(QString, code);
    // withCode is dereferenced without a check, so each code in the rows must be one it knows.
    const Shown::Texts shown = Shown::in(*Languages::withCode(code));
    WorkingDir dir(m_live, m_hooks, langue);
    start();
    QVERIFY(m_live.window<CopyrightForm>());
    CopyrightForm &s = *m_live.window<CopyrightForm>();
    QCOMPARE(s.LabelNom->text(), shown.splashName);
    QCOMPARE(s.LabelVersion->text(), QStringLiteral("Version 3.2.0"));
    QCOMPARE(s.LabelCopyright->text(), shown.splashCompany);
    QVERIFY(s.LabelCopyright1->text().startsWith(QStringLiteral("Copyright ")));
    QCOMPARE(s.LabelContinu->text(), shown.splashLoading);
    QVERIFY(!s.LabelMiseEnGarde->text().isEmpty());
    // The labels that size themselves stay centred on the text column.
    for (QLabel *label : {s.LabelNom, s.LabelVersion, s.LabelContinu}) {
        QVERIFY(label->width() > 0);
        // Each auto-sized label's centre lies within one pixel of x = 424, whatever the length of
        // its text.
        QVERIFY2(qAbs(label->geometry().center().x() - 424) <= 1, qPrintable(label->objectName()));
    }
}

void TestStartup::versionText()
{
    // Major, minor and third number joined by dots with no padding, whatever their width.
    QCOMPARE(CopyrightForm::versionText(10, 0, 125), QStringLiteral("Version 10.0.125"));
    QCOMPARE(CopyrightForm::versionText(3, 2, 0), QStringLiteral("Version 3.2.0"));
}

void TestStartup::splashDrawsItsDialogFrame()
{
    WorkingDir dir(m_live, m_hooks);
    start();
    QVERIFY(m_live.window<CopyrightForm>());
    CopyrightForm &s = *m_live.window<CopyrightForm>();
    const int frame = CopyrightForm::FrameWidth;
    // The client area keeps its design size, 8827 x 4589 twips, inside the
    // frame; the whole window is centred on the screen and cannot be resized.
    QCOMPARE(s.clientArea()->geometry(), QRect(frame, frame, 588, 306));
    QCOMPARE(s.size(), QSize(588 + 2 * frame, 306 + 2 * frame));
    QCOMPARE(s.minimumSize(), s.maximumSize());
    // 511 and 383 are the centres of a 1024 × 768 screen, rounded down.
    QVERIFY(qAbs(s.frameGeometry().center().x() - 511) <= 1);
    QVERIFY(qAbs(s.frameGeometry().center().y() - 383) <= 1);
    // The progress bar is still clipped at the edge of the client area.
    QCOMPARE(s.ProgressBar1->parentWidget(), s.clientArea());

    // A frame on every side, in other colours than the blue client area.
    const QImage shown = s.grab().toImage();
    const QColor blue(0, 0, 255);
    const int w = shown.width(), h = shown.height();
    // Checks every pixel across the frame's width at the middle of each side, so no side may show
    // the client area's blue.
    for (int i = 0; i < frame; ++i) {
        for (const QPoint &p : {QPoint(i, h / 2), QPoint(w - 1 - i, h / 2), QPoint(w / 2, i),
                                QPoint(w / 2, h - 1 - i)})
            QVERIFY2(shown.pixelColor(p) != blue,
                     qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }
    // Raised: light on the top and left, dark on the bottom and right.
    QVERIFY(shown.pixelColor(0, h / 2).lightness() > shown.pixelColor(w - 1, h / 2).lightness());
    // Comparing the outermost pixels of opposite sides shows the frame's shading, not just its
    // presence.
    QVERIFY(shown.pixelColor(w / 2, 0).lightness() > shown.pixelColor(w / 2, h - 1).lightness());
}

void TestStartup::ticksHandOverOnTheNinetyNinth()
{
    WorkingDir dir(m_live, m_hooks);
    start();
    QProgressBar *bar = m_live.window<CopyrightForm>()->ProgressBar1;
    QCOMPARE(bar->maximum(), 100);
    // The first 98 ticks only move the bar one step each; the windows stay as the start left them.
    for (int tick = 1; tick <= 98; ++tick) {
        m_live.window<CopyrightForm>()->Timer1_Timer();
        QCOMPARE(bar->value(), tick);
    }
    QVERIFY(bool(m_live.program().loaded(Window::Copyright)) &&
            bool(m_live.program().loaded(Window::Fond)));
    QVERIFY(!m_live.window<LireSylveForm>()->isVisible());
    // The 99th tick unloads windows and shows another, so it runs inside the program, as start
    // does.
    m_live.program().run([this] { m_live.window<CopyrightForm>()->Timer1_Timer(); });
    QCOMPARE(bar->value(), 99);
    // The counter jumps to 100 at hand-over, though the bar shows 99.
    QCOMPARE(m_live.program().sequence().compteur(), std::optional<qint16>(100));
    QVERIFY(!bool(m_live.program().loaded(Window::Copyright)));
    QVERIFY(!bool(m_live.program().loaded(Window::Fond)));
    // The main window alone, with the keyboard the splash had.
    QVERIFY(m_live.window<LireSylveForm>()->isVisible());
    // Splash and background are both gone, so only the main window remains loaded.
    QCOMPARE(m_live.program().loadedCount(), 1);
    QVERIFY(QTest::qWaitForWindowActive(m_live.window<LireSylveForm>()));
    QVERIFY(!m_live.program().hasEnded());
}

void TestStartup::firstStartGoesThroughTheChooser()
{
    // A null byte array for the language file leads to the chooser; compare
    // emptyLanguageFileMeansEnglish, where an empty but non-null one does not.
    WorkingDir dir(m_live, m_hooks, QByteArray{});
    start();
    QVERIFY(!bool(m_live.program().loaded(Window::LireSylve)));
    QVERIFY(!bool(m_live.program().loaded(Window::Copyright)));
    QVERIFY(bool(m_live.program().loaded(Window::Fond)) && m_live.window<FondForm>()->isVisible());
    QVERIFY(bool(m_live.program().loaded(Window::Language)) &&
            m_live.window<LanguageForm>()->isVisible());
    // origine records which path opened the chooser; the round trip below expects a different
    // value.
    QCOMPARE(int(m_live.program().sequence().origine()), 33);
    QVERIFY(m_live.window<LanguageForm>()->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(m_live.window<LanguageForm>()->windowTitle(), QStringLiteral("Language"));
    QCOMPARE(m_live.window<LanguageForm>()->Combo1->currentText(), QStringLiteral("Français"));
    // No close button, and close() below leaves the chooser loaded and visible.
    QVERIFY(!(m_live.window<LanguageForm>()->windowFlags() & Qt::WindowCloseButtonHint));
    FondForm *background = m_live.window<FondForm>();
    // Only OK leaves the chooser.
    m_live.window<LanguageForm>()->close();
    QVERIFY(bool(m_live.program().loaded(Window::Language)) &&
            m_live.window<LanguageForm>()->isVisible());

    // Cleared so the check below sees only what happens after OK.
    m_events.clear();
    m_live.program().run([this] { m_live.window<LanguageForm>()->Command1_Click(); });
    // The text preselected in the combo is written as CP1252 bytes followed by CRLF.
    QCOMPARE(readBytes(dir.filePath("Langue.dat")), QByteArray::fromHex("4672616EE76169730D0A"));
    // Back to 0 once the chooser is left.
    QCOMPARE(int(m_live.program().sequence().origine()), 0);
    QVERIFY(!bool(m_live.program().loaded(Window::Language)));
    // The start-up runs again and takes the normal path; the background stays.
    QVERIFY(bool(m_live.program().loaded(Window::Copyright)) &&
            m_live.window<CopyrightForm>()->isVisible());
    // The same background object is kept: the rerun of the start-up does not build it again.
    QCOMPARE(m_live.window<FondForm>(), background);
    QVERIFY(!m_events.contains("Fond load"));
    QVERIFY(bool(m_live.program().loaded(Window::LireSylve)) &&
            !m_live.window<LireSylveForm>()->isVisible());
    QCOMPARE(m_live.window<CopyrightForm>()->LabelNom->text(), QStringLiteral("ORBELUNE"));
    // The rerun restarts the counter just as a normal start does.
    QCOMPARE(m_live.program().sequence().compteur(), std::optional<qint16>(1));
}

void TestStartup::chooserWritesWhatIsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");
    for (const Languages::Language &l : Languages::all()) {
        const QString name = QString::fromUtf8(l.name);
        // Each name is written as CP1252 with CRLF and read back unchanged.
        QTest::newRow(l.code) << name << Cp1252::encode(name) + "\r\n" << name;
    }
    // An empty entry still writes the line ending, and reads back as an empty language.
    QTest::newRow("empty") << "" << QByteArray("\r\n") << "";
    QTest::newRow("misspelt") << "Fransais" << QByteArray("Fransais\r\n") << "Fransais";
    // The file keeps the whole typed text, but reading it back stops at the comma.
    QTest::newRow("comma") << "Deutsch,Français"
                           << QByteArray("Deutsch,Fran\xE7"
                                         "ais\r\n")
                           << "Deutsch";
}

void TestStartup::chooserWritesWhatIsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    // Languages::of maps the read-back text to a language, including texts that name none.
    const Shown::Texts shown = Shown::in(Languages::of(readBack));
    WorkingDir dir(m_live, m_hooks, QByteArray{});
    start();
    m_live.window<LanguageForm>()->Combo1->setEditText(typed);
    m_live.program().run([this] { m_live.window<LanguageForm>()->Command1_Click(); });
    QCOMPARE(readBytes(dir.filePath("Langue.dat")), bytes);
    QCOMPARE(m_live.program().donnee().langue(), readBack);
    QCOMPARE(m_live.window<CopyrightForm>()->LabelNom->text(), shown.splashName);
}

void TestStartup::chooserKeepsTypedKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("code"); // the language shown
    // Lower-case and partial names keep exactly what was typed and show the other language, so the
    // field's completion does not rewrite them.
    const QString other = QString::fromUtf8(Languages::anyOther().code);
    QTest::newRow("lower-case français") << "français"
                                         << QByteArray("fran\xE7"
                                                       "ais\r\n")
                                         << other;
    QTest::newRow("start of a name") << "fr" << QByteArray("fr\r\n") << other;
    QTest::newRow("lower-case english") << "english" << QByteArray("english\r\n") << other;
    for (const Languages::Language &l : Languages::all()) {
        const QString name = QString::fromUtf8(l.name);
        QTest::newRow(l.code) << name << Cp1252::encode(name) + "\r\n" << QString::fromUtf8(l.code);
    }
}

void TestStartup::chooserKeepsTypedKeys()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, code);
    const Shown::Texts shown = Shown::in(*Languages::withCode(code));
    WorkingDir dir(m_live, m_hooks, QByteArray{});
    start();
    // The combo's editable line, where the keys are sent.
    QLineEdit *field = m_live.window<LanguageForm>()->Combo1->lineEdit();
    // The field has the focus, as on screen: what completes text hangs on it.
    QVERIFY(QTest::qWaitForWindowActive(m_live.window<LanguageForm>()));
    // QTRY_VERIFY polls, since focus can arrive after the window becomes active.
    QTRY_VERIFY(field->hasFocus());
    // Typed over the design text, then OK clicked.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    // Key by key, each with its key code and its text: ç too, which
    // QTest::keyClicks takes for ASCII.
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
    // Nothing typed was completed or replaced before OK.
    QCOMPARE(field->text(), typed);
    // A real click on OK, so the button's signal path is exercised rather than the slot alone.
    QTest::mouseClick(m_live.window<LanguageForm>()->Command1, Qt::LeftButton);
    QCOMPARE(readBytes(dir.filePath("Langue.dat")), bytes);
    // The language held in memory is the typed text as is, with no case or completion applied.
    QCOMPARE(m_live.program().donnee().langue(), typed);
    QCOMPARE(m_live.window<CopyrightForm>()->LabelNom->text(), shown.splashName);
}

void TestStartup::chooserListsEveryLanguage()
{
    WorkingDir dir(m_live, m_hooks, QByteArray{});
    start();
    QComboBox *combo = m_live.window<LanguageForm>()->Combo1;
    const auto languages = Languages::all();
    // The combo lists the languages in the same order as Languages::all().
    QCOMPARE(combo->count(), int(languages.size()));
    for (int i = 0; i < combo->count(); ++i)
        QCOMPARE(combo->itemText(i), QString::fromUtf8(languages[i].name));
    // No entry is selected; the field shows only its edit text.
    QCOMPARE(combo->currentIndex(), -1);
    // Enter in the field neither confirms nor adds an entry.
    combo->setEditText(QStringLiteral("Other"));
    // Return in the field leaves the chooser loaded and adds no item.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QVERIFY(bool(m_live.program().loaded(Window::Language)));
    QCOMPARE(combo->count(), int(languages.size()));
}

void TestStartup::languageChangeRoundTrip_data()
{
    QTest::addColumn<int>("index");
    for (const Languages::Language &l : Languages::all())
        QTest::newRow(l.code) << int(&l - Languages::all().data());
}

// From French, through the chooser, to each language.
void TestStartup::languageChangeRoundTrip()
{
    QFETCH(int, index);
    const Languages::Language &chosen = Languages::all()[index];
    const Shown::Texts shown = Shown::in(chosen);
    WorkingDir dir(m_live, m_hooks);
    start();
    // 99 ticks reach the hand-over, leaving the main window shown alone.
    for (int tick = 0; tick < 99; ++tick)
        m_live.window<CopyrightForm>()->Timer1_Timer();
    QVERIFY(m_live.window<LireSylveForm>()->isVisible());

    // Asking for a change of language from the main window unloads it and opens the chooser.
    m_live.program().run([this] { m_live.window<LireSylveForm>()->Languer_Click(); });
    QCOMPARE(int(m_live.program().sequence().origine()), 44);
    QVERIFY(!bool(m_live.program().loaded(Window::LireSylve)));
    QVERIFY(bool(m_live.program().loaded(Window::Language)) &&
            m_live.window<LanguageForm>()->isVisible());
    // The combo must hold one entry per language when opened from the main window too.
    const int entries = int(Languages::all().size());
    QCOMPARE(m_live.window<LanguageForm>()->Combo1->count(), entries);

    m_live.window<LanguageForm>()->Combo1->setCurrentIndex(index);
    m_events.clear();
    m_live.program().run([this] { m_live.window<LanguageForm>()->Command1_Click(); });
    // After OK the main window comes back directly in the chosen language; splash and background
    // are neither loaded nor shown.
    QCOMPARE(int(m_live.program().sequence().origine()), 0);
    QCOMPARE(readBytes(dir.filePath("Langue.dat")),
             Cp1252::encode(QString::fromUtf8(chosen.name)) + "\r\n");
    QVERIFY(bool(m_live.program().loaded(Window::LireSylve)) &&
            m_live.window<LireSylveForm>()->isVisible());
    QCOMPARE(m_live.window<LireSylveForm>()->Label1->text(), shown.title);
    QVERIFY(!bool(m_live.program().loaded(Window::Copyright)));
    QVERIFY(!bool(m_live.program().loaded(Window::Fond)));
    // m_events was cleared just before OK, so this covers only what followed it.
    QVERIFY(!m_events.contains("Copyright load"));
    QVERIFY(!m_live.program().hasEnded());

    // A second change shows the same entries again.
    m_live.program().run([this] { m_live.window<LireSylveForm>()->Languer_Click(); });
    // Opening the chooser again must not add the entries a second time.
    QCOMPARE(m_live.window<LanguageForm>()->Combo1->count(), entries);
}

void TestStartup::emptyLanguageFileMeansEnglish()
{
    WorkingDir dir(m_live, m_hooks, QByteArray(""));
    start();
    // An empty but non-null file gives an empty language, shown with the English texts below.
    QCOMPARE(m_live.program().donnee().langue(), QString());
    QCOMPARE(m_live.window<CopyrightForm>()->LabelNom->text(), QStringLiteral("ZUROVIZ"));
    QCOMPARE(m_live.window<LireSylveForm>()->Label1->text(), QStringLiteral("DRUIDIQUE ASTROLOGY"));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

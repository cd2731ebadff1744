#include "fixture.h"

#include "background/fond.h"
#include "background/stretchedimage.h"
#include "language/language.h"
#include "main/liresylve.h"
#include "pictures.h"
#include "print/imprimer.h"
#include "registry.h"
#include "splash/copyright.h"
#include "startup.h"
#include "workingfiles.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

using Fixture::readBytes;
using Fixture::WorkingDir;

class TestStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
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
    void chooserListHoldsTwoEntries();
    void languageChangeRoundTrip();
    void emptyLanguageFileMeansEnglish();

private:
    void start();
    QStringList m_events;
    QStringList m_messages;
    // Handed to the program of each case.
    Program::Hooks m_hooks;
};

void TestStartup::initTestCase()
{
    Startup::prepare();
    // The plugins the start needs are loaded before the picture decodes on
    // its own thread: Qt's plugin loading never runs on two threads at once.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("/sqldrivers/libqsqlite.so"));
    QVERIFY(mapped.contains("/imageformats/libqjpeg.so"));
    m_hooks.windowObserver = [this](const QString &window, const QString &event) {
        m_events << window + QLatin1Char(' ') + event;
    };
    m_hooks.messageSink = [this](Program::MessageKind, const QString &text) { m_messages << text; };
}

void TestStartup::init()
{
    m_events.clear();
    m_messages.clear();
}

void TestStartup::start()
{
    Program::run([] { Copyright.Load(); });
    QVERIFY2(!Program::current().hasEnded(), qPrintable(m_messages.join('\n')));
}

void TestStartup::normalStartInItsOrder()
{
    WorkingDir dir(m_hooks);
    start();
    const QStringList expected = {
        "Copyright load", "LireSylve load", "LireSylve topmost", "LireSylve show", "LireSylve hide",
        "Fond load",      "Fond show",      "Copyright topmost", "Copyright show",
    };
    QCOMPARE(m_events, expected);
    QCOMPARE(Program::current().donnee().Langue, QStringLiteral("Français"));
    QCOMPARE(Program::current().donnee().Compteur, std::optional<qint16>(1));
    QVERIFY(Copyright->isVisible());
    QVERIFY(Fond->isVisible());
    QVERIFY(LireSylve.isLoaded() && !LireSylve.loaded()->isVisible());
    QVERIFY(Copyright->Timer1->isActive());
    QCOMPARE(Copyright->Timer1->interval(), 100);
    // The splash is topmost; the background is not.
    QVERIFY(Copyright->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(Fond->windowFlags() & Qt::WindowStaysOnTopHint));
    // The background covers the screen fitted to it: 1024 wide, 90/93 high.
    QCOMPARE(Fond->frameGeometry().width(), 1024);
    QCOMPARE(Fond->frameGeometry().height(), qRound(768 * 90.0 / 93));
    QCOMPARE(Fond->Image1->geometry(), Fond->rect());

    // The picture (decoded while the windows were built) is stretched over
    // the whole window: compare a grid of points with the picture scaled.
    const QImage shown = Fond->grab().toImage();
    const QImage picture =
        QImage(Pictures::background())
            .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int worst = 0;
    for (int y = 4; y < shown.height(); y += shown.height() / 12)
        for (int x = 4; x < shown.width(); x += shown.width() / 12) {
            const QColor a = shown.pixelColor(x, y), b = picture.pixelColor(x, y);
            worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
        }
    QVERIFY2(worst <= 24, qPrintable(QString::number(worst)));
}

void TestStartup::splashTexts_data()
{
    QTest::addColumn<QByteArray>("langue");
    QTest::addColumn<bool>("french");
    QTest::newRow("Français") << QByteArray("Fran\xE7"
                                            "ais\r\n")
                              << true;
    QTest::newRow("English") << QByteArray("English\r\n") << false;
    QTest::newRow("français") << QByteArray("fran\xE7"
                                            "ais\r\n")
                              << false;
    QTest::newRow("Francais") << QByteArray("Francais\r\n") << false;
    QTest::newRow("empty") << QByteArray("\r\n") << false;
}

void TestStartup::splashTexts()
{
    QFETCH(QByteArray, langue);
    QFETCH(bool, french);
    WorkingDir dir(m_hooks, langue);
    start();
    CopyrightForm &s = *Copyright;
    QCOMPARE(s.LabelNom->text(), french ? QStringLiteral("ORBELUNE") : QStringLiteral("ZUROVIZ"));
    QCOMPARE(s.LabelVersion->text(), QStringLiteral("Version 3.2.0"));
    QCOMPARE(s.LabelCopyright->text(), french ? QStringLiteral("Entreprise Virtuelle TAVREL  ")
                                              : QStringLiteral("Virtual enterprise TAVREL  "));
    QVERIFY(s.LabelCopyright1->text().startsWith(QStringLiteral("Copyright ")));
    QCOMPARE(s.LabelContinu->text(),
             french ? QStringLiteral("Chargement Des paramètres, Patientez")
                    : QStringLiteral("Loading Of parameters, Exercise patience"));
    QVERIFY(!s.LabelMiseEnGarde->text().isEmpty());
    // The labels that size themselves stay centred on the text column.
    for (QLabel *label : {s.LabelNom, s.LabelVersion, s.LabelContinu}) {
        QVERIFY(label->width() > 0);
        QVERIFY2(qAbs(label->geometry().center().x() - 424) <= 1, qPrintable(label->objectName()));
    }
}

void TestStartup::versionText()
{
    QCOMPARE(CopyrightForm::versionText(10, 0, 125), QStringLiteral("Version 10.0.125"));
    QCOMPARE(CopyrightForm::versionText(3, 2, 0), QStringLiteral("Version 3.2.0"));
}

void TestStartup::splashDrawsItsDialogFrame()
{
    WorkingDir dir(m_hooks);
    start();
    CopyrightForm &s = *Copyright;
    const int frame = CopyrightForm::FrameWidth;
    // The client area keeps its design size, 8827 x 4589 twips, inside the
    // frame; the whole window is centred on the screen and cannot be resized.
    QCOMPARE(s.clientArea()->geometry(), QRect(frame, frame, 588, 306));
    QCOMPARE(s.size(), QSize(588 + 2 * frame, 306 + 2 * frame));
    QCOMPARE(s.minimumSize(), s.maximumSize());
    QVERIFY(qAbs(s.frameGeometry().center().x() - 511) <= 1);
    QVERIFY(qAbs(s.frameGeometry().center().y() - 383) <= 1);
    // The progress bar is still clipped at the edge of the client area.
    QCOMPARE(s.ProgressBar1->parentWidget(), s.clientArea());

    // A frame on every side, in other colours than the blue client area.
    const QImage shown = s.grab().toImage();
    const QColor blue(0, 0, 255);
    const int w = shown.width(), h = shown.height();
    for (int i = 0; i < frame; ++i) {
        for (const QPoint &p : {QPoint(i, h / 2), QPoint(w - 1 - i, h / 2), QPoint(w / 2, i),
                                QPoint(w / 2, h - 1 - i)})
            QVERIFY2(shown.pixelColor(p) != blue,
                     qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }
    // Raised: light on the top and left, dark on the bottom and right.
    QVERIFY(shown.pixelColor(0, h / 2).lightness() > shown.pixelColor(w - 1, h / 2).lightness());
    QVERIFY(shown.pixelColor(w / 2, 0).lightness() > shown.pixelColor(w / 2, h - 1).lightness());
}

void TestStartup::ticksHandOverOnTheNinetyNinth()
{
    WorkingDir dir(m_hooks);
    start();
    QProgressBar *bar = Copyright->ProgressBar1;
    QCOMPARE(bar->maximum(), 100);
    for (int tick = 1; tick <= 98; ++tick) {
        Copyright->Timer1_Timer();
        QCOMPARE(bar->value(), tick);
    }
    QVERIFY(Copyright.isLoaded() && Fond.isLoaded());
    QVERIFY(!LireSylve.loaded()->isVisible());
    m_events.clear();
    Program::run([] { Copyright->Timer1_Timer(); });
    QCOMPARE(bar->value(), 99);
    QCOMPARE(Program::current().donnee().Compteur, std::optional<qint16>(100));
    QVERIFY(!Copyright.isLoaded());
    QVERIFY(!Fond.isLoaded());
    QVERIFY(LireSylve.loaded()->isVisible());
    QCOMPARE(m_events.filter(QRegularExpression(" (unload|show)$")),
             (QStringList{"Copyright unload", "Fond unload", "LireSylve show"}));
    QVERIFY(!Program::current().hasEnded());
}

void TestStartup::firstStartGoesThroughTheChooser()
{
    WorkingDir dir(m_hooks, QByteArray{});
    start();
    QVERIFY(!LireSylve.isLoaded());
    QVERIFY(!Copyright.isLoaded());
    QVERIFY(Fond.isLoaded() && Fond->isVisible());
    QVERIFY(Language.isLoaded() && Language->isVisible());
    QCOMPARE(Program::current().donnee().Origine, 33.0);
    QVERIFY(Language->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(Language->windowTitle(), QStringLiteral("Language"));
    QCOMPARE(Language->Combo1->currentText(), QStringLiteral("Français"));
    QVERIFY(!(Language->windowFlags() & Qt::WindowCloseButtonHint));
    FondForm *background = Fond.loaded();
    // Only OK leaves the chooser.
    Language->close();
    QVERIFY(Language.isLoaded() && Language->isVisible());

    m_events.clear();
    Program::run([] { Language->Command1_Click(); });
    QCOMPARE(readBytes("Langue.dat"), QByteArray::fromHex("4672616EE76169730D0A"));
    QCOMPARE(Program::current().donnee().Origine, 0.0);
    QVERIFY(!Language.isLoaded());
    // The start-up runs again and takes the normal path; the background stays.
    QVERIFY(Copyright.isLoaded() && Copyright->isVisible());
    QCOMPARE(Fond.loaded(), background);
    QVERIFY(!m_events.contains("Fond load"));
    QVERIFY(LireSylve.isLoaded() && !LireSylve.loaded()->isVisible());
    QCOMPARE(Copyright->LabelNom->text(), QStringLiteral("ORBELUNE"));
    QCOMPARE(Program::current().donnee().Compteur, std::optional<qint16>(1));
}

void TestStartup::chooserWritesWhatIsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("English") << "English" << QByteArray("English\r\n") << "English";
    QTest::newRow("empty") << "" << QByteArray("\r\n") << "";
    QTest::newRow("misspelt") << "Fransais" << QByteArray("Fransais\r\n") << "Fransais";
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
    WorkingDir dir(m_hooks, QByteArray{});
    start();
    Language->Combo1->setEditText(typed);
    Program::run([] { Language->Command1_Click(); });
    QCOMPARE(readBytes("Langue.dat"), bytes);
    QCOMPARE(Program::current().donnee().Langue, readBack);
    QCOMPARE(Copyright->LabelNom->text(), QStringLiteral("ZUROVIZ"));
}

void TestStartup::chooserKeepsTypedKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("french");
    QTest::newRow("lower-case français") << "français"
                                         << QByteArray("fran\xE7"
                                                       "ais\r\n")
                                         << false;
    QTest::newRow("start of a name") << "fr" << QByteArray("fr\r\n") << false;
    QTest::newRow("lower-case english") << "english" << QByteArray("english\r\n") << false;
    QTest::newRow("Français") << "Français"
                              << QByteArray("Fran\xE7"
                                            "ais\r\n")
                              << true;
}

void TestStartup::chooserKeepsTypedKeys()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, french);
    WorkingDir dir(m_hooks, QByteArray{});
    start();
    QLineEdit *field = Language->Combo1->lineEdit();
    // The field has the focus, as on screen: what completes text hangs on it.
    QVERIFY(QTest::qWaitForWindowActive(Language.loaded()));
    QTRY_VERIFY(field->hasFocus());
    // Typed over the design text, then OK clicked.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    // Key by key, each with its key code and its text: ç too, which
    // QTest::keyClicks takes for ASCII.
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
    QCOMPARE(field->text(), typed);
    QTest::mouseClick(Language->Command1, Qt::LeftButton);
    QCOMPARE(readBytes("Langue.dat"), bytes);
    QCOMPARE(Program::current().donnee().Langue, typed);
    QCOMPARE(Copyright->LabelNom->text(),
             french ? QStringLiteral("ORBELUNE") : QStringLiteral("ZUROVIZ"));
}

void TestStartup::chooserListHoldsTwoEntries()
{
    WorkingDir dir(m_hooks, QByteArray{});
    start();
    QComboBox *combo = Language->Combo1;
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("Français"));
    QCOMPARE(combo->itemText(1), QStringLiteral("English"));
    QCOMPARE(combo->currentIndex(), -1);
    // Enter in the field neither confirms nor adds an entry.
    combo->setEditText(QStringLiteral("Other"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QVERIFY(Language.isLoaded());
    QCOMPARE(combo->count(), 2);
}

void TestStartup::languageChangeRoundTrip()
{
    WorkingDir dir(m_hooks);
    start();
    for (int tick = 0; tick < 99; ++tick)
        Copyright->Timer1_Timer();
    QVERIFY(LireSylve.loaded()->isVisible());

    Program::run([] { LireSylve->Languer_Click(); });
    QCOMPARE(Program::current().donnee().Origine, 44.0);
    QVERIFY(!LireSylve.isLoaded());
    QVERIFY(Language.isLoaded() && Language->isVisible());
    QCOMPARE(Language->Combo1->count(), 2);

    Language->Combo1->setCurrentIndex(1);
    m_events.clear();
    Program::run([] { Language->Command1_Click(); });
    QCOMPARE(Program::current().donnee().Origine, 0.0);
    QCOMPARE(readBytes("Langue.dat"), QByteArray("English\r\n"));
    QVERIFY(LireSylve.isLoaded() && LireSylve->isVisible());
    QCOMPARE(LireSylve->Label1->text(), QStringLiteral("DRUIDIQUE ASTROLOGY"));
    QVERIFY(!Copyright.isLoaded());
    QVERIFY(!Fond.isLoaded());
    QVERIFY(!m_events.contains("Copyright load"));
    QVERIFY(!Program::current().hasEnded());

    // A second change shows the same two entries again.
    Program::run([] { LireSylve->Languer_Click(); });
    QCOMPARE(Language->Combo1->count(), 2);
}

void TestStartup::emptyLanguageFileMeansEnglish()
{
    WorkingDir dir(m_hooks, QByteArray(""));
    start();
    QCOMPARE(Program::current().donnee().Langue, QString());
    QCOMPARE(Copyright->LabelNom->text(), QStringLiteral("ZUROVIZ"));
    QCOMPARE(LireSylve.loaded()->Label1->text(), QStringLiteral("DRUIDIQUE ASTROLOGY"));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

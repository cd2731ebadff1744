#include "fixture.h"
#include "nullsurface.h"

#include "form/launcher.h"
#include "language/language.h"
#include "main/liresylve.h"
#include "print/qprintersurface.h"
#include "printersurface.h"
#include "registry.h"
#include "startup.h"
#include "workingfiles.h"

#include <QAction>
#include <QApplication>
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

using Fixture::readBytes;
using Fixture::WorkingDir;

namespace
{

// Types as a keyboard would, accented letters included.
void type(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

QStringList items(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

class TestLireSylve : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void startsInTheStoredLanguage_data();
    void startsInTheStoredLanguage();
    void layoutAtDesignAndFitted();
    void titleBorderIsSeen();
    void facesFollowTheSearch();
    void typedLettersAreUpperCased();
    void entries_data();
    void entries();
    void textEndingWithALineBreak();
    void toolbarDispatch_data();
    void toolbarDispatch();
    void printFromButtonAndMenu();
    void helpAndWebSite();
    void viewerThatCannotStart();
    void quitEndsAtOnce();
    void closeBoxUnloads();
    void missingDatabaseFailsWithItsName();

private:
    void start(LireSylveForm *&window);
    QStringList m_messages;
    QStringList m_started;
    QStringList m_printed;
    bool m_toolbarEnabledWhilePrinting = true;
    bool m_starterWorks = true;
};

void TestLireSylve::initTestCase()
{
    Startup::prepare();
    Program::setMessageSink([this](Program::MessageKind, const QString &t) { m_messages << t; });
    Launcher::setStarter([this](const QString &program, const QStringList &args) {
        m_started << program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
        return m_starterWorks;
    });
    Printing::setSurfaceFactory([this]() -> std::unique_ptr<PrinterSurface> {
        return std::make_unique<NullSurface>([this](const QString &text) {
            // Whether the toolbar is enabled while the job prints.
            if (m_printed.isEmpty() && LireSylve.isLoaded())
                m_toolbarEnabledWhilePrinting = LireSylve.loaded()->Toolbar1->isEnabled();
            m_printed << text;
        });
    });
}

void TestLireSylve::init()
{
    m_messages.clear();
    m_started.clear();
    m_printed.clear();
    m_toolbarEnabledWhilePrinting = true;
    m_starterWorks = true;
}

void TestLireSylve::start(LireSylveForm *&window)
{
    Program::run([] { LireSylve.Load(); });
    QVERIFY2(!Program::hasEnded(), qPrintable(m_messages.join('\n')));
    window = LireSylve.loaded();
    QVERIFY(window);
}

void TestLireSylve::startsInTheStoredLanguage_data()
{
    QTest::addColumn<QByteArray>("langue");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("tooltips");
    QTest::addColumn<QStringList>("intro");
    const QStringList french{"Date Recherchée", "Lisez Moi", "Site Tavrel",
                             "Imprimer",        "Language",  "Quitter"};
    const QStringList frenchTips{"DATE RECHERCHER", "LISEZ MOI", "SITE TAVREL",
                                 "IMPRIMER",        "QUITTER",   "LANGUAGE"};
    const QStringList english{"Sought-after date", "Read Me",  "Tavrel Site",
                              "To print",          "Language", "To leave"};
    const QStringList englishTips{"DATE to SEARCH FOR", "READ ME",  "TAVREL SITE",
                                  "To PRINT",           "To LEAVE", "LANGUAGE"};
    QTest::newRow("French") << QByteArray("Fran\xE7"
                                          "ais\r\n")
                            << "ASTROLOGIE DRUIDIQUE" << french << frenchTips
                            << QStringList{"Bienvenue", "Première ligne", "Dernière ligne"};
    QTest::newRow("English") << QByteArray("English\r\n") << "DRUIDIQUE ASTROLOGY" << english
                             << englishTips << QStringList{"Welcome", "First line", "Last line"};
    QTest::newRow("misspelt") << QByteArray("francais\r\n") << "DRUIDIQUE ASTROLOGY" << english
                              << englishTips << QStringList{"Welcome", "First line", "Last line"};
}

void TestLireSylve::startsInTheStoredLanguage()
{
    QFETCH(QByteArray, langue);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, tooltips);
    QFETCH(QStringList, intro);
    WorkingDir dir(langue);
    LireSylveForm *w = nullptr;
    start(w);

    QCOMPARE(w->windowTitle(), QStringLiteral("Orbelune"));
    QCOMPARE(w->Label1->text(), title);
    const QList<QAction *> menuItems{w->Nom, w->Lire, w->Tavrel, w->Imprime, w->Languer, w->Fin};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(menuItems[i]->text(), captions[i]);
        QCOMPARE(w->toolbarButton(2 * (i + 1))->toolTip(), tooltips[i]);
    }
    QCOMPARE(w->Menu->title(), QStringLiteral("Menu"));
    QCOMPARE(items(w->List1), intro);
    QCOMPARE(w->texteText(), intro.join(QStringLiteral("\r\n")));
    QCOMPARE(Donnee::Base != nullptr, true);
    // The introduction is the current text, followed by CR LF.
    const QByteArray introBytes = readBytes(Donnee::isFrench() ? QStringLiteral("Sylve.tnx")
                                                               : QStringLiteral("SylveEng.tnx"));
    QCOMPARE(readBytes("Texte.txt"), introBytes + "\r\n");
    // The Introduction face.
    QVERIFY(w->isVisible());
    QVERIFY(w->Texte->isVisible());
    QVERIFY(!w->Text1->isVisible() && !w->Label2->isVisible() && !w->Label3->isVisible());
    QVERIFY(!w->List1->isVisible());
    QVERIFY(w->Imprime->isVisible() && !w->vide1->isVisible());
    QVERIFY(w->toolbarButton(8)->isVisible());
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestLireSylve::layoutAtDesignAndFitted()
{
    WorkingDir dir;
    LireSylveForm *w = nullptr;
    start(w);
    // 1024 x 768: the window takes the screen width and 90/93 of its height.
    QCOMPARE(w->frameGeometry().width(), 1024);
    QCOMPARE(w->frameGeometry().height(), qRound(768 * 90.0 / 93));
    QCOMPARE(w->pos(), QPoint(0, 0));
    // Controls scale by 11520 / 9300 in both directions: Label1 at 3908 twips.
    const double scale = 11520 / 9300.0;
    QCOMPARE(w->Label1->x(), qRound(3908 * scale / 15));
    QCOMPARE(w->Label1->width(), qRound(4065 * scale / 15));
    QVERIFY(qAbs(w->Label1->font().pointSizeF() - 14 * scale) < 0.01);
    // The text box is 100 twips narrower than the window, centred.
    const int margin = w->width() - w->Texte->width();
    QVERIFY2(qAbs(margin - 100 / 15) <= 1, qPrintable(QString::number(margin)));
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
    QCOMPARE(w->menuBar->actions().size(), 1);
    for (int i = 1; i <= 12; ++i)
        QCOMPARE(w->toolbarButton(i)->isSeparator(), i % 2 == 1);
}

void TestLireSylve::titleBorderIsSeen()
{
    WorkingDir dir;
    LireSylveForm *w = nullptr;
    start(w);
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
        QVERIFY2(c != green && c.lightness() < 64,
                 qPrintable(QStringLiteral("%1,%2: %3").arg(p.x()).arg(p.y()).arg(c.name())));
    }
    QCOMPARE(label.pixelColor(2, bottom / 2), lightBlue);
}

void TestLireSylve::facesFollowTheSearch()
{
    WorkingDir dir;
    LireSylveForm *w = nullptr;
    start(w);
    auto face = [w] {
        return QStringList{
            w->Texte->isVisible() ? "Texte" : "-", w->Label2->isVisible() ? "Label2" : "-",
            w->Text1->isVisible() ? "Text1" : "-", w->Imprime->isVisible() ? "Imprime" : "-",
            w->vide1->isVisible() ? "vide1" : "-", w->toolbarButton(8)->isVisible() ? "8" : "-"}
            .join(' ');
    };
    QCOMPARE(face(), QStringLiteral("Texte - - Imprime - 8"));
    Program::run([w] { w->Toolbar1_ButtonClick(2); });
    QCOMPARE(face(), QStringLiteral("- Label2 Text1 - - -"));
    QCOMPARE(w->Label2->text(), QStringLiteral("DATE  JJ/MM"));
    QCOMPARE(w->texteText(), QString());
    QTest::keyClicks(w->Text1, QStringLiteral("12/05"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    QCOMPARE(face(), QStringLiteral("Texte - - Imprime vide1 8"));
    QCOMPARE(items(w->List1), (QStringList{"Peuplier", "Né le 12 mai", "Troisième"}));
    QCOMPARE(readBytes("Texte.txt"), QByteArray("Peuplier\r\nN\xE9 le 12 mai\r\nTroisi\xE8me\r\n"));

    // A new search after a result leaves the list and the file until the next one.
    w->Nom->trigger();
    QCOMPARE(face(), QStringLiteral("- Label2 Text1 - - -"));
    QCOMPARE(w->List1->count(), 3);
    QCOMPARE(readBytes("Texte.txt"), QByteArray("Peuplier\r\nN\xE9 le 12 mai\r\nTroisi\xE8me\r\n"));
}

void TestLireSylve::typedLettersAreUpperCased()
{
    WorkingDir dir;
    LireSylveForm *w = nullptr;
    start(w);
    w->Jours_Click();
    type(w->Text1, QStringLiteral("abc éœÿ 1/"));
    QCOMPARE(w->Text1->text(), QStringLiteral("ABC ÉŒŸ 1/"));
    // Editing keys keep their usual work.
    QTest::keyClick(w->Text1, Qt::Key_Backspace);
    QCOMPARE(w->Text1->text(), QStringLiteral("ABC ÉŒŸ 1"));
    // Delete arrives as the character 0x7F: it deletes, it is not typed.
    QTest::keyClick(w->Text1, Qt::Key_Home);
    QTest::keyClick(w->Text1, Qt::Key_Delete);
    QCOMPARE(w->Text1->text(), QStringLiteral("BC ÉŒŸ 1"));
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(w->Text1, &del);
    QCOMPARE(w->Text1->text(), QStringLiteral("C ÉŒŸ 1"));

    qint16 key = 0xE7; // ç
    w->Text1_keyPress(key);
    QCOMPARE(int(key), 0xC7);
}

void TestLireSylve::entries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("outcome"); // found, short or none
    QTest::newRow("trimmed 12/05") << "  12/05  "
                                   << "found";
    QTest::newRow("12-05 same") << "12-05"
                                << "found";
    QTest::newRow("1/5") << "1/5"
                         << "short";
    QTest::newRow("12/5") << "12/5"
                          << "short";
    QTest::newRow("empty") << ""
                           << "short";
    QTest::newRow("12/05/1990 is month 90") << "12/05/1990"
                                            << "none";
    QTest::newRow("31/02") << "31/02"
                           << "none";
    QTest::newRow("apostrophe") << "12/0'"
                                << "none";
    QTest::newRow("SQL text") << "' OR '1'='1"
                              << "none";
    QTest::newRow("empty Texte") << "02/02"
                                 << "empty";
}

void TestLireSylve::entries()
{
    QFETCH(QString, entry);
    QFETCH(QString, outcome);
    WorkingDir dir;
    LireSylveForm *w = nullptr;
    start(w);
    const QByteArray before = readBytes("Texte.txt");
    const QStringList listBefore = items(w->List1);
    w->Jours_Click();
    w->Text1->setText(entry);
    QTest::keyClick(w->Text1, Qt::Key_Return);
    QVERIFY2(!Program::hasEnded(), qPrintable(m_messages.join('\n')));

    if (outcome == QLatin1String("found")) {
        QCOMPARE(w->List1->item(0)->text(), QStringLiteral("Peuplier"));
        QVERIFY(w->Texte->isVisible());
        QVERIFY(m_messages.isEmpty());
    } else if (outcome == QLatin1String("empty")) {
        QCOMPARE(readBytes("Texte.txt"), QByteArray("\r\n"));
        QCOMPARE(items(w->List1), QStringList{QString()});
        QVERIFY(w->Texte->isVisible());
    } else {
        // Back to the Entry face, emptied; the current text stays.
        QVERIFY(w->Text1->isVisible() && w->Label2->isVisible());
        QVERIFY(!w->Texte->isVisible());
        QCOMPARE(w->Text1->text(), QString());
        QCOMPARE(readBytes("Texte.txt"), before);
        QCOMPARE(m_messages.size(), outcome == QLatin1String("none") ? 1 : 0);
        if (outcome == QLatin1String("short"))
            QCOMPARE(items(w->List1), listBefore);
    }
    QVERIFY(!Donnee::Fiche);
}

void TestLireSylve::textEndingWithALineBreak()
{
    WorkingDir dir;
    LireSylveForm *w = nullptr;
    start(w);
    w->Jours_Click();
    w->Text1->setText(QStringLiteral("01/01"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    QCOMPARE(readBytes("Texte.txt"), QByteArray("Pommier\r\n\r\n"));
    QCOMPARE(items(w->List1), (QStringList{"Pommier", ""}));
}

void TestLireSylve::toolbarDispatch_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("effect");
    QTest::newRow("1 separator") << 1 << "none";
    QTest::newRow("2 new search") << 2 << "entry";
    QTest::newRow("3 separator") << 3 << "none";
    QTest::newRow("4 read me") << 4 << "help";
    QTest::newRow("6 web site") << 6 << "web";
    QTest::newRow("8 print") << 8 << "print";
    QTest::newRow("11 separator") << 11 << "none";
    QTest::newRow("12 language") << 12 << "language";
    QTest::newRow("13 nothing there") << 13 << "none";
    QTest::newRow("0 nothing there") << 0 << "none";
}

void TestLireSylve::toolbarDispatch()
{
    QFETCH(int, index);
    QFETCH(QString, effect);
    WorkingDir dir;
    LireSylveForm *w = nullptr;
    start(w);
    Program::run([w, index] { w->Toolbar1_ButtonClick(index); });
    QVERIFY(!Program::hasEnded());
    QCOMPARE(w->Texte->isHidden(), effect == QLatin1String("entry"));
    QCOMPARE(m_started.size(),
             effect == QLatin1String("help") || effect == QLatin1String("web") ? 1 : 0);
    QCOMPARE(!m_printed.isEmpty(), effect == QLatin1String("print"));
    QCOMPARE(Language.isLoaded(), effect == QLatin1String("language"));
    QCOMPARE(LireSylve.isLoaded(), effect != QLatin1String("language"));
}

void TestLireSylve::printFromButtonAndMenu()
{
    WorkingDir dir;
    LireSylveForm *w = nullptr;
    start(w);
    Fixture::writeBytes("Texte2.txt", "old log\r\n");
    Program::run([w] { w->Toolbar1_ButtonClick(8); });
    QVERIFY(!m_toolbarEnabledWhilePrinting);
    QVERIFY(w->Toolbar1->isEnabled());
    // The introduction, first line first; the log holds this job only.
    QVERIFY(m_printed.contains(QStringLiteral("Bienvenue")));
    const QByteArray log = readBytes("Texte2.txt");
    QVERIFY2(!log.contains("old log") && log.contains("Bienvenue"), log.constData());
    QVERIFY(!ImprimeR.isLoaded());

    m_printed.clear();
    m_toolbarEnabledWhilePrinting = false;
    w->Imprime->trigger();
    QVERIFY(m_toolbarEnabledWhilePrinting);
    QVERIFY(m_printed.contains(QStringLiteral("Bienvenue")));
    QCOMPARE(readBytes("Texte2.txt"), log);
}

void TestLireSylve::helpAndWebSite()
{
    WorkingDir dir;
    LireSylveForm *w = nullptr;
    start(w);
    w->Lire->trigger();
    QCOMPARE(m_started.size(), 1);
    QVERIFY2(m_started[0].startsWith("xchm ") && m_started[0].endsWith("/Sylve.Chm"),
             qPrintable(m_started[0]));
    QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
    w->Tavrel->trigger();
    QCOMPARE(m_started.size(), 2);
    QVERIFY2(m_started[1].startsWith("xdg-open https://"), qPrintable(m_started[1]));
    QVERIFY(m_messages.isEmpty());
}

void TestLireSylve::viewerThatCannotStart()
{
    WorkingDir dir(QByteArray("English\r\n"));
    LireSylveForm *w = nullptr;
    start(w);
    m_starterWorks = false;
    w->Lire->trigger();
    QVERIFY(!Program::hasEnded());
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains("SylveEng.Chm"), qPrintable(m_messages[0]));
    // The viewer, then the desktop's opener, were both tried.
    QCOMPARE(m_started.size(), 2);
}

void TestLireSylve::quitEndsAtOnce()
{
    WorkingDir dir;
    LireSylveForm *w = nullptr;
    start(w);
    Language.Load(); // another window loaded does not delay the end
    w->Fin->trigger();
    QVERIFY(Program::hasEnded());
    QCOMPARE(Program::exitCode(), 0);
    QVERIFY(!LireSylve.isLoaded() && !Language.isLoaded());
}

void TestLireSylve::closeBoxUnloads()
{
    WorkingDir dir;
    LireSylveForm *w = nullptr;
    start(w);
    w->close();
    QVERIFY(!LireSylve.isLoaded());
    QVERIFY(Program::hasEnded());
    QCOMPARE(Program::exitCode(), 0);
}

void TestLireSylve::missingDatabaseFailsWithItsName()
{
    WorkingDir dir;
    QFile::remove("Orbe.mdq");
    Program::run([] { LireSylve.Load(); });
    QVERIFY(Program::hasEnded());
    QCOMPARE(Program::exitCode(), 1);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains("Orbe.mdq"), qPrintable(m_messages[0]));
    QVERIFY(!QFile::exists("Orbe.mdq"));
}

QTEST_MAIN(TestLireSylve)
#include "tst_liresylve.moc"

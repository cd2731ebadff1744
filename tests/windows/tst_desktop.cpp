// The program on real desktops: what a screen reader hears, the keyboard
// alone, and a dark theme.
#include "fixture.h"

#include "form/widgetcontrols.h"
#include "language/language.h"
#include "main/liresylve.h"
#include "messages.h"
#include "speaking.h"
#include "splash/copyright.h"
#include "startup.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QToolBar>

#include <cmath>
#include <functional>
#include <memory>

using Fixture::readBytes;
using Fixture::WorkingDir;

namespace
{

// The bytes a working folder's Langue.dat holds when French is the chosen language; chooserKeys
// compares the file with them. The literal is split in two because "a" is a hex digit, so a single
// literal would read the escape as \xE7a.
const QByteArray french("Fran\xE7"
                        "ais\r\n");

// WCAG relative luminance and contrast ratio.
double luminance(const QColor &c)
{
    // Turns one sRGB channel in 0..1 into linear light: the low range is a straight line and the
    // rest a 2.4 power curve. For example 0.5 gives ((0.5 + 0.055) / 1.055)^2.4, about 0.214.
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white measures 1.0 and black 0.0. Green dominates: pure green
    // alone gives 0.7152.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Ratio of the lighter luminance to the darker, each plus 0.05. It runs from 1 for equal colours
// to 21 for black on white ((1 + 0.05) / (0 + 0.05)), and the order of the arguments does not
// matter.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Worked case used by menuBarTextAsDrawn: black against pure green gives (0.7152 + 0.05) /
    // 0.05, about 15.3:1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a dark desktop theme hands the application.
QPalette darkPalette()
{
    // Starts from a default palette, so roles not set below, such as ToolTipBase or Link, keep
    // their default colours.
    QPalette p;
    const QColor window(53, 53, 53), base(35, 35, 35), light(230, 230, 230);
    // All three colour groups get the same colours, so inactive windows and disabled controls are
    // dark too, not only the focused window.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::WindowText, light);
        p.setColor(group, QPalette::ButtonText, light);
        p.setColor(group, QPalette::Text, light);
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        // Black on the blue highlight, unlike the light text used elsewhere.
        p.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    return p;
}

// A style whose own palette is dark and which draws no line in the
// toolbar's gaps, as Adwaita-Dark does.
class DarkStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of the Fusion style it wraps, so nothing else deletes it.
    DarkStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    // Hands out the dark palette as the style's own, which is what applyTheme installs in the
    // "dark style" row.
    QPalette standardPalette() const override { return darkPalette(); }
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // Toolbar separators are skipped entirely, leaving the gaps as the strip's background;
        // every other element is drawn by Fusion.
        if (element != PE_IndicatorToolBarSeparator)
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

// Each private slot is a QtTest case. initTestCase runs once before all of them, and cleanup runs
// after every case and every data row, putting the desktop's palette and style back.
class TestDesktop : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Records the desktop's palette and style name before any case changes them, and routes the
    // program's messages into m_messages.
    void initTestCase();
    // Runs after each data row, so a theme or message left by one row cannot reach the next.
    void cleanup();
    void accessibleNames_data();
    void accessibleNames();
    void dateBoxIsLabelledByItsPrompt();
    void menuItemsAreDescribed_data();
    void menuItemsAreDescribed();
    void qtTextsFollowTheLanguage();
    void backgroundFollowsTheChosenLanguage();
    void windowsReadAsWindows_data();
    void windowsReadAsWindows();
    void messagesAreDescribed_data();
    void messagesAreDescribed();
    void chooserKeys_data();
    void chooserKeys();
    void tabReachesTheDateBox();
    void hiddenDateBoxTakesNoKeys();
    void forcedBackgroundsKeepTheirText_data();
    void forcedBackgroundsKeepTheirText();
    void designColoursAreFusionsLight();
    void menuBarTextAsDrawn_data();
    void menuBarTextAsDrawn();
    void toolbarStripAsDrawn_data();
    void toolbarStripAsDrawn();

private:
    // The program of the case that runs now, for the hooks set up once.
    Fixture::Live m_live;
    // Shared by the two drawing tests: one row only swaps the palette, the other also installs
    // DarkStyle.
    static void themes_data();
    // Must run between the light and dark drawings. The style it installs is replaced again in
    // cleanup.
    static void applyTheme(bool darkStyle);
    // Turns a "Window/child" path into a widget of the current program, or null when the window or
    // child is not there.
    QWidget *control(const QString &path, CopyrightForm *splash);
    // Every text the program reports through the message sink, joined into failure output so that
    // a start-up that ended shows why.
    QStringList m_messages;
    // The palette and style the test starts with; cleanup compares against and restores these.
    QPalette m_desktop;
    QString m_style;
    // Handed to the program of each case.
    Program::Hooks m_hooks;
};

void TestDesktop::initTestCase()
{
    Startup::prepare();
    m_hooks.messageSink = [this](Program::MessageKind, const QString &t) { m_messages << t; };
    // Taken once, before any case calls setPalette, so it is the desktop's own palette.
    m_desktop = QApplication::palette();
    m_style = QApplication::style()->name();
}

void TestDesktop::cleanup()
{
    // The style is recreated only when a case actually replaced it.
    if (QApplication::style()->name() != m_style)
        QApplication::setStyle(m_style);
    // The palette is reset on every run, since several cases set it without putting it back.
    QApplication::setPalette(m_desktop);
    m_messages.clear();
}

QWidget *TestDesktop::control(const QString &path, CopyrightForm *splash)
{
    // Everything before the first slash names the window, and everything after it, slashes
    // included, names the child. For example "LireSylve/Texte/scrollBar" gives "LireSylve" and
    // "Texte/scrollBar".
    const QString window = path.section('/', 0, 0);
    const QString name = path.section('/', 1);
    QWidget *form = nullptr;
    // Main window and chooser come through m_live; the splash is the one the caller built, and the
    // background only when the program has it loaded.
    if (window == QLatin1String("LireSylve"))
        form = m_live.window<LireSylveForm>();
    else if (window == QLatin1String("Language"))
        form = m_live.window<LanguageForm>();
    else if (window == QLatin1String("Copyright"))
        form = splash;
    else if (window == QLatin1String("Fond") && bool(m_live.program().loaded(Window::Fond)))
        form = &(*m_live.program().loaded(Window::Fond));
    // A path with no child part, such as "Fond", asks for the window itself.
    if (!form || name.isEmpty())
        return form;
    // An editable combo box is named on Linux by its field: the box's own
    // name is the text it holds.
    if (name.startsWith(QLatin1String("Combo1/"))) {
        // "Combo1/field" gives the combo's line edit and any other "Combo1/" path gives its popup
        // list view.
        auto *combo = form->findChild<QComboBox *>(QStringLiteral("Combo1"));
        if (!combo)
            return nullptr;
        // The field is named for the user on Linux because an editable combo's own accessible name
        // is the text it holds.
        return name.endsWith(QLatin1String("field")) ? static_cast<QWidget *>(combo->lineEdit())
                                                     : combo->view();
    }
    // Only the vertical scroll bar of the text box is reachable; the cast assumes the path's
    // window is the main window.
    if (name == QLatin1String("Texte/scrollBar"))
        return static_cast<LireSylveForm *>(form)->Texte->verticalScrollBar();
    // "Button12".mid(6) is "12", so the toolbar widget for button 12 is returned. It is looked up
    // through the toolbar's action, not by object name.
    if (name.startsWith(QLatin1String("Button"))) {
        auto *main = static_cast<LireSylveForm *>(form);
        // Also cast to the main window: these paths are only given with "LireSylve/".
        return main->Toolbar1->widgetForAction(main->toolbarButton(name.mid(6).toInt()));
    }
    return form->findChild<QWidget *>(name);
}

// One row per control and language. The row name is the language's short code and the path, for
// example "fr LireSylve/Button2".
void TestDesktop::accessibleNames_data()
{
    QTest::addColumn<QByteArray>("langue");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    // Exact accessible names expected under French, keyed by the paths control() understands.
    const QList<QPair<QString, QString>> fr = {
        {"LireSylve/Button2", "Date Recherchée"},
        {"LireSylve/Button4", "Lisez Moi"},
        {"LireSylve/Button6", "Site Tavrel"},
        {"LireSylve/Button8", "Imprimer"},
        {"LireSylve/Button10", "Quitter"},
        {"LireSylve/Button12", "Language"},
        {"LireSylve/Toolbar1", "Barre d’outils"},
        {"LireSylve/qt_toolbar_ext_button", "Autres boutons"},
        {"LireSylve/menuBar", "Barre de menus"},
        {"LireSylve/Text1", "Date de naissance"},
        {"LireSylve/Texte", "Texte de l’arbre"},
        {"LireSylve/List1", "Lignes du texte"},
        {"LireSylve/Label1", "ASTROLOGIE DRUIDIQUE"},
        {"LireSylve/Texte/scrollBar", "Défilement du texte"},
        {"LireSylve", "Orbelune"},
        {"Language", "Language"},
        {"Language/Combo1/field", "Langue du programme"},
        {"Language/Combo1/list", "Langue du programme"},
        {"Language/Command1", "OK"},
        {"Copyright/ProgressBar1", "Chargement"},
        {"Copyright/imgLogo", "Logo"},
        {"Copyright", "Orbelune, démarrage"},
        {"Fond", "Fond d’Orbelune"},
    };
    // The same paths under English; the names that are data (program name, "Language", "OK",
    // "Logo") read alike in both lists.
    const QList<QPair<QString, QString>> en = {
        {"LireSylve/Button2", "Sought-after date"},
        {"LireSylve/Button4", "Read Me"},
        {"LireSylve/Button6", "Tavrel Site"},
        {"LireSylve/Button8", "To print"},
        {"LireSylve/Button10", "To leave"},
        {"LireSylve/Button12", "Language"},
        {"LireSylve/Toolbar1", "Toolbar"},
        {"LireSylve/qt_toolbar_ext_button", "More buttons"},
        {"LireSylve/menuBar", "Menu bar"},
        {"LireSylve/Text1", "Date of birth"},
        {"LireSylve/Texte", "Text of the tree"},
        {"LireSylve/List1", "Lines of the text"},
        {"LireSylve/Label1", "DRUIDIQUE ASTROLOGY"},
        {"LireSylve/Texte/scrollBar", "Text scrolling"},
        {"LireSylve", "Orbelune"},
        {"Language", "Language"},
        {"Language/Combo1/field", "Program language"},
        {"Language/Combo1/list", "Program language"},
        {"Language/Command1", "OK"},
        {"Copyright/ProgressBar1", "Loading"},
        {"Copyright/imgLogo", "Logo"},
        {"Copyright", "Orbelune, starting"},
        {"Fond", "Orbelune background"},
    };
    // Both loops feed the same three columns: the Langue.dat bytes, the path and the expected
    // name.
    for (const auto &[path, name] : fr)
        QTest::newRow(qPrintable("fr " + path)) << french << path << name;
    for (const auto &[path, name] : en)
        QTest::newRow(qPrintable("en " + path)) << QByteArray("English\r\n") << path << name;
}

void TestDesktop::accessibleNames()
{
    QFETCH(QByteArray, langue);
    QFETCH(QString, control);
    QFETCH(QString, name);

    // A working folder whose Langue.dat holds the row's language; m_live serves the program made
    // for it.
    WorkingDir dir(m_live, m_hooks, langue);
    // The splash alone: its load would run the whole start-up.
    CopyrightForm splash(dir.program());
    // Stopped so the splash's timer cannot move the start-up on while the case runs.
    splash.Timer1->stop();
    // All loads run inside one run() call; hasEnded below catches a load that stopped the program.
    m_live.program().run([this, &splash] {
        m_live.program().load(Window::LireSylve);
        // Fills the splash's texts by hand, since it is never loaded.
        splash.setSplashTexts(3, 2, 0);
        m_live.program().load(Window::Fond);
        m_live.program().load(Window::Language);
    });
    // On failure the collected messages tell why the program ended.
    QVERIFY2(!m_live.program().hasEnded(), qPrintable(m_messages.join('\n')));
    // this-> picks the member function; the local QString control hides it.
    QWidget *w = this->control(control, &splash);
    QVERIFY2(w, qPrintable(control));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    const QString description = iface->text(QAccessible::Description);
    // A screen reader needs a description as well as the name, and one that does not simply repeat
    // the name.
    QVERIFY2(!description.isEmpty(), "no description");
    QVERIFY(description != name);
    // Both languages have their own words for it.
    const QByteArray other = langue == french ? QByteArray("English\r\n") : french;
    // A second working folder, made while the first still exists, so the windows below come from a
    // program started in the other language.
    WorkingDir otherDir(m_live, m_hooks, other);
    // Only the main window and chooser are loaded again, so splash and background rows skip the
    // comparison below.
    m_live.program().run([this] {
        m_live.program().load(Window::LireSylve);
        m_live.program().load(Window::Language);
    });
    // Splash and background paths give null here and the block is skipped.
    if (QWidget *again = control.startsWith(QLatin1String("LireSylve")) ||
                                 control.startsWith(QLatin1String("Language"))
                             ? this->control(control, nullptr)
                             : nullptr) {
        const QString otherDescription =
            QAccessible::queryAccessibleInterface(again)->text(QAccessible::Description);
        // The same control must describe itself differently in the other language, which shows the
        // description comes from the language and not from a fixed string.
        QVERIFY2(otherDescription != description, qPrintable(description));
    }
}

void TestDesktop::dateBoxIsLabelledByItsPrompt()
{
    WorkingDir dir(m_live, m_hooks, french);
    // Only the main window is shown; no start-up sequence or splash runs.
    m_live.program().run([this] { m_live.program().sequence().showMainWindow(); });
    LireSylveForm *w = m_live.window<LireSylveForm>();
    QVERIFY(w);
    // The buddy link is what Qt's accessibility turns into the Label relation checked below.
    QCOMPARE(w->Label2->buddy(), w->Text1);
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(w->Text1);
    QAccessibleInterface *prompt = QAccessible::queryAccessibleInterface(w->Label2);
    bool labelled = false;
    // Each relation pairs another interface with a flag set. The prompt passes only when it is
    // listed and the pair carries the Label flag.
    for (const auto &[other, relation] : box->relations(QAccessible::Label))
        labelled = labelled || (other == prompt && (relation & QAccessible::Label));
    QVERIFY(labelled);
    // No access key: the prompt reads as before.
    m_live.program().run([w] { w->Jours_Click(); });
    // The text is compared as it stands: an '&' mnemonic in it would change what is read aloud.
    QCOMPARE(w->Label2->text(), QStringLiteral("DATE  JJ/MM"));
}

// Rows name each item by object name. "Menu" stands for the menu bar's own entry that opens the
// menu.
void TestDesktop::menuItemsAreDescribed_data()
{
    QTest::addColumn<QByteArray>("langue");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keys");

    // Keys are the expected Accelerator text; an empty string means the item has no shortcut.
    QTest::newRow("fr Nom") << french << "Nom"
                            << "Date Recherchée"
                            << "Ctrl+N";
    QTest::newRow("fr Lire") << french << "Lire"
                             << "Lisez Moi"
                             << "F1";
    QTest::newRow("fr Tavrel") << french << "Tavrel"
                               << "Site Tavrel"
                               << "";
    QTest::newRow("fr Imprime") << french << "Imprime"
                                << "Imprimer"
                                << "Ctrl+P";
    QTest::newRow("fr Languer") << french << "Languer"
                                << "Language"
                                << "";
    QTest::newRow("fr Fin") << french << "Fin"
                            << "Quitter"
                            << "Ctrl+Q";
    // The menu bar's own item, which opens the menu.
    QTest::newRow("fr Menu") << french << "Menu"
                             << "Menu"
                             << "";
    // English checks only a subset of the French rows.
    const QByteArray english("English\r\n");
    QTest::newRow("en Menu") << english << "Menu"
                             << "Menu"
                             << "";
    QTest::newRow("en Nom") << english << "Nom"
                            << "Sought-after date"
                            << "Ctrl+N";
    QTest::newRow("en Imprime") << english << "Imprime"
                                << "To print"
                                << "Ctrl+P";
    QTest::newRow("en Fin") << english << "Fin"
                            << "To leave"
                            << "Ctrl+Q";
}

void TestDesktop::menuItemsAreDescribed()
{
    QFETCH(QByteArray, langue);
    QFETCH(QString, item);
    QFETCH(QString, name);
    QFETCH(QString, keys);

    WorkingDir dir(m_live, m_hooks, langue);
    m_live.program().run([this] { m_live.program().sequence().showMainWindow(); });
    LireSylveForm *w = m_live.window<LireSylveForm>();
    QVERIFY(w);
    // As a screen reader walks it: the menu, then its items.
    const bool onBar = item == QLatin1String("Menu");
    QAccessibleInterface *menu =
        QAccessible::queryAccessibleInterface(onBar ? static_cast<QWidget *>(w->menuBar) : w->Menu);
    QVERIFY(menu);
    QAccessibleInterface *entry = nullptr;
    // When several children match, the last one is kept.
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface *child = menu->child(i);
        if (child && child->object() &&
            (onBar ? child->object() == w->Menu->menuAction()
                   : child->object()->objectName() == item))
            entry = child;
    }
    QVERIFY(entry);
    QCOMPARE(entry->role(), QAccessible::MenuItem);
    QCOMPARE(entry->text(QAccessible::Name), name);
    const QString description = entry->text(QAccessible::Description);
    QVERIFY2(!description.isEmpty() && description != name, qPrintable(description));
    // The shortcut must be announced as Accelerator text, e.g. "Ctrl+N" for Nom.
    QCOMPARE(entry->text(QAccessible::Accelerator), keys);
    // Pressed by a screen reader, it runs the item's command.
    if (item == QLatin1String("Nom")) {
        QAccessibleActionInterface *press = entry->actionInterface();
        QVERIFY(press);
        // Goes through the accessibility action, as a screen reader would, not through a mouse
        // click.
        press->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!w->Text1->isHidden());
    }
}

void TestDesktop::backgroundFollowsTheChosenLanguage()
{
    // A first start: the background comes up before any language is known,
    // and stays behind the chooser while Français is chosen.
    WorkingDir dir(m_live, m_hooks, QByteArray());
    Program &program = m_live.program();
    // With no language set, the name is the English "Orbelune background".
    program.setLangue(QString());
    program.run([&program] { program.load(Window::Fond); });
    Form *fond = program.loaded(Window::Fond);
    QVERIFY(fond);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(fond);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Orbelune background"));
    // The same interface is read again after the language is set, so the name and description must
    // be worked out on each query, not fixed at load.
    program.setLangue(QStringLiteral("Français"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Fond d’Orbelune"));
    QCOMPARE(iface->text(QAccessible::Description),
             QStringLiteral("L’image du programme, derrière ses fenêtres."));
}

void TestDesktop::windowsReadAsWindows_data()
{
    QTest::addColumn<QByteArray>("langue");
    QTest::newRow("French") << french;
    QTest::newRow("English") << QByteArray("English\r\n");
}

// Checks that each of the four windows reads as a Window with a name and a description, then dumps
// their whole accessible trees to look for parts that should stay hidden.
void TestDesktop::windowsReadAsWindows()
{
    QFETCH(QByteArray, langue);
    WorkingDir dir(m_live, m_hooks, langue);
    Program &program = m_live.program();
    // The splash is built but not loaded; its timer is stopped so start-up does not go on.
    CopyrightForm splash(program);
    splash.Timer1->stop();
    program.run([&program] {
        program.load(Window::LireSylve);
        program.load(Window::Fond);
        program.load(Window::Language);
    });
    QVERIFY2(!program.hasEnded(), qPrintable(m_messages.join('\n')));
    LireSylveForm *main = m_live.window<LireSylveForm>();
    QVERIFY(main);

    // The tree a screen reader walks, one line a node: role, name, object.
    QStringList dump;
    // std::function lets the lambda call itself. The depth limit of 12 stops the walk on an
    // accessible tree that is very deep or loops.
    std::function<void(QAccessibleInterface *, int)> walk = [&](QAccessibleInterface *node,
                                                                int depth) {
        if (!node || depth > 12)
            return;
        const QObject *o = node->object();
        // One dump line per node: indent of two spaces per level, role as a number, quoted name,
        // then the object's name. For example the main window at depth 0 gives "<role>
        // \"Orbelune\" LireSylve".
        dump << QStringLiteral("%1%2 \"%3\" %4")
                    .arg(QString(depth * 2, u' '))
                    .arg(int(node->role()))
                    .arg(node->text(QAccessible::Name), o ? o->objectName() : QString());
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    };
    // Background and chooser come from loaded() and are cast to QWidget so all four windows share
    // one loop.
    for (QWidget *window : {static_cast<QWidget *>(&splash), static_cast<QWidget *>(main),
                            static_cast<QWidget *>(program.loaded(Window::Fond)),
                            static_cast<QWidget *>(program.loaded(Window::Language))}) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
        QVERIFY(iface);
        // A window, not a filler.
        QCOMPARE(iface->role(), QAccessible::Window);
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(window->objectName()));
        QVERIFY2(!iface->text(QAccessible::Description).isEmpty(),
                 qPrintable(window->objectName()));
        walk(iface, 0);
    }
    // The hidden list and the unused name prompt are not there to be read.
    const QString tree = dump.join(QLatin1Char('\n'));
    // Searched in the joined dump, so each hidden part must show up neither as an object name nor
    // as a read name in either language.
    for (const char *hidden :
         {"List1", "Label3", "Lignes du texte", "Lines of the text", "Nom Prénom SVP"})
        QVERIFY2(!tree.contains(QString::fromUtf8(hidden)), qPrintable(tree));
    // The text's lines are still kept, for the print.
    QVERIFY(main->List1->count() > 0);
    // The visible text box must still be in the tree; this guards against a dump that is empty.
    QVERIFY2(tree.contains(QStringLiteral("Texte")), qPrintable(tree));
}

void TestDesktop::messagesAreDescribed_data()
{
    // Here langue is the language name passed to setLangue, not Langue.dat bytes.
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("open");
    QTest::newRow("French") << "Français"
                            << "Un message d’Orbelune."
                            << "Ferme le message."
                            << "Ouvre le document dans votre lecteur de PDF.";
    QTest::newRow("English") << "English"
                             << "A message from Orbelune."
                             << "Closes the message."
                             << "Opens the document in your PDF viewer.";
}

void TestDesktop::messagesAreDescribed()
{
    QFETCH(QString, langue);
    QFETCH(QString, box);
    QFETCH(QString, ok);
    QFETCH(QString, open);
    // No sink: the box the user sees.
    const ScratchFolder dir;
    Speaking::copyInto(dir.path());
    Program program(dir.folders());
    program.setLangue(langue);
    // An information message with one extra button that opens a document, taking its text and
    // accessible description from the current language.
    program.message(
        Program::MessageKind::Information, QStringLiteral("saved"),
        {Messages::in().openDocument, [] {}, Messages::accessible().openDocumentDescription});
    QMessageBox *shown = nullptr;
    // The last visible message box found among the top-level widgets is used.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *m = qobject_cast<QMessageBox *>(w); m && m->isVisible())
            shown = m;
    }
    QVERIFY(shown);
    // Owning the box deletes it when the case ends, so it cannot be found by a later case.
    const std::unique_ptr<QMessageBox> owned(shown);
    QCOMPARE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Description), box);
    QStringList buttons;
    for (QAbstractButton *b : shown->buttons())
        buttons << QAccessible::queryAccessibleInterface(b)->text(QAccessible::Description);
    // Both lists are sorted because the order of the buttons in the box depends on the platform's
    // button layout.
    buttons.sort();
    QStringList expected{ok, open};
    expected.sort();
    QCOMPARE(buttons, expected);
}

// Qt's own context menu texts must follow the program's language, both at start and after a switch
// in the chooser.
void TestDesktop::qtTextsFollowTheLanguage()
{
    // Qt's own words: the context menu of the text box and of the date box.
    const auto menuTexts = [](QWidget *box) {
        // Only a QPlainTextEdit or a QLineEdit is handled. The menu is deleted on return, and the
        // action texts are joined with '|'.
        std::unique_ptr<QMenu> menu;
        if (auto *text = qobject_cast<QPlainTextEdit *>(box))
            menu.reset(text->createStandardContextMenu());
        else if (auto *line = qobject_cast<QLineEdit *>(box))
            menu.reset(line->createStandardContextMenu());
        QStringList texts;
        for (const QAction *a : menu->actions())
            texts << a->text();
        return texts.join(QLatin1Char('|'));
    };
    WorkingDir dir(m_live, m_hooks, french);
    m_live.program().run([this] { m_live.program().sequence().showMainWindow(); });
    LireSylveForm *w = m_live.window<LireSylveForm>();
    QVERIFY(w);
    QString text = menuTexts(w->Texte);
    // The expected texts keep their '&' mnemonic, as QAction::text returns it.
    QVERIFY2(text.contains(QStringLiteral("Cop&ier")) &&
                 text.contains(QStringLiteral("Tout sélectionner")),
             qPrintable(text));
    QVERIFY2(menuTexts(w->Text1).contains(QStringLiteral("Co&ller")),
             qPrintable(menuTexts(w->Text1)));

    // Switched to English at run time through the chooser.
    m_live.program().run([w] { w->Languer_Click(); });
    LanguageForm *chooser = m_live.window<LanguageForm>();
    QVERIFY(chooser);
    QVERIFY(menuTexts(chooser->Combo1->lineEdit()).contains(QStringLiteral("Co&ller")));
    // Typing into the editable combo is enough to pick the language before OK.
    chooser->Combo1->setEditText(QStringLiteral("English"));
    QTest::mouseClick(chooser->Command1, Qt::LeftButton);
    // Flushes deferred deletions so the windows closed by the choice are gone before the main
    // window is looked up again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = m_live.window<LireSylveForm>();
    QVERIFY(w);
    text = menuTexts(w->Texte);
    QVERIFY2(text.contains(QStringLiteral("&Copy")) && text.contains(QStringLiteral("Select All")),
             qPrintable(text));
    // No French text may be left behind once English is in use.
    QVERIFY(!text.contains(QStringLiteral("Cop&ier")));
}

// Return or Enter in the field must not confirm; Return, Enter or Space on the focused OK button
// must.
void TestDesktop::chooserKeys_data()
{
    QTest::addColumn<bool>("onOk");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("confirms");

    QTest::newRow("Return in the field") << false << int(Qt::Key_Return) << false;
    QTest::newRow("Enter in the field") << false << int(Qt::Key_Enter) << false;
    QTest::newRow("Return on OK") << true << int(Qt::Key_Return) << true;
    QTest::newRow("Enter on OK") << true << int(Qt::Key_Enter) << true;
    QTest::newRow("Space on OK") << true << int(Qt::Key_Space) << true;
}

void TestDesktop::chooserKeys()
{
    QFETCH(bool, onOk);
    QFETCH(int, key);
    QFETCH(bool, confirms);

    // The program starts in English, and the chooser is asked for from a loaded main window.
    WorkingDir dir(m_live, m_hooks, QByteArray("English\r\n"));
    m_live.program().run([this] {
        m_live.program().load(Window::LireSylve);
        m_live.program().sequence().languageAsked(*m_live.window<LireSylveForm>());
    });
    LanguageForm *chooser = m_live.window<LanguageForm>();
    QVERIFY(chooser);
    QVERIFY(QTest::qWaitForWindowActive(chooser));
    // The field must take the focus when the chooser opens, so the keys below start there.
    QCOMPARE(QApplication::focusWidget(), chooser->Combo1);
    if (onOk) {
        // One Tab moves from the field to OK.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), chooser->Command1);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // Deletes the chooser if the key closed it, so loaded() reports its real state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A confirming key closes the chooser and leaves the main window; otherwise the chooser stays
    // and the main window is not loaded.
    QCOMPARE(bool(m_live.program().loaded(Window::Language)), !confirms);
    QCOMPARE(bool(m_live.program().loaded(Window::LireSylve)), confirms);
    // A confirmation writes the French bytes to Langue.dat; otherwise the English line the case
    // started with is left as it was.
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("Langue.dat"))),
             confirms ? french : QByteArray("English\r\n"));
    if (confirms)
        QVERIFY(QTest::qWaitForWindowActive(m_live.window<LireSylveForm>()));
}

void TestDesktop::tabReachesTheDateBox()
{
    WorkingDir dir(m_live, m_hooks, french);
    m_live.program().run([this] { m_live.program().sequence().showMainWindow(); });
    LireSylveForm *w = m_live.window<LireSylveForm>();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Round 0 starts from the introduction, round 1 after the first round's search.
    for (int round = 0; round < 2; ++round) {
        m_live.program().run([w] { w->Jours_Click(); });
        // From the introduction the command gives the date box no focus;
        // after a search the box never lost it.
        if (round == 0)
            QVERIFY(!w->Text1->hasFocus());
        // Tab is sent to whatever has focus, or to the window when nothing does.
        QWidget *from = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        QTest::keyClick(from, Qt::Key_Tab);
        QVERIFY2(w->Text1->hasFocus(),
                 qPrintable(QStringLiteral("the focus is on ") +
                            (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                         : QStringLiteral("nothing"))));
        // Each round ends with a search for 12 May, whose text box must come up.
        QTest::keyClicks(w->Text1, QStringLiteral("12/05"));
        QTest::keyClick(w->Text1, Qt::Key_Return);
        QVERIFY(w->Texte->isVisible());
    }
}

void TestDesktop::hiddenDateBoxTakesNoKeys()
{
    WorkingDir dir(m_live, m_hooks, french);
    m_live.program().run([this] { m_live.program().sequence().showMainWindow(); });
    LireSylveForm *w = m_live.window<LireSylveForm>();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    m_live.program().run([w] { w->Jours_Click(); });
    w->Text1->setFocus();
    QTest::keyClicks(w->Text1, QStringLiteral("12/05"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    QVERIFY(w->Texte->isVisible());
    // Snapshot of the shown text file after the first search, to compare with after the second
    // typing.
    const QByteArray shown = readBytes(dir.filePath(QStringLiteral("Texte.txt")));
    // Typed on the result, a date and Enter must not search again.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    QTest::keyClicks(target, QStringLiteral("01/01"));
    QTest::keyClick(target, Qt::Key_Return);
    // An unchanged file means "01/01" and Return started no second search.
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("Texte.txt"))), shown);
    QVERIFY(!w->Text1->isVisible());
}

// Each row names a control and the palette roles for its text and background. Those colours are
// compared in the light theme and in the dark one.
void TestDesktop::forcedBackgroundsKeepTheirText_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("background");

    QTest::newRow("menu bar") << "LireSylve/menuBar" << int(QPalette::ButtonText)
                              << int(QPalette::Window);
    QTest::newRow("menu bar, window text")
        << "LireSylve/menuBar" << int(QPalette::WindowText) << int(QPalette::Window);
    QTest::newRow("toolbar") << "LireSylve/Toolbar1" << int(QPalette::ButtonText)
                             << int(QPalette::Window);
    QTest::newRow("text box") << "LireSylve/Texte" << int(QPalette::Text) << int(QPalette::Base);
    // The three main window labels are all checked as window text on the window colour.
    for (const char *label : {"Label1", "Label2", "Label3"})
        QTest::newRow(label) << QStringLiteral("LireSylve/") + label << int(QPalette::WindowText)
                             << int(QPalette::Window);
    for (const char *label : {"LabelNom", "LabelContinu", "LabelVersion", "LabelCopyright",
                              "LabelCopyright1", "LabelMiseEnGarde"})
        QTest::newRow(label) << QStringLiteral("Copyright/") + label << int(QPalette::WindowText)
                             << int(QPalette::Window);
}

void TestDesktop::forcedBackgroundsKeepTheirText()
{
    QFETCH(QString, control);
    QFETCH(int, text);
    QFETCH(int, background);

    // Nothing is read: the forms are made, not loaded.
    const ScratchFolder dir;
    // A program over an empty scratch folder; the forms are built directly, so nothing is read
    // from it.
    Program program(dir.folders(), m_hooks);
    // Sets the palette first and then builds new forms, so their palettes come from the theme
    // being measured. Returns -1 for a missing control, which then fails the light check.
    const auto measure = [&](const QPalette &theme) {
        QApplication::setPalette(theme);
        LireSylveForm main(program);
        CopyrightForm splash(program);
        // Stopped so the splash cannot start anything while it is measured.
        splash.Timer1->stop();
        QWidget *form = control.startsWith(QLatin1String("Copyright"))
                            ? static_cast<QWidget *>(&splash)
                            : &main;
        auto *w = form->findChild<QWidget *>(control.section('/', 1));
        if (!w)
            return -1.0;
        const QPalette p = w->palette();
        return contrast(p.color(QPalette::ColorRole(text)),
                        p.color(QPalette::ColorRole(background)));
    };
    // The light case uses the current style's standard palette, not the desktop's.
    const double light = measure(QApplication::style()->standardPalette());
    const double dark = measure(darkPalette());
    // A pair that measures 1:1 in the light theme is no text on its background.
    QVERIFY2(light > 1.5, qPrintable(QString::number(light)));
    // The dark theme must not lower the contrast; the 0.01 margin absorbs rounding.
    QVERIFY2(dark >= light - 0.01,
             qPrintable(QStringLiteral("contrast %1:1 in a dark theme, %2:1 in the light one")
                            .arg(dark, 0, 'f', 2)
                            .arg(light, 0, 'f', 2)));
}

void TestDesktop::themes_data()
{
    QTest::addColumn<bool>("darkStyle");
    QTest::newRow("dark palette") << false;
    // Fusion under GTK's dark theme, or Adwaita-Dark: the style's own
    // palette is dark too, and it draws the toolbar's gaps its own way.
    QTest::newRow("dark style") << true;
}

// With darkStyle the application palette comes from DarkStyle, which is the dark palette; without
// it only the palette changes and the current style stays.
void TestDesktop::applyTheme(bool darkStyle)
{
    if (darkStyle)
        QApplication::setStyle(new DarkStyle);
    QApplication::setPalette(darkStyle ? QApplication::style()->standardPalette() : darkPalette());
}

void TestDesktop::designColoursAreFusionsLight()
{
    // Written out so that no theme reaches them, they are still the colours
    // the windows had on a desktop without one.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // Fusion's light palette, built from a style of its own so the application's style and palette
    // cannot change it.
    const QPalette light = fusion->standardPalette();
    const QPalette design = DesignColours::palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Every group and every role is compared by exact RGBA, except the tooltip, link,
        // placeholder and NoRole entries.
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = QPalette::ColorRole(role);
            if (r == QPalette::NoRole || r == QPalette::PlaceholderText ||
                r == QPalette::ToolTipBase || r == QPalette::ToolTipText || r == QPalette::Link ||
                r == QPalette::LinkVisited)
                continue;
            QVERIFY2(
                design.color(group, r).rgba() == light.color(group, r).rgba(),
                qPrintable(QStringLiteral("group %1 role %2: %3, Fusion %4")
                               .arg(group)
                               .arg(role)
                               .arg(design.color(group, r).name(), light.color(group, r).name())));
        }
    }
}

// Rows from themes_data: palette only, or palette and dark style.
void TestDesktop::menuBarTextAsDrawn_data()
{
    themes_data();
}

void TestDesktop::menuBarTextAsDrawn()
{
    QFETCH(bool, darkStyle);
    // The menu bar as painted: its darkest and lightest pixels against the
    // green, in the light theme and in a dark one.
    const ScratchFolder dir;
    Program program(dir.folders(), m_hooks);
    // Draws the main window in whatever palette the application has at the time of the call; theme
    // is only used to check that the theme took effect.
    const auto drawn = [&program](const QPalette &theme) {
        LireSylveForm main(program);
        // A fixed size so the menu bar is laid out the same in both drawings.
        main.resize(800, 600);
        main.show();
        // Inside the title "Menu" only: the bar's own edges are no text.
        const QRect title =
            main.menuBar->actionGeometry(main.Menu->menuAction()).adjusted(2, 2, -2, -2);
        // grab paints the widget off screen, so no other window can cover it.
        const QImage image = main.menuBar->grab(title).toImage();
        main.hide();
        // The best contrast of any pixel against pure green: the darkest or lightest stroke of the
        // title decides.
        double best = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                best = std::max(best, contrast(image.pixelColor(x, y), QColor(0, 255, 0)));
        }
        // Without the dark theme reaching the window, the test would prove
        // nothing: its unforced entry box must have turned dark.
        const bool themed =
            main.Text1->palette().color(QPalette::Base) == theme.color(QPalette::Base);
        // -1 makes the dark-theme check below fail when the theme did not reach the window.
        return themed ? best : -1.0;
    };
    // The light drawing must come first: applyTheme changes the application for the rest of the
    // case.
    const double light = drawn(QApplication::palette());
    applyTheme(darkStyle);
    const double dark = drawn(QApplication::palette());
    qInfo("menu text on green: %.2f:1 light, %.2f:1 dark", light, dark);
    // 4.5:1 is the WCAG AA level for normal text.
    QVERIFY(light >= 4.5);
    // The dark theme may lower the best contrast by at most 0.05.
    QVERIFY2(dark >= light - 0.05, qPrintable(QString::number(dark)));
}

void TestDesktop::toolbarStripAsDrawn_data()
{
    themes_data();
}

void TestDesktop::toolbarStripAsDrawn()
{
    QFETCH(bool, darkStyle);
    // The icons' dark strokes (the door, the magnifier's handle) need the
    // light strip, and the gaps their green lines: a dark theme must draw
    // the toolbar as the light one does.
    const ScratchFolder dir;
    Program program(dir.folders(), m_hooks);
    // Returns a null image when the theme did not reach the window, which the null check below
    // turns into a failure.
    const auto drawn = [&program](const QPalette &theme) {
        LireSylveForm main(program);
        main.resize(800, 600);
        main.show();
        // The whole toolbar is grabbed, icons and the gaps between buttons alike.
        QImage image = main.Toolbar1->grab().toImage();
        main.hide();
        // As in menuBarTextAsDrawn: the theme must have reached the window.
        if (main.Text1->palette().color(QPalette::Base) != theme.color(QPalette::Base))
            image = QImage();
        return image;
    };
    const QImage light = drawn(QApplication::palette());
    applyTheme(darkStyle);
    const QImage dark = drawn(QApplication::palette());
    // A null image here means one of the two themes never reached the window.
    QVERIFY(!light.isNull() && !dark.isNull());
    // Pixel for pixel: in a dark theme the toolbar must be drawn exactly as in the light one.
    QCOMPARE(dark, light);
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"

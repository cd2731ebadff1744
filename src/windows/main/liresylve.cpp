#include "liresylve.h"

#include "main/designcontrols.h"

#include "cp1252.h"
#include "datesearch.h"
#include "donnee.h"
#include "form/launcher.h"
#include "form/program.h"
#include "form/widgetcontrols.h"
#include "formzoomed.h"
#include "messages.h"
#include "pictures.h"
#include "print/printcommand.h"
#include "textsdatabase.h"
#include "version.h"
#include "workingfiles.h"

#include <QAction>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

LireSylveForm::LireSylveForm(Program &program) : Form(program, Id)
{
    setObjectName(QStringLiteral("LireSylve"));
    // A close box and a system menu; no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setClosable(true);
    // The window's own colour only: the entry box and the list keep the
    // desktop's field colours. The menu bar and the toolbar draw on the
    // green with the design's text colours.
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, DesignControls::green);
    DesignColours::force(windowPalette, {QPalette::WindowText, QPalette::ButtonText});
    setPalette(windowPalette);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    createMenu();
    layout->setMenuBar(menuBar);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->installEventFilter(this);
    layout->addWidget(m_client);

    createToolbar();

    Text1 = new QLineEdit(m_client);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(Twips::rect(5480, 4130, 945, 405));
    Text1->setFont(DesignControls::makeFont("Comic Sans MS", 9.51, true));
    Text1->setMaxLength(DesignControls::DateBoxLength);
    Text1->setValidator(new DesignControls::OneLine(Text1));
    Text1->installEventFilter(this);

    Texte = new QPlainTextEdit(m_client);
    Texte->setObjectName(QStringLiteral("Texte"));
    Texte->setGeometry(Twips::rect(45, 990, 11778, 7449));
    Texte->setFont(DesignControls::makeFont("Arial", 12.23, false, true));
    Texte->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Texte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DesignControls::setColours(Texte, DesignControls::blue, DesignControls::green);

    List1 = new QListWidget(m_client);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(Twips::rect(60, 990, 11715, 6916));
    List1->setFont(DesignControls::makeFont("Arial", 12.23, false, true));
    List1->setSortingEnabled(false);
    List1->hide();

    Label3 = DesignControls::createLabel(m_client, "Label3", Twips::rect(4928, 3090, 2025, 315),
                                         DesignControls::makeFont("MS Sans Serif", 8.83),
                                         DesignControls::blue, QColor(128, 255, 128), true);
    Label3->setText(Messages::design().namePrompt);
    Label2 = DesignControls::createLabel(m_client, "Label2", Twips::rect(4538, 3173, 2805, 285),
                                         DesignControls::makeFont("Comic Sans MS", 12.23),
                                         DesignControls::blue, DesignControls::green, false);
    Label1 = DesignControls::createLabel(m_client, "Label1", Twips::rect(3908, 517, 4065, 375),
                                         DesignControls::makeFont("Comic Sans MS", 14.27),
                                         DesignControls::green, QColor(128, 128, 255), true);

    // Read out as the date box's label; it has no access key to show.
    Label2->setBuddy(Text1);

    setTabOrder(Label1, Text1);
    setTabOrder(Text1, Texte);

    program.connect(&m_model, &LireSylveModel::faceChanged, this,
                    [this](LireSylveModel::Face face) { showFace(face); });
    program.connect(&m_model, &LireSylveModel::textChanged, this,
                    [this](const DateText &text) { showText(text); });
    // The top-left corner of the screen, title bar included.
    placeFrameAt(QPoint(0, 0));
}

void LireSylveForm::createMenu()
{
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setNativeMenuBar(false);
    // Alt+M opens it; the title still reads "Menu".
    Menu = menuBar->addMenu(QStringLiteral("&Menu"));
    Menu->setObjectName(QStringLiteral("Menu"));
    auto item = [this](const char *name, const QString &caption) {
        auto *action = Menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    auto separator = [this](const char *name) {
        auto *action = Menu->addSeparator();
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    const Messages::DesignTable &t = Messages::design();
    Nom = item("Nom", t.nom);
    vide2 = separator("vide2");
    Lire = item("Lire", t.lire);
    Tavrel = item("Tavrel", t.tavrel);
    vide1 = separator("vide1");
    Imprime = item("Imprime", t.imprime);
    vide = separator("vide");
    Languer = item("Languer", t.languer);
    vide3 = separator("vide3");
    Fin = item("Fin", t.fin);
    // The desktop's usual keys. A shortcut triggers its item, so it runs the
    // item's handler and goes with it: a hidden Print takes no Ctrl+P.
    Nom->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Lire->setShortcut(QKeySequence(Qt::Key_F1));
    Imprime->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Fin->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    Program &program = this->program();
    program.connect(Nom, &QAction::triggered, this, [this] { Jours_Click(); });
    program.connect(Lire, &QAction::triggered, this, [this] { Lire_Click(); });
    program.connect(Tavrel, &QAction::triggered, this, [this] { Tavrel_Click(); });
    program.connect(Imprime, &QAction::triggered, this, [this] { Imprime_Click(); });
    program.connect(Languer, &QAction::triggered, this, [this] { Languer_Click(); });
    program.connect(Fin, &QAction::triggered, this, [this] { Fin_Click(); });
}

void LireSylveForm::createToolbar()
{
    Toolbar1 = new QToolBar(m_client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar1->setAutoFillBackground(true);
    // The strip and its buttons are drawn in the button colours: the
    // design's light grey, which the icons' dark strokes need, in any theme.
    QPalette toolbarPalette = palette();
    DesignColours::force(toolbarPalette, {QPalette::Button, QPalette::Light, QPalette::Midlight,
                                          QPalette::Mid, QPalette::Dark, QPalette::Shadow});
    Toolbar1->setPalette(toolbarPalette);
    Toolbar1->setGeometry(Twips::rect(0, 0, 11869, 377));

    // The image set's picture of each button: 2 has 1, 4 has 3, 6 has 4, 8 has 5,
    // 10 has 2 and 12 has 6.
    static const std::array<int, 6> images = {1, 3, 4, 5, 2, 6};
    for (int position = 1; position <= 12; ++position) {
        QAction *action = nullptr;
        if (position % 2) {
            action = Toolbar1->addSeparator();
        } else {
            const int k = position / 2 - 1;
            action = Toolbar1->addAction(Pictures::toolbarIcon(images[k]), QString());
            action->setToolTip(Messages::design().tooltips[k]);
        }
        action->setObjectName(QStringLiteral("Button%1").arg(position));
        m_buttons[position - 1] = action;
    }
    program().connect(Toolbar1, &QToolBar::actionTriggered, this, [this](QAction *action) {
        const auto it = std::find(m_buttons.begin(), m_buttons.end(), action);
        if (it != m_buttons.end())
            Toolbar1_ButtonClick(int(it - m_buttons.begin()) + 1);
    });
}

QAction *LireSylveForm::toolbarButton(int index) const
{
    return index >= 1 && index <= 12 ? m_buttons[index - 1] : nullptr;
}

void LireSylveForm::createControlCollection(std::vector<std::unique_ptr<ScalableControl>> &controls)
{
    controls.push_back(std::make_unique<TopAlignedControl>(Toolbar1, false));
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Texte, List1, Label3, Label2, Label1})
        controls.push_back(std::make_unique<WidgetControl>(w));
    // The image set and the menu have no place on screen.
    controls.push_back(std::make_unique<PlacelessControl>());
    for (int i = 0; i < 11; ++i)
        controls.push_back(std::make_unique<PlacelessControl>());
}

QString LireSylveForm::texteText() const
{
    return m_model.text().text;
}

void LireSylveForm::showText(const DateText &shown)
{
    // The print names its PDF after the current text's date.
    program().donnee().DateTexte = shown.date;
    QString text = shown.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Texte->setPlainText(text);
}

void LireSylveForm::setLanguageTexts(Languages::Id language)
{
    const Messages::Table &t = Messages::in(language);
    Label1->setText(t.label1);
    Nom->setText(t.nom);
    Lire->setText(t.lire);
    Tavrel->setText(t.tavrel);
    Imprime->setText(t.imprime);
    Languer->setText(t.languer);
    Fin->setText(t.fin);
    for (int k = 0; k < 6; ++k)
        m_buttons[2 * k + 1]->setToolTip(t.tooltips[k]);
    setAccessibleTexts(language);
}

void LireSylveForm::setAccessibleTexts(Languages::Id language)
{
    const Messages::Table &t = Messages::in(language);
    const Messages::AccessibleTable &a = Messages::accessible(language);
    // The menu captions read better than the upper-case tooltips.
    const std::array<const QString *, 6> names = {&t.nom,     &t.lire, &t.tavrel,
                                                  &t.imprime, &t.fin,  &t.languer};
    // A menu item's "What's This" is its description to a screen reader.
    const std::array<QAction *, 6> items = {Nom, Lire, Tavrel, Imprime, Fin, Languer};
    for (int k = 0; k < 6; ++k) {
        items[k]->setWhatsThis(a.buttonDescriptions[k]);
        if (QWidget *button = Toolbar1->widgetForAction(m_buttons[2 * k + 1])) {
            button->setAccessibleName(*names[k]);
            button->setAccessibleDescription(a.buttonDescriptions[k]);
        }
    }
    const auto describe = [](QWidget *w, const QString &name, const QString &description) {
        w->setAccessibleName(name);
        w->setAccessibleDescription(description);
    };
    describe(Toolbar1, a.toolbarName, a.toolbarDescription);
    // Qt's own, shown only when the window is too narrow for the buttons.
    if (auto *more = Toolbar1->findChild<QWidget *>(QStringLiteral("qt_toolbar_ext_button")))
        describe(more, a.moreButtonsName, a.moreButtonsDescription);
    describe(menuBar, a.menuBarName, a.menuBarDescription);
    describe(Text1, a.dateBoxName, a.dateBoxDescription);
    describe(Texte, a.textBoxName, a.textBoxDescription);
    describe(List1, a.listName, a.listDescription);
}

void LireSylveForm::Form_Load()
{
    Program &program = this->program();
    Donnee &donnee = program.donnee();
    // Design size, then fitted to the screen and kept above.
    setOuterHeightTwips(9000);
    setOuterWidthTwips(12000);
    layout()->activate();
    FormZoomed &zoom = program.formZoomed();
    zoom.RetientPositions(*this);
    zoom.AjusteFenetre(*this);
    MetAuPremierPlan(*this);

    // The text box spans the window less 100 twips, centred on the width
    // it actually took.
    WidgetControl texte(Texte);
    texte.setWidth(outerWidthTwips() - 100);
    texte.setLeft((outerWidthTwips() - texte.box().width) / 2);
    // A frame thicker than foreseen takes from the inside, not from the
    // outer size: what would be cut off is shortened instead.
    layout()->activate();
    keepInside(m_client, {Text1, Texte, List1, Label3, Label2, Label1});

    // The stored language; the title is the same in both.
    program.setLangue(Donnee::readLangueFile());
    setWindowTitle(QStringLiteral("Orbelune"));

    // The language's database, introduction and captions.
    const Languages::Language &language = Languages::row(donnee.language());
    donnee.Base = TextsDatabase::open(QString::fromUtf8(language.database));
    const WorkingFiles::InputFile introFile(QString::fromUtf8(language.introduction));
    m_model.start(introFile.text());
    List1->addItems(introFile.lines());
    setLanguageTexts(language.id);

    // The introduction is the current text until the first search.
    WorkingFiles::rewrite(WorkingFiles::TexteFile, texteText());
    showInFront();
}

void LireSylveForm::showFace(Face face)
{
    // Only what changes is touched: showing a control shown since its
    // creation would run its show again.
    const auto setShown = [](QWidget *w, bool shown) {
        if (w->isHidden() == shown)
            w->setVisible(shown);
    };
    const LireSylveModel::Shown shown = LireSylveModel::shownFor(face);
    Imprime->setVisible(shown.print);
    vide1->setVisible(shown.printSeparator);
    m_buttons[LireSylveModel::PrintButton - 1]->setVisible(shown.print);
    // Hidden, the editable text box would keep the keyboard and take Tab
    // as a character: let Tab go from the window to the date box.
    if (!shown.text && Texte->hasFocus())
        Texte->clearFocus();
    setShown(Texte, shown.text);
    if (shown.dateBox) {
        // Always an empty box, put away first when it was already out.
        Text1->hide();
        Text1->clear();
        Label2->show();
        Text1->show();
    } else {
        // The box before its label: it may hold the keyboard.
        Text1->hide();
        Label2->hide();
    }
    // The name prompt and the list never show; a search starts a new list.
    Label3->hide();
    List1->hide();
    if (face == Face::Searching)
        List1->clear();
}

void LireSylveForm::Jours_Click()
{
    Label2->setText(Messages::in(program().donnee().language()).datePrompt);
    m_model.newSearch();
}

void LireSylveForm::Text1_keyPress(qint16 &KeyAscii)
{
    KeyAscii = LireSylveModel::keyTyped(KeyAscii);
    if (KeyAscii != LireSylveModel::Enter)
        return;
    Donnee &donnee = program().donnee();
    DateSearch search(donnee.Base, donnee.Fiche);
    switch (
        m_model.search(Text1->text(), [&](const DayMonth &date) { return search.find(date); })) {
    case LireSylveModel::Searched::TooShort:
        Text1->clear();
        break;
    case LireSylveModel::Searched::NotFound:
        // Back to the entry, the current text kept.
        Text1->setFocus();
        showNoTextMessage();
        break;
    case LireSylveModel::Searched::Found:
        List1->addItems(WorkingFiles::InputFile(WorkingFiles::TexteFile).lines());
        break;
    }
}

void LireSylveForm::showNoTextMessage()
{
    program().message(Program::MessageKind::Information,
                      Messages::in(program().donnee().language()).noTextForDate, this);
}

bool LireSylveForm::eventFilter(QObject *watched, QEvent *event)
{
    // The toolbar keeps to the top edge, as wide as the window.
    if (watched == m_client && event->type() == QEvent::Resize)
        Toolbar1->setGeometry(0, 0, m_client->width(), Toolbar1->height());
    if (watched != Text1)
        return Form::eventFilter(watched, event);
    QString typed;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        typed = LireSylveModel::typedBy(key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter,
                                        key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier),
                                        key->text());
    } else if (event->type() == QEvent::InputMethod) {
        typed = static_cast<QInputMethodEvent *>(event)->commitString();
    }
    // Editing keys, shortcuts and other events keep their usual work.
    if (typed.isEmpty())
        return false;
    const QByteArray codes = Cp1252::encode(typed);
    program().run([this, &codes] {
        for (char code : codes) {
            // A full box takes no more characters; Enter still searches.
            if (code != '\r' && Text1->text().size() >= Text1->maxLength())
                continue;
            qint16 KeyAscii = static_cast<unsigned char>(code);
            Text1_keyPress(KeyAscii);
            // Enter is not a character of the entry; after a search the box is hidden.
            if (KeyAscii == 13 || KeyAscii == 0 || Text1->isHidden())
                continue;
            Text1->insert(QString(Cp1252::fromByte(static_cast<unsigned char>(KeyAscii))));
        }
    });
    return true;
}

void LireSylveForm::Toolbar1_ButtonClick(int index)
{
    using Command = LireSylveModel::Command;
    switch (LireSylveModel::commandOfButton(index)) {
    case Command::NewSearch:
        Jours_Click();
        break;
    case Command::ReadMe:
        Lire_Click();
        break;
    case Command::WebSite:
        Tavrel_Click();
        break;
    case Command::Print:
        Toolbar1->setEnabled(false);
        Imprime_Click();
        Toolbar1->setEnabled(true);
        break;
    case Command::Quit:
        Fin_Click();
        break;
    case Command::Language:
        Languer_Click();
        break;
    case Command::None:
        break;
    }
}

void LireSylveForm::Lire_Click()
{
    MetAuPremierPlan(*this, false);
    const QString help = QString::fromUtf8(Languages::row(program().donnee().language()).help);
    program().launcher().openHelp(help, this);
}

void LireSylveForm::Tavrel_Click()
{
    MetAuPremierPlan(*this, false);
    program().launcher().openWebSite(QStringLiteral(ORBELUNE_WEB_SITE), this);
}

void LireSylveForm::Imprime_Click()
{
    Printing::Imprime(program());
}

void LireSylveForm::Languer_Click()
{
    program().donnee().Origine = Donnee::Opener::MainWindow;
    program().load(Window::Language);
    Unload();
}

void LireSylveForm::Fin_Click()
{
    Donnee &donnee = program().donnee();
    if (donnee.Base)
        donnee.Base->Close();
    program().end();
}

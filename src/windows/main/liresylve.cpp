#include "liresylve.h"

#include "cp1252.h"
#include "donnee.h"
#include "form/launcher.h"
#include "form/program.h"
#include "form/widgetcontrols.h"
#include "formzoomed.h"
#include "messages.h"
#include "version.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>

#include <algorithm>

LireSylveForm::LireSylveForm(Program &program) : Form(program, Id)
{
    setupUi(this);
    setClosable(true);
    client->installEventFilter(this);
    Text1->installEventFilter(this);

    for (const LireSylveModel::CommandRow &row : LireSylveModel::commands())
        program.connect(menuItem(row.command), &QAction::triggered, this,
                        [this, command = row.command] { runCommand(command); });
    program.connect(Toolbar1, &QToolBar::actionTriggered, this, [this](QAction *action) {
        const auto it = std::find(buttons.begin(), buttons.end(), action);
        if (it != buttons.end())
            Toolbar1_ButtonClick(int(it - buttons.begin()) + 1);
    });
    program.connect(&m_model, &LireSylveModel::faceChanged, this,
                    [this](LireSylveModel::Face face) { showFace(face); });
    program.connect(&m_model, &LireSylveModel::textChanged, this,
                    [this](const DateText &text) { showText(text); });
    // The top-left corner of the screen, title bar included.
    placeFrameAt(QPoint(0, 0));
}

void LireSylveForm::createControlCollection(std::vector<std::unique_ptr<ScalableControl>> &controls)
{
    controls.push_back(std::make_unique<TopAlignedControl>(Toolbar1, false));
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Texte, List1, Label3, Label2, Label1})
        controls.push_back(std::make_unique<WidgetControl>(w));
    // The image set and the menu have no place on screen: the menu, then
    // its items, separators included.
    constexpr int MenuEntries = 1 + LireSylveModel::CommandCount + LireSylveModel::MenuSeparators;
    controls.push_back(std::make_unique<PlacelessControl>());
    for (int i = 0; i < MenuEntries; ++i)
        controls.push_back(std::make_unique<PlacelessControl>());
}

QString LireSylveForm::currentText() const
{
    return m_model.text().text;
}

void LireSylveForm::showText(const DateText &shown)
{
    QString text = shown.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Texte->setPlainText(text);
}

void LireSylveForm::Form_Load()
{
    Program &program = this->program();
    const Donnee &donnee = program.donnee();
    // Design size, then fitted to the screen and kept above.
    setOuterHeightTwips(9000);
    setOuterWidthTwips(12000);
    layout()->activate();
    FormZoomed &zoom = program.formZoomed();
    zoom.RetientPositions(*this);
    zoom.AjusteFenetre(*this);
    // Keeping it above shows it, as it always has: on screen while its
    // language and database load, so that a failure there is reported over
    // it. The start-up sequence hides it or brings it to the front after.
    MetAuPremierPlan(*this);

    // The text box spans the window less 100 twips, centred on the width
    // it actually took.
    WidgetControl texte(Texte);
    texte.setWidth(outerWidthTwips() - 100);
    texte.setLeft((outerWidthTwips() - texte.box().width) / 2);
    // A frame thicker than foreseen takes from the inside, not from the
    // outer size: what would be cut off is shortened instead.
    layout()->activate();
    keepInside(client, {Text1, Texte, List1, Label3, Label2, Label1});

    // The title is the same in every language.
    setWindowTitle(QStringLiteral("Orbelune"));
    // The stored language and its database, then its introduction and
    // captions.
    program.sequence().openStoredLanguage();
    const WorkingFolders &folders = program.folders();
    List1->addItems(
        m_model.startFrom(folders.delivered(), QString::fromUtf8(donnee.language().introduction)));
    retranslateUi();

    // The introduction is the current text until the first search.
    m_model.keepCurrentText(folders.user());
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
    menuItem(LireSylveModel::Command::Print)->setVisible(shown.print);
    separatorBefore(LireSylveModel::Command::Print)->setVisible(shown.printSeparator);
    buttons[LireSylveModel::printButton() - 1]->setVisible(shown.print);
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
    Label2->setText(Messages::in().datePrompt);
    m_model.newSearch();
}

void LireSylveForm::Text1_keyPress(qint16 &KeyAscii)
{
    KeyAscii = LireSylveModel::keyTyped(KeyAscii);
    if (KeyAscii != LireSylveModel::Enter)
        return;
    const LireSylveModel::Outcome outcome =
        m_model.searchIn(Text1->text(), program().donnee().base(), program().folders().user());
    switch (outcome.searched) {
    case LireSylveModel::Searched::TooShort:
        Text1->clear();
        break;
    case LireSylveModel::Searched::NotFound:
        // Back to the entry, the current text kept.
        Text1->setFocus();
        showNoTextMessage();
        break;
    case LireSylveModel::Searched::Found:
        List1->addItems(outcome.lines);
        break;
    }
}

void LireSylveForm::showNoTextMessage()
{
    program().message(Program::MessageKind::Information, Messages::in().noTextForDate, this);
}

bool LireSylveForm::eventFilter(QObject *watched, QEvent *event)
{
    // The toolbar keeps to the top edge, as wide as the window.
    if (watched == client && event->type() == QEvent::Resize)
        Toolbar1->setGeometry(0, 0, client->width(), Toolbar1->height());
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
            if (KeyAscii == LireSylveModel::Enter || KeyAscii == 0 || Text1->isHidden())
                continue;
            Text1->insert(QString(Cp1252::fromByte(static_cast<unsigned char>(KeyAscii))));
        }
    });
    return true;
}

void LireSylveForm::Toolbar1_ButtonClick(int index)
{
    const LireSylveModel::Command command = LireSylveModel::commandOfButton(index);
    // Only the toolbar's print greys it; the menu's leaves it as it is.
    // Greyed while the job runs, against a second job over the first one's
    // files should a printer ever run an event loop meanwhile (none does
    // now: the job runs straight through). A failure that ends the program
    // leaves it greyed behind its report.
    const bool printing = command == LireSylveModel::Command::Print;
    if (printing)
        Toolbar1->setEnabled(false);
    runCommand(command);
    if (printing)
        Toolbar1->setEnabled(true);
}

void LireSylveForm::runCommand(LireSylveModel::Command command)
{
    using Command = LireSylveModel::Command;
    switch (command) {
    case Command::NewSearch:
        return Jours_Click();
    case Command::ReadMe:
        return Lire_Click();
    case Command::WebSite:
        return Tavrel_Click();
    case Command::Print:
        return Imprime_Click();
    case Command::Quit:
        return Fin_Click();
    case Command::Language:
        return Languer_Click();
    case Command::None:
        return;
    }
}

void LireSylveForm::Lire_Click()
{
    MetAuPremierPlan(*this, false);
    const QString help = QString::fromUtf8(program().donnee().language().help);
    program().launcher().openHelp(help, this);
}

void LireSylveForm::Tavrel_Click()
{
    MetAuPremierPlan(*this, false);
    program().launcher().openWebSite(QStringLiteral(ORBELUNE_WEB_SITE), this);
}

void LireSylveForm::Imprime_Click()
{
    program().print(m_model.text().date);
}

void LireSylveForm::Languer_Click()
{
    program().sequence().languageAsked(*this);
}

void LireSylveForm::Fin_Click()
{
    program().end();
}

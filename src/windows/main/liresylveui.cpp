#include "main/liresylveui.h"

#include "form/formaccessible.h"
#include "form/widgetcontrols.h"
#include "main/designcontrols.h"
#include "messages.h"
#include "pictures.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

using namespace DesignControls;

void LireSylveUi::setupUi(QWidget *window)
{
    // A close box and a system menu; no minimise or maximise button.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The window's own colour only: the entry box and the list keep the
    // desktop's field colours. The menu bar and the toolbar draw on the
    // green with the design's text colours.
    QPalette windowPalette = window->palette();
    windowPalette.setColor(QPalette::Window, green);
    DesignColours::force(windowPalette, {QPalette::WindowText, QPalette::ButtonText});
    window->setPalette(windowPalette);
    window->setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    createMenu(window);
    layout->setMenuBar(menuBar);
    client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    layout->addWidget(client);

    createToolbar(window);

    Text1 = new QLineEdit(client);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(Twips::rect(5480, 4130, 945, 405));
    Text1->setFont(makeFont("Comic Sans MS", 9.51, true));
    Text1->setMaxLength(DateBoxLength);
    Text1->setValidator(new OneLine(Text1));

    Texte = new QPlainTextEdit(client);
    Texte->setObjectName(QStringLiteral("Texte"));
    Texte->setGeometry(Twips::rect(45, 990, 11778, 7449));
    Texte->setFont(makeFont("Arial", 12.23, false, true));
    Texte->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Texte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FormAccessible::neverShown(Texte->horizontalScrollBar());
    setColours(Texte, blue, green);

    List1 = new QListWidget(client);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(Twips::rect(60, 990, 11715, 6916));
    List1->setFont(makeFont("Arial", 12.23, false, true));
    List1->setSortingEnabled(false);
    List1->hide();
    FormAccessible::neverShown(List1);

    Label3 = createLabel(client, "Label3", Twips::rect(4928, 3090, 2025, 315),
                         makeFont("MS Sans Serif", 8.83), blue, QColor(128, 255, 128), true);
    Label3->setText(Messages::design().namePrompt);
    FormAccessible::neverShown(Label3);
    Label2 = createLabel(client, "Label2", Twips::rect(4538, 3173, 2805, 285),
                         makeFont("Comic Sans MS", 12.23), blue, green, false);
    Label1 = createLabel(client, "Label1", Twips::rect(3908, 517, 4065, 375),
                         makeFont("Comic Sans MS", 14.27), green, QColor(128, 128, 255), true);

    // Read out as the date box's label; it has no access key to show.
    Label2->setBuddy(Text1);

    QWidget::setTabOrder(Label1, Text1);
    QWidget::setTabOrder(Text1, Texte);
}

void LireSylveUi::createMenu(QWidget *window)
{
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setNativeMenuBar(false);
    // Alt+M opens it; the title still reads "Menu".
    Menu = menuBar->addMenu(QCoreApplication::translate("LireSylve", "&Menu"));
    Menu->setObjectName(QStringLiteral("Menu"));
    const auto named = [](QAction *action, const char *name) {
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    // The rows in the menu's order, each after its separator.
    for (int place = 0; place < LireSylveModel::CommandCount; ++place) {
        for (int k = 0; k < LireSylveModel::CommandCount; ++k) {
            const LireSylveModel::CommandRow &row = LireSylveModel::commands()[k];
            if (row.menuPlace != place)
                continue;
            if (row.separatorBefore)
                m_separators[k] = named(Menu->addSeparator(), row.separatorBefore);
            m_menuItems[k] =
                named(Menu->addAction(LireSylveModel::designTextsOf(k).caption), row.menuItem);
            // The desktop's usual keys. A shortcut triggers its item, so it
            // runs the item's handler and goes with it: a hidden Print takes
            // no Ctrl+P.
            if (row.shortcut)
                m_menuItems[k]->setShortcut(
                    QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
        }
    }
}

void LireSylveUi::createToolbar(QWidget *window)
{
    Toolbar1 = new QToolBar(client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar1->setAutoFillBackground(true);
    // The strip and its buttons are drawn in the button colours: the
    // design's light grey, which the icons' dark strokes need, in any theme.
    QPalette toolbarPalette = window->palette();
    DesignColours::force(toolbarPalette, {QPalette::Button, QPalette::Light, QPalette::Midlight,
                                          QPalette::Mid, QPalette::Dark, QPalette::Shadow});
    Toolbar1->setPalette(toolbarPalette);
    Toolbar1->setGeometry(Twips::rect(0, 0, 11869, 377));

    auto *separators = new DesignSeparators;
    separators->setParent(Toolbar1);
    for (int position = 1; position <= LireSylveModel::ToolbarPositions; ++position) {
        QAction *action = nullptr;
        if (position % 2) {
            action = Toolbar1->addSeparator();
            if (QWidget *gap = Toolbar1->widgetForAction(action))
                gap->setStyle(separators);
        } else {
            // A command every other position, in the rows' order.
            const int k = position / 2 - 1;
            const LireSylveModel::CommandRow &row = LireSylveModel::commands()[k];
            Q_ASSERT(LireSylveModel::buttonOf(k) == position);
            action = Toolbar1->addAction(Pictures::toolbarIcon(row.picture), QString());
            action->setToolTip(LireSylveModel::designTextsOf(k).tooltip);
        }
        action->setObjectName(QStringLiteral("Button%1").arg(position));
        buttons[position - 1] = action;
    }
}

QAction *LireSylveUi::toolbarButton(int index) const
{
    return index >= 1 && index <= LireSylveModel::ToolbarPositions ? buttons[index - 1] : nullptr;
}

QAction *LireSylveUi::menuItem(LireSylveModel::Command command) const
{
    const int k = LireSylveModel::rowOf(command);
    return k < 0 ? nullptr : m_menuItems[k];
}

QAction *LireSylveUi::separatorBefore(LireSylveModel::Command command) const
{
    const int k = LireSylveModel::rowOf(command);
    return k < 0 ? nullptr : m_separators[k];
}

void LireSylveUi::retranslateUi()
{
    const Messages::Table t = Messages::in();
    Label1->setText(t.label1);
    for (int k = 0; k < LireSylveModel::CommandCount; ++k) {
        const LireSylveModel::CommandTexts texts = LireSylveModel::textsOf(k);
        m_menuItems[k]->setText(texts.caption);
        toolbarButton(LireSylveModel::buttonOf(k))->setToolTip(texts.tooltip);
    }
    setAccessibleTexts();
}

void LireSylveUi::setAccessibleTexts()
{
    const Messages::AccessibleTable a = Messages::accessible();
    for (int k = 0; k < LireSylveModel::CommandCount; ++k) {
        const LireSylveModel::CommandRow &row = LireSylveModel::commands()[k];
        QAction *item = menuItem(row.command);
        const QString description = LireSylveModel::textsOf(k).description;
        // A menu item's "What's This" is its description to a screen reader.
        item->setWhatsThis(description);
        if (QWidget *button =
                Toolbar1->widgetForAction(toolbarButton(LireSylveModel::buttonOf(k)))) {
            // The menu captions read better than the upper-case tooltips.
            button->setAccessibleName(item->text());
            button->setAccessibleDescription(description);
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
    describe(Texte->verticalScrollBar(), a.scrollBarName, a.scrollBarDescription);
    Label1->setAccessibleDescription(a.titleDescription);
    Menu->menuAction()->setWhatsThis(a.menuTitleDescription);
    menuBar->parentWidget()->setAccessibleDescription(a.mainWindowDescription);
}

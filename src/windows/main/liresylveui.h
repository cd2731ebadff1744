#pragma once

#include "liresylvemodel.h"

#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QToolBar;
class QWidget;

// The main window's controls as its design lays them out, and their texts
// in a language: what the window shows, built once, with no behaviour.
class LireSylveUi
{
public:
    // Builds every control inside window, with the design's colours.
    void setupUi(QWidget *window);
    // The captions, tooltips and what a screen reader reads, in a language.
    void retranslateUi();

    // Toolbar button at a position from 1 to ToolbarPositions (odd
    // positions are gaps).
    QAction *toolbarButton(int index) const;
    // The menu item of a command, and the separator before it (none when
    // its row names none).
    QAction *menuItem(LireSylveModel::Command command) const;
    QAction *separatorBefore(LireSylveModel::Command command) const;

    QToolBar *Toolbar1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPlainTextEdit *Texte = nullptr;
    QListWidget *List1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;

    QMenuBar *menuBar = nullptr;
    QMenu *Menu = nullptr;

protected:
    // The area below the menu bar, where the controls lie.
    QWidget *client = nullptr;
    std::array<QAction *, LireSylveModel::ToolbarPositions> buttons{};

private:
    // By the rows of LireSylveModel::Commands.
    std::array<QAction *, LireSylveModel::CommandCount> m_menuItems{};
    std::array<QAction *, LireSylveModel::CommandCount> m_separators{};

    void createMenu(QWidget *window);
    void createToolbar(QWidget *window);
    void setAccessibleTexts();
};

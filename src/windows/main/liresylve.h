#pragma once

#include "datesearch.h"
#include "form/forms.h"
#include "languages.h"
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

// The main window: the date entry, the text of the date, the menu and the
// toolbar.
class LireSylveForm : public Form
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::LireSylve;
    explicit LireSylveForm(Program &program);

    void Form_Load() override;

    // A new search: the entry box, empty.
    void Jours_Click();
    // KeyAscii is the typed character's Windows-1252 code; on return, the
    // character the entry box receives. Enter runs the date search.
    void Text1_keyPress(qint16 &KeyAscii);

    // The commands.
    void Toolbar1_ButtonClick(int index);
    void Lire_Click();
    void Tavrel_Click();
    void Imprime_Click();
    void Languer_Click();
    void Fin_Click();

    // The text of the text box, line breaks as CR LF.
    QString texteText() const;
    // What the window shows and offers.
    const LireSylveModel &model() const { return m_model; }
    using Face = LireSylveModel::Face;

    // Toolbar button at a position from 1 to 12 (odd positions are gaps).
    QAction *toolbarButton(int index) const;

    QToolBar *Toolbar1;
    QLineEdit *Text1;
    QPlainTextEdit *Texte;
    QListWidget *List1;
    QLabel *Label3;
    QLabel *Label2;
    QLabel *Label1;

    QMenuBar *menuBar;
    QMenu *Menu;
    QAction *Nom;
    QAction *vide2;
    QAction *Lire;
    QAction *Tavrel;
    QAction *vide1;
    QAction *Imprime;
    QAction *vide;
    QAction *Languer;
    QAction *vide3;
    QAction *Fin;

protected:
    void createControlCollection(std::vector<std::unique_ptr<ScalableControl>> &controls) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createMenu();
    void createToolbar();
    void setLanguageTexts(Languages::Id language);
    void setAccessibleTexts(Languages::Id language);
    void showNoTextMessage();
    void showText(const DateText &shown);
    // Sets which controls show, every one of them, for a face.
    void showFace(Face face);

    QWidget *m_client;
    std::array<QAction *, 12> m_buttons{};
    LireSylveModel m_model;
};

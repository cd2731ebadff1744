#pragma once

#include "datesearch.h"
#include "form/forms.h"
#include "languages.h"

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
    // That text with the date it was found for.
    const DateText &shown() const { return m_shown; }

    // Toolbar button at a position from 1 to 12 (odd positions are gaps).
    QAction *toolbarButton(int index) const;

    // What the window shows: the introduction after loading, the entry box
    // for a new search, a date's text after a search. Searching is the
    // entry put away while the database is asked.
    enum class Face { Introduction, Entry, Searching, Result };
    Face face() const { return m_face; }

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

    // The toolbar's position of Print.
    static constexpr int PrintButton = 8;

    QWidget *m_client;
    std::array<QAction *, 12> m_buttons{};
    Face m_face = Face::Introduction;
    // The text shown and the date it belongs to (none for the introduction).
    DateText m_shown;
};

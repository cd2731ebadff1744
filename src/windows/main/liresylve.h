#pragma once

#include "datesearch.h"
#include "form/form.h"
#include "liresylvemodel.h"
#include "main/liresylveui.h"

// The main window: binds its model (the face, the text and its date, the
// commands offered) to the controls of its design, and runs the commands.
class LireSylveForm : public Form, public LireSylveUi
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

    // The current text (the model's, which the text box shows), line
    // breaks as CR LF: what Texte.txt holds.
    QString currentText() const;
    // What the window shows and offers.
    const LireSylveModel &model() const { return m_model; }
    using Face = LireSylveModel::Face;

protected:
    void createControlCollection(std::vector<std::unique_ptr<ScalableControl>> &controls) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showNoTextMessage();
    // A menu item's or a toolbar button's command, by its handler.
    void runCommand(LireSylveModel::Command command);
    void showText(const DateText &shown);
    // Sets which controls show, every one of them, for a face.
    void showFace(Face face);

    LireSylveModel m_model;
};

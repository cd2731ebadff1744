#pragma once

#include "form/form.h"

class QComboBox;
class QPushButton;

// The language chooser: stores the language and hands back to the window
// that opened it.
class LanguageForm : public Form
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::Language;
    explicit LanguageForm(Program &program);
    void Form_Load() override;
    void Command1_Click();

    QComboBox *Combo1;
    QPushButton *Command1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

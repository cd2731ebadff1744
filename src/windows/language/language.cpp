#include "language.h"

#include "donnee.h"
#include "form/program.h"
#include "form/widgetcontrols.h"
#include "messages.h"
#include "workingfiles.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace
{
const QString designText = QStringLiteral("Français");
}

LanguageForm::LanguageForm(Program &program) : Form(program, Id)
{
    setWindowTitle(tr("Language"));
    // A title bar without any window button: OK is the only way out. Above
    // the others from the start (the load keeps it so): that flag changed
    // before the first show, Qt would make the window again when showing it,
    // with its own hints and not the frame announced for these.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    setWithoutWindowButtons();
    // Of a fixed size: window managers that offer maximising to a window
    // that may grow (openbox, KWin, fluxbox) offer nothing then.
    setFixedSize(Twips::toPixelsX(3263), Twips::toPixelsY(1846));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // The field keeps exactly what is typed: no completion from the list,
    // which would also pick an entry whatever the case of the letters.
    Combo1->setCompleter(nullptr);
    // Enter in the field must neither confirm nor add an entry.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setGeometry(Twips::toPixelsX(300), Twips::toPixelsY(255), Twips::toPixelsX(2715),
                        Twips::toPixelsY(315));
    Combo1->setEditText(designText);

    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    Command1->setDefault(false);
    Command1->setGeometry(Twips::toPixelsX(1013), Twips::toPixelsY(1065), Twips::toPixelsX(1245),
                          Twips::toPixelsY(525));
    program.connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Command1->installEventFilter(this);

    const Messages::AccessibleTable a = Messages::accessible();
    // On Linux a screen reader names an editable combo box by its field;
    // its drop-down list is read out on its own.
    for (QWidget *w : {static_cast<QWidget *>(Combo1), static_cast<QWidget *>(Combo1->lineEdit()),
                       static_cast<QWidget *>(Combo1->view())}) {
        w->setAccessibleName(a.languageBoxName);
        w->setAccessibleDescription(a.languageBoxDescription);
    }
    Command1->setAccessibleDescription(a.okDescription);
    setAccessibleDescription(a.chooserDescription);

    setTabOrder(Combo1, Command1);
    centreOnScreen();
}

void LanguageForm::Form_Load()
{
    showInFront();
    MetAuPremierPlan(*this);
    for (const Languages::Language &l : Languages::all())
        Combo1->addItem(QString::fromUtf8(l.name));
    // Adding to an empty list selects its first entry; keep none selected
    // and the design text in the field.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(designText);
    Combo1->setFocus();
}

bool LanguageForm::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on the focused OK presses it, as Space does; Enter in the
    // text field still does nothing, OK being no default button.
    if (watched == Command1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Command1->click();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void LanguageForm::Command1_Click()
{
    Program &program = this->program();
    program.setLangue(Combo1->currentText());
    WorkingFiles::rewrite(program.folders().user(), WorkingFiles::LangueFile,
                          program.donnee().langue());
    program.sequence().languageChosen(*this);
}

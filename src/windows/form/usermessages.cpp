/*
 * Routes a message to the user: a message with an action goes to the action sink when one is set,
 * otherwise any message goes to the plain sink, otherwise, in a widget application, to a message
 * box. A critical box waits modally and gives nothing back. Other boxes are non-modal, delete
 * themselves when closed, and give back the extra action button for the caller to connect.
 */
#include "usermessages.h"

#include "messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

QAbstractButton *UserMessages::show(Kind kind, const QString &text, const Action &action,
                                    QWidget *over) const
{
    // Whether the action has a run function decides both the routing and the extra button; an
    // action without one skips the action sink even when that sink is set.
    const bool acts = bool(action.run);
    if (acts && m_actionSink) {
        m_actionSink(kind, text, action);
        return nullptr;
    }
    if (m_sink) {
        m_sink(kind, text);
        return nullptr;
    }
    // With no QApplication, as in a core-only run, no box can be made, so the message is dropped.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    const auto icon = kind == Kind::Critical  ? QMessageBox::Critical
                      : kind == Kind::Warning ? QMessageBox::Warning
                                              : QMessageBox::Information;
    const QString title = QStringLiteral("Orbelune");
    const Messages::AccessibleTable a = Messages::accessible();
    const auto describe = [&a](QMessageBox &box) {
        box.setAccessibleDescription(a.messageDescription);
        if (QAbstractButton *ok = box.button(QMessageBox::Ok))
            ok->setAccessibleDescription(a.messageOkDescription);
    };
    if (kind == Kind::Critical) {
        // The program ends after this one: let the user read it first.
        QMessageBox box(icon, title, text, QMessageBox::Ok);
        describe(box);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        // exec blocks until the user dismisses the box; no action button is added here, so null is
        // returned.
        box.exec();
        return nullptr;
    }
    // Information never stops the program: the box stays until dismissed.
    auto *box = new QMessageBox(icon, title, text, QMessageBox::Ok, over);
    // Once any button closes the box, it is deleted, and the returned action button is deleted
    // with it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    describe(*box);
    QAbstractButton *act = nullptr;
    if (acts) {
        act = box->addButton(action.label, QMessageBox::ActionRole);
        act->setAccessibleDescription(action.description);
        // Return stays on OK.
        box->setDefaultButton(QMessageBox::Ok);
    }
    box->setWindowModality(Qt::NonModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->show();
    return act;
}

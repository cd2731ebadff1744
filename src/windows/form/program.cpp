#include "program.h"

#include "donnee.h"
#include "errors.h"
#include "form/forms.h"
#include "logging.h"
#include "messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <cstdio>

namespace Program
{

namespace
{

struct EndRequest {
};

bool ended = false;
// A failure is being reported and the program ends after it: whatever comes
// meanwhile (a timer, a click behind the message) runs no handler.
bool failing = false;
int status = 0;
MessageSink sink;
ActionMessageSink actionSink;

void finish(int code)
{
    if (ended)
        return;
    ended = true;
    status = code;
    FormRefBase::destroyAll();
    QCoreApplication::exit(code);
}

QString title()
{
    return QStringLiteral("Orbelune");
}

void report(const VbError &error)
{
    const Languages::Id language = Donnee::language();
    const QString text =
        Messages::in(language).runtimeError.arg(error.number()).arg(error.description(language));
    qCCritical(lcProgram).noquote() << text;
    message(MessageKind::Critical, text);
}

// Reports a failure, then ends the program.
void fail(const VbError &error)
{
    failing = true;
    report(error);
    failing = false;
    finish(1);
}

} // namespace

void run(const std::function<void()> &handler)
{
    if (ended || failing)
        return;
    try {
        handler();
    } catch (const EndRequest &) {
        finish(0);
    } catch (const VbError &error) {
        fail(error);
    } catch (const std::exception &error) {
        fail(VbError(Errors::InvalidCall, QString::fromLocal8Bit(error.what())));
    }
}

void End()
{
    throw EndRequest{};
}

void lastWindowUnloaded()
{
    finish(0);
}

bool hasEnded()
{
    return ended;
}

int exitCode()
{
    return status;
}

void resetForTesting()
{
    ended = false;
    status = 0;
}

void setMessageSink(MessageSink s)
{
    sink = std::move(s);
}

void message(MessageKind kind, const QString &text, QWidget *over)
{
    message(kind, text, MessageAction{}, over);
}

void setActionMessageSink(ActionMessageSink s)
{
    actionSink = std::move(s);
}

void message(MessageKind kind, const QString &text, MessageAction action, QWidget *over)
{
    const bool acts = bool(action.run);
    if (acts && actionSink) {
        actionSink(kind, text, action);
        return;
    }
    if (sink) {
        sink(kind, text);
        return;
    }
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const auto icon = kind == MessageKind::Critical  ? QMessageBox::Critical
                      : kind == MessageKind::Warning ? QMessageBox::Warning
                                                     : QMessageBox::Information;
    if (kind == MessageKind::Critical) {
        // The program ends after this one: let the user read it first.
        QMessageBox box(icon, title(), text, QMessageBox::Ok);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
        return;
    }
    // Information never stops the program: the box stays until dismissed.
    auto *box = new QMessageBox(icon, title(), text, QMessageBox::Ok, over);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (acts) {
        // Any button closes the box; this one acts first. Return stays on OK.
        QAbstractButton *act = box->addButton(action.label, QMessageBox::ActionRole);
        box->setDefaultButton(QMessageBox::Ok);
        Program::connect(box, &QMessageBox::buttonClicked, box,
                         [act, run = std::move(action.run)](QAbstractButton *clicked) {
                             if (clicked == act)
                                 run();
                         });
    }
    box->setWindowModality(Qt::NonModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->show();
}

} // namespace Program

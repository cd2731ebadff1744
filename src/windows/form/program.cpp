#include "program.h"

#include "donnee.h"
#include "errors.h"
#include "form/forms.h"
#include "form/widgetcontrols.h"
#include "logging.h"
#include "messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <cstdio>

namespace
{

struct EndRequest {
};

// The program alive: the one that the start-up, or a test, made last.
Program *alive = nullptr;

QString title()
{
    return QStringLiteral("Orbelune");
}

} // namespace

Program::Program(Hooks hooks)
    : m_formZoomed(hooks.screen ? std::move(hooks.screen)
                                : FormZoomed::ScreenProvider(&Twips::screenSize)),
      m_sink(std::move(hooks.messageSink)), m_actionSink(std::move(hooks.actionMessageSink)),
      m_starter(std::move(hooks.starter))
{
    Q_ASSERT(!alive);
    m_windows.observer = std::move(hooks.windowObserver);
    alive = this;
}

Program::~Program()
{
    if (!m_windows.loaded.empty())
        FormRefBase::destroyAll();
    if (alive == this)
        alive = nullptr;
}

void Program::setLangue(const QString &langue)
{
    m_donnee.Langue = langue;
    m_qtTranslations.apply(m_donnee.language());
}

Program &Program::current()
{
    Q_ASSERT(alive);
    return *alive;
}

bool Program::exists()
{
    return alive != nullptr;
}

void Program::finish(int code)
{
    if (m_ended)
        return;
    m_ended = true;
    m_status = code;
    FormRefBase::destroyAll();
    QCoreApplication::exit(code);
}

void Program::report(const VbError &error)
{
    const Languages::Id language = m_donnee.language();
    const QString text =
        Messages::in(language).runtimeError.arg(error.number()).arg(error.description(language));
    qCCritical(lcProgram).noquote() << text;
    message(MessageKind::Critical, text);
}

// Reports a failure, then ends the program.
void Program::fail(const VbError &error)
{
    m_failing = true;
    report(error);
    m_failing = false;
    finish(1);
}

void Program::run(const std::function<void()> &handler)
{
    Program *program = alive;
    if (!program || program->m_ended || program->m_failing)
        return;
    try {
        handler();
    } catch (const EndRequest &) {
        program->finish(0);
    } catch (const VbError &error) {
        program->fail(error);
    } catch (const std::exception &error) {
        program->fail(VbError(Errors::InvalidCall, QString::fromLocal8Bit(error.what())));
    }
}

void Program::End()
{
    throw EndRequest{};
}

void Program::lastWindowUnloaded()
{
    finish(0);
}

void Program::setMessageSink(MessageSink s)
{
    m_sink = std::move(s);
}

void Program::setActionMessageSink(ActionMessageSink s)
{
    m_actionSink = std::move(s);
}

void Program::setStarter(Launcher::Starter starter)
{
    m_starter = std::move(starter);
}

void Program::setWindowObserver(WindowObserver observer)
{
    m_windows.observer = std::move(observer);
}

void Program::message(MessageKind kind, const QString &text, QWidget *over)
{
    message(kind, text, MessageAction{}, over);
}

void Program::message(MessageKind kind, const QString &text, MessageAction action, QWidget *over)
{
    const bool acts = bool(action.run);
    // Tests read the messages through the sinks; the user sees a box.
    if (alive) {
        if (acts && alive->m_actionSink) {
            alive->m_actionSink(kind, text, action);
            return;
        }
        if (alive->m_sink) {
            alive->m_sink(kind, text);
            return;
        }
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

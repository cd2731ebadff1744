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
#include <QTimer>

namespace
{

QString title()
{
    return QStringLiteral("Orbelune");
}

} // namespace

Program::Program(WorkingFolders folders, Hooks hooks)
    : m_folders(std::move(folders)),
      m_formZoomed(hooks.screen ? std::move(hooks.screen)
                                : FormZoomed::ScreenProvider(&Twips::screenSize)),
      m_launcher(*this, std::move(hooks.starter)), m_sink(std::move(hooks.messageSink)),
      m_actionSink(std::move(hooks.actionMessageSink)), m_observer(std::move(hooks.windowObserver)),
      m_printer(std::move(hooks.printer)), m_windowMaker(std::move(hooks.windowMaker))
{
}

Program::~Program()
{
    destroyAll();
    // Windows unloaded last are deleted later: before what they use goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Program::setLangue(const QString &langue)
{
    m_catalogues.apply(Languages::of(langue));
    m_donnee.Langue = langue;
    for (Form *form : m_windows) {
        if (form)
            form->languageChanged();
    }
}

void Program::load(Window which)
{
    if (m_ended || m_windows[slot(which)])
        return;
    // A window shows its texts from its making: before the first, the
    // language that Langue selects as it is.
    if (!m_catalogues.language())
        m_catalogues.apply(m_donnee.language());
    std::unique_ptr<Form> made = m_windowMaker ? m_windowMaker(which, *this) : create(which, *this);
    if (!made)
        return;
    Form *form = made.release();
    m_windows[slot(which)] = form;
    notify(form, "load");
    // The handler may unload the window: nothing of it is used afterwards.
    form->Form_Load();
}

void Program::unload(Window which)
{
    Form *form = m_windows[slot(which)];
    if (!form)
        return;
    m_windows[slot(which)] = nullptr;
    notify(form, "unload");
    dismiss(form);
    if (loadedCount() == 0)
        finish(0);
}

Form *Program::loaded(Window which) const
{
    return m_windows[slot(which)];
}

QString Program::name(Window which)
{
    switch (which) {
    case Window::Copyright:
        return QStringLiteral("Copyright");
    case Window::Fond:
        return QStringLiteral("Fond");
    case Window::LireSylve:
        return QStringLiteral("LireSylve");
    case Window::Language:
        return QStringLiteral("Language");
    case Window::ImprimeR:
        return QStringLiteral("ImprimeR");
    }
    Q_UNREACHABLE();
}

std::vector<Form *> Program::stacked() const
{
    std::vector<Form *> forms;
    for (Window which : {Window::Fond, Window::LireSylve, Window::Copyright, Window::Language})
        if (Form *form = loaded(which))
            forms.push_back(form);
    return forms;
}

int Program::loadedCount() const
{
    return int(std::count_if(m_windows.begin(), m_windows.end(),
                             [](const Form *form) { return form != nullptr; }));
}

void Program::dismiss(Form *form)
{
    // Stop its timers now: a tick must not reach a window already unloaded.
    for (QTimer *timer : form->findChildren<QTimer *>())
        timer->stop();
    form->hide();
    // Its own handler may be running: it goes once that has returned.
    form->deleteLater();
}

void Program::destroyAll()
{
    for (Form *&form : m_windows) {
        if (form)
            dismiss(std::exchange(form, nullptr));
    }
}

void Program::notify(const QWidget *window, const char *event) const
{
    qCDebug(lcProgram).noquote() << "window" << window->objectName() << event;
    if (m_observer)
        m_observer(window->objectName(), QString::fromLatin1(event));
}

void Program::finish(int code)
{
    if (m_ended)
        return;
    m_ended = true;
    m_status = code;
    destroyAll();
    QCoreApplication::exit(code);
}

void Program::end()
{
    finish(0);
}

void Program::report(const VbError &error)
{
    const QString text = Messages::in().runtimeError.arg(error.number()).arg(error.description());
    qCCritical(lcProgram).noquote() << text;
    message(MessageKind::Critical,
            text + QStringLiteral("\n\n") + Messages::whatToDo(error.number()));
}

// Reports a failure, then ends the program. A handler run inside another
// (a model's signal) may fail after its program has ended: that one is only
// logged, the user has had the report that matters.
void Program::fail(const VbError &error)
{
    if (m_ended) {
        qCWarning(lcProgram).noquote() << "after the end:" << error.description();
        return;
    }
    m_failing = true;
    report(error);
    m_failing = false;
    finish(1);
}

void Program::run(const std::function<void()> &handler)
{
    if (m_ended || m_failing)
        return;
    try {
        handler();
    } catch (const VbError &error) {
        fail(error);
    } catch (const std::exception &error) {
        fail(VbError(Errors::InvalidCall, QString::fromLocal8Bit(error.what())));
    }
}

void Program::setMessageSink(MessageSink s)
{
    m_sink = std::move(s);
}

void Program::setActionMessageSink(ActionMessageSink s)
{
    m_actionSink = std::move(s);
}

void Program::setWindowObserver(WindowObserver observer)
{
    m_observer = std::move(observer);
}

void Program::setPrinter(PrinterOpener printer)
{
    m_printer = std::move(printer);
}

void Program::message(MessageKind kind, const QString &text, QWidget *over)
{
    message(kind, text, MessageAction{}, over);
}

void Program::message(MessageKind kind, const QString &text, MessageAction action, QWidget *over)
{
    const bool acts = bool(action.run);
    // Tests read the messages through the sinks; the user sees a box.
    if (acts && m_actionSink) {
        m_actionSink(kind, text, action);
        return;
    }
    if (m_sink) {
        m_sink(kind, text);
        return;
    }
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const auto icon = kind == MessageKind::Critical  ? QMessageBox::Critical
                      : kind == MessageKind::Warning ? QMessageBox::Warning
                                                     : QMessageBox::Information;
    const Messages::AccessibleTable a = Messages::accessible();
    const auto describe = [&a](QMessageBox &box) {
        box.setAccessibleDescription(a.messageDescription);
        if (QAbstractButton *ok = box.button(QMessageBox::Ok))
            ok->setAccessibleDescription(a.messageOkDescription);
    };
    if (kind == MessageKind::Critical) {
        // The program ends after this one: let the user read it first.
        QMessageBox box(icon, title(), text, QMessageBox::Ok);
        describe(box);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
        return;
    }
    // Information never stops the program: the box stays until dismissed.
    auto *box = new QMessageBox(icon, title(), text, QMessageBox::Ok, over);
    box->setAttribute(Qt::WA_DeleteOnClose);
    describe(*box);
    if (acts) {
        // Any button closes the box; this one acts first. Return stays on OK.
        QAbstractButton *act = box->addButton(action.label, QMessageBox::ActionRole);
        act->setAccessibleDescription(action.description);
        box->setDefaultButton(QMessageBox::Ok);
        connect(box, &QMessageBox::buttonClicked, box,
                [act, run = std::move(action.run)](QAbstractButton *clicked) {
                    if (clicked == act)
                        run();
                });
    }
    box->setWindowModality(Qt::NonModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->show();
}

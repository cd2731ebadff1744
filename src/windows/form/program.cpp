#include "program.h"

#include "donnee.h"
#include "errors.h"
#include "form/form.h"
#include "form/widgetcontrols.h"
#include "logging.h"
#include "messages.h"
#include "textsdatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScopedValueRollback>
#include <QTimer>

Program::Program(WorkingFolders folders, Hooks hooks)
    : m_folders(std::move(folders)), m_formZoomed(&Twips::screenSize),
      m_launcher(*this, std::move(hooks.starter)),
      m_messages(std::move(hooks.messageSink), std::move(hooks.actionMessageSink)),
      m_observer(std::move(hooks.windowObserver)), m_printer(std::move(hooks.printer)),
      m_windowMaker(std::move(hooks.windowMaker))
{
}

Program::~Program()
{
    m_windows.dismissAll();
    // Windows unloaded last are deleted later: before what they use goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Program::openBase()
{
    closeBase();
    m_donnee.setBase(TextsDatabase::open(m_folders.delivered(),
                                         QString::fromUtf8(m_donnee.language().database)));
}

void Program::closeBase()
{
    if (m_donnee.base())
        m_donnee.base()->Close();
}

void Program::setLangue(const QString &langue)
{
    m_catalogues.apply(Languages::of(langue));
    m_donnee.setLangue(langue);
    for (Form *form : m_windows.all()) {
        if (form)
            form->languageChanged();
    }
}

void Program::load(Window which)
{
    if (m_ended || m_windows.find(which))
        return;
    // A window shows its texts from its making: before the first, the
    // language that Langue selects as it is.
    if (!m_catalogues.language())
        m_catalogues.apply(m_donnee.language());
    std::unique_ptr<Form> made = m_windowMaker ? m_windowMaker(which, *this) : create(which, *this);
    if (!made)
        return;
    startupStep("made", windowName(which));
    Form *form = m_windows.add(which, std::move(made));
    notify(form, "load");
    // The handler may unload the window: nothing of it is used afterwards.
    form->Form_Load();
    startupStep("loaded", windowName(which));
}

void Program::unload(Window which)
{
    Form *form = m_windows.take(which);
    if (!form)
        return;
    notify(form, "unload");
    LoadedWindows::dismiss(form);
    if (m_windows.count() == 0)
        finish(0);
}

Form *Program::loaded(Window which) const
{
    return m_windows.find(which);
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
    m_windows.dismissAll();
    // Every end closes the database, whatever window or failure asked.
    closeBase();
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

// Reports a failure, then ends the program. A handler goes on after it has
// ended the program (end() returns as usual) and may fail then: the end
// stands, and that failure is only logged.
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
    // A handler run inside another (a model's signal, a window its handler
    // closes) lets its failure go up to the outermost one, which reports it
    // once and ends: nothing of the outer handler runs after it.
    if (m_handling) {
        handler();
        return;
    }
    const QScopedValueRollback handling(m_handling, true);
    try {
        handler();
    } catch (const VbError &error) {
        fail(error);
    } catch (const std::exception &error) {
        fail(VbError(Errors::InvalidCall, QString::fromLocal8Bit(error.what())));
    }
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
    if (QAbstractButton *act = m_messages.show(kind, text, action, over))
        connect(act, &QAbstractButton::clicked, act, std::move(action.run));
}

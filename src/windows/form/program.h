#pragma once

#include "donnee.h"
#include "form/launcher.h"
#include "formzoomed.h"
#include "qttranslations.h"

#include <QMargins>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class Form;
class QWidget;
class VbError;

// The program's run and everything it holds for the whole run: the shared
// variables, the screen fitting's record, the loaded windows, the program
// end. The start-up makes one and keeps it until the end; a test makes one
// per case. Every handler goes through run(), which reports an untrapped
// failure and ends the program, and carries out End().
class Program
{
public:
    enum class MessageKind { Information, Warning, Critical };
    using MessageSink = std::function<void(MessageKind, const QString &)>;
    // One more button on a message, which does something besides closing it.
    struct MessageAction {
        QString label; // with its & shortcut
        std::function<void()> run;
    };
    using ActionMessageSink =
        std::function<void(MessageKind, const QString &, const MessageAction &)>;
    // What happens to the windows (loaded, unloaded, shown, hidden, topmost),
    // for whoever wants to follow the program's course.
    using WindowObserver = std::function<void(const QString &window, const QString &event)>;

    // Where the program meets the world outside, for tests to take its
    // place: the messages shown to the user, the programs started, the
    // screen the windows are fitted to (the window system's when empty).
    struct Hooks {
        MessageSink messageSink;
        ActionMessageSink actionMessageSink;
        Launcher::Starter starter;
        WindowObserver windowObserver;
        FormZoomed::ScreenProvider screen;
    };

    explicit Program(Hooks hooks = {});
    // Destroys the windows still loaded, without running their handlers.
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // The one program alive; there is always one while windows exist.
    static Program &current();
    static bool exists();

    Donnee &donnee() { return m_donnee; }
    // Sets Langue, and Qt's own texts (context menus, standard buttons) with it.
    void setLangue(const QString &langue);
    FormZoomed &formZoomed() { return m_formZoomed; }

    // The windows' shared bookkeeping (see Form and FormRef).
    struct Windows {
        std::vector<Form *> loaded;
        // The frame of windows with a title bar, once known: the same for
        // all of them, so a window shown later is sized right before it is
        // first shown.
        std::optional<QMargins> titledFrame;
        WindowObserver observer;
    };
    Windows &windows() { return m_windows; }

    // Runs one event handler. A failure shows the report (number and
    // description), goes to standard error, and ends the program with
    // status 1. Nothing runs once the program has ended.
    static void run(const std::function<void()> &handler);

    // The one way the windows connect their handlers: every call goes through
    // run(). The handler takes the signal's arguments, or none.
    template <typename Sender, typename Signal, typename F>
    static QMetaObject::Connection connect(const Sender *sender, Signal signal,
                                           const QObject *context, F f)
    {
        return QObject::connect(sender, signal, context, [f = std::move(f)](auto &&...args) {
            run([&] {
                if constexpr (std::is_invocable_v<F &, decltype(args)...>)
                    f(std::forward<decltype(args)>(args)...);
                else
                    f();
            });
        });
    }

    // Ends the program at once: every window destroyed without further
    // handlers, open files closed. Does not return.
    [[noreturn]] static void End();

    // Called when the last loaded window is unloaded.
    void lastWindowUnloaded();

    bool hasEnded() const { return m_ended; }
    int exitCode() const { return m_status; }

    // Tells the user something without stopping the program, through the
    // message sink when one is set.
    static void message(MessageKind kind, const QString &text, QWidget *over = nullptr);
    void setMessageSink(MessageSink sink);
    // A message the user can act on. Tests read it through the action sink,
    // or without one, as its text alone through the message sink.
    static void message(MessageKind kind, const QString &text, MessageAction action,
                        QWidget *over = nullptr);
    void setActionMessageSink(ActionMessageSink sink);

    // Starts the viewers and the browser for the launcher; empty: for real.
    void setStarter(Launcher::Starter starter);
    const Launcher::Starter &starter() const { return m_starter; }

    void setWindowObserver(WindowObserver observer);

private:
    void finish(int code);
    void report(const VbError &error);
    void fail(const VbError &error);

    Donnee m_donnee;
    QtTranslations m_qtTranslations;
    FormZoomed m_formZoomed;
    Windows m_windows;
    bool m_ended = false;
    // A failure is being reported and the program ends after it: whatever
    // comes meanwhile (a timer, a click behind the message) runs no handler.
    bool m_failing = false;
    int m_status = 0;
    MessageSink m_sink;
    ActionMessageSink m_actionSink;
    Launcher::Starter m_starter;
};

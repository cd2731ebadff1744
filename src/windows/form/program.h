#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <type_traits>
#include <utility>

class QWidget;

// The program's run: every handler goes through run(), which reports an
// untrapped failure and ends the program, and carries out End().
namespace Program
{

// Runs one event handler. A failure shows the report (number and
// description), goes to standard error, and ends the program with status 1.
void run(const std::function<void()> &handler);

// The one way the windows connect their handlers: every call goes through
// run(). The handler takes the signal's arguments, or none.
template <typename Sender, typename Signal, typename F>
QMetaObject::Connection connect(const Sender *sender, Signal signal, const QObject *context, F f)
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
[[noreturn]] void End();

// Called when the last loaded window is unloaded.
void lastWindowUnloaded();

bool hasEnded();
int exitCode();
// Forgets an earlier end: for tests that run several lives in one process.
void resetForTesting();

enum class MessageKind { Information, Warning, Critical };
// Tells the user something without stopping the program. Tests replace the
// sink to read the messages instead of showing them.
void message(MessageKind kind, const QString &text, QWidget *over = nullptr);
using MessageSink = std::function<void(MessageKind, const QString &)>;
void setMessageSink(MessageSink sink);

// One more button on a message, which does something besides closing it.
struct MessageAction {
    QString label; // with its & shortcut
    std::function<void()> run;
};
// A message the user can act on. Tests read it through the action sink, or
// without one, as its text alone through the message sink.
void message(MessageKind kind, const QString &text, MessageAction action, QWidget *over = nullptr);
using ActionMessageSink = std::function<void(MessageKind, const QString &, const MessageAction &)>;
void setActionMessageSink(ActionMessageSink sink);

} // namespace Program

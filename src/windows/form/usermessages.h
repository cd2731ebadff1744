#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;

// What the program tells the user besides its windows: a message box, or
// in a test the sinks that take its place.
class UserMessages
{
public:
    enum class Kind { Information, Warning, Critical };
    using Sink = std::function<void(Kind, const QString &)>;
    // One more button on a message, which does something besides closing it.
    struct Action {
        QString label; // with its & shortcut
        std::function<void()> run;
        // What a screen reader reads of its button.
        QString description;
    };
    using ActionSink = std::function<void(Kind, const QString &, const Action &)>;

    UserMessages(Sink sink, ActionSink actionSink)
        : m_sink(std::move(sink)), m_actionSink(std::move(actionSink))
    {
    }

    // A critical message waits for the user, who must read it before the
    // program ends; the others stay until dismissed and stop nothing. A
    // message with an action goes to the action sink, or without one, as
    // its text alone to the sink. Gives the action's button of a box shown,
    // for the caller to connect: any button closes the box.
    QAbstractButton *show(Kind kind, const QString &text, const Action &action,
                          QWidget *over) const;

    void setSink(Sink sink) { m_sink = std::move(sink); }
    void setActionSink(ActionSink sink) { m_actionSink = std::move(sink); }

private:
    Sink m_sink;
    ActionSink m_actionSink;
};

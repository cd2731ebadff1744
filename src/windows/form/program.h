#pragma once

#include "catalogues.h"
#include "donnee.h"
#include "folders.h"
#include "form/launcher.h"
#include "form/loadedwindows.h"
#include "form/sequence.h"
#include "form/usermessages.h"
#include "formzoomed.h"
#include "pictures.h"
#include "printersurface.h"

#include <QMargins>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

struct DayMonth;

class Form;
class QWidget;
class VbError;

// The program's run and everything that lives as long as it: the shared
// variables, the screen fitting's record, the five windows, the launcher,
// the hooks to the world outside, the program end. The start-up makes one
// and keeps it until the end; a test makes one per case and throws it away.
//
// Windows load, show and end through it: load() makes a window and runs its
// load handler, unload() takes it away, loaded() finds it without loading
// it. Every handler goes through run(), the failure boundary, which reports
// an untrapped failure and ends the program.
class Program
{
public:
    using MessageKind = UserMessages::Kind;
    using MessageSink = UserMessages::Sink;
    using MessageAction = UserMessages::Action;
    using ActionMessageSink = UserMessages::ActionSink;
    // What happens to the windows (loaded, unloaded, shown, hidden, topmost),
    // for whoever wants to follow the program's course.
    using WindowObserver = std::function<void(const QString &window, const QString &event)>;
    // Makes a window for the program, which runs its load handler next.
    using WindowMaker = std::function<std::unique_ptr<Form>(Window which, Program &program)>;
    // Opens the surface a print job prints on, for a document of that name.
    using PrinterOpener = std::function<std::unique_ptr<PrinterSurface>(const QString &document)>;

    // Where the program meets the world outside, for tests to take its
    // place: the messages shown to the user, the programs started, the
    // windows' course, the printer (the system's when empty), the windows
    // themselves (the program's own when empty). The screen is the window
    // system's: tests give the offscreen one its size.
    struct Hooks {
        MessageSink messageSink;
        ActionMessageSink actionMessageSink;
        Launcher::Starter starter;
        WindowObserver windowObserver;
        PrinterOpener printer;
        WindowMaker windowMaker;
    };

    // folders: where the program's files are, for the whole run.
    explicit Program(WorkingFolders folders, Hooks hooks = {});
    // Destroys the windows still loaded, without running their handlers.
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Read only: the language changes through setLangue, Base through
    // openBase, so that the catalogues and the database follow them.
    const Donnee &donnee() const { return m_donnee; }
    const WorkingFolders &folders() const { return m_folders; }
    // Sets Langue, and the texts shown with it: the program's catalogue of
    // that language and Qt's own (context menus, standard buttons). Fails,
    // keeping the language in place, when its catalogue cannot be read.
    void setLangue(const QString &langue);
    // Opens the language's texts database, read only, as Base, in place of
    // the one before. It stays open until the program ends.
    void openBase();
    FormZoomed &formZoomed() { return m_formZoomed; }
    Launcher &launcher() { return m_launcher; }
    // The way from the splash to the main window (see sequence.h).
    StartSequence &sequence() { return m_sequence; }
    // The background picture, decoding on another thread from the start-up on.
    Pictures::Prefetch &backgroundPicture() { return m_background; }

    // Loads a window: makes it and runs its load handler, which may unload
    // it again. A loaded window is left as it is.
    void load(Window which);
    // Destroys a window (later, so that its own handler may do it) without
    // running anything of it; the last one unloaded ends the program.
    void unload(Window which);
    // The window if it is loaded, without loading it.
    Form *loaded(Window which) const;
    // The loaded windows in their stacking order (see loadedwindows.h).
    std::vector<Form *> stacked() const { return m_windows.stacked(); }
    // The window of that class if it is loaded; none when a stand-in (a
    // test's window maker) holds its place.
    template <class F> F *loaded() const { return qobject_cast<F *>(loaded(F::Id)); }
    // The print command: empties the print log, then prints the current text
    // (Texte.txt) in one job of the print window. date is the text's (empty
    // for the introduction), which names the PDF made when there is no
    // printer. Here, not in the main window, as windows do not include one
    // another.
    void print(const DayMonth &date);
    int loadedCount() const { return m_windows.count(); }

    // The frame of windows with a title bar, once known: the same for all
    // of them, so that a window shown later is sized right before its first
    // show.
    const std::optional<QMargins> &titledFrame() const { return m_titledFrame; }
    void setTitledFrame(const QMargins &frame) { m_titledFrame = frame; }
    // Tells the window observer what happened to a window.
    void notify(const QWidget *window, const char *event) const;

    // Runs one event handler. The outermost run is the failure boundary: a
    // failure shows the report (number and description), goes to standard
    // error, and ends the program with status 1. A run inside another lets
    // the failure through to it. Nothing runs once the program has ended.
    void run(const std::function<void()> &handler);

    // The one way the windows connect their handlers: every call goes through
    // run(). The handler takes the signal's arguments, or none.
    template <typename Sender, typename Signal, typename F>
    QMetaObject::Connection connect(const Sender *sender, Signal signal, const QObject *context,
                                    F f)
    {
        return QObject::connect(sender, signal, context, [this, f = std::move(f)](auto &&...args) {
            run([&] {
                if constexpr (std::is_invocable_v<F &, decltype(args)...>)
                    f(std::forward<decltype(args)>(args)...);
                else
                    f();
            });
        });
    }

    // Ends the program now: every window destroyed without further handlers,
    // open files closed, the event loop left. The handler that asks returns
    // as usual, and nothing runs after it.
    void end();

    bool hasEnded() const { return m_ended; }
    int exitCode() const { return m_status; }

    // Tells the user something without stopping the program, through the
    // message sink when one is set.
    void message(MessageKind kind, const QString &text, QWidget *over = nullptr);
    // A message the user can act on. Tests read it through the action sink,
    // or without one, as its text alone through the message sink.
    void message(MessageKind kind, const QString &text, MessageAction action,
                 QWidget *over = nullptr);
    void setMessageSink(MessageSink sink) { m_messages.setSink(std::move(sink)); }
    void setActionMessageSink(ActionMessageSink sink) { m_messages.setActionSink(std::move(sink)); }
    // Where print jobs print: the hook, or else the system's printer.
    const PrinterOpener &printer() const { return m_printer; }
    void setPrinter(PrinterOpener printer);

private:
    // Made in registry.cpp, where every window's class is known, so that a
    // window loads another without including it.
    static std::unique_ptr<Form> create(Window which, Program &program);

    void finish(int code);
    void closeBase();
    void report(const VbError &error);
    void fail(const VbError &error);

    WorkingFolders m_folders;
    Donnee m_donnee;
    Catalogues m_catalogues{m_folders.delivered().path()};
    FormZoomed m_formZoomed;
    Launcher m_launcher;
    StartSequence m_sequence{*this};
    Pictures::Prefetch m_background;
    LoadedWindows m_windows;
    std::optional<QMargins> m_titledFrame;
    bool m_ended = false;
    // A handler is running: a run inside it is not a boundary of its own.
    bool m_handling = false;
    // A failure is being reported and the program ends after it: whatever
    // comes meanwhile (a timer, a click behind the message) runs no handler.
    bool m_failing = false;
    int m_status = 0;
    UserMessages m_messages;
    WindowObserver m_observer;
    PrinterOpener m_printer;
    WindowMaker m_windowMaker;
};

#pragma once

#include <QString>

#include <array>
#include <memory>
#include <vector>

class Form;

// The program's five windows, each loaded at most once at a time. A window
// added goes before Last, which stays the last one's name.
enum class Window { Copyright, Fond, LireSylve, Language, ImprimeR, Last = ImprimeR };
constexpr int WindowCount = int(Window::Last) + 1;

// The window's name in the program's vocabulary ("LireSylve").
QString windowName(Window which);

// The windows loaded now, owned here from their load to their unload.
class LoadedWindows
{
public:
    LoadedWindows() = default;
    // Destroys the windows still loaded, without running their handlers.
    ~LoadedWindows() { dismissAll(); }
    LoadedWindows(const LoadedWindows &) = delete;
    LoadedWindows &operator=(const LoadedWindows &) = delete;

    // The window if it is loaded.
    Form *find(Window which) const { return m_windows[slot(which)]; }
    // Keeps a window just made, in its place, which must be free.
    Form *add(Window which, std::unique_ptr<Form> form);
    // Takes a window out of the table: nothing if it was not loaded.
    Form *take(Window which);
    // Takes every window out and dismisses it.
    void dismissAll();
    // Hides a window taken out and destroys it later, so that its own
    // handler may still be running; its timers stop at once.
    static void dismiss(Form *form);

    int count() const;
    // From the one that belongs lowest in the stacking order to the
    // highest: the background, the main window, the splash, the chooser
    // (the print window is never shown).
    std::vector<Form *> stacked() const;
    const std::array<Form *, WindowCount> &all() const { return m_windows; }

private:
    static int slot(Window which) { return int(which); }

    std::array<Form *, WindowCount> m_windows{};
};

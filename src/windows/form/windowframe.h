#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace WindowFrame
{

// Asks the window manager to announce the frame it will draw around a
// window not yet shown, for the hints the window has now. True when the
// question was sent: the answer comes as a change of the window's frame
// extents, which a Watcher tells. False when the platform or the window
// manager has no way to ask.
bool request(QWidget *window);

// The frame extents the window manager has set on the window, announced or
// drawn, in the window's pixels; nothing while it has set none.
std::optional<QMargins> extents(QWidget *window);

// Tells when the window manager writes the frame extents of one window, or
// puts it into a frame of its own or moves it there: the answer to
// request(), or the frame drawn by one that answers no request. Installed on the application for
// as long as it lives; does nothing outside X11.
class Watcher : public QAbstractNativeEventFilter
{
public:
    Watcher(QWidget *window, std::function<void()> changed);
    ~Watcher() override;
    Watcher(const Watcher &) = delete;
    Watcher &operator=(const Watcher &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QWidget *m_window;
    std::uint32_t m_extents = 0;
    bool m_installed = false;
    std::function<void()> m_changed;
};

// Asks the window manager for a title bar and a border without any button
// or window menu, and to offer no way to minimise, maximise, resize or
// close the window: Qt's own hints for a bare title bar leave the buttons
// to the window manager's defaults. Qt writes its hints again whenever the
// window's flags change, so this follows every change.
void withoutWindowButtons(QWidget *window);

// Asks the window manager to leave the window out of the taskbar and the
// pager: a window that stands for no task of its own (the background, the
// splash). Set on the window for a manager that has not taken it yet, and
// asked of one that has.
void outOfTaskbar(QWidget *window);

} // namespace WindowFrame

/*
 * Talks to the X11 window manager over the xcb connection Qt already holds, when built with xcb.
 * It asks a manager that lists _NET_REQUEST_FRAME_EXTENTS for a window's frame before the window
 * is shown, and reads _NET_FRAME_EXTENTS back as margins in the window's logical pixels. It also
 * writes Motif hints and the _NET_WM_STATE skip states. Watcher is an application-wide native
 * event filter that calls its callback on property, reparent and configure notifications for one
 * window. Each function interns its atoms on every call with a blocking round trip, while Watcher
 * interns its one atom at construction. Without xcb, every entry point does nothing and reports
 * nothing.
 */
#include "windowframe.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if ORBELUNE_HAVE_XCB
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

#include <utility>

namespace WindowFrame
{

#if ORBELUNE_HAVE_XCB

namespace
{

// xcb hands back replies allocated with malloc that the caller must free, so Reply owns one and
// every early return releases it.
struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // With only_if_exists 0 the server creates a missing atom, so NONE comes back only when the
    // round trip fails and the reply is null.
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool supported(xcb_connection_t *c, xcb_window_t root, xcb_atom_t wanted)
{
    // Reads at most 4096 atoms of the root window's _NET_SUPPORTED list, and only an ATOM-typed,
    // 32-bit property is searched.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so 12 bytes give 3 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

// The window's X window as it is now: Qt makes a new one when a window
// shown again has changed its stacking flags meanwhile.
xcb_window_t nativeWindow(QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    // Gives XCB_NONE when Qt has no platform window yet, without creating one.
    return handle && handle->handle() ? xcb_window_t(handle->winId()) : xcb_window_t(XCB_NONE);
}

xcb_connection_t *connection()
{
    // Null outside X11, or before the QGuiApplication exists, and every caller then gives up.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

bool request(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return false;
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // The question is sent only to a manager that lists it in _NET_SUPPORTED on the first screen's
    // root.
    if (!screen || request == XCB_ATOM_NONE || !supported(c, screen->root, request))
        return false;

    // The window manager answers by setting the frame extents on the window,
    // which must exist for that, unmapped.
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    // Called only for its side effect: it creates the native window, so the next line reads a real
    // id.
    window->winId();
    message.window = nativeWindow(window);
    message.type = request;
    // Client messages for the manager go to the root with both substructure masks, as EWMH
    // requires; the data words stay zeroed.
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    // Flushed so the request leaves now, and the answer can arrive before the window is shown.
    xcb_flush(c);
    return true;
}

std::optional<QMargins> extents(QWidget *window)
{
    xcb_connection_t *c = connection();
    const xcb_window_t id = nativeWindow(window);
    if (!c || id == XCB_NONE)
        return std::nullopt;
    // Four CARDINALs at most, and the reply counts only when it holds exactly 16 bytes, four
    // 32-bit values.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c,
        xcb_get_property(c, 0, xcb_window_t(window->internalWinId()), atom(c, "_NET_FRAME_EXTENTS"),
                         XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // Left, right, top, bottom, in device pixels.
    const qreal ratio = window->devicePixelRatioF();
    // QMargins takes left, top, right, bottom, so the values are reordered. At ratio 2, extents 4,
    // 4, 60, 4 give margins 2, 30, 2, 2.
    return QMargins(qRound(v[0] / ratio), qRound(v[2] / ratio), qRound(v[1] / ratio),
                    qRound(v[3] / ratio));
}

Watcher::Watcher(QWidget *window, std::function<void()> changed)
    : m_window(window), m_changed(std::move(changed))
{
    xcb_connection_t *c = connection();
    // Outside X11 or without an application nothing is installed and m_installed stays false, so
    // the callback never runs and the destructor removes nothing.
    if (!c || !QCoreApplication::instance())
        return;
    // Interned once and compared against the atom of every PropertyNotify.
    m_extents = atom(c, "_NET_FRAME_EXTENTS");
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_installed = true;
}

Watcher::~Watcher()
{
    // The application may be gone before the watcher is destroyed, so it is asked for only while
    // it exists.
    if (m_installed && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool Watcher::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    // Qt's xcb platform hands its events over under this type name.
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // Looked up at every event, because Qt may have replaced the X window since construction.
    const xcb_window_t window = nativeWindow(m_window);
    // The top bit marks events sent with SendEvent. Masking it lets the synthetic ConfigureNotify
    // a manager sends after moving a framed window count too.
    switch (event->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
        const auto *e = static_cast<const xcb_property_notify_event_t *>(message);
        if (e->window == window && e->atom == m_extents)
            m_changed();
        break;
    }
    case XCB_REPARENT_NOTIFY: {
        const auto *e = static_cast<const xcb_reparent_notify_event_t *>(message);
        // The manager reparents the window when it puts it into its frame.
        if (e->window == window)
            m_changed();
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        // A window manager that writes no extents moves the window into its
        // frame and tells it where it now is.
        const auto *e = static_cast<const xcb_configure_notify_event_t *>(message);
        if (e->window == window)
            m_changed();
        break;
    }
    default:
        break;
    }
    // Qt reads the same events for its own frame margins.
    return false;
}

void withoutWindowButtons(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    // Interning creates the atom, so NONE here means only a failed round trip.
    const xcb_atom_t hints = atom(c, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE)
        return;
    // Flags (functions and decorations given), functions (move), decorations
    // (border, title), input mode, status. Not resizable either: openbox and
    // KWin offer maximising to any window that can be resized, whatever the
    // hints say, and the chooser's controls keep their place at any size.
    const uint32_t value[5] = {1 | 2, 4, 2 | 8, 0, 0};
    window->winId();
    // REPLACE overwrites whatever hints were on the window with these five 32-bit values, typed as
    // the atom itself.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, nativeWindow(window), hints, hints, 32, 5, value);
    xcb_flush(c);
}

void outOfTaskbar(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skip[2] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // Creates the native window, so the state can be written before the window is mapped.
    window->winId();
    const xcb_window_t id = nativeWindow(window);
    if (!screen || id == XCB_NONE || state == XCB_ATOM_NONE)
        return;
    // The states Qt wrote (above others, say) are kept.
    std::vector<xcb_atom_t> states;
    // Reads up to 64 of the states already set, so that they survive the rewrite below.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, state, XCB_ATOM_ATOM, 0, 64), nullptr));
    if (reply && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        states.assign(atoms,
                      atoms + xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t)));
    }
    // Each skip atom is added only if absent, so repeated calls never grow the list.
    for (xcb_atom_t a : skip) {
        if (std::find(states.begin(), states.end(), a) == states.end())
            states.push_back(a);
    }
    // The property is written for a manager that reads it when the window is mapped; the message
    // below is for one that already manages it.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.data());

    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = state;
    // Add both; from an ordinary program.
    message.data.data32[0] = 1;
    message.data.data32[1] = skip[0];
    message.data.data32[2] = skip[1];
    message.data.data32[3] = 1;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
}

#else

// Without xcb, request reports that nothing was asked, extents reports no frame, and Watcher never
// installs or calls back.
bool request(QWidget *)
{
    return false;
}

std::optional<QMargins> extents(QWidget *)
{
    return std::nullopt;
}

Watcher::Watcher(QWidget *window, std::function<void()> changed)
    : m_window(window), m_changed(std::move(changed))
{
}

Watcher::~Watcher() = default;

bool Watcher::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}

void withoutWindowButtons(QWidget *) {}

void outOfTaskbar(QWidget *) {}

#endif

} // namespace WindowFrame

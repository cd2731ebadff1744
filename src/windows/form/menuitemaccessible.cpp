/*
 * Gives screen readers a richer interface for menu items. A factory installed with QAccessible
 * builds a MenuItemAccessible for a QAction that has a What's This text and sits in a QMenu or
 * QMenuBar, and returns null otherwise so that Qt's default applies. The interface reads its name,
 * description, shortcut, geometry and state live from the action and its owner. Both are held by
 * QPointer, so a deleted one makes the interface invalid. Its single press action acts on the item
 * the way a click does.
 */
#include "form/menuitemaccessible.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace
{

QAccessibleInterface *describedMenuItem(const QString &className, QObject *object)
{
    // Only objects reported under the class name QAction, with a non-empty What's This, get this
    // interface; null leaves the object to other factories or Qt's default.
    auto *action = qobject_cast<QAction *>(object);
    if (className != QLatin1String("QAction") || !action || action->whatsThis().isEmpty())
        return nullptr;
    // The first menu or menu bar among the action's associated objects becomes the owner; an
    // action found in neither is left to Qt.
    for (QObject *owner : action->associatedObjects()) {
        if (qobject_cast<QMenu *>(owner) || qobject_cast<QMenuBar *>(owner))
            return new MenuItemAccessible(static_cast<QWidget *>(owner), action);
    }
    return nullptr;
}

QRect actionGeometry(const QWidget *owner, QAction *action)
{
    // The geometry is relative to the owning widget; rect maps it to screen coordinates.
    if (const auto *menu = qobject_cast<const QMenu *>(owner))
        return menu->actionGeometry(action);
    if (const auto *bar = qobject_cast<const QMenuBar *>(owner))
        return bar->actionGeometry(action);
    return {};
}

QAction *activeAction(const QWidget *owner)
{
    if (const auto *menu = qobject_cast<const QMenu *>(owner))
        return menu->activeAction();
    if (const auto *bar = qobject_cast<const QMenuBar *>(owner))
        return bar->activeAction();
    return nullptr;
}

QString withoutAccessKey(QString text)
{
    // Only the first single ampersand is removed, then doubled ones collapse: "Save &As" gives
    // "Save As", and "A && B" gives "A & B".
    const qsizetype amp = text.indexOf(u'&');
    if (amp >= 0 && amp + 1 < text.size() && text.at(amp + 1) != u'&')
        text.remove(amp, 1);
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace

MenuItemAccessible::MenuItemAccessible(QWidget *menu, QAction *action)
    : m_menu(menu), m_action(action)
{
}

void MenuItemAccessible::install()
{
    QAccessible::installFactory(describedMenuItem);
}

bool MenuItemAccessible::isValid() const
{
    return m_menu && m_action;
}

QObject *MenuItemAccessible::object() const
{
    return m_action;
}

QWindow *MenuItemAccessible::window() const
{
    return m_menu ? m_menu->windowHandle() : nullptr;
}

QAccessibleInterface *MenuItemAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *MenuItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_menu.data());
}

QAccessibleInterface *MenuItemAccessible::child(int index) const
{
    // Only an item that opens a submenu has a child, at index 0, and that child is the submenu's
    // own interface.
    return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(m_action->menu())
                                           : nullptr;
}

int MenuItemAccessible::childCount() const
{
    return isValid() && m_action->menu() ? 1 : 0;
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && childCount() == 1 && child->object() == m_action->menu() ? 0 : -1;
}

QString MenuItemAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return withoutAccessKey(m_action->text());
    case QAccessible::Description:
        return m_action->whatsThis();
    case QAccessible::Accelerator:
        return m_action->shortcut().toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

// Texts come from the action; nothing can be set here.
void MenuItemAccessible::setText(QAccessible::Text, const QString &) {}

QRect MenuItemAccessible::rect() const
{
    if (!isValid())
        return {};
    QRect r = actionGeometry(m_menu, m_action);
    r.moveTopLeft(m_menu->mapToGlobal(r.topLeft()));
    return r;
}

QAccessible::Role MenuItemAccessible::role() const
{
    return QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const
{
    QAccessible::State s;
    if (!isValid())
        return s;
    // Hidden when either the owner or the item is; focused when the item is the owner's
    // highlighted action.
    s.invisible = !m_menu->isVisible() || !m_action->isVisible();
    s.focused = activeAction(m_menu) == m_action;
    s.disabled = !m_action->isEnabled();
    s.focusable = !s.disabled;
    return s;
}

void *MenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered, so that a screen reader can press the item.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                : nullptr;
}

QStringList MenuItemAccessible::actionNames() const
{
    return {pressAction()};
}

void MenuItemAccessible::doAction(const QString &actionName)
{
    // The same as a click: the item's handler, only while it is offered.
    if (actionName == pressAction() && isValid() && m_action->isEnabled() &&
        m_action->isVisible()) {
        // On the menu bar, the item opens its menu.
        if (auto *bar = qobject_cast<QMenuBar *>(m_menu.data()); bar && m_action->menu()) {
            // A bar item with a menu is made active instead of being triggered.
            bar->setActiveAction(m_action);
            return;
        }
        // A menu is closed before the trigger, as a click would close it.
        if (auto *menu = qobject_cast<QMenu *>(m_menu.data()))
            menu->hide();
        m_action->trigger();
    }
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString &actionName) const
{
    // The single binding is the shortcut in the platform's native text; an item without a shortcut
    // has none.
    if (actionName != pressAction() || !isValid() || m_action->shortcut().isEmpty())
        return {};
    return {m_action->shortcut().toString(QKeySequence::NativeText)};
}

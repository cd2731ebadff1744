#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QWidget;

// A menu item, in a menu or on the menu bar, as a screen reader sees it,
// with the description that Qt's own menu items do not give: the item's
// "What's This" text. An item that opens a menu has that menu as its child.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // In a QMenu or a QMenuBar.
    MenuItemAccessible(QWidget *menu, QAction *action);

    // Makes the menu items that have a "What's This" text use this
    // interface; once, before the first menu is read.
    static void install();

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QPointer<QWidget> m_menu;
    QPointer<QAction> m_action;
};

#include "form/formaccessible.h"

#include "form/form.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace FormAccessible
{

namespace
{

const char *const NeverShown = "orbelune_neverShown";

bool leftOut(const QObject *o)
{
    return o && o->property(NeverShown).toBool();
}

// A widget whose children are read out except the ones never shown.
class Container : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return int(shown().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> children = shown();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(shown().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> shown() const
    {
        QList<QAccessibleInterface *> children;
        const int count = QAccessibleWidget::childCount();
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface *c = QAccessibleWidget::child(i);
            if (c && !leftOut(c->object()))
                children << c;
        }
        return children;
    }
};

QAccessibleInterface *forForms(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (auto *form = qobject_cast<Form *>(object); form && form->isWindow())
        return new Container(form, QAccessible::Window);
    // Plain widgets (the areas controls lie in), read as Qt reads them but
    // for the children left out, which may be marked after this is made. A
    // list or a box keeps Qt's own reading.
    if (widget->metaObject() == &QWidget::staticMetaObject)
        return new Container(widget);
    return nullptr;
}

} // namespace

void install()
{
    QAccessible::installFactory(forForms);
}

void neverShown(QWidget *control)
{
    control->setProperty(NeverShown, true);
}

} // namespace FormAccessible

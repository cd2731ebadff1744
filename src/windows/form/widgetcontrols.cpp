#include "widgetcontrols.h"

#include "errors.h"
#include "form/forms.h"
#include "units.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <cmath>

namespace Twips
{

namespace
{
QScreen *screen()
{
    return QGuiApplication::primaryScreen();
}
} // namespace

double perPixelX()
{
    QScreen *s = screen();
    return Units::twipsPerPixel(s ? s->logicalDotsPerInchX() : Units::DesignDpi);
}

double perPixelY()
{
    QScreen *s = screen();
    return Units::twipsPerPixel(s ? s->logicalDotsPerInchY() : Units::DesignDpi);
}

int toPixelsX(double twips)
{
    return int(std::lround(twips / perPixelX()));
}

int toPixelsY(double twips)
{
    return int(std::lround(twips / perPixelY()));
}

QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height));
}

QSizeF screenSize()
{
    QScreen *s = screen();
    if (!s)
        Errors::fail(Errors::ObjectNotSet, QStringLiteral("screen"));
    const QSize px = s->geometry().size();
    return QSizeF(px.width() * perPixelX(), px.height() * perPixelY());
}

} // namespace Twips

namespace DesignColours
{

QPalette palette()
{
    return QApplication::style()->standardPalette();
}

void force(QPalette &p, std::initializer_list<QPalette::ColorRole> roles)
{
    const QPalette design = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (auto role : roles)
            p.setColor(group, role, design.color(group, role));
    }
}

} // namespace DesignColours

namespace
{
[[noreturn]] void notSupported(const QString &property)
{
    Errors::fail(Errors::PropertyNotSupported, property);
}
} // namespace

WidgetControl::WidgetControl(QWidget *widget, bool hasFont) : m_widget(widget), m_hasFont(hasFont)
{
}

double WidgetControl::get(const QString &property) const
{
    if (!m_widget)
        Errors::fail(Errors::ObjectNotSet, property);
    const QRect g = m_widget->geometry();
    if (property == QLatin1String("Top"))
        return g.y() * Twips::perPixelY();
    if (property == QLatin1String("Left"))
        return g.x() * Twips::perPixelX();
    if (property == QLatin1String("Height"))
        return g.height() * Twips::perPixelY();
    if (property == QLatin1String("Width"))
        return g.width() * Twips::perPixelX();
    if (property == QLatin1String("FontSize") && m_hasFont)
        return m_widget->font().pointSizeF();
    notSupported(property);
}

void WidgetControl::set(const QString &property, double value)
{
    if (!m_widget)
        Errors::fail(Errors::ObjectNotSet, property);
    QRect g = m_widget->geometry();
    if (property == QLatin1String("Top")) {
        g.moveTop(Twips::toPixelsY(value));
    } else if (property == QLatin1String("Left")) {
        g.moveLeft(Twips::toPixelsX(value));
    } else if (property == QLatin1String("Height")) {
        if (value < 0)
            Errors::fail(Errors::InvalidCall, property);
        g.setHeight(Twips::toPixelsY(value));
    } else if (property == QLatin1String("Width")) {
        if (value < 0)
            Errors::fail(Errors::InvalidCall, property);
        g.setWidth(Twips::toPixelsX(value));
    } else if (property == QLatin1String("FontSize") && m_hasFont) {
        if (!(value > 0))
            Errors::fail(Errors::InvalidCall, property);
        QFont font = m_widget->font();
        font.setPointSizeF(value);
        m_widget->setFont(font);
        return;
    } else {
        notSupported(property);
    }
    m_widget->setGeometry(g);
}

void TopAlignedControl::set(const QString &property, double value)
{
    if (property == QLatin1String("Top") || property == QLatin1String("Left") ||
        property == QLatin1String("Width")) {
        if (!m_widget || !m_widget->parentWidget())
            return;
        m_widget->setGeometry(0, 0, m_widget->parentWidget()->width(), m_widget->height());
        return;
    }
    WidgetControl::set(property, value);
}

double PlacelessControl::get(const QString &property) const
{
    notSupported(property);
}

void PlacelessControl::set(const QString &property, double)
{
    notSupported(property);
}

qint32 MetAuPremierPlan(Form &window, bool topmost)
{
    Form::notify(&window, topmost ? "topmost" : "not topmost");
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    if (QWindow *handle = window.windowHandle()) {
        // Changing the flags of the native window keeps it where it is;
        // going through QWidget would recreate and move it.
        window.overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window.setWindowFlags(flags);
    }
    window.show();
    window.setAttribute(Qt::WA_ShowWithoutActivating, false);
    return 1;
}

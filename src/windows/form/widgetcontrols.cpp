/*
 * Converts between twips and pixels at the primary screen's logical dpi, gives a fixed light
 * palette, and adapts widgets to the scalable-control interface. WidgetControl reads a widget's
 * geometry as twips and writes it back one part at a time; each setter checks the widget, then
 * converts through Twips. setGeometry writes every part of a box in turn, skipping any part that
 * fails. TopAlignedControl pins its widget across its parent's top edge, and PlacelessControl
 * accepts only an empty geometry. MetAuPremierPlan switches the stay-on-top flag and shows a
 * window without activating it.
 */
#include "widgetcontrols.h"

#include "errors.h"
#include "form/form.h"
#include "units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace Twips
{

QScreen *screen()
{
    return QGuiApplication::primaryScreen();
}

double perPixelX()
{
    QScreen *s = screen();
    // With no screen it falls back to Units::DesignDpi, so conversions still give a number. At
    // 1440 twips an inch, 96 dpi gives 15 twips a pixel.
    return Units::twipsPerPixel(s ? s->logicalDotsPerInchX() : Units::DesignDpi);
}

double perPixelY()
{
    QScreen *s = screen();
    return Units::twipsPerPixel(s ? s->logicalDotsPerInchY() : Units::DesignDpi);
}

int toPixelsX(double twips)
{
    // Rounds to the nearest pixel: at 15 twips a pixel, 100 twips is about 6.67 and gives 7.
    return int(std::lround(twips / perPixelX()));
}

int toPixelsY(double twips)
{
    return int(std::lround(twips / perPixelY()));
}

QRect rect(int left, int top, int width, int height)
{
    // Each part is rounded on its own, so the right edge may differ by a pixel from converting
    // left plus width together.
    return QRect(toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height));
}

QSizeF screenSize()
{
    QScreen *s = screen();
    // Unlike the per-pixel functions, this one has no fallback: the screen fitting needs a real
    // size, so a missing screen fails with ObjectNotSet.
    if (!s)
        Errors::fail(Errors::ObjectNotSet, QStringLiteral("screen"));
    const QSize px = s->geometry().size();
    // For example, 1920 by 1080 pixels at 15 twips a pixel gives 28800 by 16200 twips.
    return QSizeF(px.width() * perPixelX(), px.height() * perPixelY());
}

} // namespace Twips

namespace DesignColours
{

QPalette palette()
{
    // Qt's light Fusion colours, written out: a style's own palette follows
    // a dark desktop (Fusion under GTK's dark theme, Adwaita-Dark) and would
    // hand light text to the green.
    const QColor grey(239, 239, 239);
    // The seven-colour constructor fills every group from window text, window, light, dark, mid,
    // text and base; the roles set after it replace the colours it derived.
    QPalette p(Qt::black, grey, Qt::white, QColor(159, 159, 159), QColor(184, 184, 184), Qt::black,
               Qt::white);
    p.setColor(QPalette::Midlight, QColor(202, 202, 202));
    p.setColor(QPalette::Shadow, QColor(118, 118, 118));
    p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    p.setColor(QPalette::Highlight, QColor(48, 140, 198));
    p.setColor(QPalette::HighlightedText, Qt::white);
    const QColor disabledText(190, 190, 190);
    // Only the Disabled group gets the lighter text; Active and Inactive keep black.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark})
        p.setColor(QPalette::Disabled, role, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Base, grey);
    p.setColor(QPalette::Disabled, QPalette::Shadow, QColor(177, 177, 177));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return p;
}

void force(QPalette &p, std::initializer_list<QPalette::ColorRole> roles)
{
    const QPalette design = palette();
    // Each named role is copied into all three groups, so an inactive or disabled window keeps the
    // design colour as well.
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

ControlGeometry WidgetControl::geometry() const
{
    return box();
}

BoxGeometry WidgetControl::box() const
{
    // The QPointer turns null once the widget is destroyed, so a control that outlives its widget
    // fails with ObjectNotSet here.
    if (!m_widget)
        Errors::fail(Errors::ObjectNotSet, QStringLiteral("control"));
    const QRect g = m_widget->geometry();
    // Filled as top, left, height and width from the widget's y, x, height and width, each
    // multiplied by twips per pixel. The font size stays empty unless the control has a font.
    BoxGeometry box{g.y() * Twips::perPixelY(),
                    g.x() * Twips::perPixelX(),
                    g.height() * Twips::perPixelY(),
                    g.width() * Twips::perPixelX(),
                    {}};
    if (m_hasFont)
        box.fontSize = m_widget->font().pointSizeF();
    return box;
}

namespace
{
// A part that fails is left as it was; the next one is still written.
template <typename F> void skippingFailure(F write)
{
    try {
        // Only VbError is swallowed; any other exception still propagates.
        write();
    } catch (const VbError &) {
    }
}

void checkSize(double value, const QString &part)
{
    if (value < 0)
        Errors::fail(Errors::InvalidCall, part);
}
} // namespace

void WidgetControl::setGeometry(const ControlGeometry &geometry)
{
    const auto *box = std::get_if<BoxGeometry>(&geometry);
    if (!box)
        notSupported(QStringLiteral("geometry"));
    // A geometry other than a box is refused as a whole. A box writes its sizes and font before
    // its position, each part independently of the others.
    skippingFailure([&] { setHeight(box->height); });
    skippingFailure([&] { setWidth(box->width); });
    if (box->fontSize)
        skippingFailure([&] { setFontSize(*box->fontSize); });
    skippingFailure([&] { setTop(box->top); });
    skippingFailure([&] { setLeft(box->left); });
}

void WidgetControl::setTop(double twips)
{
    if (!m_widget)
        Errors::fail(Errors::ObjectNotSet, QStringLiteral("Top"));
    QRect g = m_widget->geometry();
    // moveTop keeps the height; setHeight below keeps the top, so setting one never undoes the
    // other.
    g.moveTop(Twips::toPixelsY(twips));
    m_widget->setGeometry(g);
}

void WidgetControl::setLeft(double twips)
{
    if (!m_widget)
        Errors::fail(Errors::ObjectNotSet, QStringLiteral("Left"));
    QRect g = m_widget->geometry();
    g.moveLeft(Twips::toPixelsX(twips));
    m_widget->setGeometry(g);
}

void WidgetControl::setHeight(double twips)
{
    if (!m_widget)
        Errors::fail(Errors::ObjectNotSet, QStringLiteral("Height"));
    checkSize(twips, QStringLiteral("Height"));
    QRect g = m_widget->geometry();
    g.setHeight(Twips::toPixelsY(twips));
    m_widget->setGeometry(g);
}

void WidgetControl::setWidth(double twips)
{
    if (!m_widget)
        Errors::fail(Errors::ObjectNotSet, QStringLiteral("Width"));
    checkSize(twips, QStringLiteral("Width"));
    QRect g = m_widget->geometry();
    g.setWidth(Twips::toPixelsX(twips));
    m_widget->setGeometry(g);
}

void WidgetControl::setFontSize(double points)
{
    if (!m_widget)
        Errors::fail(Errors::ObjectNotSet, QStringLiteral("FontSize"));
    if (!m_hasFont)
        notSupported(QStringLiteral("FontSize"));
    // Written as a negation so that NaN is refused as well as zero and negative sizes.
    if (!(points > 0))
        Errors::fail(Errors::InvalidCall, QStringLiteral("FontSize"));
    QFont font = m_widget->font();
    font.setPointSizeF(points);
    m_widget->setFont(font);
}

void TopAlignedControl::setTop(double)
{
    // The given value is ignored. Height still goes through WidgetControl::setHeight, and
    // alignToTop keeps it.
    alignToTop();
}

void TopAlignedControl::setLeft(double)
{
    alignToTop();
}

void TopAlignedControl::setWidth(double)
{
    alignToTop();
}

void TopAlignedControl::alignToTop()
{
    // With no parent there is nothing to stretch across, so the widget is left as it is.
    if (!m_widget || !m_widget->parentWidget())
        return;
    m_widget->setGeometry(0, 0, m_widget->parentWidget()->width(), m_widget->height());
}

void PlacelessControl::setGeometry(const ControlGeometry &geometry)
{
    // Only the empty alternative is accepted; any box fails as not supported.
    if (!std::holds_alternative<std::monostate>(geometry))
        notSupported(QStringLiteral("geometry"));
}

qint32 MetAuPremierPlan(Form &window, bool topmost)
{
    window.program().notify(&window, topmost ? "topmost" : "not topmost");
    // Set just for this show() so the window does not take focus, then cleared at the end so that
    // later shows activate it as usual.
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
    // Every path that gets this far returns 1.
    return 1;
}

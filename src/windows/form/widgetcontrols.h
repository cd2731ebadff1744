#pragma once

#include <QRect>

#include "formzoomed.h"

#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <initializer_list>

class QAction;
class QScreen;
class QTimer;
class Form;

// Twips and pixels: 1440 twips an inch at the screen's logical dpi.
namespace Twips
{
// The screen the windows are measured on, fitted to and centred on: the
// primary one, the one place that asks the window system. None before it
// has a screen.
QScreen *screen();
double perPixelX();
double perPixelY();
int toPixelsX(double twips);
int toPixelsY(double twips);
// A box given in twips, in pixels.
QRect rect(int left, int top, int width, int height);
// The primary screen in twips: what the screen fitting works from.
QSizeF screenSize();
} // namespace Twips

// The colours the windows were designed with: Qt's light palette, whatever
// the desktop's theme or style. A forced background gets its text colour
// from here, or a dark theme draws light text on it.
namespace DesignColours
{
QPalette palette();
// Sets the roles of every colour group from the design palette.
void force(QPalette &p, std::initializer_list<QPalette::ColorRole> roles);
} // namespace DesignColours

// A widget control: its box in twips within its parent, and its font size.
class WidgetControl : public ScalableControl
{
public:
    explicit WidgetControl(QWidget *widget, bool hasFont = true);
    ControlGeometry geometry() const override;
    void setGeometry(const ControlGeometry &geometry) override;

    // One part at a time, in twips (the font size in points). A negative
    // size or a font size not above zero is refused (error 5).
    BoxGeometry box() const;
    virtual void setTop(double twips);
    virtual void setLeft(double twips);
    virtual void setHeight(double twips);
    virtual void setWidth(double twips);
    void setFontSize(double points);

protected:
    QPointer<QWidget> m_widget;
    bool m_hasFont;
};

// A control aligned to the top edge of its window: as wide as the window,
// whatever position it is given.
class TopAlignedControl : public WidgetControl
{
public:
    using WidgetControl::WidgetControl;
    void setTop(double twips) override;
    void setLeft(double twips) override;
    void setWidth(double twips) override;

private:
    void alignToTop();
};

// A control with no place on screen (a menu item, a timer, an image list).
class PlacelessControl : public ScalableControl
{
public:
    ControlGeometry geometry() const override { return {}; }
    void setGeometry(const ControlGeometry &geometry) override;
};

// Keeps a window above ordinary windows, or releases it, and shows it,
// without activating, moving or resizing it. Returns non-zero on success.
qint32 MetAuPremierPlan(Form &window, bool topmost = true);

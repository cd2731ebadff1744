#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

// A control's box in twips within its window, and its font size in points
// where it shows text.
struct BoxGeometry {
    double top = 0;
    double left = 0;
    double height = 0;
    double width = 0;
    std::optional<double> fontSize;
};

// A line control: its end points in twips.
struct LineGeometry {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

// What a control has on screen: a box, a line, or nothing (a menu item, a
// timer, an image list).
using ControlGeometry = std::variant<std::monostate, BoxGeometry, LineGeometry>;

// A control as the screen fitting sees it.
class ScalableControl
{
public:
    virtual ~ScalableControl() = default;
    virtual ControlGeometry geometry() const = 0;
    // Writes a geometry of the control's own kind, part by part: a box's
    // height, width, font size, top, left; a line's y1, x1, y2, x2. A part
    // the control refuses (a negative size, a font size not above zero) is
    // left as it was and the next one is still written.
    virtual void setGeometry(const ControlGeometry &geometry) = 0;
};

// A window as the screen fitting sees it: its outer size and its controls.
class ScalableWindow
{
public:
    virtual ~ScalableWindow() = default;
    virtual double outerHeightTwips() const = 0;
    virtual double outerWidthTwips() const = 0;
    virtual void setOuterHeightTwips(double twips) = 0;
    virtual void setOuterWidthTwips(double twips) = 0;
    virtual const std::vector<std::unique_ptr<ScalableControl>> &Controls() = 0;
};

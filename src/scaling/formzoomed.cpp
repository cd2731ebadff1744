#include "formzoomed.h"

#include "errors.h"
#include "integers.h"

#include <algorithm>

namespace
{

constexpr double DesignHeight = 9000;
constexpr double DesignWidth = 12000;
// The design scales 100 % on a screen 9300 twips high (620 pixels at 96
// dpi) and 12000 wide: a ratio in per cent is the screen's size over a
// hundredth of these.
constexpr double DesignScreenHeightPercent = 93;
constexpr double DesignScreenWidthPercent = 120;
// The screens the windows are fitted to, in twips; outside, they keep the
// design size.
constexpr double FittedHeightMin = 9000, FittedHeightMax = 17000;
constexpr double FittedWidthMin = 12000, FittedWidthMax = 21000;

// A failing step is skipped and the next one still runs.
template <typename F> void ignoringErrors(F step)
{
    try {
        step();
    } catch (const VbError &) {
    }
}

// A value out of range leaves the entry as it was.
void readInto(double value, std::vector<qint32> &table, qsizetype index)
{
    ignoringErrors([&] { table[index] = Int::toInt32(value); });
}

double scaled(const std::vector<qint32> &table, qsizetype index, double ratio)
{
    return table[index] / 100.0 * ratio;
}

} // namespace

FormZoomed::FormZoomed(ScreenProvider provider) : screen(std::move(provider)) {}

QSizeF FormZoomed::screenSize() const
{
    if (!screen)
        Errors::fail(Errors::ObjectNotSet, QStringLiteral("screen"));
    return screen();
}

void FormZoomed::RetientPositions(ScalableWindow &window)
{
    qsizetype index = 0;
    for (const auto &control : window.Controls()) {
        // Each table holds exactly the indices 0 to this one, keeping what
        // they held: an entry a control cannot fill keeps its earlier value.
        for (auto *t : {&tables.top, &tables.left, &tables.height, &tables.width, &tables.fontSize})
            t->resize(index + 1);
        ignoringErrors([&] {
            const ControlGeometry geometry = control->geometry();
            if (const auto *box = std::get_if<BoxGeometry>(&geometry)) {
                readInto(box->top, tables.top, index);
                readInto(box->left, tables.left, index);
                readInto(box->height, tables.height, index);
                readInto(box->width, tables.width, index);
                if (box->fontSize)
                    readInto(*box->fontSize, tables.fontSize, index);
            } else if (const auto *line = std::get_if<LineGeometry>(&geometry)) {
                // A line's end points take the place of the box.
                readInto(line->y1, tables.top, index);
                readInto(line->x1, tables.left, index);
                readInto(line->y2, tables.height, index);
                readInto(line->x2, tables.width, index);
            }
        });
        ++index;
    }
}

void FormZoomed::AjusteFenetre(ScalableWindow &window)
{
    const QSizeF size = screenSize();
    const double screenHeight = Int::roundHalfEven(size.height());
    const double screenWidth = Int::roundHalfEven(size.width());

    // Out of range, the controls keep their design geometry rather than the
    // zero size an unset ratio would give them.
    double controlRatio = 100;
    const bool heightInRange = screenHeight >= FittedHeightMin && screenHeight <= FittedHeightMax;
    if (heightInRange) {
        const double ratioH = screenHeight / DesignScreenHeightPercent;
        window.setOuterHeightTwips(DesignHeight / 100 * ratioH);
        controlRatio = ratioH;
    }
    // A screen wider than the range gets its full width as well when the
    // controls are scaled from its height: the design width would leave
    // them running past the window's right edge. Too high, the controls
    // keep their design size and so does the window.
    const bool widthInRange = screenWidth >= FittedWidthMin && screenWidth <= FittedWidthMax;
    if (widthInRange || (screenWidth > FittedWidthMax && heightInRange)) {
        window.setOuterWidthTwips(DesignWidth / 100 * (screenWidth / DesignScreenWidthPercent));
    }

    qsizetype index = 0;
    for (const auto &control : window.Controls()) {
        ignoringErrors([&] {
            // A control past the end of the record is left as it is.
            if (index >= qsizetype(tables.top.size()))
                return;
            // Every value scales by the height ratio, the horizontal ones too.
            ControlGeometry geometry = control->geometry();
            if (auto *box = std::get_if<BoxGeometry>(&geometry)) {
                box->height = scaled(tables.height, index, controlRatio);
                box->width = scaled(tables.width, index, controlRatio);
                if (box->fontSize)
                    box->fontSize = scaled(tables.fontSize, index, controlRatio);
                box->top = scaled(tables.top, index, controlRatio);
                box->left = scaled(tables.left, index, controlRatio);
            } else if (auto *line = std::get_if<LineGeometry>(&geometry)) {
                line->y1 = scaled(tables.top, index, controlRatio);
                line->x1 = scaled(tables.left, index, controlRatio);
                line->y2 = scaled(tables.height, index, controlRatio);
                line->x2 = scaled(tables.width, index, controlRatio);
            } else {
                return;
            }
            control->setGeometry(geometry);
        });
        ++index;
    }
}

BoxGeometry FormZoomed::ShortenedToFit(BoxGeometry box, double insideWidth, double insideHeight)
{
    // Only the size gives way: the place stays where the rules put it.
    box.width = std::max(0.0, std::min(box.width, insideWidth - box.left));
    box.height = std::max(0.0, std::min(box.height, insideHeight - box.top));
    return box;
}

QPointF FormZoomed::CentredOver(const QRectF &screen, const QRectF &background, const QSizeF &size)
{
    const QPointF half(size.width() / 2, size.height() / 2);
    const QRectF onScreen(screen.center() - half, size);
    // A background of the design size leaves the middle of a large screen
    // bare: the window goes on the picture rather than across its edge.
    if (background.isEmpty() || background.contains(onScreen) ||
        size.width() > background.width() || size.height() > background.height())
        return onScreen.topLeft();
    return background.center() - half;
}

const FormZoomed::Record &FormZoomed::record() const
{
    return tables;
}

#pragma once

#include "scalable.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>

// Fits windows laid out for a 12000 x 9000 twips screen to the real one.
// The record is kept from one window to the next: a window fitted later
// finds the entries of earlier ones where it has no control of its own.
class FormZoomed
{
public:
    // The screen size in twips; the window system's in the program, set by tests.
    using ScreenProvider = std::function<QSizeF()>;
    explicit FormZoomed(ScreenProvider screen = {});

    // Records the design geometry of the window's controls.
    void RetientPositions(ScalableWindow &window);
    // Sizes the window to the screen and rescales its controls from the record.
    void AjusteFenetre(ScalableWindow &window);

    // A control's box shortened so that it ends within an inside of that
    // size (from 0,0, in the box's unit): a control the rules place past
    // the window's inside, whose frame took more than the screen alone
    // foresaw, loses what would be cut off. Its place does not change.
    static BoxGeometry ShortenedToFit(BoxGeometry box, double insideWidth, double insideHeight);

    // Where a window of that size goes (its top-left corner) over the
    // background: in the middle of the screen where the background covers
    // that place, else in the middle of the background, so that it never
    // lies across the picture's edge. The background may be empty (none).
    static QPointF CentredOver(const QRectF &screen, const QRectF &background, const QSizeF &size);

    QSizeF screenSize() const;

    // The recorded tables, for tests and the curious.
    struct Record {
        std::vector<qint32> top, left, height, width, fontSize;
    };
    const Record &record() const;

private:
    Record tables;
    ScreenProvider screen;
};

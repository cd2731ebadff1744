#pragma once

#include "scalable.h"

#include <QSizeF>

#include <functional>

// Fits windows laid out for a 12000 x 9000 twips screen to the real one.
namespace FormZoomed
{

// Records the design geometry of the window's controls.
void RetientPositions(ScalableWindow &window);
// Sizes the window to the screen and rescales its controls from the record.
void AjusteFenetre(ScalableWindow &window);

// The screen size in twips; the window system's by default, set by tests.
using ScreenProvider = std::function<QSizeF()>;
void setScreenProvider(ScreenProvider provider);
QSizeF screenSize();

// The recorded tables, for tests and the curious.
struct Record {
    std::vector<qint32> top, left, height, width, fontSize;
};
const Record &record();
void resetForTesting();

} // namespace FormZoomed

#pragma once

// Lengths are twips throughout: 1440 to the inch, whatever the device.
namespace Units
{
inline constexpr double TwipsPerInch = 1440.0;
inline constexpr double TwipsPerPoint = 20.0;
// 96 dpi, the screen the windows were laid out on: 15 twips a pixel.
inline constexpr double DesignDpi = 96.0;

constexpr double twipsPerPixel(double dotsPerInch)
{
    return dotsPerInch > 0 ? TwipsPerInch / dotsPerInch : TwipsPerInch / DesignDpi;
}
} // namespace Units

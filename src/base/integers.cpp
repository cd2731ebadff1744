/*
 * Checked integer conversions and arithmetic: each operation is done in 64 bits or in double, then
 * narrowed by one range check that raises the overflow error instead of wrapping.
 */
#include "integers.h"

#include "errors.h"

#include <cmath>
#include <limits>

namespace Int
{

namespace
{
template <typename T> T narrow(qint64 value)
{
    // The operands fit 64 bits with room to spare: even mul32 of two minimum values, 2^62, cannot
    // wrap before this check.
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        Errors::fail(Errors::Overflow);
    return static_cast<T>(value);
}

template <typename T> T fromDouble(double value)
{
    // Rounding comes first, so 32767.4 becomes 32767 and passes for qint16, while 32767.5 rounds
    // to 32768 and fails; infinity fails too.
    const double r = roundHalfEven(value);
    // NaN fails both comparisons, so test for the range rather than against it.
    if (!(r >= std::numeric_limits<T>::min() && r <= std::numeric_limits<T>::max()))
        Errors::fail(Errors::Overflow);
    return static_cast<T>(r);
}
} // namespace

double roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5)
        return floor;
    if (diff > 0.5)
        return floor + 1.0;
    // Exactly half: the even neighbour wins, so 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, fmod
    // -1) gives -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

qint16 toInt16(double value)
{
    return fromDouble<qint16>(value);
}
qint32 toInt32(double value)
{
    return fromDouble<qint32>(value);
}
qint16 toInt16(qint64 value)
{
    return narrow<qint16>(value);
}
qint32 toInt32(qint64 value)
{
    return narrow<qint32>(value);
}

qint16 add16(qint16 a, qint16 b)
{
    return narrow<qint16>(qint64(a) + b);
}
qint16 sub16(qint16 a, qint16 b)
{
    return narrow<qint16>(qint64(a) - b);
}
qint32 add32(qint32 a, qint32 b)
{
    return narrow<qint32>(qint64(a) + b);
}
qint32 sub32(qint32 a, qint32 b)
{
    return narrow<qint32>(qint64(a) - b);
}
qint32 mul32(qint32 a, qint32 b)
{
    return narrow<qint32>(qint64(a) * b);
}

} // namespace Int

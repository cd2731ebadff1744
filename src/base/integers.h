#pragma once

#include <QtGlobal>

// Signed 16- and 32-bit arithmetic that raises the overflow error instead of
// wrapping, and conversions from floating point that round half to even.
namespace Int
{

qint16 toInt16(double value);
qint32 toInt32(double value);
qint16 toInt16(qint64 value);
qint32 toInt32(qint64 value);

qint16 add16(qint16 a, qint16 b);
qint16 sub16(qint16 a, qint16 b);
qint32 add32(qint32 a, qint32 b);
qint32 sub32(qint32 a, qint32 b);
qint32 mul32(qint32 a, qint32 b);

// Half to even, as the conversions above round, without a width check.
double roundHalfEven(double value);

} // namespace Int

#include "cp1252.h"

#include <array>

namespace Cp1252
{

namespace
{
// 0x80 to 0x9F; undefined bytes map to the C1 control of the same value.
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

QChar fromByte(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F)
        return QChar(high[b - 0x80]);
    return QChar(char16_t(b));
}

unsigned char toByte(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i) {
        if (high[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    }
    return '?';
}

QString decode(const QByteArray &bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (char c : bytes)
        *d++ = fromByte(static_cast<unsigned char>(c));
    return out;
}

QByteArray encode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character beyond the BMP is one character to the user: one '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        out.append(static_cast<char>(toByte(c)));
    }
    return out;
}

unsigned char toUpper(unsigned char b)
{
    const QChar c = fromByte(b);
    const QString upper = QString(c).toUpper();
    // Keep the character when its upper case leaves the code page or is
    // longer than one character (ß gives SS).
    if (upper.size() != 1)
        return b;
    const unsigned char u = toByte(upper.at(0));
    if (u == '?' && upper.at(0) != QLatin1Char('?'))
        return b;
    return u;
}

} // namespace Cp1252

// Windows-1252 both ways. Any bytes decode and encode back to themselves;
// any text (the input read as UTF-16, lone surrogates included) encodes to
// one byte a character, and reads back as itself where the code page holds
// the character and as '?' where it does not.

#include "fuzzcheck.h"

#include "cp1252.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace
{

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// The characters the code page holds: those its 256 bytes decode to.
bool held(QChar c)
{
    static const QString all = [] {
        QByteArray every(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            every[b] = char(b);
        return Cp1252::decode(every);
    }();
    return all.contains(c);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString decoded = Cp1252::decode(bytes);
    FUZZ_CHECK(decoded.size() == bytes.size(), hex(bytes));
    FUZZ_CHECK(Cp1252::encode(decoded) == bytes, hex(bytes));

    QString text;
    for (size_t i = 0; i + 1 < size; i += 2)
        text.append(QChar(char16_t(data[i] | data[i + 1] << 8)));
    const QByteArray encoded = Cp1252::encode(text);
    const QString back = Cp1252::decode(encoded);
    qsizetype at = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++at) {
        FUZZ_CHECK(at < back.size(), hex(bytes));
        const QChar c = text.at(i);
        // A pair of surrogates is one character: one byte.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            FUZZ_CHECK(back.at(at) == u'?', hex(bytes));
            ++i;
            continue;
        }
        FUZZ_CHECK(back.at(at) == (held(c) ? c : QChar(u'?')),
                   QStringLiteral("U+%1 at %2: %3")
                       .arg(c.unicode(), 4, 16, QChar(u'0'))
                       .arg(i)
                       .arg(hex(bytes)));
    }
    FUZZ_CHECK(at == back.size() && encoded.size() == back.size(), hex(bytes));
    return 0;
}

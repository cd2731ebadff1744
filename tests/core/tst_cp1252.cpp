/*
 * Checks the Cp1252 helper three ways: every byte value decodes to one character and encodes back
 * unchanged, chosen strings encode to fixed bytes, and toUpper maps single bytes. A character
 * outside the code page becomes one '?', even one that QString stores as two UTF-16 units. Each
 * _data slot supplies the rows that the slot of the same name reads with QFETCH.
 */
#include "cp1252.h"

#include <QTest>

class TestCp1252 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyByteRoundTrips();
    void encodes_data();
    void encodes();
    void upperCase_data();
    void upperCase();
};

void TestCp1252::everyByteRoundTrips()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Cp1252::decode(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(Cp1252::encode(text), all);
}

void TestCp1252::encodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // The literal is split because a hex escape runs on through hex digits, and "\xE7a" would
    // swallow the 'a'.
    QTest::newRow("Français") << QStringLiteral("Français")
                              << QByteArray("Fran\xE7"
                                            "ais");
    QTest::newRow("euro, oe, quotes") << QStringLiteral("€œ’…") << QByteArray("\x80\x9C\x92\x85");
    QTest::newRow("Ÿ and ÿ") << QStringLiteral("Ÿÿ") << QByteArray("\x9F\xFF");
    // Outside the code page: one '?' per character, never dropped.
    QTest::newRow("Greek") << QStringLiteral("αβ") << QByteArray("??");
    // U+1F333 takes two UTF-16 units in the QString, yet the row expects one '?', so encoding goes
    // by code point.
    QTest::newRow("emoji is one character") << QStringLiteral("a\U0001F333b") << QByteArray("a?b");
    QTest::newRow("real question mark") << QStringLiteral("?") << QByteArray("?");
}

void TestCp1252::encodes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Cp1252::encode(text), bytes);
}

void TestCp1252::upperCase_data()
{
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::newRow("a") << int('a') << int('A');
    QTest::newRow("é") << 0xE9 << 0xC9;
    QTest::newRow("œ") << 0x9C << 0x8C;
    // ÿ's capital sits at 0x9F; the 0x20 step that takes é 0xE9 to É 0xC9 would give 0xDF here,
    // which is ß.
    QTest::newRow("ÿ") << 0xFF << 0x9F;
    QTest::newRow("š") << 0x9A << 0x8A;
    QTest::newRow("ß stays") << 0xDF << 0xDF;
    QTest::newRow("µ stays") << 0xB5 << 0xB5;
    QTest::newRow("digit") << int('7') << int('7');
    QTest::newRow("slash") << int('/') << int('/');
    QTest::newRow("Enter") << 13 << 13;
    QTest::newRow("upper already") << 0xC7 << 0xC7;
}

void TestCp1252::upperCase()
{
    QFETCH(int, in);
    QFETCH(int, out);
    QCOMPARE(int(Cp1252::toUpper(static_cast<unsigned char>(in))), out);
}

QTEST_APPLESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"

/*
 * Checks Int's conversions and checked arithmetic. Doubles go to 16- and 32-bit integers with
 * halves rounded to the even neighbour, and a result outside the target range, NaN or infinity
 * included, raises a VbError numbered Overflow. The add, sub and mul helpers are tried at the
 * exact edge of their range and one step past it.
 */
#include "errors.h"
#include "integers.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestIntegers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundsHalfToEven_data();
    void roundsHalfToEven();
    void conversionsOverflow_data();
    void conversionsOverflow();
    void arithmeticOverflows();
};

void TestIntegers::roundsHalfToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("0.5 down") << 0.5 << 0;
    QTest::newRow("1.5 up") << 1.5 << 2;
    QTest::newRow("2.5 down") << 2.5 << 2;
    QTest::newRow("-2.5 to -2") << -2.5 << -2;
    QTest::newRow("-3.5 to -4") << -3.5 << -4;
    // Two halves side by side: 42.5 goes down to the even 42, 37.5 up to 38.
    QTest::newRow("42.5 indent") << 42.5 << 42;
    QTest::newRow("37.5 indent") << 37.5 << 38;
    QTest::newRow("below half") << 8.49 << 8;
    QTest::newRow("above half") << 9.51 << 10;
    QTest::newRow("edge of 16 bits") << 32767.4 << 32767;
}

void TestIntegers::roundsHalfToEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    // Every row fits 16 bits, so both widths must give the same value.
    QCOMPARE(int(Int::toInt16(value)), expected);
    QCOMPARE(int(Int::toInt32(value)), expected);
}

void TestIntegers::conversionsOverflow_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits16");
    QTest::addColumn<bool>("fits32");
    // 32767.5 rounds to the even 32768, one past the 16-bit maximum; -32768.5 rounds to the even
    // -32768, which fits; -32768.6 rounds to -32769, which does not.
    QTest::newRow("32767.5 rounds to 32768") << 32767.5 << false << true;
    QTest::newRow("-32768.5 rounds to -32768") << -32768.5 << true << true;
    QTest::newRow("-32768.6") << -32768.6 << false << true;
    QTest::newRow("2^31") << 2147483648.0 << false << false;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false << false;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << false;
}

void TestIntegers::conversionsOverflow()
{
    QFETCH(double, value);
    QFETCH(bool, fits16);
    QFETCH(bool, fits32);
    // True only for a VbError numbered Overflow; a VbError with another number counts as no
    // overflow, and any other exception leaves the lambda.
    auto overflows = [](auto convert) {
        try {
            convert();
        } catch (const VbError &e) {
            return e.number() == Errors::Overflow;
        }
        return false;
    };
    QCOMPARE(overflows([&] { Int::toInt16(value); }), !fits16);
    QCOMPARE(overflows([&] { Int::toInt32(value); }), !fits32);
}

void TestIntegers::arithmeticOverflows()
{
    // 32000 + 767 = 32767, the 16-bit maximum, and one more overflows; -32000 - 768 = -32768 is
    // the minimum in the same way.
    QCOMPARE(Int::add16(32000, 767), qint16(32767));
    QVERIFY_THROWS_EXCEPTION(VbError, Int::add16(32000, 768));
    QCOMPARE(Int::sub16(-32000, 768), qint16(-32768));
    QVERIFY_THROWS_EXCEPTION(VbError, Int::sub16(-32000, 769));
    // 2097151 × 1024 = 2147482624 stays under 2147483647; 2097152 × 1024 = 2^31 does not.
    QCOMPARE(Int::mul32(2097151, 1024), qint32(2147482624));
    QVERIFY_THROWS_EXCEPTION(VbError, Int::mul32(2097152, 1024));
    QVERIFY_THROWS_EXCEPTION(VbError, Int::add32(std::numeric_limits<qint32>::max(), 1));
    QVERIFY_THROWS_EXCEPTION(VbError, Int::toInt16(qint64(40000)));
}

QTEST_APPLESS_MAIN(TestIntegers)
#include "tst_integers.moc"

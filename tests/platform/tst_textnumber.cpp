/*
 * Table-driven checks of numericValue and of toInt16 and toInt32. numericValue reads the number at
 * the start of a text and gives 0 when there is none. toInt16 and toInt32 round a double half to
 * even and clamp it into their type's range.
 */
#include "platform/textnumber.h"

#include <QTest>

class TestTextNumber : public QObject {
    Q_OBJECT
private slots:
    void numericValueReadsTheLeadingNumber_data();
    void numericValueReadsTheLeadingNumber();
    void roundingGoesHalfToEvenAndClamps_data();
    void roundingGoesHalfToEvenAndClamps();
};

void TestTextNumber::numericValueReadsTheLeadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("digits") << "120" << 120.0;
    // Leading spaces are skipped before the number.
    QTest::newRow("leading spaces") << "   7" << 7.0;
    // Reading stops at the first character that cannot continue the number: "42 == 3" gives 42.
    QTest::newRow("trailing text") << "42 == 3" << 42.0;
    QTest::newRow("not a number") << "abc" << 0.0;
    QTest::newRow("space only") << " " << 0.0;
    QTest::newRow("sign") << "-15x" << -15.0;
    QTest::newRow("fraction") << "2.5" << 2.5;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    // An "e" without exponent digits ends the number before it: "12e" reads as 12.
    QTest::newRow("exponent without digits stops") << "12e" << 12.0;
    QTest::newRow("lone dot") << "." << 0.0;
    // Only spaces are skipped. A leading tab means no number, so the result is 0.
    QTest::newRow("tab is not skipped") << "\t5" << 0.0;
}

void TestTextNumber::numericValueReadsTheLeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(numericValue(text), value);
}

void TestTextNumber::roundingGoesHalfToEvenAndClamps_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("int16");
    QTest::addColumn<qint64>("int32");
    // 2.5 lies halfway between 2 and 3 and goes to the even 2. The 3.5 row goes up to 4.
    QTest::newRow("half down to even") << 2.5 << 2 << qint64(2);
    QTest::newRow("half up to even") << 3.5 << 4 << qint64(4);
    // -0.5 goes to the even 0, not to -1.
    QTest::newRow("negative half") << -0.5 << 0 << qint64(0);
    QTest::newRow("int16 top") << 32767.0 << 32767 << qint64(32767);
    // 40000 fits in int32 but clamps to 32767 in int16.
    QTest::newRow("past int16") << 40000.0 << 32767 << qint64(40000);
    QTest::newRow("below int16") << -40000.0 << -32768 << qint64(-40000);
    // 1e12 clamps to 2147483647 and 32767.
    QTest::newRow("past int32") << 1e12 << 32767 << qint64(2147483647);
    // A 400-digit number lies far beyond both integer ranges. Whatever numericValue yields for it
    // must clamp to both tops.
    QTest::newRow("endless digits")
        << numericValue(QString(400, u'9')) << 32767 << qint64(2147483647);
}

void TestTextNumber::roundingGoesHalfToEvenAndClamps()
{
    QFETCH(double, value);
    QFETCH(int, int16);
    QFETCH(qint64, int32);
    // The casts give QCOMPARE both sides in the column's type.
    QCOMPARE(int(toInt16(value)), int16);
    QCOMPARE(qint64(toInt32(value)), int32);
}

QTEST_GUILESS_MAIN(TestTextNumber)
#include "tst_textnumber.moc"

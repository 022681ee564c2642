/*
 * Checks the three text forms of a number, then the reading of text back into a number, each row
 * by row from a data table. It ends by checking that every score written in the plain form reads
 * back unchanged.
 */
#include "services/NumberForms.h"

#include <QtTest>

#include <cmath>

class NumberFormsTest : public QObject
{
    Q_OBJECT
private slots:
    void textForms_data();
    void textForms();
    void numberReading_data();
    void numberReading();
    void storedScoreReadsBack();
};

void NumberFormsTest::textForms_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("spaced");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("plain");

    // The spaced form keeps a column for the sign: a blank before zero and positive values, a
    // minus before negative ones, and -0.0 gets the blank too.
    QTest::newRow("bank") << 100.0 << " 100" << "100" << "100";
    QTest::newRow("zero") << 0.0 << " 0" << "0" << "0";
    QTest::newRow("negative zero") << -0.0 << " 0" << "0" << "0";
    QTest::newRow("negative") << -5.0 << "-5" << "-5" << "-5";
    QTest::newRow("jackpot") << 5049.0 << " 5049" << "5049" << "5049";
    QTest::newRow("million") << 1000000.0 << " 1000000" << "1000000" << "1000000";
    // The whole form rounds 2.5 up to 3, so a half is not rounded to the even 2.
    QTest::newRow("fraction") << 2.5 << " 2.5" << "3" << "2.5";
    // Where the exponent form begins: at 1e15 and below 1e-5.
    QTest::newRow("largest digits") << 999999999999999.0 << " 999999999999999" << "999999999999999"
                                    << "999999999999999";
    // One step below 1e15, the whole form rounds up to 1e15 itself and so takes the exponent form,
    // while the other two forms keep every digit.
    QTest::newRow("just below 1e15") << std::nextafter(1e15, 0.0) << " 999999999999999.9" << "1E+15"
                                     << "999999999999999.9";
    QTest::newRow("1e15") << 1e15 << " 1E+15" << "1E+15" << "1E+15";
    QTest::newRow("huge") << 1e21 << " 1E+21" << "1E+21" << "1E+21";
    QTest::newRow("1e-5") << 1e-5 << " 0.00001" << "0" << "0.00001";
    QTest::newRow("just below 1e-5") << std::nextafter(1e-5, 0.0) << " 9.999999999999999E-06" << "0"
                                     << "9.999999999999999E-06";
    // A damaged settings file can hold any number: a tiny one is no run of 300 zeros.
    QTest::newRow("small fraction") << 0.0001 << " 0.0001" << "0" << "0.0001";
    QTest::newRow("tiny") << 1e-300 << " 1E-300" << "0" << "1E-300";
}

void NumberFormsTest::textForms()
{
    QFETCH(double, value);
    QFETCH(QString, spaced);
    QCOMPARE(QString::fromStdString(spacedForm(value)), spaced);
    QFETCH(QString, whole);
    QCOMPARE(QString::fromStdString(wholeForm(value)), whole);
    QFETCH(QString, plain);
    QCOMPARE(QString::fromStdString(plainForm(value)), plain);
}

void NumberFormsTest::numberReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");

    // Text is read from its start up to the first character that cannot continue a number. Blanks,
    // tabs and newlines anywhere are skipped, so " 2 5" reads 25.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("digits") << "250" << 250.0;
    QTest::newRow("trailing letters") << "12abc" << 12.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("negative") << "-5" << -5.0;
    QTest::newRow("blanks inside") << " 2 5" << 25.0;
    QTest::newRow("tab and newline") << "\t1\n5" << 15.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("decimal point") << "2.5" << 2.5;
    QTest::newRow("comma ends it") << "2,5" << 2.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("lone sign") << "-" << 0.0;
    // Both e and D mark an exponent, and an exponent letter with no digits after it is dropped,
    // leaving the number before it.
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("exponent with d") << "1D2" << 100.0;
    QTest::newRow("exponent without digits") << "12e" << 12.0;
    QTest::newRow("signed exponent without digits") << "12e-x" << 12.0;
    // Words for not-a-number and infinity, hexadecimal text, and values past the double's range
    // all read as 0. Three hundred digits after the point still read, so length alone is no cause.
    QTest::newRow("nan") << "nan" << 0.0;
    QTest::newRow("inf") << "inf" << 0.0;
    QTest::newRow("negative infinity") << "-infinity" << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << 0.0;
    QTest::newRow("too large") << "1e400" << 0.0;
    QTest::newRow("too small") << "1e-400" << 0.0;
    QTest::newRow("negative zero") << "-0" << 0.0;
    QTest::newRow("ten thousand digits") << QString(10000, QLatin1Char('9')) << 0.0;
    QTest::newRow("long but fits") << QString(300, QLatin1Char('1')).prepend("0.") << 0.1111111111111111;
}

void NumberFormsTest::numberReading()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    const double read = readNumber(text.toStdString());
    QCOMPARE(read, number);
    // -0.0 equals 0.0 as a double, so the sign bit is checked apart: a zero result must not be
    // negative.
    QVERIFY2(!std::signbit(read) || read < 0, "reads -0 as a negative number");
}

void NumberFormsTest::storedScoreReadsBack()
{
    // 1e-80 is written in exponent form, so the reading of exponents is part of the round trip.
    for (double score : {0.0, 1.0, 150.0, 5049.0, 123456789.0, 2.5, 1e-80})
        QCOMPARE(readNumber(plainForm(score)), score);
}

QTEST_APPLESS_MAIN(NumberFormsTest)
#include "test_number_forms.moc"

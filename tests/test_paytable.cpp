/*
 * Checks evaluateReels, which turns three reel symbols and a stake into a gain and a jackpot flag.
 * It runs the listed patterns at two stakes, then every symbol combination at stake 1 counted by
 * multiplier, then large stakes, which are paid in full.
 */
#include "game/Paytable.h"

#include <QtTest>

#include <map>

// Lets QTest::addColumn and QFETCH carry Symbol values in the data table.
Q_DECLARE_METATYPE(Symbol)

class PaytableTest : public QObject
{
    Q_OBJECT
private slots:
    void patterns_data();
    void patterns();
    void everyCombination();
    void largestStake();
};

void PaytableTest::patterns_data()
{
    QTest::addColumn<Symbol>("first");
    QTest::addColumn<Symbol>("second");
    QTest::addColumn<Symbol>("third");
    QTest::addColumn<int>("multiplier");

    // A cherry first pays 2 alone, 4 with a cherry or bar second, and 6 with two more cherries or
    // two bars; the third reel counts only after a second match.
    QTest::newRow("cherry alone, third ignored") << Cherry << Lemon << Cherry << 2;
    QTest::newRow("cherry, plum, lemon") << Cherry << Plum << Lemon << 2;
    QTest::newRow("cherry, bar, lemon") << Cherry << Bar << Lemon << 4;
    QTest::newRow("cherry, cherry, orange") << Cherry << Cherry << Orange << 4;
    QTest::newRow("cherry, bar, bar") << Cherry << Bar << Bar << 6;
    QTest::newRow("three cherries") << Cherry << Cherry << Cherry << 6;
    // A bar on the second or third reel stands for the first reel's symbol: lemon, bar, bar pays
    // as three lemons.
    QTest::newRow("lemon, bar, bar") << Lemon << Bar << Bar << 8;
    QTest::newRow("three lemons") << Lemon << Lemon << Lemon << 8;
    QTest::newRow("orange, bar, orange") << Orange << Bar << Orange << 10;
    QTest::newRow("three plums") << Plum << Plum << Plum << 20;
    QTest::newRow("bell, bar, bell") << Bell << Bar << Bell << 30;
    QTest::newRow("star, star, bar") << Star << Star << Bar << 50;
    QTest::newRow("three bars") << Bar << Bar << Bar << 100;
    // A bar first pays nothing unless all three are bars, and two of a kind without a third match
    // pay nothing.
    QTest::newRow("bar, lemon, lemon") << Bar << Lemon << Lemon << 0;
    QTest::newRow("bar, cherry, cherry") << Bar << Cherry << Cherry << 0;
    QTest::newRow("bar, bar, star") << Bar << Bar << Star << 0;
    QTest::newRow("lemon, lemon, cherry") << Lemon << Lemon << Cherry << 0;
    QTest::newRow("plum, plum, bell") << Plum << Plum << Bell << 0;
    QTest::newRow("plum, bell, star") << Plum << Bell << Star << 0;
    QTest::newRow("lemon, cherry, lemon") << Lemon << Cherry << Lemon << 0;
}

void PaytableTest::patterns()
{
    QFETCH(Symbol, first);
    QFETCH(Symbol, second);
    QFETCH(Symbol, third);
    QFETCH(int, multiplier);

    // At stakes 1 and 10, the gain must be the multiplier times the stake, and only the 100
    // multiplier of three bars sets the jackpot flag.
    for (double stake : {1.0, 10.0}) {
        const Evaluation result = evaluateReels(first, second, third, stake);
        QCOMPARE(result.gain, static_cast<int>(multiplier * stake));
        QCOMPARE(result.jackpot, multiplier == 100);
    }
}

void PaytableTest::everyCombination()
{
    std::map<int, int> combinationsPaying;
    int paying = 0;
    int multipliers = 0;
    for (int a = 0; a < kSymbolCount; ++a) {
        for (int b = 0; b < kSymbolCount; ++b) {
            for (int c = 0; c < kSymbolCount; ++c) {
                // At stake 1 the gain equals the multiplier, so the map counts the combinations
                // for each multiplier.
                const Evaluation result = evaluateReels(Symbol(a), Symbol(b), Symbol(c), 1);
                QCOMPARE(result.jackpot, a == Bar && b == Bar && c == Bar);
                if (result.gain > 0) {
                    ++paying;
                    ++combinationsPaying[result.gain];
                    multipliers += result.gain;
                }
            }
        }
    }
    QCOMPARE(paying, 70);
    const std::map<int, int> expected{{2, 35}, {4, 10}, {6, 4},  {8, 4},  {10, 4},
                                      {20, 4}, {30, 4}, {50, 4}, {100, 1}};
    QCOMPARE(combinationsPaying, expected);
    // The total agrees with the map: 2×35 + 4×10 + 4×(6+8+10+20+30+50) + 100 = 706.
    QCOMPARE(multipliers, 706);
}

void PaytableTest::largestStake()
{
    const Evaluation jackpot = evaluateReels(Bar, Bar, Bar, 50);
    QCOMPARE(jackpot.gain, 5000);
    QVERIFY(jackpot.jackpot);
    // A stake far above the highest still gets its whole gain.
    QCOMPARE(evaluateReels(Bar, Bar, Bar, 327).gain, 32700);
}

QTEST_APPLESS_MAIN(PaytableTest)
#include "test_paytable.moc"

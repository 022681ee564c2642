#pragma once

#include <QTest>

// QTRY_VERIFY and QTRY_COMPARE, waiting up to 5 s for the condition while events are processed,
// made of calls that build without a warning on Qt 6.4 and on Qt 6.8 and later, whose QTRY_*
// macros narrow their std::chrono timeout to int in the test's own code (-Wconversion).
#define TRY_VERIFY(condition) QVERIFY(QTest::qWaitFor([&] { return bool(condition); }))
#define TRY_COMPARE(actual, expected)                                                              \
    do {                                                                                           \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); });                             \
        QCOMPARE(actual, expected);                                                                \
    } while (false)

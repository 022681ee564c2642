#include "services/ClockRandomSource.h"
#include "support/MachineProbe.h"
#include "support/WindowRig.h"
#include "ui/WinningsWindow.h"

#include <QtTest>

#include <malloc.h>

namespace {

// AddressSanitizer holds freed memory back in its own heap: the growth is not measured there,
// where LeakSanitizer checks at exit that nothing was lost.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapMeasured = false;
#else
constexpr bool kHeapMeasured = true;
#endif

QList<WinningsWindow*> winningsWindows()
{
    QList<WinningsWindow*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<WinningsWindow*>(window))
            found << form;
    }
    return found;
}

// The bytes the program has allocated and not freed.
qint64 heapInUse()
{
    const struct mallinfo2 heap = ::mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd);
}

} // namespace

// A long session on the real main window, shown offscreen with a silent player: spins, with the
// winnings window opened and closed between them, the event loop turning between the clicks as
// it does for a player. Every build checks that each closed window went, and that memory does
// not grow with the openings; the sanitizer build's LeakSanitizer then checks, at exit, that
// nothing of it was lost.
class LongSessionTest : public QObject
{
    Q_OBJECT
private slots:
    void spinsWithInformationWindow();
};

void LongSessionTest::spinsWithInformationWindow()
{
    // The heap is measured after a third of the spins and again at the end, 2,000 openings later.
    // A window left behind at each opening, or the events posted to its widgets when it is built
    // and never delivered (some 80 an opening when nothing turns the event loop), grow it by
    // kilobytes an opening; a palette new at each opening makes the style cache the OK button's
    // picture anew, some 250 bytes an opening beside the picture itself. Nothing of an opening
    // is meant to stay: the bound leaves room only for the allocator's own bookkeeping.
    constexpr int kSpins = kHeapMeasured ? 3000 : 1000;
    constexpr int kFirstMeasure = kSpins / 3;
    constexpr qint64 kGrowthPerOpening = 32;

    WindowRig rig;
    MainWindow& window = rig.open();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qsizetype windows = QApplication::topLevelWidgets().size();
    SlotMachine& machine = window.machine();
    // The scripted source hands out draws of the game's own source, as many as each tick takes.
    ClockRandomSource chance(kSpins);
    const auto draw = [&](int count) {
        for (int i = 0; i < count; ++i)
            rig.random.queueDraws({chance.next()});
    };

    qint64 heapAtFirstMeasure = 0;
    for (int spin = 0; spin < kSpins; ++spin) {
        if (spin == kFirstMeasure)
            heapAtFirstMeasure = heapInUse();
        if (!(MachineProbe::bank(machine) > 0))
            MachineProbe::setBank(machine, 100); // no bankruptcy: its message box would wait for a click
        machine.pullLever();
        for (int spinning = 3; spinning > 0; --spinning) {
            draw(spinning);
            machine.spinTick();
            draw(1);
            machine.stopNextReel();
        }
        QCOMPARE(rig.random.drawsLeft(), std::size_t(0));

        machine.showWinnings();
        const QList<WinningsWindow*> opened = winningsWindows();
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.front()->isVisible());
        QCoreApplication::processEvents(); // shown and painted, as the player sees it
        opened.front()->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(winningsWindows().isEmpty());
        rig.log.clear();
    }
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);

    if (!kHeapMeasured)
        return;
    const qint64 growth = heapInUse() - heapAtFirstMeasure;
    const int openings = kSpins - kFirstMeasure;
    qInfo("heap grew %lld bytes over %d openings, %lld bytes an opening", growth, openings, growth / openings);
    QVERIFY2(growth < kGrowthPerOpening * openings,
             qPrintable(QStringLiteral("the heap grew %1 bytes an opening").arg(growth / openings)));
}

QTEST_MAIN(LongSessionTest)
#include "test_long_session.moc"

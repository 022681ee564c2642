#include "services/ClockRandomSource.h"
#include "support/MachineProbe.h"
#include "support/WindowRig.h"
#include "ui/WinningsWindow.h"

#include <QtTest>

namespace {

QList<WinningsWindow*> winningsWindows()
{
    QList<WinningsWindow*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<WinningsWindow*>(window))
            found << form;
    }
    return found;
}

} // namespace

// A long session on the real main window, shown offscreen with a silent player: spins, with the
// winnings window opened and closed between them. The sanitizer build's LeakSanitizer then
// checks, at exit, that nothing of it was lost; every build checks that each closed window went.
class LongSessionTest : public QObject
{
    Q_OBJECT
private slots:
    void spinsWithInformationWindow();
};

void LongSessionTest::spinsWithInformationWindow()
{
    constexpr int kSpins = 1000;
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

    for (int spin = 0; spin < kSpins; ++spin) {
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
        opened.front()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(winningsWindows().isEmpty());
        rig.log.clear();
    }
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
}

QTEST_MAIN(LongSessionTest)
#include "test_long_session.moc"

#include "services/ClockRandomSource.h"
#include "support/WindowRig.h"
#include "ui/Form1.h"

#include <QtTest>

namespace {

QList<Form1*> InformationWindows()
{
    QList<Form1*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<Form1*>(window))
            found << form;
    }
    return found;
}

} // namespace

// A long session on the real main window, shown offscreen with a silent player: spins, with the
// information window opened and closed between them. The sanitizer build's LeakSanitizer then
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
    frmBandit& window = rig.Open();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qsizetype windows = QApplication::topLevelWidgets().size();
    SlotMachine& machine = window.machine();
    // The scripted source hands out draws of the game's own source, as many as each tick takes.
    ClockRandomSource chance(kSpins);
    const auto draw = [&](int count) {
        for (int i = 0; i < count; ++i)
            rig.random.Draws({chance.Next()});
    };

    for (int spin = 0; spin < kSpins; ++spin) {
        if (!(machine.Banque > 0))
            machine.Banque = 100; // no bankruptcy: its message box would wait for a click
        machine.cmdSpin_Click();
        for (int spinning = 3; spinning > 0; --spinning) {
            draw(spinning);
            machine.timSpin_Timer();
            draw(1);
            machine.timStop_Timer();
        }
        QCOMPARE(rig.random.Left(), std::size_t(0));

        machine.Command1_Click();
        const QList<Form1*> opened = InformationWindows();
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.front()->isVisible());
        opened.front()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(InformationWindows().isEmpty());
        rig.log.clear();
    }
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
}

QTEST_MAIN(LongSessionTest)
#include "test_long_session.moc"

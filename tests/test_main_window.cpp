#include "app/AfterFirstFrame.h"
#include "support/WindowRig.h"
#include "ui/CaptionFrame.h"

#include <QAccessible>
#include <QTimer>
#include <QtTest>

class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void startUpState();
    void layout_data();
    void layout();
    void reelsShowThreeIndependentDraws();
    void storedTextsShowAsPlainText();
    void focusStartsOnLeverAndTabGoesOn();
    void enterPullsTheLever();
    void leverHasTheFocusAgainAfterASpin();
    void screenReaderHearsTheStatusLineOnTheLever();
    void stakeCappedByTheRealScrollBar();
    void screenIsUpToDateWhileAClipHoldsTheThread();
    void closingStoresNothing();
    void soundOpensOnceAfterTheFirstFrame();
};

namespace {

// Notes, at each play that holds the thread, what the frame and the lever last showed on screen.
class PaintWatch : public QObject, public ClipPlayer
{
public:
    void Watch(CaptionFrame* frame, QWidget* lever)
    {
        frame_ = frame;
        lever_ = lever;
        frame->installEventFilter(this);
        lever->installEventFilter(this);
    }

    void Play(const Clip& clip, PlayMode mode) override
    {
        if (mode == PlayMode::Wait)
            seen << QStringLiteral("%1: %2, lever %3").arg(QString::fromStdString(clip), paintedCaption_,
                                                             paintedLeverEnabled_ ? "on" : "off");
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            if (watched == frame_)
                paintedCaption_ = frame_->caption();
            else
                paintedLeverEnabled_ = lever_->isEnabled();
        }
        return false;
    }

    QStringList seen;

private:
    CaptionFrame* frame_ = nullptr;
    QWidget* lever_ = nullptr;
    QString paintedCaption_;
    bool paintedLeverEnabled_ = true;
};

// What the accessibility layer hands on to a screen reader: each change of a name or a
// description, by the object name of the control.
QStringList accessibleChanges;

void noteAccessibleChange(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::NameChanged || event->type() == QAccessible::DescriptionChanged)
        accessibleChanges << event->object()->objectName();
}

} // namespace

void MainWindowTest::startUpState()
{
    WindowRig rig;
    frmBandit& window = rig.Open();

    QCOMPARE(window.objectName(), QStringLiteral("frmBandit"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvane v1.1.0"));
    QCOMPARE(window.size(), QSize(491, 277));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);

    QCOMPARE(rig.Child<CaptionFrame>("fraBandit")->caption(), QStringLiteral("Banque 100 €"));
    QCOMPARE(rig.LabelText("LblBanque"), QStringLiteral(" 100 €"));
    QCOMPARE(rig.LabelText("LblMise"), QStringLiteral("1"));
    QCOMPARE(rig.LabelText("LblScore"), QStringLiteral("Meilleur score : 0 €"));
    QCOMPARE(rig.LabelText("LblNom"), QStringLiteral("Réalisé par : "));
    QCOMPARE(rig.LabelText("Label1"), QStringLiteral("Mise € "));
    QCOMPARE(rig.LabelText("Label4"), QStringLiteral("Banque "));

    auto* stake = rig.Child<QScrollBar>("VScroll1");
    QCOMPARE(stake->minimum(), 1);
    QCOMPARE(stake->maximum(), 50);
    QCOMPARE(stake->value(), 1);
    QCOMPARE(stake->singleStep(), 1);
    QCOMPARE(stake->pageStep(), 1);

    auto* spin = rig.Child<QTimer>("timSpin");
    auto* stop = rig.Child<QTimer>("timStop");
    QCOMPARE(spin->interval(), 100);
    QCOMPARE(stop->interval(), 1500);
    QVERIFY(!spin->isActive() && !stop->isActive());

    for (const char* name : {"cmdSpin", "cmdExit", "Command1"})
        QVERIFY2(rig.Child<QPushButton>(name)->isEnabled(), name);
    QCOMPARE(rig.Child<QPushButton>("cmdSpin")->toolTip(), QStringLiteral("Lancer"));
    QCOMPARE(rig.Child<QPushButton>("cmdExit")->accessibleName(), QStringLiteral("Quitter"));
    QCOMPARE(rig.Child<QPushButton>("Command1")->toolTip(), QStringLiteral("Gains - Meilleur Score - A propos"));
    for (int s = 0; s < kSymbolCount; ++s) {
        auto* image = rig.Child<QLabel>(QStringLiteral("imgChoice(%1)").arg(s));
        QVERIFY(image && !image->isVisibleTo(&window) && !image->pixmap().isNull());
    }
}

void MainWindowTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    // Twips of the design divided by 15; inside the frame, relative to the frame.
    QTest::newRow("frame") << "fraBandit" << QRect(8, 8, 473, 193);
    QTest::newRow("best score") << "LblScore" << QRect(8, 216, 257, 25);
    QTest::newRow("holder") << "LblNom" << QRect(8, 240, 257, 25);
    QTest::newRow("information") << "Command1" << QRect(272, 208, 97, 65);
    QTest::newRow("quit") << "cmdExit" << QRect(376, 208, 105, 65);
    QTest::newRow("reel 0") << "picBandit(0)" << QRect(8, 32, 113, 113);
    QTest::newRow("reel 2") << "picBandit(2)" << QRect(248, 32, 113, 113);
    QTest::newRow("lever") << "cmdSpin" << QRect(368, 16, 97, 169);
    QTest::newRow("stake") << "LblMise" << QRect(64, 152, 49, 25);
    QTest::newRow("scroll bar") << "VScroll1" << QRect(120, 152, 33, 33);
    QTest::newRow("bank") << "LblBanque" << QRect(264, 152, 97, 25);
}

void MainWindowTest::layout()
{
    QFETCH(QString, name);
    WindowRig rig;
    rig.Open();
    QWidget* control = rig.Child(name);
    QVERIFY(control);
    QFETCH(QRect, geometry);
    QCOMPARE(control->geometry(), geometry);
}

void MainWindowTest::reelsShowThreeIndependentDraws()
{
    WindowRig rig;
    rig.Open(Star, Bar, Cherry);
    const Symbol shown[] = {Star, Bar, Cherry};
    for (int reel = 0; reel < 3; ++reel) {
        const QPixmap picture = rig.Child<QLabel>(QStringLiteral("picBandit(%1)").arg(reel))->pixmap();
        QCOMPARE(picture.cacheKey(), rig.window->SymbolPicture(shown[reel]).cacheKey());
    }
    QCOMPARE(rig.random.Left(), std::size_t(0));
}

void MainWindowTest::storedTextsShowAsPlainText()
{
    WindowRig rig;
    rig.store.values["Settings/HautScore"] = "250";
    rig.store.values["Settings/NomScore"] = "<b>Bob</b>";
    rig.Open();
    auto* holder = rig.Child<QLabel>("LblNom");
    QCOMPARE(holder->text(), QStringLiteral("Réalisé par : <b>Bob</b>"));
    QCOMPARE(holder->textFormat(), Qt::PlainText);
    QCOMPARE(rig.LabelText("LblScore"), QStringLiteral("Meilleur score : 250 €"));
}

void MainWindowTest::focusStartsOnLeverAndTabGoesOn()
{
    WindowRig rig;
    QVERIFY(rig.openActive());
    QTRY_COMPARE(QApplication::focusWidget(), rig.Child("cmdSpin"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), rig.Child("Command1"));
}

void MainWindowTest::enterPullsTheLever()
{
    WindowRig rig;
    QVERIFY(rig.openActive());
    frmBandit& window = *rig.window;

    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(QString::fromStdString(rig.log.at(0)), QStringLiteral("play coin.wav wait"));
    QVERIFY(rig.Child<QTimer>("timSpin")->isActive());
    QVERIFY(!rig.Child("cmdSpin")->isEnabled());
    window.close();
}

void MainWindowTest::leverHasTheFocusAgainAfterASpin()
{
    WindowRig rig;
    QVERIFY(rig.openActive());
    frmBandit& window = *rig.window;
    QWidget* lever = rig.Child("cmdSpin");
    QTRY_COMPARE(QApplication::focusWidget(), lever);

    for (int spin = 0; spin < 2; ++spin) {
        rig.log.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(QString::fromStdString(rig.log.at(0)), QStringLiteral("play coin.wav wait"));
        // The disabled lever gave the focus away; the settlement gives it back.
        QCOMPARE(QApplication::focusWidget(), rig.Child("picBandit(0)"));
        for (Symbol stop : {Plum, Bell, Star}) {
            rig.random.Symbols({stop});
            window.machine().timStop_Timer();
        }
        QCOMPARE(QApplication::focusWidget(), lever);
    }
    window.close();
}

void MainWindowTest::screenReaderHearsTheStatusLineOnTheLever()
{
    QAccessible::setActive(true);
    QAccessible::installUpdateHandler(noteAccessibleChange);
    const auto restore = qScopeGuard([] {
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::setActive(false);
    });

    WindowRig rig;
    frmBandit& window = rig.Open(Cherry, Bell, Bar);
    QWidget* lever = rig.Child("cmdSpin");
    const auto reelNames = [&] {
        QStringList names;
        for (int reel = 0; reel < 3; ++reel)
            names << rig.Child(QStringLiteral("picBandit(%1)").arg(reel))->accessibleDescription();
        return names;
    };
    QCOMPARE(lever->accessibleDescription(), QStringLiteral("Banque 100 € - Mise € 1"));
    QCOMPARE(reelNames(), QStringList({"Cerise", "Cloche", "BAR"}));

    rig.Child<QScrollBar>("VScroll1")->setValue(3);
    QCOMPARE(lever->accessibleDescription(), QStringLiteral("Banque 100 € - Mise € 3"));

    // While the reels turn, nothing names a passing picture: no change reaches a screen reader
    // from the reels, however many ticks; a stopped reel names its symbol.
    SlotMachine& machine = window.machine();
    machine.cmdSpin_Click();
    QCOMPARE(reelNames(), QStringList({"", "", ""}));
    accessibleChanges.clear();
    int turning = 3;
    for (Symbol stop : {Plum, Lemon, Star}) {
        for (int tick = 0; tick < 3; ++tick) {
            for (int reel = 0; reel < turning; ++reel)
                rig.random.Draws({(tick + reel + 0.5) / 7});
            machine.timSpin_Timer();
        }
        --turning;
        QCOMPARE(accessibleChanges.filter(QStringLiteral("picBandit")), QStringList());
        rig.random.Symbols({stop});
        machine.timStop_Timer();
        accessibleChanges.clear();
    }
    QCOMPARE(reelNames(), QStringList({"Prune", "Citron", "Étoile"}));
    QCOMPARE(lever->accessibleDescription(), QStringLiteral("Perdu ! - Banque 97 € - Mise € 3"));
}

void MainWindowTest::stakeCappedByTheRealScrollBar()
{
    WindowRig rig;
    frmBandit& window = rig.Open();
    auto* stake = rig.Child<QScrollBar>("VScroll1");
    stake->setValue(40);
    QCOMPARE(window.machine().Mise, 40.0);
    window.machine().Banque = 60;
    rig.log.clear();

    // A losing spin leaves 20 in the bank: the stake drops to it, with its coin clip before the
    // result clip.
    SlotMachine& machine = window.machine();
    machine.cmdSpin_Click();
    for (Symbol stop : {Lemon, Cherry, Cherry}) {
        rig.random.Symbols({stop});
        machine.timStop_Timer();
    }
    const QStringList plays = [&] {
        QStringList found;
        for (const std::string& act : rig.log) {
            if (act.starts_with("play "))
                found << QString::fromStdString(act);
        }
        return found;
    }();
    QCOMPARE(plays, QStringList({"play coin.wav wait", "play coin.wav wait", "play uhoh.wav wait"}));
    QCOMPARE(stake->maximum(), 20);
    QCOMPARE(stake->value(), 20);
    QCOMPARE(machine.Mise, 20.0);
    QCOMPARE(rig.LabelText("LblMise"), QStringLiteral("20"));
    QCOMPARE(rig.Child<CaptionFrame>("fraBandit")->caption(), QStringLiteral("Perdu ! - Banque 20 €"));
}

void MainWindowTest::screenIsUpToDateWhileAClipHoldsTheThread()
{
    WindowRig rig;
    PaintWatch watch;
    Services services{watch, rig.random, rig.store, rig.record, rig.links,
                      [](const std::string& file) { return file; }};
    rig.random.Symbols({Lemon, Lemon, Lemon});
    frmBandit window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    watch.Watch(window.findChild<CaptionFrame*>("fraBandit"), window.findChild<QWidget*>("cmdSpin"));

    SlotMachine& machine = window.machine();
    machine.cmdSpin_Click();
    for (Symbol stop : {Plum, Bell, Star}) {
        rig.random.Symbols({stop});
        machine.timStop_Timer();
    }
    QCOMPARE(watch.seen, QStringList({"coin.wav: Banque 100 €, lever off", "uhoh.wav: Perdu !, lever off"}));
}

void MainWindowTest::closingStoresNothing()
{
    WindowRig rig;
    frmBandit& window = rig.Open();
    window.show();
    window.machine().Banque = 500; // beats the empty record
    window.machine().cmdSpin_Click();
    QVERIFY(rig.Child<QTimer>("timStop")->isActive());

    QVERIFY(window.close());
    QVERIFY(!rig.Child<QTimer>("timSpin")->isActive());
    QVERIFY(!rig.Child<QTimer>("timStop")->isActive());
    QCOMPARE(rig.store.saves, 0);
    QVERIFY(!window.isVisible());
}

void MainWindowTest::soundOpensOnceAfterTheFirstFrame()
{
    WindowRig rig;
    frmBandit& window = rig.Open();
    int opened = 0;
    new AfterFirstFrame(window, [&opened] { ++opened; });
    QCoreApplication::processEvents();
    QCOMPARE(opened, 0);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(opened, 1);
    window.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(opened, 1);
}

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"

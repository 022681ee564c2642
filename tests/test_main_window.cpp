#include "app/AfterFirstFrame.h"
#include "game/Paytable.h"
#include "support/MachineProbe.h"
#include "support/ShowActive.h"
#include "support/TryCompare.h"
#include "support/WindowRig.h"
#include "ui/CaptionFrame.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest>

#include <vector>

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
    void leverTakesTheFocusBackFromTheProgramsOwnWindows();
    void leverHasTheFocusAgainAfterASpin();
    void leverClickedShowsNoRingAfterItsSpin();
    void screenReaderHearsTheStatusLineOnTheLever();
    void stakeBarHasNoContextMenu();
    void reelsStopOnTime();
    void leverFaceIsTheGreyOfItsPicture_data();
    void leverFaceIsTheGreyOfItsPicture();
    void stakeCappedByTheRealScrollBar();
    void screenIsUpToDateWhileAClipHoldsTheThread();
    void closingStoresNothing();
    void soundOpensOnceAfterTheFirstFrame();
    void inputDuringAWaitIsDropped_data();
    void inputDuringAWaitIsDropped();
    void heldKeyActsOnce_data();
    void heldKeyActsOnce();
    void eachTabStopShowsTheKeyboardFocus_data();
    void eachTabStopShowsTheKeyboardFocus();
    void stakeBarSaysTheHighestStakeTheBankAllows_data();
    void stakeBarSaysTheHighestStakeTheBankAllows();
};

namespace {

// Notes, at each play that holds the thread, what the frame and the lever last showed on screen.
class PaintWatch : public QObject, public ClipPlayer
{
public:
    void watch(CaptionFrame* frame, QWidget* lever)
    {
        frame_ = frame;
        lever_ = lever;
        frame->installEventFilter(this);
        lever->installEventFilter(this);
    }

    void loadClips(const ClipReader& read) override { clips_ = readClips(read); }

    void play(Sound sound, PlayMode mode) override
    {
        const Clip& clip = clips_.at(static_cast<std::size_t>(sound));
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
    std::array<Clip, kSoundCount> clips_;
};

// Logs each play, and during one waiting play of the given clip queues what the player does
// meanwhile, as the display server holds keys and clicks while the program's thread waits.
class PlayerActsDuringAWait : public RecordingClipPlayer
{
public:
    using RecordingClipPlayer::RecordingClipPlayer;

    void play(Sound sound, PlayMode mode) override
    {
        RecordingClipPlayer::play(sound, mode);
        if (mode == PlayMode::Wait && clip(sound) == during && act)
            std::exchange(act, nullptr)();
    }

    std::string during;
    std::function<void()> act;
};

// The main window on fakes, whose player acts during a wait, shown active with the lever focused.
struct ActingPlayerRig
{
    WindowRig rig;
    PlayerActsDuringAWait player{rig.log};
    Services services{player, rig.random, rig.store, rig.record, rig.links,
                      [](const std::string& file) { return file; }};
    std::unique_ptr<MainWindow> window;

    bool openActive()
    {
        rig.random.queueSymbols({Lemon, Lemon, Lemon});
        window = std::make_unique<MainWindow>(services);
        return showActive(*window)
            && QTest::qWaitFor([this] { return window->findChild<QWidget*>("lever")->hasFocus(); });
    }
};

enum class WaitOn { Coin, ResultClip, QuitClip, StakeCoin };
enum class PlayerInput {
    Space, SpaceReleasedAfterTheWait, Enter, EnterHeldThroughTheWait, LeverClick, LeverDoubleClick, InfoButtonClick,
    WheelOnTheStakeBar
};

// A key as the display server sends it, at `time` in milliseconds (0: a key with no time).
void postKey(QWidget& window, QEvent::Type type, Qt::Key key, bool repeat = false, quint64 time = 0)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ")
                         : key == Qt::Key_Return ? QStringLiteral("\r")
                                                 : QString();
    auto* event = new QKeyEvent(type, key, Qt::NoModifier, text, repeat);
    event->setTimestamp(time);
    QCoreApplication::postEvent(window.windowHandle(), event);
}

// How an X11 server repeats a held key: a release and a press sent at the same time, which the
// toolkit marks as repeats when it reads both at once, and leaves unmarked when the press has
// not arrived yet as it reads the release. Forty milliseconds apart, from `time` on.
void postRepeats(QWidget& window, Qt::Key key, bool marked, quint64 time, int count)
{
    for (int repeat = 0; repeat < count; ++repeat, time += 40) {
        postKey(window, QEvent::KeyRelease, key, marked, time);
        postKey(window, QEvent::KeyPress, key, marked, time);
    }
}

void postClick(QWidget& window, QWidget& target, bool twice = false)
{
    const QPoint centre = target.rect().center();
    // A double click reaches the window as the toolkit makes it of two clicks: the second press
    // followed by a double-click event.
    const std::vector<QEvent::Type> click{QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
    const std::vector<QEvent::Type> doubleClick{QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                                QEvent::MouseButtonPress, QEvent::MouseButtonDblClick,
                                                QEvent::MouseButtonRelease};
    for (QEvent::Type type : twice ? doubleClick : click) {
        QCoreApplication::postEvent(
            window.windowHandle(),
            new QMouseEvent(type, target.mapTo(&window, centre), target.mapToGlobal(centre), Qt::LeftButton,
                            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier));
    }
}

// The pixels of a window's area around a control, as the player sees them.
QImage lookAround(QWidget& window, QWidget& control)
{
    const QRect around(control.mapTo(&window, QPoint(-4, -4)), control.size() + QSize(8, 8));
    return window.grab(around).toImage();
}

// The acts logged so far, one string each.
QStringList acts(const ActLog& log)
{
    QStringList found;
    for (const std::string& act : log)
        found << QString::fromStdString(act);
    return found;
}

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
    MainWindow& window = rig.open();

    QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvane v1.1.0"));
    QCOMPARE(window.size(), QSize(491, 277));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);

    QCOMPARE(rig.child<CaptionFrame>("reelFrame")->caption(), QStringLiteral("Banque 100 €"));
    QCOMPARE(rig.labelText("bankLabel"), QStringLiteral(" 100 €"));
    QCOMPARE(rig.labelText("stakeLabel"), QStringLiteral("1"));
    QCOMPARE(rig.labelText("bestScoreLabel"), QStringLiteral("Meilleur score : 0 €"));
    QCOMPARE(rig.labelText("holderLabel"), QStringLiteral("Réalisé par : "));
    // With no record stored, the lever's line has none to say.
    QCOMPARE(rig.child("lever")->accessibleDescription(), QStringLiteral("Banque 100 € - Mise € 1"));
    QCOMPARE(rig.labelText("stakeTitle"), QStringLiteral("Mise € "));
    QCOMPARE(rig.labelText("bankTitle"), QStringLiteral("Banque "));

    auto* stake = rig.child<QScrollBar>("stakeBar");
    QCOMPARE(stake->minimum(), 1);
    QCOMPARE(stake->maximum(), 50);
    QCOMPARE(stake->value(), 1);
    QCOMPARE(stake->singleStep(), 1);
    QCOMPARE(stake->pageStep(), 1);

    auto* spin = rig.child<QTimer>("spinTimer");
    auto* stop = rig.child<QTimer>("stopTimer");
    QCOMPARE(spin->interval(), 100);
    QCOMPARE(stop->interval(), 1500);
    QVERIFY(!spin->isActive() && !stop->isActive());

    for (const char* name : {"lever", "quitButton", "infoButton"})
        QVERIFY2(rig.child<QPushButton>(name)->isEnabled(), name);
    QCOMPARE(rig.child<QPushButton>("lever")->toolTip(), QStringLiteral("Lancer"));
    QCOMPARE(rig.child<QPushButton>("quitButton")->accessibleName(), QStringLiteral("Quitter"));
    QCOMPARE(rig.child<QPushButton>("infoButton")->toolTip(), QStringLiteral("Gains - Meilleur Score - A propos"));
    // The seven symbol pictures are there, and only the reels show them.
    QStringList showingASymbol;
    for (int symbol = 0; symbol < kSymbolCount; ++symbol) {
        const QPixmap& picture = window.symbolPictures()[Symbol(symbol)];
        QVERIFY(!picture.isNull());
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->pixmap().cacheKey() == picture.cacheKey())
                showingASymbol << label->objectName();
        }
    }
    showingASymbol.sort();
    QCOMPARE(showingASymbol, QStringList({"reel(0)", "reel(1)", "reel(2)"}));
}

void MainWindowTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    // The layout's twips divided by 15; inside the frame, relative to the frame.
    QTest::newRow("frame") << "reelFrame" << QRect(8, 8, 473, 193);
    QTest::newRow("best score") << "bestScoreLabel" << QRect(8, 216, 257, 25);
    QTest::newRow("holder") << "holderLabel" << QRect(8, 240, 257, 25);
    QTest::newRow("information") << "infoButton" << QRect(272, 208, 97, 65);
    QTest::newRow("quit") << "quitButton" << QRect(376, 208, 105, 65);
    QTest::newRow("reel 0") << "reel(0)" << QRect(8, 32, 113, 113);
    QTest::newRow("reel 2") << "reel(2)" << QRect(248, 32, 113, 113);
    QTest::newRow("lever") << "lever" << QRect(368, 16, 97, 169);
    QTest::newRow("stake") << "stakeLabel" << QRect(64, 152, 49, 25);
    QTest::newRow("scroll bar") << "stakeBar" << QRect(120, 152, 33, 33);
    QTest::newRow("bank") << "bankLabel" << QRect(264, 152, 97, 25);
}

void MainWindowTest::layout()
{
    QFETCH(QString, name);
    WindowRig rig;
    rig.open();
    QWidget* control = rig.child(name);
    QVERIFY(control);
    QFETCH(QRect, geometry);
    QCOMPARE(control->geometry(), geometry);
}

void MainWindowTest::reelsShowThreeIndependentDraws()
{
    WindowRig rig;
    rig.open(Star, Bar, Cherry);
    const Symbol shown[] = {Star, Bar, Cherry};
    for (int reel = 0; reel < 3; ++reel) {
        const QPixmap picture = rig.child<QLabel>(QStringLiteral("reel(%1)").arg(reel))->pixmap();
        QCOMPARE(picture.cacheKey(), rig.window->symbolPictures()[shown[reel]].cacheKey());
    }
    QCOMPARE(rig.random.drawsLeft(), std::size_t(0));
}

void MainWindowTest::storedTextsShowAsPlainText()
{
    WindowRig rig;
    rig.store.values["Settings/HautScore"] = "250";
    rig.store.values["Settings/NomScore"] = "<b>Bob</b>";
    rig.open();
    auto* holder = rig.child<QLabel>("holderLabel");
    QCOMPARE(holder->text(), QStringLiteral("Réalisé par : <b>Bob</b>"));
    QCOMPARE(holder->textFormat(), Qt::PlainText);
    QCOMPARE(rig.labelText("bestScoreLabel"), QStringLiteral("Meilleur score : 250 €"));
}

void MainWindowTest::focusStartsOnLeverAndTabGoesOn()
{
    WindowRig rig;
    MainWindow& window = rig.open();
    QVERIFY(showActive(window));
    TRY_COMPARE(QApplication::focusWidget(), rig.child("lever"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), rig.child("infoButton"));
}

void MainWindowTest::enterPullsTheLever()
{
    WindowRig rig;
    MainWindow& window = rig.open();
    QVERIFY(showActive(window));

    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(QString::fromStdString(rig.log.at(0)), QStringLiteral("play coin.wav wait"));
    QVERIFY(rig.child<QTimer>("spinTimer")->isActive());
    QVERIFY(!rig.child("lever")->isEnabled());
    window.close();
}

void MainWindowTest::leverHasTheFocusAgainAfterASpin()
{
    WindowRig rig;
    QVERIFY(rig.openActive());
    MainWindow& window = *rig.window;
    QWidget* lever = rig.child("lever");
    TRY_COMPARE(QApplication::focusWidget(), lever);

    // At each pull the focus moves once, to where a screen reader says nothing (not along the
    // tab order as each control is disabled); the settlement gives it back to the lever. Pulled
    // from the lever and from the stake bar, by Space and Enter.
    QList<QWidget*> focused;
    QObject watch;
    connect(qApp, &QApplication::focusChanged, &watch, [&focused](QWidget*, QWidget* now) { focused << now; });
    QWidget* stake = rig.child("stakeBar");
    const std::pair<QWidget*, Qt::Key> pulls[] = {{lever, Qt::Key_Space}, {stake, Qt::Key_Return}};
    for (const auto& [from, key] : pulls) {
        from->setFocus(Qt::TabFocusReason);
        rig.log.clear();
        focused.clear();
        QTest::keyClick(from, key);
        QCOMPARE(QString::fromStdString(rig.log.at(0)), QStringLiteral("play coin.wav wait"));
        QCOMPARE(focused, QList<QWidget*>({rig.child("spinFocus")}));
        QCOMPARE(rig.child("spinFocus")->accessibleName(), QString());
        for (Symbol stop : {Plum, Bell, Star}) {
            rig.random.queueSymbols({stop});
            window.machine().stopNextReel();
        }
        QCOMPARE(QApplication::focusWidget(), lever);
        // Whatever pulled it, the lever stands up again, drawn raised for the next pull.
        QVERIFY(!static_cast<QAbstractButton*>(lever)->isDown());
    }
    window.close();
}

void MainWindowTest::leverClickedShowsNoRingAfterItsSpin()
{
    WindowRig rig;
    QVERIFY(rig.openActive());
    MainWindow& window = *rig.window;
    QWidget* lever = rig.child("lever");
    QWidget* ring = rig.child("leverFocusRing");
    TRY_VERIFY(lever->hasFocus());
    // The game starts as for the keyboard, ring shown; a click that pulls is the player's last
    // move, and the focus the spin gives back shows none.
    QVERIFY(ring->isVisible());
    QTest::mouseClick(lever, Qt::LeftButton);
    QCOMPARE(QString::fromStdString(rig.log.at(0)), QStringLiteral("play coin.wav wait"));
    for (Symbol stop : {Plum, Bell, Star}) {
        rig.random.queueSymbols({stop});
        window.machine().stopNextReel();
    }
    QCOMPARE(QApplication::focusWidget(), lever);
    QVERIFY(!ring->isVisible());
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
    rig.store.values["Settings/HautScore"] = "99";
    rig.store.values["Settings/NomScore"] = "Zoé";
    MainWindow& window = rig.open(Cherry, Bell, Bar);
    QVERIFY(showActive(window));
    QWidget* lever = rig.child("lever");
    TRY_VERIFY(lever->hasFocus());
    const auto reelNames = [&] {
        QStringList names;
        for (int reel = 0; reel < 3; ++reel)
            names << rig.child(QStringLiteral("reel(%1)").arg(reel))->accessibleDescription();
        return names;
    };
    // Until the first pull, the record to beat follows the bank and the stake.
    const QString record = QStringLiteral(". Meilleur score : 99 € - Réalisé par : Zoé");
    QCOMPARE(lever->accessibleDescription(), QStringLiteral("Banque 100 € - Mise € 1") + record);
    QCOMPARE(reelNames(), QStringList({"Cerise", "Cloche", "BAR"}));

    accessibleChanges.clear();
    rig.child<QScrollBar>("stakeBar")->setValue(3);
    const QString beforePull = QStringLiteral("Banque 100 € - Mise € 3") + record;
    QCOMPARE(lever->accessibleDescription(), beforePull);
    // Qt 6.4 hands on no change of a description; later Qts do.
    const QRegularExpression leverOnly(QStringLiteral("^lever$"));
    const bool descriptionChangesReported = !accessibleChanges.filter(leverOnly).isEmpty();

    // While the reels turn, nothing names a passing picture: no change reaches a screen reader
    // from the reels, however many ticks; a stopped reel names its symbol. Qt 6.8 makes every name
    // or description set such a change, even to the same text (Qt 6.4 makes none); the frame's
    // caption, which names the frame, changes at the first tick.
    // The lever's line changes once, as the spin ends, from the pull through a win's credit: a
    // screen reader that reads the focus before the changes queued with it (Orca 48) would say a
    // line of the spin after the result.
    const QRegularExpression reels(QStringLiteral("^reel\\(\\d\\)$"));
    SlotMachine& machine = window.machine();
    accessibleChanges.clear();
    machine.pullLever();
    QCOMPARE(reelNames(), QStringList({"", "", ""}));
    QCOMPARE(lever->accessibleDescription(), beforePull);
    QStringList leverChanges = accessibleChanges.filter(leverOnly);
    accessibleChanges.clear();
    int turning = 3;
    for (Symbol stop : {Cherry, Lemon, Star}) {
        for (int tick = 0; tick < 3; ++tick) {
            for (int reel = 0; reel < turning; ++reel)
                rig.random.queueDraws({(tick + reel + 0.5) / 7});
            machine.spinTick();
        }
        --turning;
        QCOMPARE(accessibleChanges.filter(reels), QStringList());
        rig.random.queueSymbols({stop});
        machine.stopNextReel();
        leverChanges += accessibleChanges.filter(leverOnly);
        accessibleChanges.clear();
    }
    if (descriptionChangesReported)
        QCOMPARE(leverChanges, QStringList({"lever"}));
    // The lever's line names the three symbols first, as the reels show them with the result.
    QCOMPARE(reelNames(), QStringList({"Cerise", "Citron", "Étoile"}));
    QCOMPARE(lever->accessibleDescription(), QStringLiteral("Cerise, Citron, Étoile. Gagné 6 € - Banque 103 € - Mise € 3"));

    // Once the lever has lost the focus, the result is the last one, after the present state: a
    // Tab there and back, or another window and back, says no fresh result.
    QVERIFY(lever->hasFocus());
    const QString later = QStringLiteral("Banque 103 € - Mise € 3. Dernier lancer : Cerise, Citron, Étoile. Gagné 6 €");
    QTest::keyClick(lever, Qt::Key_Tab);
    QCOMPARE(lever->accessibleDescription(), later);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(lever->hasFocus());
    QCOMPARE(lever->accessibleDescription(), later);
    window.close();
}


void MainWindowTest::leverTakesTheFocusBackFromTheProgramsOwnWindows()
{
    WindowRig rig;
    MainWindow& window = rig.open();
    QVERIFY(showActive(window));
    QWidget* stake = rig.child("stakeBar");
    stake->setFocus(Qt::TabFocusReason);

    // Another application takes the focus, then gives it back: the stake bar keeps it.
    setActiveWindow(nullptr);
    QCOMPARE(QApplication::activeWindow(), nullptr);
    setActiveWindow(&window);
    QCOMPARE(QApplication::focusWidget(), stake);

    // Back from the winnings window, the lever has it.
    window.machine().showWinnings();
    QWidget* winnings = nullptr;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible())
            winnings = other;
    }
    QVERIFY(winnings);
    stake->setFocus(Qt::TabFocusReason);
    setActiveWindow(winnings);
    setActiveWindow(&window);
    QCOMPARE(QApplication::focusWidget(), rig.child("lever"));
    winnings->close();
}

void MainWindowTest::stakeBarHasNoContextMenu()
{
    WindowRig rig;
    MainWindow& window = rig.open();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* stake = rig.child<QScrollBar>("stakeBar");
    stake->setValue(20);

    // A right click and the menu key alike. A menu that opens is closed at once and noted.
    QStringList menus;
    for (QContextMenuEvent::Reason reason : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
        QTimer::singleShot(0, [&menus] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                menus << menu->metaObject()->className();
                menu->close();
            }
        });
        QContextMenuEvent menuEvent(reason, QPoint(4, 4), stake->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(stake, &menuEvent);
        QCoreApplication::processEvents();
    }
    QCOMPARE(menus, QStringList());
    QCOMPARE(stake->value(), 20);
}

void MainWindowTest::reelsStopOnTime()
{
    // The reels stop 1.5, 3 and 4.5 s after the pull and the animation ticks every 100 ms, never
    // earlier. A loose timer moves its ticks to round moments of the clock, up to 5 % early; the
    // pull comes a little after such a moment, where that would show.
    WindowRig rig;
    SlotMachine& machine = rig.open().machine();
    for (int draw = 0; draw < 200; ++draw)
        rig.random.queueSymbols({Lemon});

    QElapsedTimer clock;
    QList<qint64> ticks;
    QList<qint64> stops;
    connect(rig.child<QTimer>("spinTimer"), &QTimer::timeout, [&] { ticks << clock.elapsed(); });
    connect(rig.child<QTimer>("stopTimer"), &QTimer::timeout, [&] { stops << clock.elapsed(); });
    for (clock.start(); clock.msecsSinceReference() % 500 != 20; clock.start())
        QThread::usleep(200);
    machine.pullLever();
    // The third reel stops 4.5 s after the pull: up to 10 s on a busy machine.
    (void)QTest::qWaitFor([&] { return stops.size() == 3; }, 10000);
    QCOMPARE(stops.size(), 3);

    for (qsizetype stop = 0; stop < stops.size(); ++stop)
        QVERIFY2(stops[stop] >= 1500 * (stop + 1), qPrintable(QStringLiteral("stop %1 at %2 ms").arg(stop).arg(stops[stop])));
    for (qsizetype tick = 0; tick < ticks.size(); ++tick)
        QVERIFY2(ticks[tick] >= 100 * (tick + 1), qPrintable(QStringLiteral("tick %1 at %2 ms").arg(tick).arg(ticks[tick])));
    // Every 100 ms: a machine short of time skips ticks rather than bunch them, so their count
    // only shows that the animation ran; the interval shows how often it runs.
    QCOMPARE(rig.child<QTimer>("spinTimer")->interval(), 100);
    QVERIFY(ticks.size() >= 3);
}

void MainWindowTest::leverFaceIsTheGreyOfItsPicture_data()
{
    QTest::addColumn<QString>("style");
    for (const QString& style : QStyleFactory::keys())
        QTest::newRow(qPrintable(style)) << style;
}

void MainWindowTest::leverFaceIsTheGreyOfItsPicture()
{
    QFETCH(QString, style);
    const QString before = QApplication::style()->name();
    QApplication::setStyle(style);
    const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });

    WindowRig rig;
    MainWindow& window = rig.open();
    auto* lever = rig.child<QPushButton>("lever");
    const QRect picture(QPoint((lever->width() - lever->iconSize().width()) / 2,
                               (lever->height() - lever->iconSize().height()) / 2),
                        lever->iconSize());
    // Inside its bevel, all that is not the picture is the face: one flat grey, that of the
    // picture's own background (its corner).
    const auto faceSeen = [&](const QImage& look) {
        const QColor corner = look.pixelColor(picture.topLeft());
        if (qAbs(corner.red() - 0xC0) > 3 || qAbs(corner.green() - 0xC0) > 3 || qAbs(corner.blue() - 0xC0) > 3)
            return QStringLiteral("picture's corner %1").arg(corner.name());
        for (int y = 2; y < look.height() - 2; ++y) {
            for (int x = 2; x < look.width() - 2; ++x) {
                if (!picture.contains(x, y) && look.pixelColor(x, y) != QColor(0xC0, 0xC0, 0xC0))
                    return QStringLiteral("%1 at (%2, %3)").arg(look.pixelColor(x, y).name()).arg(x).arg(y);
            }
        }
        return QStringLiteral("flat");
    };
    const auto differing = [](const QImage& a, const QImage& b) {
        int count = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x)
                count += a.pixel(x, y) != b.pixel(x, y);
        }
        return count;
    };

    const QImage raised = lever->grab().toImage();
    QCOMPARE(faceSeen(raised), QStringLiteral("flat"));
    lever->setEnabled(false);
    QCOMPARE(faceSeen(lever->grab().toImage()), QStringLiteral("flat"));
    lever->setEnabled(true);

    lever->setDown(true);
    QVERIFY(differing(lever->grab().toImage(), raised) > 0);
    lever->setDown(false);

    // With the focus the face stays as it is: the focus shows as the ring around the lever, as
    // around every stop (eachTabStopShowsTheKeyboardFocus).
    QVERIFY(showActive(window));
    TRY_VERIFY(lever->hasFocus());
    QCOMPARE(differing(lever->grab().toImage(), raised), 0);
}

void MainWindowTest::stakeCappedByTheRealScrollBar()
{
    WindowRig rig;
    MainWindow& window = rig.open();
    auto* stake = rig.child<QScrollBar>("stakeBar");
    stake->setValue(40);
    QCOMPARE(MachineProbe::stake(window.machine()), 40.0);
    MachineProbe::setBank(window.machine(), 60);
    rig.log.clear();

    // A losing spin leaves 20 in the bank: the stake drops to it, with its coin clip before the
    // result clip.
    SlotMachine& machine = window.machine();
    machine.pullLever();
    for (Symbol stop : {Lemon, Cherry, Cherry}) {
        rig.random.queueSymbols({stop});
        machine.stopNextReel();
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
    QCOMPARE(MachineProbe::stake(machine), 20.0);
    QCOMPARE(rig.labelText("stakeLabel"), QStringLiteral("20"));
    QCOMPARE(rig.child<CaptionFrame>("reelFrame")->caption(), QStringLiteral("Perdu ! - Banque 20 €"));
}

void MainWindowTest::screenIsUpToDateWhileAClipHoldsTheThread()
{
    WindowRig rig;
    PaintWatch watch;
    Services services{watch, rig.random, rig.store, rig.record, rig.links,
                      [](const std::string& file) { return file; }};
    rig.random.queueSymbols({Lemon, Lemon, Lemon});
    MainWindow window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    watch.watch(window.findChild<CaptionFrame*>("reelFrame"), window.findChild<QWidget*>("lever"));

    SlotMachine& machine = window.machine();
    machine.pullLever();
    for (Symbol stop : {Plum, Bell, Star}) {
        rig.random.queueSymbols({stop});
        machine.stopNextReel();
    }
    QCOMPARE(watch.seen, QStringList({"coin.wav: Banque 100 €, lever off", "uhoh.wav: Perdu !, lever off"}));
}

void MainWindowTest::closingStoresNothing()
{
    WindowRig rig;
    MainWindow& window = rig.open();
    window.show();
    MachineProbe::setBank(window.machine(), 500); // beats the empty record
    window.machine().pullLever();
    QVERIFY(rig.child<QTimer>("stopTimer")->isActive());

    QVERIFY(window.close());
    QVERIFY(!rig.child<QTimer>("spinTimer")->isActive());
    QVERIFY(!rig.child<QTimer>("stopTimer")->isActive());
    QCOMPARE(rig.store.saves, 0);
    QVERIFY(!window.isVisible());
}

void MainWindowTest::soundOpensOnceAfterTheFirstFrame()
{
    WindowRig rig;
    MainWindow& window = rig.open();
    int opened = 0;
    new AfterFirstFrame(window, [&opened] { ++opened; });
    QCoreApplication::processEvents();
    QCOMPARE(opened, 0);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TRY_COMPARE(opened, 1);
    window.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(opened, 1);
}

void MainWindowTest::inputDuringAWaitIsDropped_data()
{
    QTest::addColumn<WaitOn>("wait");
    QTest::addColumn<PlayerInput>("input");
    const std::pair<WaitOn, const char*> waits[] = {
        {WaitOn::Coin, "coin of the pull"}, {WaitOn::ResultClip, "result clip"}, {WaitOn::QuitClip, "quit clip"},
        {WaitOn::StakeCoin, "coin of a stake change"}};
    const std::pair<PlayerInput, const char*> inputs[] = {
        {PlayerInput::Space, "Space"},
        {PlayerInput::SpaceReleasedAfterTheWait, "Space released after the wait"},
        {PlayerInput::Enter, "Enter"},
        {PlayerInput::EnterHeldThroughTheWait, "Enter held through the wait"},
        {PlayerInput::LeverClick, "click on the lever"},
        {PlayerInput::LeverDoubleClick, "double click on the lever"},
        {PlayerInput::InfoButtonClick, "click on the information button"},
        {PlayerInput::WheelOnTheStakeBar, "wheel notch on the stake bar"}};
    for (const auto& [wait, waitName] : waits) {
        for (const auto& [input, inputName] : inputs)
            QTest::addRow("%s during the %s", inputName, waitName) << wait << input;
    }
}

void MainWindowTest::inputDuringAWaitIsDropped()
{
    QFETCH(WaitOn, wait);
    QFETCH(PlayerInput, input);
    ActingPlayerRig acting;
    WindowRig& rig = acting.rig;
    PlayerActsDuringAWait& player = acting.player;
    rig.store.values["Settings/HautScore"] = "1000"; // a quit with no new record
    QVERIFY(acting.openActive());
    MainWindow& window = *acting.window;
    rig.log.clear();

    player.during = wait == WaitOn::ResultClip ? "uhoh.wav" : wait == WaitOn::QuitClip ? "tada.wav" : "coin.wav";
    player.act = [&] {
        switch (input) {
        case PlayerInput::Space:
            postKey(window, QEvent::KeyPress, Qt::Key_Space);
            postKey(window, QEvent::KeyRelease, Qt::Key_Space);
            break;
        case PlayerInput::SpaceReleasedAfterTheWait:
            postKey(window, QEvent::KeyPress, Qt::Key_Space);
            break;
        case PlayerInput::EnterHeldThroughTheWait:
            postKey(window, QEvent::KeyPress, Qt::Key_Return);
            break;
        case PlayerInput::Enter:
            postKey(window, QEvent::KeyPress, Qt::Key_Return);
            postKey(window, QEvent::KeyRelease, Qt::Key_Return);
            break;
        case PlayerInput::LeverClick:
        case PlayerInput::LeverDoubleClick:
            postClick(window, *window.findChild<QWidget*>("lever"), input == PlayerInput::LeverDoubleClick);
            break;
        case PlayerInput::InfoButtonClick:
            postClick(window, *window.findChild<QWidget*>("infoButton"));
            break;
        case PlayerInput::WheelOnTheStakeBar: {
            QWidget* stake = window.findChild<QWidget*>("stakeBar");
            const QPoint centre = stake->rect().center();
            QCoreApplication::postEvent(window.windowHandle(),
                                        new QWheelEvent(stake->mapTo(&window, centre), stake->mapToGlobal(centre),
                                                        {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                                                        Qt::NoScrollPhase, false));
            break;
        }
        }
    };
    // The quit's message box waits for the player, whom the test plays: it notes the box and
    // closes it.
    bool messageWaited = false;
    QTimer messageReader;
    connect(&messageReader, &QTimer::timeout, [&messageWaited] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messageWaited = true;
            box->close();
        }
    });
    messageReader.start(10);

    SlotMachine& machine = window.machine();
    QStringList expected;
    if (wait == WaitOn::QuitClip) {
        // The quit runs in the program's event loop, which its end leaves.
        QTimer::singleShot(0, &window, [&machine] { machine.leave(); });
        QCOMPARE(QCoreApplication::exec(), 0);
        expected = {"play tada.wav wait"};
    } else if (wait == WaitOn::StakeCoin) {
        window.findChild<QScrollBar*>("stakeBar")->setValue(2);
        expected = {"play coin.wav wait"};
    } else {
        machine.pullLever();
        // While the reels turn the program is back in its event loop.
        QCoreApplication::processEvents();
        for (Symbol stop : {Plum, Bell, Star}) {
            rig.random.queueSymbols({stop});
            machine.stopNextReel();
        }
        expected = {"play coin.wav wait", "play uhoh.wav wait"};
    }
    // A key still down once the wait is over: released, or repeating first.
    if (input == PlayerInput::SpaceReleasedAfterTheWait)
        postKey(window, QEvent::KeyRelease, Qt::Key_Space);
    if (input == PlayerInput::EnterHeldThroughTheWait) {
        postKey(window, QEvent::KeyPress, Qt::Key_Return, true);
        postKey(window, QEvent::KeyRelease, Qt::Key_Return);
    }
    // Back in the event loop: whatever was held would be handed over now.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    QCOMPARE(acts(rig.log), expected);
    // Nothing held over from the wait leaves a control pressed, to click at the next release.
    for (const char* control : {"lever", "infoButton"})
        QVERIFY2(!window.findChild<QAbstractButton*>(control)->isDown(), control);
    QCOMPARE(messageWaited, wait == WaitOn::QuitClip);
    if (wait == WaitOn::StakeCoin)
        QCOMPARE(window.findChild<QScrollBar*>("stakeBar")->value(), 2);
    window.close();
}

void MainWindowTest::heldKeyActsOnce_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QStringList>("expected");
    const QStringList spin{"play coin.wav wait", "play uhoh.wav wait"};
    const QStringList oneCoin{"play coin.wav wait"};
    const std::tuple<const char*, const char*, Qt::Key, QStringList> holds[] = {
        {"Enter on the lever", "lever", Qt::Key_Return, spin},
        {"Space on the lever", "lever", Qt::Key_Space, spin},
        {"Enter on the stake bar", "stakeBar", Qt::Key_Return, spin},
        {"Enter on the information button", "infoButton", Qt::Key_Return, oneCoin},
        {"Down on the stake bar", "stakeBar", Qt::Key_Down, oneCoin},
        {"Enter on the winnings window's OK", "okButton", Qt::Key_Return, {}},
    };
    for (const auto& [name, control, key, expected] : holds) {
        for (bool marked : {true, false}) {
            QTest::addRow("%s, repeats %s", name, marked ? "marked" : "unmarked")
                << QString::fromLatin1(control) << int(key) << marked << expected;
        }
    }
}

void MainWindowTest::heldKeyActsOnce()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(bool, marked);
    QFETCH(QStringList, expected);
    ActingPlayerRig acting;
    WindowRig& rig = acting.rig;
    QVERIFY(acting.openActive());
    MainWindow& window = *acting.window;
    QWidget* lever = window.findChild<QWidget*>("lever");
    QWidget* focused = window.findChild<QWidget*>(control);
    if (control == QLatin1String("okButton")) {
        window.machine().showWinnings();
        QWidget* winnings = nullptr;
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other != &window && other->isVisible())
                winnings = other;
        }
        QVERIFY(showActive(*winnings));
        focused = winnings->findChild<QWidget*>(control);
    }
    focused->setFocus(Qt::TabFocusReason);
    QVERIFY(focused->hasFocus());
    rig.log.clear();

    // The key goes down at 1 s and repeats from 1.6 s on, through the pull's or the stake's coin
    // and the spin, until it is let go at 3 s.
    const auto held = Qt::Key(key);
    QWidget* keyWindow = focused->window();
    acting.player.during = "coin.wav";
    acting.player.act = [&] { postRepeats(*QApplication::activeWindow(), held, marked, 1600, 5); };
    const auto settle = [&] {
        QCoreApplication::processEvents();
        if (!lever->isEnabled()) {
            for (Symbol stop : {Plum, Bell, Star}) {
                rig.random.queueSymbols({stop});
                window.machine().stopNextReel();
            }
        }
        // The winnings window, once closed, hands the focus back to the lever.
        if (!QApplication::activeWindow())
            setActiveWindow(&window);
    };
    postKey(*keyWindow, QEvent::KeyPress, held, false, 1000);
    settle();
    // The button acts at the press, never later in the hold.
    QCOMPARE(acts(rig.log), expected);
    for (quint64 time : {1800, 2200, 2600}) {
        postRepeats(*QApplication::activeWindow(), held, marked, time, 5);
        settle();
    }
    postKey(*QApplication::activeWindow(), QEvent::KeyRelease, held, false, 3000);
    settle();

    QCOMPARE(acts(rig.log), expected);
    if (control == QLatin1String("okButton"))
        QCOMPARE(QApplication::focusWidget(), lever);
    if (held == Qt::Key_Down)
        QCOMPARE(window.findChild<QScrollBar*>("stakeBar")->value(), 2);
    window.close();
}

void MainWindowTest::eachTabStopShowsTheKeyboardFocus_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"quitButton", "reel(0)", "reel(1)", "reel(2)", "lever", "infoButton", "stakeBar"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void MainWindowTest::eachTabStopShowsTheKeyboardFocus()
{
    QFETCH(QString, name);
    WindowRig rig;
    QVERIFY(rig.openActive());
    MainWindow& window = *rig.window;
    QWidget* control = rig.child(name);
    QWidget* lever = rig.child("lever");
    TRY_VERIFY(lever->hasFocus());
    // Device pixels that differ between two looks, leaving out the control itself when `around`.
    const auto differing = [control](const QImage& a, const QImage& b, bool around = false) {
        const qreal scale = a.devicePixelRatio();
        const QRect inside = QRect(QPoint(4, 4) * scale, control->size() * scale);
        int count = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x)
                count += a.pixel(x, y) != b.pixel(x, y) && !(around && inside.contains(x, y));
        }
        return count;
    };

    // Unfocused, the stop is drawn without a ring; Tab brings the focus round to it, with a ring
    // all around it.
    (control == lever ? rig.child("infoButton") : lever)->setFocus(Qt::TabFocusReason);
    const QImage unfocused = lookAround(window, *control);
    for (int tab = 0; tab < 7 && !control->hasFocus(); ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(control->hasFocus());
    const QImage focused = lookAround(window, *control);
    const qreal scale = focused.devicePixelRatio();
    QVERIFY2(differing(focused, unfocused, true) >= 2 * 2 * (control->width() + control->height()) * scale,
             "no clear ring with the keyboard's focus");
    // Across its left side, at the control's middle, the ring is two pixels wide: four device
    // pixels at scale 2.
    const int middle = qRound((4 + control->height() / 2) * scale);
    int across = 0;
    for (int x = 0; x < qRound(4 * scale); ++x)
        across += focused.pixel(x, middle) != unfocused.pixel(x, middle);
    QCOMPARE(across, qRound(2 * scale));

    // A click on it takes the ring away, as it does from the lever clicked spin after spin. Away
    // from it, the ring goes. A click that gives a stop the focus adds nothing around it: the
    // control looks as a click always made it look.
    QTest::mouseClick(control, Qt::RightButton);
    QVERIFY(control->hasFocus());
    QCOMPARE(differing(lookAround(window, *control), unfocused, true), 0);
    QTest::keyClick(control, Qt::Key_Tab);
    QCOMPARE(differing(lookAround(window, *control), unfocused), 0);
    QTest::mouseClick(control, Qt::RightButton);
    QVERIFY(control->hasFocus());
    QCOMPARE(differing(lookAround(window, *control), unfocused, true), 0);
}

void MainWindowTest::stakeBarSaysTheHighestStakeTheBankAllows_data()
{
    QTest::addColumn<double>("bank");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("resultLine");
    // A loss at a stake of 10 takes the bank down to the given amount.
    QTest::newRow("above the highest stake") << 70.0 << "La mise maxi est de 50 Euros"
                                             << "Prune, Cloche, Étoile. Perdu ! - Banque 70 € - Mise € 10";
    QTest::newRow("capped") << 34.0 << "La mise maxi est de 34 Euros"
                            << "Prune, Cloche, Étoile. Perdu ! - Banque 34 € - Mise € 10";
    QTest::newRow("capped below the stake") << 6.0 << "La mise maxi est de 6 Euros"
                                            << "Prune, Cloche, Étoile. Perdu ! - Banque 6 € - Mise € 6";
    // The result that empties the bank says so, in the stake bar's words.
    QTest::newRow("empty") << 0.0 << "La banque est vide : le prochain lancer termine la partie"
                           << "Prune, Cloche, Étoile. Perdu ! - Banque 0 € - Mise € 0. "
                              "La banque est vide : le prochain lancer termine la partie";
}

void MainWindowTest::stakeBarSaysTheHighestStakeTheBankAllows()
{
    QFETCH(double, bank);
    WindowRig rig;
    SlotMachine& machine = rig.open().machine();
    auto* stake = rig.child<QScrollBar>("stakeBar");
    QCOMPARE(stake->accessibleDescription(), QStringLiteral("La mise maxi est de 50 Euros"));
    stake->setValue(10);
    MachineProbe::setBank(machine, bank + 10);
    machine.pullLever();
    for (Symbol stop : {Plum, Bell, Star}) {
        rig.random.queueSymbols({stop});
        machine.stopNextReel();
    }
    QCOMPARE(MachineProbe::bank(machine), bank);
    QTEST(stake->accessibleDescription(), "said");
    QTEST(rig.child("lever")->accessibleDescription(), "resultLine");
}

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"

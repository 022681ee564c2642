/*
 * Unit tests that drive the slot machine through a MachineRig and check the ordered list of acts
 * it logs: reel draws, sounds, captions, labels, messages and stored settings. A rig queues the
 * symbols its random source will hand out, so every draw in a spin is known in advance.
 * MachineProbe reads and sets the machine's private bank, stake and reel state. Most tests call
 * rig.load() before acting and clear the log between phases, so each comparison covers only the
 * acts of one call.
 */
#include "services/NumberForms.h"
#include "support/MachineRig.h"
#include "support/StoredScoreText.h"

#include <QtTest>

namespace {

// Converts the logged std::string acts into a QStringList so QCOMPARE can compare a whole sequence
// at once and print readable entries when they differ.
QStringList loggedActs(const ActLog& log)
{
    QStringList acts;
    for (const std::string& act : log)
        acts << QString::fromStdString(act);
    return acts;
}

} // namespace

// Registering Symbol is what lets QTest::addColumn<Symbol> and QFETCH carry reel symbols through
// the data-driven tests below.
Q_DECLARE_METATYPE(Symbol)

class MachineTest : public QObject
{
    Q_OBJECT
private slots:
    void startUp();
    void startUpShowsStoredRecord_data();
    void startUpShowsStoredRecord();

    void pullTakesStakeAfterCoin();
    void pullWithEmptyBankEndsGame();
    void animationRedrawsOnlyTurningReels();
    void reelsStopInOrderOnFreshDraws();
    void settlement_data();
    void settlement();
    void jackpotAnnouncedForItsOwnSpinOnly();
    void wholeBankLostThenNextPullEnds();

    void stakeFollowsBank_data();
    void stakeFollowsBank();
    void stakeArrows();

    void informationButton();
    void quitting_data();
    void quitting();
    void failedRecordWriteIsReported();
};

void MachineTest::startUp()
{
    MachineRig rig;
    // Reels are logged by the numeric value of the drawn symbol, so Star, Bar and Cherry show up
    // below as 5, 6 and 1.
    rig.random.queueSymbols({Star, Bar, Cherry});
    rig.machine.start();

    // The best-score and name lines are joined by " | " in one act, and the number formatting puts
    // a space before non-negative amounts, which is why the bank shows as "bank  100 €" with two
    // spaces.
    QCOMPARE(loggedActs(rig.log), QStringList({
                                "best Meilleur score : 0 € | Réalisé par : ",
                                "bank  100 €",
                                "maximum 50",
                                "reel 0 5",
                                "reel 1 6",
                                "reel 2 1",
                                "load spin.wav",
                                "load uhoh.wav",
                                "load tada.wav",
                                "load jackpot.wav",
                                "load coin.wav",
                            }));
    // Start-up must seed the random source exactly once.
    QCOMPARE(rig.random.randomized, 1);
    QCOMPARE(MachineProbe::bank(rig.machine), 100.0);
    QCOMPARE(MachineProbe::stake(rig.machine), 1.0);
    // The start-up pictures are decoration: nothing is evaluated from them.
    QCOMPARE(MachineProbe::reelSymbols(rig.machine), (std::array<Symbol, 3>{Lemon, Lemon, Lemon}));
    QCOMPARE(rig.cabinet.reelsTurning, (std::array<bool, 3>{false, false, false}));
    QCOMPARE(rig.player.clip(Sound::Coin), Clip("coin.wav"));
    QCOMPARE(rig.cabinet.shownCaption, std::string("Banque 100 €"));
    QCOMPARE(rig.cabinet.stakeLabel, std::string("1"));
}

// The stored score text is read by its leading number: "abc" counts as 0 and "12abc" as 12. The
// name is shown verbatim, markup included.
void MachineTest::startUpShowsStoredRecord_data()
{
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("scoreLine");
    QTest::addColumn<QString>("nameLine");

    QTest::newRow("record") << "250" << "Anonyme" << "Meilleur score : 250 €" << "Réalisé par : Anonyme";
    QTest::newRow("no number") << "abc" << "" << "Meilleur score : 0 €" << "Réalisé par : ";
    // A negative score takes the place of the padding space, so this line has no space after the
    // colon.
    QTest::newRow("negative") << "-5" << "Eve" << "Meilleur score :-5 €" << "Réalisé par : Eve";
    QTest::newRow("markup") << "12abc" << "<b>Bob</b>" << "Meilleur score : 12 €" << "Réalisé par : <b>Bob</b>";
}

void MachineTest::startUpShowsStoredRecord()
{
    MachineRig rig;
    QFETCH(QString, score);
    QFETCH(QString, name);
    rig.store.values["Settings/HautScore"] = score.toStdString();
    rig.store.values["Settings/NomScore"] = name.toStdString();
    rig.load();

    QFETCH(QString, scoreLine);
    QCOMPARE(QString::fromStdString(rig.cabinet.scoreLine), scoreLine);
    QFETCH(QString, nameLine);
    QCOMPARE(QString::fromStdString(rig.cabinet.nameLine), nameLine);
    // Loading must leave the stored text as it was, even when it is not a clean number.
    QCOMPARE(QString::fromStdString(storedScoreText(rig.store)), score);
    QCOMPARE(rig.record.bestScore, readNumber(score.toStdString()));
}

void MachineTest::pullTakesStakeAfterCoin()
{
    MachineRig rig;
    rig.load();
    rig.setBankAndStake(100, 10);
    rig.machine.pullLever();

    // The coin sound plays before the stake leaves the bank: 100 − 10 gives 90. Controls stay off
    // until the spin is settled.
    QCOMPARE(loggedActs(rig.log), QStringList({"controls off", "play coin.wav wait", "bank  90 €", "timers on"}));
    QCOMPARE(MachineProbe::reelToStop(rig.machine), 0);
    QCOMPARE(MachineProbe::reelsTurning(rig.machine), (std::array<bool, 3>{true, true, true}));
    // The last result stays in view until the first animation tick.
    QCOMPARE(rig.cabinet.shownCaption, std::string("Banque 100 €"));
}

// With nothing in the bank, a pull ends the game before any stake is taken or any timer starts.
void MachineTest::pullWithEmptyBankEndsGame()
{
    MachineRig rig;
    rig.load();
    rig.setBankAndStake(0, 1);
    rig.machine.pullLever();

    QCOMPARE(loggedActs(rig.log), QStringList({
                                "controls off",
                                "play uhoh.wav wait",
                                "message Faillite ! La banque ne fait pas de crédit ! | Game Over | critical",
                                "end",
                            }));
    // Bankruptcy on a pull writes no record, so the empty store stays empty.
    QVERIFY(rig.store.values.empty());
}

void MachineTest::animationRedrawsOnlyTurningReels()
{
    MachineRig rig;
    rig.load();
    rig.machine.pullLever();
    rig.log.clear();

    // Only the three turning reels consume draws on a tick: Plum, Bell and Star show as 3, 4 and
    // 5.
    rig.random.queueSymbols({Plum, Bell, Star});
    rig.machine.spinTick();
    QCOMPARE(loggedActs(rig.log), QStringList({"play spin.wav async", "caption Ca roule ...", "reel 0 3",
                                               "reel 1 4", "reel 2 5"}));
    QCOMPARE(rig.cabinet.reelsTurning, (std::array<bool, 3>{true, true, true}));

    // Stopping reel 0 consumes the Orange draw. The next tick then draws only for reels 1 and 2.
    rig.random.queueSymbols({Orange});
    rig.machine.stopNextReel();
    rig.log.clear();
    rig.random.queueSymbols({Bar, Bar});
    rig.machine.spinTick();
    QCOMPARE(loggedActs(rig.log), QStringList({"play spin.wav async", "caption Ca roule ...", "reel 1 6",
                                               "reel 2 6"}));
    // No draws are left, which proves the stopped reel took none of the two queued symbols.
    QCOMPARE(rig.random.drawsLeft(), std::size_t(0));
}

void MachineTest::reelsStopInOrderOnFreshDraws()
{
    MachineRig rig;
    rig.load();
    rig.machine.pullLever();

    const Symbol stops[] = {Bell, Orange, Plum};
    for (int reel = 0; reel < 3; ++reel) {
        rig.log.clear();
        rig.random.queueSymbols({stops[reel]});
        rig.machine.stopNextReel();
        // Each stop draws a fresh symbol for its reel rather than keeping the last animated
        // picture. It is the first act logged.
        QCOMPARE(rig.log.front(), "reel " + std::to_string(reel) + " " + std::to_string(stops[reel]));
        QVERIFY(!rig.cabinet.reelsTurning[reel]);
        QCOMPARE(MachineProbe::reelsTurning(rig.machine)[reel], false);
        QCOMPARE(MachineProbe::reelSymbols(rig.machine)[reel], stops[reel]);
    }
    // After the third stop the index stays at the last reel instead of moving past it.
    QCOMPARE(MachineProbe::reelToStop(rig.machine), 2);
    // Stopping the last reel settles the spin, which turns the timers off and gives back the
    // controls.
    QVERIFY(!rig.cabinet.timersOn);
    QVERIFY(rig.cabinet.controlsEnabled);
}

void MachineTest::settlement_data()
{
    QTest::addColumn<double>("bank");
    QTest::addColumn<int>("stake");
    QTest::addColumn<Symbol>("first");
    QTest::addColumn<Symbol>("second");
    QTest::addColumn<Symbol>("third");
    QTest::addColumn<QStringList>("acts");

    // Cherry, Plum, Lemon pays twice the stake: 100 − 10 + 20 = 110. The caption first shows the
    // prize alone, then adds the bank once the sound has played.
    QTest::newRow("win") << 100.0 << 10 << Cherry << Plum << Lemon
                         << QStringList{"timers off", "bank  110 €", "maximum 50", "caption Gagné 20 €",
                                        "play tada.wav wait", "caption Gagné 20 € - Banque 110 €", "controls on"};
    QTest::newRow("loss") << 100.0 << 1 << Plum << Bell << Star
                          << QStringList{"timers off", "bank  99 €", "maximum 50", "caption Perdu !",
                                         "play uhoh.wav wait", "caption Perdu ! - Banque 99 €", "controls on"};
    // Three Bars pay 100 times the stake: 99 − 50 + 5000 = 5049, announced with the jackpot sound.
    QTest::newRow("jackpot at the highest stake")
        << 99.0 << 50 << Bar << Bar << Bar
        << QStringList{"timers off", "bank  5049 €", "maximum 50", "caption Jackpot !!! Gagné 5000 €",
                       "play jackpot.wav wait", "caption Jackpot !!! Gagné 5000 € - Banque 5049 €", "controls on"};
}

void MachineTest::settlement()
{
    QFETCH(double, bank);
    QFETCH(int, stake);
    QFETCH(Symbol, first);
    QFETCH(Symbol, second);
    QFETCH(Symbol, third);

    MachineRig rig;
    rig.load();
    rig.setBankAndStake(bank, stake);
    rig.spin(first, second, third);

    // The last stop shows its reel first; the rest is the settlement.
    QFETCH(QStringList, acts);
    // mid(1) drops the reel draw of the last stop, as the comment above says.
    QCOMPARE(loggedActs(rig.log).mid(1), acts);
}

void MachineTest::jackpotAnnouncedForItsOwnSpinOnly()
{
    MachineRig rig;
    rig.load();
    rig.setBankAndStake(100, 1);
    rig.spin(Bar, Bar, Bar);
    // Stake 1: 99 after the pull plus the jackpot of 100 gives 199.
    QCOMPARE(rig.cabinet.shownCaption, std::string("Jackpot !!! Gagné 100 € - Banque 199 €"));

    rig.spin(Cherry, Plum, Lemon);
    // The second win (198 + 2 = 200) carries no jackpot prefix, so the jackpot flag must be
    // cleared between spins.
    QCOMPARE(loggedActs(rig.log).mid(1),
             QStringList({"timers off", "bank  200 €", "maximum 50", "caption Gagné 2 €", "play tada.wav wait",
                          "caption Gagné 2 € - Banque 200 €", "controls on"}));
}

void MachineTest::wholeBankLostThenNextPullEnds()
{
    MachineRig rig;
    rig.load();
    // A stake equal to the bank leaves exactly 0 after a loss. The game only ends on the following
    // pull.
    rig.setBankAndStake(5, 5);
    rig.spin(Plum, Bell, Star);
    QCOMPARE(rig.cabinet.shownCaption, std::string("Perdu ! - Banque 0 €"));
    QCOMPARE(rig.cabinet.bankLabel, std::string(" 0 €"));

    rig.log.clear();
    rig.machine.pullLever();
    QCOMPARE(rig.log.back(), std::string("end"));
    // The game ends with the controls left disabled from the pull.
    QVERIFY(!rig.cabinet.controlsEnabled);
}

void MachineTest::stakeFollowsBank_data()
{
    QTest::addColumn<double>("bank");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("stake");
    QTest::addColumn<Symbol>("first");
    QTest::addColumn<QStringList>("acts");
    QTest::addColumn<int>("stakeAfter");

    // Lemon, Cherry, Cherry pays nothing; Plum, Plum, Plum pays 20 times the stake.
    QTest::newRow("bank below the stake") << 60.0 << 50 << 40 << Lemon
        << QStringList{"timers off", "bank  20 €", "maximum 50", "maximum 20", "play coin.wav wait",
                       "stake 20", "caption Perdu !", "play uhoh.wav wait", "caption Perdu ! - Banque 20 €",
                       "controls on"}
        << 20;
    // 60 − 10 = 50 is not below 50, so the maximum stays at 50 and is logged once.
    QTest::newRow("bank exactly 50") << 60.0 << 50 << 10 << Lemon
        << QStringList{"timers off", "bank  50 €", "maximum 50", "caption Perdu !", "play uhoh.wav wait",
                       "caption Perdu ! - Banque 50 €", "controls on"}
        << 10;
    // 40 − 10 = 30 lowers the maximum to 30. The stake of 10 still fits, so no coin sound plays.
    QTest::newRow("bank between stake and 50") << 40.0 << 40 << 10 << Lemon
        << QStringList{"timers off", "bank  30 €", "maximum 50", "maximum 30", "caption Perdu !",
                       "play uhoh.wav wait", "caption Perdu ! - Banque 30 €", "controls on"}
        << 10;
    // 30 − 10 = 20, then 20 × 10 = 200 is paid, giving 220. The maximum goes back to 50.
    QTest::newRow("win lifts the maximum back") << 30.0 << 30 << 10 << Plum
        << QStringList{"timers off", "bank  220 €", "maximum 50", "caption Gagné 200 €", "play tada.wav wait",
                       "caption Gagné 200 € - Banque 220 €", "controls on"}
        << 10;
    // 7 − 7 = 0 brings both the maximum and the stake to 0.
    QTest::newRow("bank emptied") << 7.0 << 7 << 7 << Lemon
        << QStringList{"timers off", "bank  0 €", "maximum 50", "maximum 0", "play coin.wav wait", "stake 0",
                       "caption Perdu !", "play uhoh.wav wait", "caption Perdu ! - Banque 0 €", "controls on"}
        << 0;
}

void MachineTest::stakeFollowsBank()
{
    QFETCH(double, bank);
    QFETCH(int, maximum);
    QFETCH(int, stake);
    QFETCH(Symbol, first);

    MachineRig rig;
    rig.load();
    rig.setBankAndStake(bank, stake);
    // Puts the stake bar in the lowered state an earlier settlement would have left, without going
    // through the machine.
    rig.cabinet.stakeBarMaximum = maximum;
    if (first == Plum)
        rig.spin(Plum, Plum, Plum);
    else
        rig.spin(Lemon, Cherry, Cherry);

    QFETCH(QStringList, acts);
    QCOMPARE(loggedActs(rig.log).mid(1), acts);
    QFETCH(int, stakeAfter);
    QCOMPARE(rig.cabinet.stakeBarValue, stakeAfter);
    QCOMPARE(MachineProbe::stake(rig.machine), double(stakeAfter));
}

void MachineTest::stakeArrows()
{
    MachineRig rig;
    rig.load();

    // The stake starts at 1, the bar's minimum, so the down arrow changes nothing and logs
    // nothing.
    rig.cabinet.clickStakeArrow(-1); // already at the minimum
    QVERIFY(rig.log.empty());

    rig.cabinet.clickStakeArrow(+1);
    QCOMPARE(loggedActs(rig.log), QStringList({"play coin.wav wait", "stake 2"}));
    QCOMPARE(MachineProbe::stake(rig.machine), 2.0);

    rig.log.clear();
    // Writing the bar value directly logs nothing. The machine only takes up the value when
    // stakeChanged runs.
    rig.cabinet.stakeBarValue = 50;
    rig.cabinet.clickStakeArrow(+1); // already at the maximum
    QVERIFY(rig.log.empty());

    // Called by hand, stakeChanged reads the bar's current value of 50 and acknowledges it with
    // the coin sound.
    rig.machine.stakeChanged();
    QCOMPARE(loggedActs(rig.log), QStringList({"play coin.wav wait", "stake 50"}));
    QCOMPARE(MachineProbe::stake(rig.machine), 50.0);
}

void MachineTest::informationButton()
{
    MachineRig rig;
    rig.load();
    rig.machine.showWinnings();
    QCOMPARE(loggedActs(rig.log), QStringList({"play coin.wav wait", "winnings window"}));
}

// Quitting sets a record only when the bank is strictly above the stored score. An empty or
// non-numeric stored score counts as 0.
void MachineTest::quitting_data()
{
    QTest::addColumn<double>("bank");
    QTest::addColumn<QString>("storedScore");
    QTest::addColumn<QStringList>("acts");
    QTest::addColumn<QString>("scoreAfter");
    QTest::addColumn<QString>("nameAfter");

    const QString bravo150 = "message Bravo ! - Vous quittez avec 150 Euros.";
    QTest::newRow("new best score") << 150.0 << "120"
        << QStringList{"play jackpot.wav wait", "name dialog 150", "play tada.wav wait",
                       bravo150 + " | Bravo ! - Meilleur score ! | information", "end"}
        << "150" << "Alice";
    // An equal bank is not a record: the stored score and name stay as they were, and the title is
    // Game Over.
    QTest::newRow("bank equal to the record") << 150.0 << "150"
        << QStringList{"play tada.wav wait", bravo150 + " | Game Over | information", "end"}
        << "150" << "Bob";
    QTest::newRow("no record, untouched bank") << 100.0 << ""
        << QStringList{"play jackpot.wav wait", "name dialog 100", "play tada.wav wait",
                       "message Bravo ! - Vous quittez avec 100 Euros. | Bravo ! - Meilleur score ! | information",
                       "end"}
        << "100" << "Alice";
    // With a bank of 0 and a record of 0, the bankruptcy message replaces the farewell and nothing
    // is written.
    QTest::newRow("bankrupt") << 0.0 << "0"
        << QStringList{"play uhoh.wav wait",
                       "message Faillite ! La banque ne fait pas de crédit ! | Game Over | critical", "end"}
        << "0" << "Bob";
    // Bank 0 still beats a record of −5. The record comparison therefore comes before the
    // bankruptcy check, and 0 is written as the new best score.
    QTest::newRow("negative record beaten by an empty bank") << 0.0 << "-5"
        << QStringList{"play jackpot.wav wait", "name dialog 0", "play tada.wav wait",
                       "message Bravo ! - Vous quittez avec 0 Euros. | Bravo ! - Meilleur score ! | information",
                       "end"}
        << "0" << "Alice";
}

void MachineTest::quitting()
{
    QFETCH(double, bank);
    QFETCH(QString, storedScore);

    MachineRig rig;
    rig.store.values["Settings/HautScore"] = storedScore.toStdString();
    // A name is stored in advance so each row can tell whether the name dialog's answer replaced
    // it.
    rig.store.values["Settings/NomScore"] = "Bob";
    rig.load();
    // The bank is set directly so the quit path can be tested without playing a spin.
    MachineProbe::setBank(rig.machine, bank);
    rig.machine.leave();

    QFETCH(QStringList, acts);
    QCOMPARE(loggedActs(rig.log), acts);
    QFETCH(QString, scoreAfter);
    QCOMPARE(QString::fromStdString(rig.store.values["Settings/HautScore"]), scoreAfter);
    QFETCH(QString, nameAfter);
    QCOMPARE(QString::fromStdString(rig.store.values["Settings/NomScore"]), nameAfter);
}

void MachineTest::failedRecordWriteIsReported()
{
    MachineRig rig;
    rig.load();
    // Every settings write now fails. The empty store reads as a record of 0, so a bank of 130
    // takes the record path.
    rig.store.failWrites = true;
    MachineProbe::setBank(rig.machine, 130);
    rig.machine.leave();

    // After the name dialog, the failed write is reported as a critical message naming the
    // settings file. It replaces the tada sound and the congratulation, and the game still ends.
    QCOMPARE(loggedActs(rig.log), QStringList({
                                "play jackpot.wav wait",
                                "name dialog 130",
                                "message Le meilleur score n'a pas pu être enregistré dans le fichier de "
                                "réglages :\n/home/joueur/.config/Orvane/Orvane.conf | Orvane | critical",
                                "end",
                            }));
}

// No QApplication is created; the rig supplies the cabinet, player and store. The moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(MachineTest)
#include "test_machine.moc"

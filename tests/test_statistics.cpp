#include "game/Paytable.h"
#include "services/ClockRandomSource.h"
#include "support/MachineRig.h"

#include <QtTest>

#include <array>
#include <cmath>
#include <random>

namespace {

constexpr std::uint64_t kSeed = 20240611;
constexpr qint64 kStartingBank = 100;
// The window's animation timer ticks every 100 ms, and a reel stops every 1500 ms.
constexpr int kTicksPerStop = 15;

// The euros a settled spin's caption announces: "Gagné 12 € - ..." or "Jackpot !!! Gagné 500 € - ...";
// none for "Perdu ! - ...".
qint64 announcedGain(const std::string& caption)
{
    const std::string won = "Gagné ";
    const auto at = caption.find(won);
    return at == std::string::npos ? 0 : std::stoll(caption.substr(at + won.size()));
}

// One pull of the lever and the timer ticks that follow it, until the third reel has stopped.
void pull(SlotMachine& machine)
{
    machine.pullLever();
    for (int stop = 0; stop < 3; ++stop) {
        for (int tick = 1; tick < kTicksPerStop; ++tick)
            machine.spinTick();
        machine.stopNextReel();
    }
}

// Clicks the scroll bar's arrows towards the wanted stake until it gets there or stops moving.
void chooseStake(RecordingCabinet& cabinet, int wanted)
{
    const int step = wanted > cabinet.stakeBarValue ? 1 : -1;
    while (cabinet.stakeBarValue != wanted) {
        const int before = cabinet.stakeBarValue;
        cabinet.clickStakeArrow(step);
        if (cabinet.stakeBarValue == before)
            return;
    }
}

} // namespace

// The game's own random numbers, many times over: the machine keeps its accounts, and it pays
// what its paytable promises.
class StatisticsTest : public QObject
{
    Q_OBJECT
private slots:
    void bankKeepsItsAccounts();
    void returnMatchesPaytable();
};

void StatisticsTest::bankKeepsItsAccounts()
{
    constexpr int kSpins = 10000;
    // A player who leaves with this much starts a new game: the bank stays low enough for the
    // stake cap to matter.
    constexpr qint64 kLeavingBank = 500;

    SeededMachineRig rig(kSeed);
    SlotMachine& machine = rig.machine;
    std::mt19937 player(kSeed); // the player's whims, apart from the machine's draws
    std::uniform_int_distribution<int> wish(1, kHighestStake);

    MachineProbe::setBank(machine, double(kStartingBank));
    MachineProbe::setStake(machine, 1);
    qint64 expected = kStartingBank;
    int newGames = 0, bankrupt = 0, cappedStakes = 0, jackpots = 0;
    for (int spin = 0; spin < kSpins; ++spin) {
        if (expected == 0 || expected >= kLeavingBank) {
            // A new game: the bank and the scroll bar start over.
            ++newGames;
            bankrupt += expected == 0;
            MachineProbe::setBank(machine, double(kStartingBank));
            expected = kStartingBank;
            rig.cabinet.stakeBarMinimum = 1;
            rig.cabinet.setStakeMaximum(kHighestStake);
        }
        const int wanted = wish(player);
        chooseStake(rig.cabinet, wanted);
        cappedStakes += rig.cabinet.stakeBarValue < wanted;

        const qint64 stake = std::stoll(rig.cabinet.stakeLabel);
        QVERIFY2(stake >= 1 && stake <= expected,
                 qPrintable(QString("stake %1 on a bank of %2").arg(stake).arg(expected)));
        pull(machine);
        const qint64 gain = announcedGain(rig.cabinet.shownCaption);
        jackpots += rig.cabinet.shownCaption.rfind("Jackpot", 0) == 0;
        expected += gain - stake;

        QCOMPARE(qint64(MachineProbe::bank(machine)), expected);
        QCOMPARE(MachineProbe::bank(machine), std::trunc(MachineProbe::bank(machine)));
        QCOMPARE(QString::fromStdString(rig.cabinet.bankLabel), QStringLiteral(" %1 €").arg(expected));
        const QString caption = QString::fromStdString(rig.cabinet.shownCaption);
        QVERIFY2(caption.endsWith(QStringLiteral(" - Banque %1 €").arg(expected)), qPrintable(caption));
        QVERIFY(rig.cabinet.controlsEnabled);
        rig.log.clear();
    }
    qInfo("%d spins: %d new games (%d after a bankruptcy), %d stakes cut to the bank, %d jackpots",
          kSpins, newGames, bankrupt, cappedStakes, jackpots);
    // The run went through every turn the accounts can take.
    QVERIFY(bankrupt > 0);
    QVERIFY(cappedStakes > 0);
    QVERIFY(jackpots > 0);
}

void StatisticsTest::returnMatchesPaytable()
{
    constexpr int kSpins = 1000000;
    // Each symbol comes up one time in seven on each reel: a stake of 1 wins 706/343 on average.
    constexpr double kReturn = 706.0 / 343.0;

    ClockRandomSource random(kSeed);
    std::array<int, kSymbolCount> drawn{};
    double staked = 0;
    double paid = 0;
    for (int spin = 0; spin < kSpins; ++spin) {
        const double stake = 1 + spin % kHighestStake;
        std::array<Symbol, 3> reels{};
        for (Symbol& reel : reels) {
            reel = randomSymbol(random);
            ++drawn[reel];
        }
        paid += evaluateReels(reels[0], reels[1], reels[2], stake).gain;
        staked += stake;
    }

    const double observed = paid / staked;
    qInfo("%d spins returned %.5f of the stakes, the paytable %.5f", kSpins, observed, kReturn);
    QVERIFY2(std::abs(observed / kReturn - 1) < 0.01,
             qPrintable(QString("return %1, expected %2").arg(observed).arg(kReturn)));
    for (int symbol = 0; symbol < kSymbolCount; ++symbol) {
        const double share = double(drawn[symbol]) * kSymbolCount / (3.0 * kSpins);
        QVERIFY2(std::abs(share - 1) < 0.01,
                 qPrintable(QString("symbol %1 drawn %2 times").arg(symbol).arg(drawn[symbol])));
    }
}

QTEST_APPLESS_MAIN(StatisticsTest)
#include "test_statistics.moc"

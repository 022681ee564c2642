#pragma once

#include "game/SlotMachine.h"

#include <array>

// The state a machine keeps to itself, for the tests: read to see where play brought it, set to
// put the machine where play could have brought it.
struct MachineProbe
{
    static double bank(const SlotMachine& machine) { return machine.bank_; }
    static double stake(const SlotMachine& machine) { return machine.stake_; }
    static const std::array<Symbol, 3>& reelSymbols(const SlotMachine& machine) { return machine.reelSymbols_; }
    static const std::array<bool, 3>& reelsTurning(const SlotMachine& machine) { return machine.reelsTurning_; }
    static int reelToStop(const SlotMachine& machine) { return machine.reelToStop_; }

    static void setBank(SlotMachine& machine, double bank) { machine.bank_ = bank; }
    static void setStake(SlotMachine& machine, double stake) { machine.stake_ = stake; }
};

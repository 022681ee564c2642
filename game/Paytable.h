#pragma once

#include "Symbol.h"

// The highest stake the stake selector offers, which the paytable's note names.
inline constexpr int kHighestStake = 50;

// One line of the paytable: `count` reels from the left matching `symbol` pay `multiplier` times
// the stake. The first reel matches only its own symbol; the second and third also match as Bar,
// which stands for any symbol there.
struct PaytableLine
{
    Symbol symbol;
    int count;
    int multiplier;
};

// The whole paytable, in the order the winnings window lists it. Three Bars are the jackpot.
inline constexpr PaytableLine kPaytable[] = {
    {Cherry, 1, 2},
    {Cherry, 2, 4},
    {Cherry, 3, 6},
    {Lemon, 3, 8},
    {Orange, 3, 10},
    {Plum, 3, 20},
    {Bell, 3, 30},
    {Star, 3, 50},
    {Bar, 3, 100},
};

struct Evaluation
{
    int gain = 0;         // whole euros, 0 when the spin pays nothing
    bool jackpot = false; // Bar, Bar, Bar alone
};

// What three stopped reels pay, multiplied by the stake: the line of the paytable for the first
// reel's symbol and the number of reels from the left that match it, when there is one.
Evaluation evaluateReels(Symbol first, Symbol second, Symbol third, double stake);

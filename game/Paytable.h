#pragma once

#include "Symbol.h"

#include <cstdint>

struct Evaluation
{
    std::int16_t gain = 0; // whole euros, 0 when the spin pays nothing
    bool jackpot = false;  // Bar, Bar, Bar alone
};

// What three stopped reels pay, multiplied by the stake. The stake must stay at 327 or less so
// that the gain fits its 16 bits; the stake selector keeps it at 50 or less.
Evaluation evaluateReels(Symbol first, Symbol second, Symbol third, double stake);

#pragma once

class RandomSource;

// The seven reel pictures, numbered as the reels, the paytable and the winnings window share them.
enum Symbol : int { Lemon = 0, Cherry = 1, Orange = 2, Plum = 3, Bell = 4, Star = 5, Bar = 6 };

constexpr int kSymbolCount = 7;

// The whole part of r x 7 for one draw r of the source.
Symbol randomSymbol(RandomSource& random);

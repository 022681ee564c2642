/*
 * Turns one draw into a symbol: 0.5 gives 3.5, so Plum; a draw outside the range is clamped to
 * Lemon or Bar.
 */
#include "Symbol.h"

#include "services/RandomSource.h"

#include <algorithm>

Symbol randomSymbol(RandomSource& random)
{
    const int drawn = static_cast<int>(random.next() * kSymbolCount);
    return static_cast<Symbol>(std::clamp(drawn, 0, kSymbolCount - 1));
}

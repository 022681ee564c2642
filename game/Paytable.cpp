#include "Paytable.h"

#include "services/RandomSource.h"

#include <algorithm>
#include <cmath>

Symbol randomSymbol(RandomSource& random)
{
    const int drawn = static_cast<int>(random.next() * kSymbolCount);
    return static_cast<Symbol>(std::clamp(drawn, 0, kSymbolCount - 1));
}

namespace {

// Bar stands for any symbol in the second and third reels.
bool matches(Symbol reel, Symbol wanted)
{
    return reel == wanted || reel == Bar;
}

int multiplierFor(Symbol first, Symbol second, Symbol third)
{
    switch (first) {
    case Cherry:
        // Cherry is the one symbol that pays without three in line; the third reel only
        // counts once the second has matched.
        if (!matches(second, Cherry))
            return 2;
        return matches(third, Cherry) ? 6 : 4;
    case Lemon:
        return matches(second, Lemon) && matches(third, Lemon) ? 8 : 0;
    case Orange:
        return matches(second, Orange) && matches(third, Orange) ? 10 : 0;
    case Plum:
        return matches(second, Plum) && matches(third, Plum) ? 20 : 0;
    case Bell:
        return matches(second, Bell) && matches(third, Bell) ? 30 : 0;
    case Star:
        return matches(second, Star) && matches(third, Star) ? 50 : 0;
    case Bar:
        return second == Bar && third == Bar ? 100 : 0;
    }
    return 0;
}

} // namespace

Evaluation evaluateReels(Symbol first, Symbol second, Symbol third, double stake)
{
    const int multiplier = multiplierFor(first, second, third);
    if (multiplier == 0)
        return {};
    return {static_cast<std::int16_t>(std::lround(stake * multiplier)), multiplier == 100};
}

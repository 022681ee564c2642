#include "Paytable.h"

#include "services/RandomSource.h"

#include <algorithm>
#include <cmath>

Symbol RandomSymbol(RandomSource& random)
{
    const int drawn = static_cast<int>(random.Next() * kSymbolCount);
    return static_cast<Symbol>(std::clamp(drawn, 0, kSymbolCount - 1));
}

namespace {

// Bar stands for any symbol in the second and third reels.
bool Matches(Symbol reel, Symbol wanted)
{
    return reel == wanted || reel == Bar;
}

int Multiplier(Symbol first, Symbol second, Symbol third)
{
    switch (first) {
    case Cherry:
        // Cherry is the one symbol that pays without three in line; the third reel only
        // counts once the second has matched.
        if (!Matches(second, Cherry))
            return 2;
        return Matches(third, Cherry) ? 6 : 4;
    case Lemon:
        return Matches(second, Lemon) && Matches(third, Lemon) ? 8 : 0;
    case Orange:
        return Matches(second, Orange) && Matches(third, Orange) ? 10 : 0;
    case Plum:
        return Matches(second, Plum) && Matches(third, Plum) ? 20 : 0;
    case Bell:
        return Matches(second, Bell) && Matches(third, Bell) ? 30 : 0;
    case Star:
        return Matches(second, Star) && Matches(third, Star) ? 50 : 0;
    case Bar:
        return second == Bar && third == Bar ? 100 : 0;
    }
    return 0;
}

} // namespace

Evaluation EvaluateReels(Symbol first, Symbol second, Symbol third, double stake)
{
    const int multiplier = Multiplier(first, second, third);
    if (multiplier == 0)
        return {};
    return {static_cast<std::int16_t>(std::lround(stake * multiplier)), multiplier == 100};
}

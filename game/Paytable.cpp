#include "Paytable.h"

#include <cmath>

namespace {

// Bar stands for any symbol in the second and third reels.
bool matches(Symbol reel, Symbol wanted)
{
    return reel == wanted || reel == Bar;
}

} // namespace

Evaluation evaluateReels(Symbol first, Symbol second, Symbol third, double stake)
{
    // The third reel only counts once the second has matched.
    const int matching = !matches(second, first) ? 1 : !matches(third, first) ? 2 : 3;
    for (const PaytableLine& line : kPaytable) {
        if (line.symbol == first && line.count == matching)
            return {static_cast<int>(std::lround(stake * line.multiplier)), first == Bar};
    }
    return {};
}

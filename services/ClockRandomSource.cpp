#include "ClockRandomSource.h"

#include <chrono>

void ClockRandomSource::randomize()
{
    engine_.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double ClockRandomSource::next()
{
    // The top 53 bits make a double in [0, 1) that can never round up to 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

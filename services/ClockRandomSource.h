#pragma once

#include "RandomSource.h"

#include <cstdint>
#include <random>

// The game's random numbers: a Mersenne twister seeded from the clock by randomize(),
// or from a fixed seed for reproducible runs.
class ClockRandomSource : public RandomSource
{
public:
    explicit ClockRandomSource(std::uint64_t seed = 0) : engine_(seed) {}

    void randomize() override;
    double next() override;

private:
    std::mt19937_64 engine_;
};

#pragma once

// Uniform draws 0 <= r < 1. The game seeds it once from the clock at start-up;
// tests put a scripted source in its place.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void randomize() = 0;
    virtual double next() = 0;
};

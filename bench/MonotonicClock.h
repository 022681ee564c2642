#pragma once

#include <ctime>

// CLOCK_MONOTONIC is one clock for every process of the machine: a time taken in the program
// under test can be set against one taken in the bench that started it.
inline long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

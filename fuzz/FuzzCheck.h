#pragma once

#include <cstdio>
#include <cstdlib>

// Ends the run on a broken expectation: libFuzzer keeps the input that broke it, and the replay
// of a corpus fails.
inline void fuzzCheck(bool holds, const char* expectation)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz: broken expectation: %s\n", expectation);
    std::abort();
}

/*
 * Keeps a queue of draws that next() hands out one by one; randomize() only counts its calls, so
 * scripted draws are never lost to a reseed.
 */
#pragma once

#include "game/Symbol.h"
#include "services/RandomSource.h"

#include <deque>
#include <initializer_list>
#include <stdexcept>

// Hands out the draws it was given, in order. queueSymbols(...) queues the draw that yields each symbol.
class ScriptedRandom : public RandomSource
{
public:
    void randomize() override { ++randomized; }

    double next() override
    {
        // Running out throws, so a test that queued too few draws fails at once instead of getting
        // an invented value.
        if (draws_.empty())
            throw std::logic_error("ScriptedRandom: no draw left");
        const double r = draws_.front();
        draws_.pop_front();
        return r;
    }

    void queueDraws(std::initializer_list<double> draws) { draws_.insert(draws_.end(), draws); }

    void queueSymbols(std::initializer_list<Symbol> symbols)
    {
        for (Symbol s : symbols)
            draws_.push_back((static_cast<int>(s) + 0.5) / kSymbolCount);
    }

    std::size_t drawsLeft() const { return draws_.size(); }

    int randomized = 0;

private:
    std::deque<double> draws_;
};

#ifndef RUNGLE_READBUDGET_H
#define RUNGLE_READBUDGET_H

#include <chrono>
#include <cstdint>

// What one look-up may spend on reading files, in bytes and in time, shared
// by every file it reads: however the files are made, the look-up ends. Once
// a read has been refused every later one is too, so that a look-up cut short
// stops instead of going on with smaller reads.
class ReadBudget
{
public:
    using Clock = std::chrono::steady_clock;

    ReadBudget(std::uint64_t bytes, Clock::duration time);

    // Takes bytes from what is left; false, taking nothing, when they do not
    // fit, when the time is up or when an earlier read was refused.
    bool spend(std::uint64_t bytes);
    // Whether a read has been refused: the look-up did not see everything.
    bool exhausted() const { return refused; }
    std::uint64_t bytesSpent() const { return spent; }

private:
    std::uint64_t left;
    std::uint64_t spent = 0;
    Clock::time_point deadline;
    bool refused = false;
};

#endif

#ifndef RUNGLE_STOPFLAG_H
#define RUNGLE_STOPFLAG_H

#include <atomic>

// The long jobs of the engine take an optional flag that another thread sets
// to make them give up; null means they run to the end.
inline bool stopped(const std::atomic<bool>* stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

#endif

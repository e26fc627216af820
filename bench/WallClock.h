#ifndef RUNGLE_WALLCLOCK_H
#define RUNGLE_WALLCLOCK_H

#include <time.h>

// Milliseconds on the monotonic clock, for the window benchmarks' timings:
// only differences mean anything, and a change of the system's time during
// a run does not show in them.
inline double wallMs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Milliseconds of this thread's CPU time: what a piece of work cost, less
// the time the shared machine gave to others.
inline double cpuMs()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

#endif

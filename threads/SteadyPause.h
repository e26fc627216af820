#ifndef RUNGLE_STEADYPAUSE_H
#define RUNGLE_STEADYPAUSE_H

#include <chrono>
#include <condition_variable>
#include <mutex>

// A thread's pause that another thread can cut short, measured on the
// steady clock. The toolkit's timed waits end at a time of day, which they
// keep in 32 bits: under a clock before 1901-12-14 a pause of a second
// could last until the clock reached 2038, and after 2038-01-19 a pause did
// not wait at all. Neither the date nor a clock set while waiting changes
// how long this one lasts.
class SteadyPause
{
public:
    // Waits until the time is up or the pause is cut short; a cut made while
    // no one waits ends the next wait at once.
    void wait(std::chrono::milliseconds duration);
    void cutShort();

private:
    std::mutex lock;
    std::condition_variable woken;
    bool cut = false;
};

#endif

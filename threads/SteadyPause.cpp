#include "SteadyPause.h"

void SteadyPause::wait(std::chrono::milliseconds duration)
{
    std::unique_lock<std::mutex> held(lock);
    // wait_for measures on the steady clock, whatever the time of day.
    woken.wait_for(held, duration, [this] { return cut; });
    cut = false;
}

void SteadyPause::cutShort()
{
    {
        const std::lock_guard<std::mutex> held(lock);
        cut = true;
    }
    woken.notify_all();
}

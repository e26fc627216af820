// Loaded before the C library into a test process, this sets the process's
// time of day to any date, as a machine whose clock shows that date would:
// the time read (clock_gettime's CLOCK_REALTIME, gettimeofday, time) is
// moved by the shift, and so is a deadline given as a time of day
// (pthread_cond_timedwait), which the system then holds to its own clock,
// turning one down as the C library does: a negative time as already past,
// a part of a second out of range as invalid. The steady clock is left as
// it is. Without a call to rungle_test_set_clock nothing is moved.

#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>
#include <sys/time.h>
#include <time.h>

#include <atomic>

namespace {

std::atomic<long long> shiftSeconds{0};

int realClock(clockid_t clock, timespec* now)
{
    static const auto real = reinterpret_cast<int (*)(clockid_t, timespec*)>(dlsym(RTLD_NEXT, "clock_gettime"));
    return real(clock, now);
}

} // namespace

extern "C" {

// The time of day from now on: seconds since 1970-01-01 00:00 UTC.
__attribute__((visibility("default"))) void rungle_test_set_clock(long long secondsSinceEpoch)
{
    timespec now{};
    realClock(CLOCK_REALTIME, &now);
    shiftSeconds = secondsSinceEpoch - now.tv_sec;
}

__attribute__((visibility("default"))) void rungle_test_reset_clock()
{
    shiftSeconds = 0;
}

__attribute__((visibility("default"))) int clock_gettime(clockid_t clock, timespec* now)
{
    const int result = realClock(clock, now);
    if (result == 0 && clock == CLOCK_REALTIME)
        now->tv_sec += shiftSeconds;
    return result;
}

__attribute__((visibility("default"))) int gettimeofday(struct timeval* now, void*)
{
    timespec exact{};
    clock_gettime(CLOCK_REALTIME, &exact);
    now->tv_sec = exact.tv_sec;
    now->tv_usec = exact.tv_nsec / 1000;
    return 0;
}

__attribute__((visibility("default"))) time_t time(time_t* now)
{
    timespec exact{};
    clock_gettime(CLOCK_REALTIME, &exact);
    if (now)
        *now = exact.tv_sec;
    return exact.tv_sec;
}

__attribute__((visibility("default"))) int pthread_cond_timedwait(pthread_cond_t* condition, pthread_mutex_t* mutex,
                                                                  const timespec* deadline)
{
    static const auto real = reinterpret_cast<int (*)(pthread_cond_t*, pthread_mutex_t*, const timespec*)>(
        dlsym(RTLD_NEXT, "pthread_cond_timedwait"));
    const long long shift = shiftSeconds;
    if (shift == 0)
        return real(condition, mutex, deadline);
    if (deadline->tv_nsec < 0 || deadline->tv_nsec >= 1000000000L)
        return EINVAL;
    if (deadline->tv_sec < 0)
        return ETIMEDOUT;
    timespec onRealClock = *deadline;
    onRealClock.tv_sec -= shift;
    return real(condition, mutex, &onRealClock);
}

} // extern "C"

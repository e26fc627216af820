// The generator under a clock set to any date from the year 1000 to 9999:
// idle, it still pauses, and a daily job is still answered. Runs only with
// ClockShift loaded (the thread_clock_tests entry); elsewhere it is skipped.

#include <dlfcn.h>

#include <ostream>
#include <string>

#include "ThreadTestSupport.h"

namespace rungle_test {
namespace {

typedef void (*SetClock)(long long);

struct ClockCase
{
    const char* date;
    // Seconds since 1970-01-01 00:00 UTC, at noon of the date.
    long long noon;
};

void PrintTo(const ClockCase& clock, std::ostream* out)
{
    *out << clock.date;
}

// Around the ends of 32-bit time (1901-12-13 20:45:52 and 2038-01-19
// 03:14:07 UTC), before 1970, and the ends of four-digit years.
const ClockCase CLOCKS[] = {
    {"1000-01-01", -30610180800LL}, {"1901-12-13", -2147500800LL}, {"1901-12-14", -2147414400LL},
    {"1950-06-15", -616334400LL},   {"1970-01-01", 43200LL},       {"2038-01-19", 2147515200LL},
    {"2038-01-20", 2147601600LL},   {"9999-12-31", 253402257600LL},
};

class WallClockTest : public BackgroundTest, public ::testing::WithParamInterface<ClockCase>
{
protected:
    void SetUp() override
    {
        setClock = reinterpret_cast<SetClock>(dlsym(RTLD_DEFAULT, "rungle_test_set_clock"));
        resetClock = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "rungle_test_reset_clock"));
        if (!setClock || !resetClock)
            GTEST_SKIP() << "needs the clock shift loaded";
        BackgroundTest::SetUp();
    }
    void TearDown() override
    {
        if (!setClock)
            return;
        BackgroundTest::TearDown();
        resetClock();
    }

    SetClock setClock = nullptr;
    void (*resetClock)() = nullptr;
};

TEST_P(WallClockTest, TheIdleGeneratorPausesAndAnswersTheDaily)
{
    // No pair at all: once it has said so, the generator only idles.
    useDictionary("cat dog");
    setClock(GetParam().noon);
    Queue& queue = newQueue();
    startGenerator(queue);
    ASSERT_TRUE(pumpUntil([this] { return receiver.posted() > 0; }));

    const Clock::time_point wallStart = Clock::now();
    const std::chrono::nanoseconds cpuStart = processCpuTime();
    pumpFor(1200ms);
    const std::chrono::nanoseconds cpu = processCpuTime() - cpuStart;
    EXPECT_LT(cpu * 4, Clock::now() - wallStart)
        << "the idle generator keeps a core busy: "
        << std::chrono::duration_cast<std::chrono::milliseconds>(cpu).count() << " ms of CPU";

    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_DAILY_PAIR, std::string(GetParam().date) + " 2 3"), Queue::NORMAL);
    EXPECT_TRUE(pumpUntil([this] {
        for (const ReportReceiver::Received& r : receiver.received())
            if (r.id == ThreadJob::ID_THREAD_DAILY_PAIR)
                return true;
        return false;
    })) << "the daily job waits for ever";
}

INSTANTIATE_TEST_SUITE_P(Dates, WallClockTest, ::testing::ValuesIn(CLOCKS),
                         [](const ::testing::TestParamInfo<ClockCase>& info) {
                             std::string name = info.param.date;
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return "On" + name;
                         });

} // namespace
} // namespace rungle_test

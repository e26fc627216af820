#include <string>

#include "ThreadTestSupport.h"

namespace rungle_test {
namespace {

// Far apart in the shipped list: their ladder has 42 words, and the search
// for it is the longest the path calculator can be asked for.
const char* const FAR_APART = "yammering yammered";

typedef BackgroundTest ShutdownTest;

// What every stop must leave behind: a thread that has ended, nothing posted
// once RequestStop returned, and nothing more handled after Wait.
void expectCleanStop(Stopped stopped, const ReportReceiver& receiver)
{
    EXPECT_FALSE(stopped.aliveAfterWait);
    EXPECT_EQ(stopped.postedAfterWait, stopped.postedAtStop) << "reported after RequestStop returned";
    EXPECT_EQ(receiver.posted(), stopped.postedAfterWait);
    EXPECT_EQ(receiver.received().size(), stopped.postedAfterWait);
}

TEST_F(ShutdownTest, GeneratorStopsWhileSearchingTheShippedList)
{
    useShippedDictionary();
    WorkerThread& generator = startGenerator(newQueue());
    pumpFor(300ms);

    const Stopped stopped = stop(generator);
    pumpFor(200ms);
    expectCleanStop(stopped, receiver);
    EXPECT_TRUE(backToStartingThreads());
}

TEST_F(ShutdownTest, GeneratorStopsInItsIdlePauseWithoutWaitingItOut)
{
    useDictionary("cat cot cog dog");
    Queue& queue = newQueue();
    WorkerThread& generator = startGenerator(queue);
    ASSERT_TRUE(pumpUntil([this] { return receiver.posted() > 0; }));

    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_HAVE_ENOUGH, ""), Queue::NORMAL);
    ASSERT_TRUE(waitUntilTaken(queue));
    const Clock::time_point pauseBegan = Clock::now();
    pumpFor(100ms);

    const Stopped stopped = stop(generator);
    EXPECT_LT(stopped.ended - pauseBegan, 900ms) << "the stop waited for the idle pause to end";
    pumpFor(200ms);
    expectCleanStop(stopped, receiver);
    EXPECT_TRUE(backToStartingThreads());
}

TEST_F(ShutdownTest, PathFinderStopsWhileWaitingForARequest)
{
    useDictionary("cat cot cog dog");
    FindPathThread& pathFinder = startPathFinder(newQueue());
    pumpFor(50ms);

    const Stopped stopped = stop(pathFinder);
    pumpFor(100ms);
    expectCleanStop(stopped, receiver);
    EXPECT_EQ(receiver.posted(), 0u);
    EXPECT_TRUE(backToStartingThreads());
}

TEST_F(ShutdownTest, PathFinderStopsWhileSearchingAndLeavesTheRestUnanswered)
{
    useShippedDictionary();
    Queue& queue = newQueue();
    FindPathThread& pathFinder = startPathFinder(queue);
    const int requests = 3;
    for (int i = 0; i < requests; ++i)
        queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, FAR_APART), Queue::NORMAL);
    ASSERT_TRUE(pumpUntil([&queue] { return queue.Stacksize() < requests; }));
    pumpFor(20ms);

    const Stopped stopped = stop(pathFinder);
    pumpFor(200ms);
    expectCleanStop(stopped, receiver);
    EXPECT_LT(receiver.posted(), static_cast<std::size_t>(requests));
    for (const ReportReceiver::Received& report : receiver.received())
        EXPECT_EQ(report.number, 42) << "an abandoned search was reported";
    EXPECT_TRUE(backToStartingThreads());
}

// A stop may fall between the check for it and the report of a finished
// pair; nothing may be posted once RequestStop has returned. The window is
// narrow, so the stop is tried many times while pairs pour out.
TEST_F(ShutdownTest, GeneratorReportsNothingOnceRequestStopReturned)
{
    useDictionary("cat cot cog dog");
    for (int attempt = 0; attempt < 100; ++attempt) {
        WorkerThread& generator = startGenerator(newQueue());
        const std::size_t before = receiver.posted();
        ASSERT_TRUE(pumpUntil([&] { return receiver.posted() > before + attempt % 5; }));

        const Stopped stopped = stop(generator);
        ASSERT_EQ(stopped.postedAfterWait, stopped.postedAtStop) << "attempt " << attempt;
        ASSERT_FALSE(stopped.aliveAfterWait);
    }
}

TEST_F(ShutdownTest, PathFinderReportsNothingOnceRequestStopReturned)
{
    useDictionary("cat cot cog dog");
    for (int attempt = 0; attempt < 100; ++attempt) {
        Queue& queue = newQueue();
        FindPathThread& pathFinder = startPathFinder(queue);
        const std::size_t before = receiver.posted();
        for (int i = 0; i < 50; ++i)
            queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "cat dog"), Queue::NORMAL);
        ASSERT_TRUE(pumpUntil([&] { return receiver.posted() > before + attempt % 5; }));

        const Stopped stopped = stop(pathFinder);
        ASSERT_EQ(stopped.postedAfterWait, stopped.postedAtStop) << "attempt " << attempt;
        ASSERT_FALSE(stopped.aliveAfterWait);
    }
}

} // namespace
} // namespace rungle_test

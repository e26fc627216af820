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

// With the word graph built, even the longest search takes a fraction of a
// millisecond: many requests are queued, so that the stop falls among them.
TEST_F(ShutdownTest, PathFinderStopsWhileSearchingAndLeavesTheRestUnanswered)
{
    Match& match = useShippedDictionary();
    ASSERT_NE(match.neighbourGraph(), nullptr);
    Queue& queue = newQueue();
    FindPathThread& pathFinder = startPathFinder(queue);
    const int requests = 20000;
    for (int i = 0; i < requests; ++i)
        queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, FAR_APART), Queue::NORMAL);
    ASSERT_TRUE(pumpUntil([this] { return receiver.posted() > 0; }));

    const Stopped stopped = stop(pathFinder);
    pumpFor(200ms);
    expectCleanStop(stopped, receiver);
    EXPECT_LT(receiver.posted(), static_cast<std::size_t>(requests));
    for (const ReportReceiver::Received& report : receiver.received())
        EXPECT_EQ(report.number, 42) << "an abandoned search was reported";
    EXPECT_TRUE(backToStartingThreads());
}

// Two groups of 100,000 five-letter words, one over the letters a to j and
// one over k to t, with no edit between them. Each word is one edit from 45
// others, so the first search has nine million steps to put into the word
// graph before it can answer (most of a second in an optimised build, many
// seconds under the sanitizers). A stop within the limit below has cut that
// build short rather than waited for it, and leaves no graph behind.
const std::string& twoSeparateGroups()
{
    static const std::string words = [] {
        std::string list;
        for (const char first : {'a', 'k'}) {
            std::string word(5, first);
            for (int n = 0; n < 100000; ++n) {
                int rest = n;
                for (char& letter : word) {
                    letter = static_cast<char>(first + rest % 10);
                    rest /= 10;
                }
                list += word + "\n";
            }
        }
        return list;
    }();
    return words;
}

const std::chrono::milliseconds CUT_SHORT_LIMIT = 2000ms;

TEST_F(ShutdownTest, GeneratorStopCutsALongSearchShort)
{
    Match& match = useDictionary(twoSeparateGroups());
    WorkerThread& generator = startGenerator(newQueue());
    pumpFor(50ms);

    const Clock::time_point stopAt = Clock::now();
    const Stopped stopped = stop(generator);
    EXPECT_LT(stopped.ended - stopAt, CUT_SHORT_LIMIT) << "the stop waited for the search to end";
    expectCleanStop(stopped, receiver);
    EXPECT_EQ(match.builtNeighbourGraph(), nullptr) << "the stop came after the build";
}

TEST_F(ShutdownTest, PathFinderStopCutsALongSearchShort)
{
    Match& match = useDictionary(twoSeparateGroups());
    Queue& queue = newQueue();
    FindPathThread& pathFinder = startPathFinder(queue);
    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "aaaaa kkkkk"), Queue::NORMAL);
    ASSERT_TRUE(pumpUntil([&queue] { return queue.Empty(); }));
    pumpFor(50ms);

    const Clock::time_point stopAt = Clock::now();
    const Stopped stopped = stop(pathFinder);
    EXPECT_LT(stopped.ended - stopAt, CUT_SHORT_LIMIT) << "the stop waited for the search to end";
    expectCleanStop(stopped, receiver);
    EXPECT_EQ(receiver.posted(), 0u);
    EXPECT_EQ(match.builtNeighbourGraph(), nullptr) << "the stop came after the build";
}

// Both threads' first searches need the word graph: one of them builds it
// and the other waits. Either stop ends its thread within the limit, the
// wait as promptly as the build, and nothing is reported.
TEST_F(ShutdownTest, StopsEndTheBuildOfTheWordGraphAndTheWaitForIt)
{
    Match& match = useDictionary(twoSeparateGroups());
    WorkerThread& generator = startGenerator(newQueue());
    Queue& queue = newQueue();
    FindPathThread& pathFinder = startPathFinder(queue);
    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "aaaaa aaaab"), Queue::NORMAL);
    ASSERT_TRUE(pumpUntil([&queue] { return queue.Empty(); }));
    pumpFor(50ms);

    Clock::time_point stopAt = Clock::now();
    const Stopped pathFinderStopped = stop(pathFinder);
    EXPECT_LT(pathFinderStopped.ended - stopAt, CUT_SHORT_LIMIT) << "the path finder's stop waited";
    stopAt = Clock::now();
    const Stopped generatorStopped = stop(generator);
    EXPECT_LT(generatorStopped.ended - stopAt, CUT_SHORT_LIMIT) << "the generator's stop waited";
    pumpFor(50ms);
    expectCleanStop(generatorStopped, receiver);
    EXPECT_EQ(receiver.posted(), 0u);
    EXPECT_EQ(match.builtNeighbourGraph(), nullptr) << "the stops came after the build";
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
        // Only the counts matter here: the pairs themselves, thousands a
        // second from these four words, are not worth handling.
        receiver.dropWaiting();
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

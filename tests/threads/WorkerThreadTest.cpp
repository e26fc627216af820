#include <algorithm>
#include <map>
#include <new>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ThreadTestSupport.h"

namespace rungle_test {
namespace {

// cat, cot, cog, dog, dig and bat hang together; zebra reaches nothing, so
// every draw with it is thrown away. Pairs come out many times a second.
const char* const SMALL_WORDS = "cat cot cog dog dig bat zebra";

typedef BackgroundTest GeneratorTest;

// Reports wanted before a test looks at them.
const std::size_t ENOUGH_REPORTS = 30;

struct DictionaryCase
{
    const char* name;
    const char* words;
};

class GeneratorPairTest : public GeneratorTest, public ::testing::WithParamInterface<DictionaryCase>
{
};

TEST_P(GeneratorPairTest, ReportsConnectedPairsWithTheirLadderSizeUnasked)
{
    Match& match = useDictionary(GetParam().words);
    WorkerThread& generator = startGenerator(newQueue());

    ASSERT_TRUE(pumpUntil([this] { return receiver.posted() >= ENOUGH_REPORTS; }))
        << "no job was sent and the generator still has to report";
    stop(generator);
    pumpFor(20ms);

    ASSERT_GE(receiver.received().size(), ENOUGH_REPORTS);
    for (const ReportReceiver::Received& report : receiver.received()) {
        const std::string text = narrow(report.text);
        SCOPED_TRACE("report \"" + text + "\" " + std::to_string(report.number));
        EXPECT_EQ(report.id, ThreadJob::ID_THREAD_PAIR_COMPLETE);
        ASSERT_EQ(std::count(text.begin(), text.end(), ' '), 1);
        const std::string startWord = text.substr(0, text.find(' '));
        const std::string endWord = text.substr(text.find(' ') + 1);
        EXPECT_NE(startWord, endWord);
        EXPECT_EQ(match.getDictionary().count(startWord), 1u);
        EXPECT_EQ(match.getDictionary().count(endWord), 1u);
        EXPECT_GE(report.number, 2);
        EXPECT_EQ(report.number,
                  static_cast<int>(match.shortestPathFromStartWordToEndWord(startWord, endWord).size()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dictionaries, GeneratorPairTest,
    ::testing::Values(DictionaryCase{"OneGroupAndAStrayWord", SMALL_WORDS},
                      DictionaryCase{"WordsOfDifferentLengths", "a at it bit bat bait"},
                      // cat and Cat differ as strings but are one word to the search.
                      DictionaryCase{"AWordInTwoCases", "cat Cat cot cog"}),
    [](const ::testing::TestParamInfo<DictionaryCase>& info) { return std::string(info.param.name); });

// A window that stops reading its reports (its thread blocked) must not
// make the generator's reports pile up without bound: it stops at its
// bound, and goes on as soon as reports are handled again.
TEST_F(GeneratorTest, StopsAtItsBoundWhileReportsAreNotReadAndGoesOnAfter)
{
    useDictionary(SMALL_WORDS);
    Queue& queue = newQueue();
    WorkerThread& generator = startGenerator(queue);
    const std::size_t bound = WorkerThread::MAX_UNHANDLED_REPORTS;
    const auto postedReach = [this](std::size_t count) {
        const Clock::time_point limit = Clock::now() + HANG_GUARD;
        while (receiver.posted() < count && Clock::now() < limit)
            std::this_thread::sleep_for(5ms);
        return receiver.posted() >= count;
    };

    ASSERT_TRUE(postedReach(bound)) << "the generator did not report unasked";
    // Long enough for many pairs of this list, had the generator gone on.
    std::this_thread::sleep_for(10 * std::chrono::milliseconds(WorkerThread::UNHANDLED_PAUSE_MS));
    EXPECT_EQ(receiver.posted(), bound);
    EXPECT_EQ(queue.unhandledReports(), static_cast<long>(bound));

    receiver.handleWaiting(10);
    ASSERT_TRUE(postedReach(bound + 10)) << "the generator did not go on once reports were read";
    std::this_thread::sleep_for(10 * std::chrono::milliseconds(WorkerThread::UNHANDLED_PAUSE_MS));
    EXPECT_EQ(receiver.posted(), bound + 10);
    stop(generator);
}

// Pairs whose words lie in different parts of the word list are thrown away
// before any search; the rest are drawn as before, so each connected pair is
// as likely as any other. Here cat, cot and cog make one part, emu and emus
// another, and zebra a third: of the 30 ordered pairs of different words, 8
// are connected, each reported one time in eight.
TEST_F(GeneratorTest, EveryConnectedPairIsAsLikelyAsAnother)
{
    useDictionary("cat cot cog emu emus zebra");
    WorkerThread& generator = startGenerator(newQueue());
    const std::size_t draws = 1600;
    ASSERT_TRUE(pumpUntil([this] { return receiver.received().size() >= draws; }));
    stop(generator);

    std::map<std::string, int> counts;
    for (std::size_t i = 0; i < draws; ++i)
        ++counts[narrow(receiver.received()[i].text)];
    const std::set<std::string> connected = {"cat cot", "cat cog", "cot cat", "cot cog",
                                             "cog cat", "cog cot", "emu emus", "emus emu"};
    for (const auto& count : counts)
        EXPECT_EQ(connected.count(count.first), 1u) << "reported \"" << count.first << "\"";
    // 200 expected of each; the bounds lie six standard deviations out.
    for (const std::string& pair : connected) {
        EXPECT_GT(counts[pair], 120) << pair;
        EXPECT_LT(counts[pair], 280) << pair;
    }
}

TEST_F(GeneratorTest, HaveEnoughSilencesItUntilRequestMore)
{
    useDictionary(SMALL_WORDS);
    Queue& queue = newQueue();
    startGenerator(queue);
    ASSERT_TRUE(pumpUntil([this] { return receiver.posted() > 0; }));

    const std::size_t beforeEnough = receiver.postedBefore(
        [&queue] { queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_HAVE_ENOUGH, ""), Queue::NORMAL); });
    ASSERT_TRUE(waitUntilTaken(queue));
    const std::size_t whenTaken = receiver.posted();
    EXPECT_LE(whenTaken - beforeEnough, 1u) << "only the pair already being searched for may follow";

    // Longer than one idle pause, so that a cycle after the pause is seen too.
    pumpFor(1200ms);
    EXPECT_EQ(receiver.posted(), whenTaken) << "reported while it had enough";

    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_REQUEST_MORE, ""), Queue::NORMAL);
    EXPECT_TRUE(pumpUntil([&] { return receiver.posted() >= whenTaken + 3; }))
        << "reports did not resume after ID_THREAD_REQUEST_MORE";
}

TEST_F(GeneratorTest, HaveEnoughAndRequestMoreWaitingTogetherCostOnePause)
{
    useDictionary(SMALL_WORDS);
    Queue& queue = newQueue();
    startGenerator(queue);
    ASSERT_TRUE(pumpUntil([this] { return receiver.posted() > 0; }));

    Clock::time_point sent;
    const std::size_t before = receiver.postedBefore([&] {
        queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_HAVE_ENOUGH, ""), Queue::NORMAL);
        queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_REQUEST_MORE, ""), Queue::NORMAL);
        sent = Clock::now();
    });
    ASSERT_TRUE(pumpUntil([&] { return receiver.posted() >= before + 3; }))
        << "reports did not resume after ID_THREAD_REQUEST_MORE";

    // The pair in progress may still come; then one idle pause, during which
    // nothing is reported; then pairs again.
    const std::vector<Clock::time_point> times = receiver.postTimes();
    const Clock::duration first = times[before] - sent;
    const Clock::duration second = times[before + 1] - times[before];
    EXPECT_TRUE(first >= 900ms || second >= 900ms)
        << "no idle pause between the jobs: "
        << std::chrono::duration_cast<std::chrono::milliseconds>(first).count() << " ms, then "
        << std::chrono::duration_cast<std::chrono::milliseconds>(second).count() << " ms";
    EXPECT_LT(std::max(first, second), 1800ms) << "more than one idle pause between the jobs";
}

TEST_F(GeneratorTest, NullAndPathJobsAreDroppedWhileProducing)
{
    useDictionary(SMALL_WORDS);
    Queue& queue = newQueue();
    startGenerator(queue);
    ASSERT_TRUE(pumpUntil([this] { return receiver.posted() > 0; }));

    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_NULL, ""), Queue::NORMAL);
    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "cat dog"), Queue::NORMAL);
    ASSERT_TRUE(waitUntilTaken(queue));
    const std::size_t whenTaken = receiver.posted();

    EXPECT_TRUE(pumpUntil([&] { return receiver.posted() >= whenTaken + 3; })) << "production stopped";
    for (const ReportReceiver::Received& report : receiver.received())
        EXPECT_EQ(report.id, ThreadJob::ID_THREAD_PAIR_COMPLETE) << "a dropped job was answered";
}

TEST_F(GeneratorTest, NullAndPathJobsAreDroppedWhileIdle)
{
    useDictionary(SMALL_WORDS);
    Queue& queue = newQueue();
    startGenerator(queue);
    ASSERT_TRUE(pumpUntil([this] { return receiver.posted() > 0; }));

    // While idle it reads one job a pause, so these three are taken in turn
    // over two pauses.
    const std::size_t before = receiver.postedBefore([&queue] {
        queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_HAVE_ENOUGH, ""), Queue::NORMAL);
        queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_NULL, ""), Queue::NORMAL);
        queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "cat dog"), Queue::NORMAL);
    });
    ASSERT_TRUE(waitUntilTaken(queue));
    pumpFor(300ms);
    EXPECT_LE(receiver.posted() - before, 1u) << "a dropped job woke the generator";

    const std::size_t idle = receiver.posted();
    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_REQUEST_MORE, ""), Queue::NORMAL);
    EXPECT_TRUE(pumpUntil([&] { return receiver.posted() >= idle + 3; }));
}

// Dictionaries in which no pair can ever be found: the generator must neither
// draw forever nor spin, and must still read its queue and stop.
struct NoPairsCase
{
    const char* name;
    const char* words;
    const char* reason;
};

class GeneratorWithoutPairsTest : public GeneratorTest, public ::testing::WithParamInterface<NoPairsCase>
{
};

TEST_P(GeneratorWithoutPairsTest, IdlesQuietlyAndStillStops)
{
    useDictionary(GetParam().words);
    Queue& queue = newQueue();
    WorkerThread& generator = startGenerator(queue);

    // Over more than one idle pause, the process, whose main thread mostly
    // sleeps here, uses a small part of one core.
    pumpFor(100ms);
    const Clock::time_point wallStart = Clock::now();
    const std::chrono::nanoseconds cpuStart = processCpuTime();
    pumpFor(1200ms);
    const std::chrono::nanoseconds cpu = processCpuTime() - cpuStart;
    const Clock::duration wall = Clock::now() - wallStart;
    EXPECT_LT(cpu * 4, wall) << "the idle generator keeps a core busy: "
                             << std::chrono::duration_cast<std::chrono::milliseconds>(cpu).count()
                             << " ms of CPU in "
                             << std::chrono::duration_cast<std::chrono::milliseconds>(wall).count() << " ms";

    // It still reads its queue, and asking for pairs changes nothing.
    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_REQUEST_MORE, ""), Queue::NORMAL);
    ASSERT_TRUE(waitUntilTaken(queue)) << "the idle generator does not read its queue";
    const Clock::time_point pauseBegan = Clock::now();
    pumpFor(100ms);

    const Stopped stopped = stop(generator);
    EXPECT_LT(stopped.ended - pauseBegan, 900ms) << "the stop waited for the idle pause to end";
    EXPECT_FALSE(stopped.aliveAfterWait);
    // The window heard once that no pair will come, and why.
    pumpFor(50ms);
    ASSERT_EQ(receiver.received().size(), 1u);
    EXPECT_EQ(receiver.received()[0].id, ThreadJob::ID_THREAD_NO_PAIRS);
    EXPECT_EQ(narrow(receiver.received()[0].text), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Dictionaries, GeneratorWithoutPairsTest,
    ::testing::Values(
        NoPairsCase{"Empty", "", "It holds fewer than two different words."},
        NoPairsCase{"OneWord", "cat", "It holds fewer than two different words."},
        NoPairsCase{"OneWordRepeated", "cat cat cat", "It holds fewer than two different words."},
        NoPairsCase{"TwoWordsNoEditApart", "cat dog", ""},
        NoPairsCase{"OnlyCapitalisedNeighbours", "Cat Cot",
                    "Words are played in lower case, and every word of this list has capital letters."},
        NoPairsCase{"AllCapitals", "CAT COT DOG",
                    "Words are played in lower case, and every word of this list has capital letters."}),
    [](const ::testing::TestParamInfo<NoPairsCase>& info) { return std::string(info.param.name); });

// A generator whose work runs out of memory.
class FailingGenerator : public WorkerThread
{
public:
    using WorkerThread::WorkerThread;

private:
    void OnJob() override { throw std::bad_alloc(); }
};

TEST_F(GeneratorTest, AFailureIsReportedOnceAndTheThreadEnds)
{
    useDictionary("cat cot");
    Queue& queue = newQueue();
    FailingGenerator& generator = start(new FailingGenerator(&queue, 1));

    ASSERT_TRUE(pumpUntil([this] { return !receiver.received().empty(); }));
    pumpFor(100ms);
    ASSERT_EQ(receiver.received().size(), 1u);
    EXPECT_EQ(receiver.received()[0].id, ThreadJob::ID_THREAD_FAILED);
    EXPECT_EQ(narrow(receiver.received()[0].text), "out of memory");
    EXPECT_EQ(receiver.received()[0].number, ThreadJob::ID_THREAD_PAIR_COMPLETE);
    EXPECT_FALSE(generator.IsAlive());
}

// Pairs of a band of lengths, as the Game menu asks for them: every pair of
// the new settings falls in the band and carries the settings' number.
struct BandJobCase
{
    const char* name;
    const char* job;
    int minWords;
    int maxWords;
};

class GeneratorBandTest : public GeneratorTest, public ::testing::WithParamInterface<BandJobCase>
{
};

TEST_P(GeneratorBandTest, DrawsOnlyPairsOfTheBand)
{
    // cat cot cog dog dig: ladders of one to four steps.
    useDictionary("cat cot cog dog dig");
    Queue& queue = newQueue();
    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_SETTINGS, GetParam().job), Queue::NORMAL);
    startGenerator(queue);
    ASSERT_TRUE(pumpUntil([this] {
        int banded = 0;
        for (const ReportReceiver::Received& r : receiver.received())
            banded += r.extra == 7 ? 1 : 0;
        return banded >= 5;
    }));
    for (const ReportReceiver::Received& r : receiver.received()) {
        if (r.extra != 7)
            continue;
        SCOPED_TRACE(narrow(r.text));
        EXPECT_EQ(r.id, ThreadJob::ID_THREAD_PAIR_COMPLETE);
        EXPECT_GE(r.number, GetParam().minWords);
        EXPECT_LE(r.number, GetParam().maxWords);
    }
}

INSTANTIATE_TEST_SUITE_P(Bands, GeneratorBandTest,
                         ::testing::Values(BandJobCase{"OneStep", "1 1 0 7", 2, 2},
                                           BandJobCase{"ThreeOrFourSteps", "3 4 0 7", 4, 5},
                                           BandJobCase{"FourSteps", "4 4 0 7", 5, 5}),
                         [](const ::testing::TestParamInfo<BandJobCase>& info) { return std::string(info.param.name); });

TEST_F(GeneratorTest, ABandWithoutPairsIsSaidOnceThenTheGeneratorWaits)
{
    useDictionary("cat cot cog dog dig");
    Queue& queue = newQueue();
    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_SETTINGS, "5 9 0 3"), Queue::NORMAL);
    startGenerator(queue);
    ASSERT_TRUE(pumpUntil([this] {
        for (const ReportReceiver::Received& r : receiver.received())
            if (r.id == ThreadJob::ID_THREAD_NO_PAIRS)
                return true;
        return false;
    }));
    pumpFor(300ms);
    int told = 0;
    for (const ReportReceiver::Received& r : receiver.received()) {
        if (r.extra == 3) {
            EXPECT_EQ(r.id, ThreadJob::ID_THREAD_NO_PAIRS);
            ++told;
        }
    }
    EXPECT_EQ(told, 1);
}

// The day's pair is drawn among common words; the same pair each time is
// the drawing's own test.
TEST_F(GeneratorTest, WithoutCommonWordsTheDailyPairIsEmpty)
{
    useDictionary("cat cot cog dog dig");
    Queue& queue = newQueue();
    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_DAILY_PAIR, "2026-12-16 2 3"), Queue::NORMAL);
    startGenerator(queue);
    ASSERT_TRUE(pumpUntil([this] {
        for (const ReportReceiver::Received& r : receiver.received())
            if (r.id == ThreadJob::ID_THREAD_DAILY_PAIR)
                return true;
        return false;
    }));
    int told = 0;
    for (const ReportReceiver::Received& r : receiver.received()) {
        if (r.id == ThreadJob::ID_THREAD_DAILY_PAIR) {
            EXPECT_EQ(narrow(r.text), "");
            EXPECT_EQ(r.number, 0);
            ++told;
        }
    }
    EXPECT_EQ(told, 1);
}

// A capitalised word is searched in lower case, so it still pairs with a
// lower-case word one edit from its lower-case form.
TEST_F(GeneratorTest, PairsACapitalisedWordThroughItsLowerCaseForm)
{
    useDictionary("Cat cot");
    Queue& queue = newQueue();
    startGenerator(queue);
    ASSERT_TRUE(pumpUntil([this] { return !receiver.received().empty(); }));
    EXPECT_EQ(receiver.received()[0].id, ThreadJob::ID_THREAD_PAIR_COMPLETE);
    EXPECT_EQ(receiver.received()[0].number, 2);
}

} // namespace
} // namespace rungle_test

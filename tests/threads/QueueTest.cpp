/*
 * Checks the job queue: the order in which it serves jobs, how Pop waits, and what closing does.
 * Jobs go in with a priority and come out highest first, and within one priority in order of
 * arrival. Where a Pop might wait, a helper runs it on a thread of its own and the test asks, with
 * a time limit, whether it has returned; elsewhere the test pops directly, when a job is known to
 * be there. After a close, waiting jobs are still served, and then null jobs come without a wait.
 */
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ThreadTestSupport.h"

namespace rungle_test {
namespace {

typedef BackgroundTest QueueTest;

// Pops on a thread of its own, so that a Pop that never returns fails the
// test instead of hanging it; a Pop still waiting at the end is released
// with a job of its own.
class PopOnThread
{
public:
    explicit PopOnThread(Queue& queue) : queue(queue), popper([this] { popNow(); }) {}

    // A std::thread destroyed without a join ends the program, and the join would hang while Pop
    // waits. So a Pop that has not returned is given a job first. That also covers an ASSERT that
    // leaves the test early.
    ~PopOnThread()
    {
        if (!finishedWithin(0ms))
            queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_NULL, "release"), Queue::NORMAL);
        popper.join();
    }

    // Gives true as soon as Pop has returned, or false after limit. Testing done guards against
    // spurious wake-ups and covers a Pop that returned before this call; 0ms makes it a plain
    // check.
    bool finishedWithin(std::chrono::milliseconds limit)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return popped.wait_for(lock, limit, [this] { return done; });
    }

    // Meaningful only once finishedWithin has returned true; before that it is a default job.
    ThreadJob job()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return result;
    }

private:
    void popNow()
    {
        // Called without the lock: holding it while Pop waits would keep finishedWithin from
        // returning at its limit.
        const ThreadJob job = queue.Pop();
        std::lock_guard<std::mutex> lock(mutex);
        result = job;
        done = true;
        popped.notify_all();
    }

    // Must outlive this object, whose destructor may still add to it.
    Queue& queue;
    std::mutex mutex;
    std::condition_variable popped;
    bool done = false;
    ThreadJob result;
    // Declared last because members are built in order of declaration and the new thread uses the
    // ones above straight away.
    std::thread popper;
};

struct OrderCase
{
    const char* name;
    std::vector<std::pair<Queue::Priority, const char*>> added;
    std::vector<const char*> served;
};

class QueueOrderTest : public QueueTest, public ::testing::WithParamInterface<OrderCase>
{
};

TEST_P(QueueOrderTest, ServesByPriorityThenInOrderOfArrival)
{
    Queue& queue = newQueue();
    for (const auto& job : GetParam().added)
        queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, job.second), job.first);

    std::vector<std::string> served;
    // Nothing else pops here, so a queue that is not empty has a job and Pop cannot wait.
    while (!queue.Empty())
        served.push_back(narrow(queue.Pop().arg));

    // Made into strings so that the texts are compared, not the pointers.
    EXPECT_EQ(served, std::vector<std::string>(GetParam().served.begin(), GetParam().served.end()));
}

// The same six priorities added in opposite orders must be served alike. In the mixed case low1
// arrives after idle1 but leaves before it, while idle1, idle2 and idle3 keep their order.
INSTANTIATE_TEST_SUITE_P(
    Priorities, QueueOrderTest,
    ::testing::Values(
        OrderCase{"HighestOvertakesAnEarlierNormal",
                  {{Queue::NORMAL, "first"}, {Queue::HIGHEST, "second"}, {Queue::NORMAL, "third"}},
                  {"second", "first", "third"}},
        OrderCase{"EveryPriorityAddedLowestFirst",
                  {{Queue::IDLE, "idle"},
                   {Queue::LOW, "low"},
                   {Queue::BELOW_NORMAL, "below"},
                   {Queue::NORMAL, "normal"},
                   {Queue::HIGHER, "higher"},
                   {Queue::HIGHEST, "highest"}},
                  {"highest", "higher", "normal", "below", "low", "idle"}},
        OrderCase{"EveryPriorityAddedHighestFirst",
                  {{Queue::HIGHEST, "highest"},
                   {Queue::HIGHER, "higher"},
                   {Queue::NORMAL, "normal"},
                   {Queue::BELOW_NORMAL, "below"},
                   {Queue::LOW, "low"},
                   {Queue::IDLE, "idle"}},
                  {"highest", "higher", "normal", "below", "low", "idle"}},
        OrderCase{"FirstInFirstOutWithinEachPriority",
                  {{Queue::IDLE, "idle1"},
                   {Queue::LOW, "low1"},
                   {Queue::IDLE, "idle2"},
                   {Queue::HIGHEST, "highest1"},
                   {Queue::LOW, "low2"},
                   {Queue::HIGHEST, "highest2"},
                   {Queue::IDLE, "idle3"}},
                  {"highest1", "highest2", "low1", "low2", "idle1", "idle2", "idle3"}},
        OrderCase{"OnePriorityKeepsArrivalOrder",
                  {{Queue::NORMAL, "a"}, {Queue::NORMAL, "b"}, {Queue::NORMAL, "c"}, {Queue::NORMAL, "d"}},
                  {"a", "b", "c", "d"}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_F(QueueTest, PopWaitsForAJobFromAnotherThreadAndReturnsIt)
{
    Queue& queue = newQueue();
    PopOnThread pop(queue);
    // Gives a Pop that wrongly returns at once time to show itself before the job is added.
    EXPECT_FALSE(pop.finishedWithin(200ms)) << "Pop returned from an empty queue";

    std::thread adder(
        [&queue] { queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_HAVE_ENOUGH, "the job"), Queue::LOW); });
    adder.join();

    ASSERT_TRUE(pop.finishedWithin(HANG_GUARD)) << "a job did not release the waiting Pop";
    EXPECT_EQ(pop.job().command, ThreadJob::ID_THREAD_HAVE_ENOUGH);
    EXPECT_EQ(pop.job().arg, "the job");
    EXPECT_TRUE(queue.Empty());
}

TEST_F(QueueTest, EmptyAndStacksizeFollowAddsAndPops)
{
    Queue& queue = newQueue();
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(queue.Stacksize(), 0u);

    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_REQUEST_MORE, ""), Queue::NORMAL);
    EXPECT_FALSE(queue.Empty());
    EXPECT_EQ(queue.Stacksize(), 1u);

    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_HAVE_ENOUGH, ""), Queue::IDLE);
    EXPECT_FALSE(queue.Empty());
    EXPECT_EQ(queue.Stacksize(), 2u);

    queue.Pop();
    EXPECT_FALSE(queue.Empty());
    EXPECT_EQ(queue.Stacksize(), 1u);

    queue.Pop();
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(queue.Stacksize(), 0u);
}

class QueueTextTest : public QueueTest, public ::testing::WithParamInterface<std::string>
{
};

TEST_P(QueueTextTest, JobTextComesOutUnchanged)
{
    Queue& queue = newQueue();
    const wxString text = wxString::FromUTF8(GetParam());
    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, text), Queue::NORMAL);

    const ThreadJob job = queue.Pop();

    EXPECT_EQ(job.command, ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS);
    EXPECT_EQ(narrow(job.arg), GetParam());
}

// Blanks, tabs, capitals, two-byte letters and a text of 20000 characters must come through: the
// queue neither trims nor changes what it holds.
INSTANTIATE_TEST_SUITE_P(Texts, QueueTextTest,
                         ::testing::Values(std::string(), "cat dog", "  Cat \tDOG  ",
                                           "caf\xC3\xA9 na\xC3\xAFve", std::string(20000, 'w')));

TEST_F(QueueTest, CloseReleasesAWaitingPopAndLaterPopsDoNotWait)
{
    Queue& queue = newQueue();
    {
        // The inner block ends this helper, and so joins its thread, before the later Pops start.
        PopOnThread pop(queue);
        EXPECT_FALSE(pop.finishedWithin(100ms));
        queue.Close();
        ASSERT_TRUE(pop.finishedWithin(HANG_GUARD)) << "Close did not release the waiting Pop";
        EXPECT_EQ(pop.job().command, ThreadJob::ID_THREAD_NULL);
        // The empty text tells this null job from the one the helper's destructor may add, which
        // says release.
        EXPECT_TRUE(pop.job().arg.empty());
    }
    // Closing has to last: a single null job put in the queue would release just the first of
    // these.
    for (int i = 0; i < 3; ++i) {
        PopOnThread later(queue);
        ASSERT_TRUE(later.finishedWithin(HANG_GUARD)) << "Pop " << i << " after Close waited";
        EXPECT_EQ(later.job().command, ThreadJob::ID_THREAD_NULL);
    }
}

TEST_F(QueueTest, CloseStillServesTheJobsWaitingBeforeTheNullJob)
{
    Queue& queue = newQueue();
    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "first"), Queue::NORMAL);
    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "second"), Queue::NORMAL);
    queue.Close();

    // Two jobs are waiting, so these Pops can run on the test's own thread; the ones below might
    // wait and so use the helper.
    EXPECT_EQ(queue.Pop().arg, "first");
    EXPECT_EQ(queue.Pop().arg, "second");
    for (int i = 0; i < 2; ++i) {
        PopOnThread drained(queue);
        ASSERT_TRUE(drained.finishedWithin(HANG_GUARD)) << "Pop " << i << " on the drained queue waited";
        EXPECT_EQ(drained.job().command, ThreadJob::ID_THREAD_NULL);
    }
    // The null jobs handed out after the close leave nothing behind in the queue.
    EXPECT_TRUE(queue.Empty());
}

} // namespace
} // namespace rungle_test

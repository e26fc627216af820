#ifndef RUNGLE_TESTS_THREADS_THREADTESTSUPPORT_H
#define RUNGLE_TESTS_THREADS_THREADTESTSUPPORT_H

#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/string.h>
#include <wx/thread.h>

#include "FindPathThread.h"
#include "Match.h"
#include "Queue.h"
#include "ThreadJob.h"
#include "WorkerThread.h"

namespace rungle_test {

typedef std::chrono::steady_clock Clock;
using namespace std::chrono_literals;

// Generous limits that only keep a broken build from hanging the run; no
// test reads them as a measure of speed.
constexpr std::chrono::milliseconds HANG_GUARD = 20s;

// The handler that a test's queues report to. A report is counted and
// time-stamped when it is posted, on the sending thread, and recorded when it
// is handled, on the thread that pumps. Counting at the post tells a test
// which reports a thread sent before a given moment, even though the main
// thread only handles them later.
//
// Posted reports wait here rather than among the toolkit's pending events,
// which are handled until none is left: a generator on a small word list
// posts them faster than that, and the pump would never get back to the test.
class ReportReceiver : public wxEvtHandler
{
public:
    struct Received
    {
        int id;
        wxString text;
        int number;
        wxEventType type;
        bool onMainThread;
        // The storage of the event's own text while it was being handled.
        const void* textStorage;
        // The second number: the generator's settings number.
        long extra;
    };

    ReportReceiver();

    void QueueEvent(wxEvent* event) override;

    // Reports posted so far, handled or not.
    std::size_t posted() const;
    // When each report was posted, in posting order.
    std::vector<Clock::time_point> postTimes() const;
    // Runs step while no report can be posted, and returns the number posted
    // before it: what was sent before step and what was sent after it are
    // then told apart exactly.
    std::size_t postedBefore(const std::function<void()>& step);

    // Handles at most limit of the waiting reports, in posting order, on
    // this thread. Returns how many are still waiting.
    std::size_t handleWaiting(std::size_t limit);
    // Throws away the reports not handled yet; they stay counted as posted.
    void dropWaiting();

    // Handled reports, in handling order. Main thread only.
    const std::vector<Received>& received() const { return reports; }

private:
    void OnThread(wxThreadEvent& event);

    mutable std::mutex postLock;
    std::vector<Clock::time_point> posts;
    std::deque<std::unique_ptr<wxEvent>> waiting;
    std::vector<Received> reports;
};

// What a stop left behind, step by step.
struct Stopped
{
    std::size_t postedAtStop;    // reports posted when RequestStop returned
    std::size_t postedAfterWait; // reports posted when Wait returned
    bool aliveAfterWait;
    Clock::time_point ended;     // when Wait returned
};

// Each test runs in a temporary directory of its own, with the dictionary it
// writes there, and a fresh Match singleton: the engine reads "word_list.txt"
// from the working directory once per singleton. The fixture owns the queues
// and the threads it starts and, whatever the test's outcome, stops and joins
// every thread before it releases the queues, the singleton and the directory.
class BackgroundTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the words as the dictionary and makes a new singleton load it.
    Match& useDictionary(const std::string& words);
    // The word list that ships with the game.
    Match& useShippedDictionary();

    Queue& newQueue();
    WorkerThread& startGenerator(Queue& queue);
    FindPathThread& startPathFinder(Queue& queue);

    // RequestStop, Wait and delete, recording what the test checks of each step.
    Stopped stop(WorkerThread& thread);
    Stopped stop(FindPathThread& thread);

    // Handles pending reports on this (the main) thread until done() holds or
    // the limit passes; false on the limit.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = HANG_GUARD);
    void pumpFor(std::chrono::milliseconds duration);
    // Waits until the thread has taken every job of the queue.
    bool waitUntilTaken(Queue& queue);
    // Waits until the process runs no more threads than when the test began.
    bool backToStartingThreads();

    // Owns and runs a thread of a test's own making.
    template <typename T>
    T& start(T* thread)
    {
        threads.push_back(Owned{thread, [thread] { thread->RequestStop(); }});
        EXPECT_EQ(thread->Run(), wxTHREAD_NO_ERROR);
        return *thread;
    }

    ReportReceiver receiver;

private:
    struct Owned
    {
        wxThread* thread;
        std::function<void()> requestStop;
    };
    template <typename T>
    Stopped stopOwned(T& thread);
    void forget(wxThread& thread);
    void loadDictionary();

    std::filesystem::path previousDir;
    std::filesystem::path dir;
    bool matchLoaded = false;
    std::size_t startingThreads = 0;
    // Declared before the threads so that they are released after them.
    std::vector<std::unique_ptr<Queue>> queues;
    std::vector<Owned> threads;
};

// The number of threads of this process.
std::size_t processThreadCount();
// CPU time used by the whole process so far.
std::chrono::nanoseconds processCpuTime();

// The text as UTF-8, for comparisons and readable failure messages.
std::string narrow(const wxString& text);

} // namespace rungle_test

#endif

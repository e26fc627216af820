/*
 * Implements the receiver and the fixture behind the thread tests. Senders append to the receiver
 * under its lock, and the pumping thread takes reports out in batches and records each one as it
 * is handled. The fixture keeps every thread it starts in a list until stop or TearDown has ended,
 * joined and deleted it. A dictionary has to be written before the singleton loads it, and the
 * threads must end before anything they use is released.
 */
#include "ThreadTestSupport.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <wx/app.h>
#include <wx/utils.h>

#ifndef RUNGLE_SOURCE_DIR
#error "RUNGLE_SOURCE_DIR must name the source tree, for the shipped word list"
#endif

namespace rungle_test {

namespace {

// Reports handled between two looks at what a test waits for.
const std::size_t REPORTS_PER_PUMP = 10000;

} // namespace

ReportReceiver::ReportReceiver()
{
    // Bound without an id, so that reports of every command reach the same handler.
    Bind(wxEVT_THREAD, &ReportReceiver::OnThread, this);
}

// Runs on the sending thread and takes ownership of the event. The time is read under the lock,
// which keeps posts in time order even with several senders.
void ReportReceiver::QueueEvent(wxEvent* event)
{
    std::lock_guard<std::mutex> lock(postLock);
    posts.push_back(Clock::now());
    waiting.emplace_back(event);
}

// Handles one report per turn and stops early when none is left. With five waiting and a limit of
// 2 it returns 3.
std::size_t ReportReceiver::handleWaiting(std::size_t limit)
{
    for (std::size_t handled = 0; handled < limit; ++handled) {
        std::unique_ptr<wxEvent> event;
        {
            std::lock_guard<std::mutex> lock(postLock);
            if (waiting.empty())
                return 0;
            event = std::move(waiting.front());
            waiting.pop_front();
        }
        // Runs with the lock released, so that senders can go on posting and a handler may call
        // posted() without deadlock.
        ProcessEvent(*event);
    }
    std::lock_guard<std::mutex> lock(postLock);
    return waiting.size();
}

void ReportReceiver::dropWaiting()
{
    std::lock_guard<std::mutex> lock(postLock);
    waiting.clear();
}

std::size_t ReportReceiver::posted() const
{
    std::lock_guard<std::mutex> lock(postLock);
    return posts.size();
}

// Returns a copy, which the caller can index while senders keep posting.
std::vector<Clock::time_point> ReportReceiver::postTimes() const
{
    std::lock_guard<std::mutex> lock(postLock);
    return posts;
}

std::size_t ReportReceiver::postedBefore(const std::function<void()>& step)
{
    std::lock_guard<std::mutex> lock(postLock);
    const std::size_t before = posts.size();
    // The lock is not recursive: step must not call this receiver's locking methods, nor wait for
    // a thread that is about to post.
    step();
    return before;
}

void ReportReceiver::OnThread(wxThreadEvent& event)
{
    // The text's address is stored for comparison only, because handleWaiting destroys the event
    // soon after this returns.
    reports.push_back(Received{event.GetId(), event.GetString(), event.GetInt(), event.GetEventType(),
                               wxThread::IsMain(), event.GetString().wx_str(), event.GetExtraLong()});
}

void BackgroundTest::SetUp()
{
    // Counted before the test starts any thread, as the baseline for backToStartingThreads.
    startingThreads = processThreadCount();
    previousDir = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "rungle-threads-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
    ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
    dir = pattern;
    std::filesystem::current_path(dir);
}

namespace {

// Wait has no limit, so a thread that ignores its stop would hang the whole
// run; end the run with a clear message instead.
void waitForEnd(wxThread& thread)
{
    const Clock::time_point deadline = Clock::now() + HANG_GUARD;
    while (thread.IsAlive() && Clock::now() < deadline)
        wxMilliSleep(1);
    if (thread.IsAlive()) {
        // Aborts the whole run, since returning would let the fixture destroy objects that the
        // thread may still be using.
        fprintf(stderr, "FATAL: a thread did not end within %lld s of RequestStop\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(HANG_GUARD).count()));
        fflush(stderr);
        std::abort();
    }
    // Still needed once IsAlive is false: it joins the thread before its object is deleted.
    thread.Wait();
}

} // namespace

void BackgroundTest::TearDown()
{
    // Threads first: they may be using the queues, the dictionary and the
    // receiver until they have ended.
    for (Owned& owned : threads) {
        owned.requestStop();
        waitForEnd(*owned.thread);
        delete owned.thread;
    }
    threads.clear();
    // Reports may still be waiting here; each can find its count without its queue.
    queues.clear();
    receiver.dropWaiting();
    receiver.DeletePendingEvents();
    if (matchLoaded)
        delete Match::instance();
    // Leaves the temporary directory before it is removed.
    std::filesystem::current_path(previousDir);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

void BackgroundTest::loadDictionary()
{
    // Ends whatever singleton is left, so that the next instance() reads the
    // file just written.
    delete Match::instance();
    Match::instance();
    matchLoaded = true;
}

Match& BackgroundTest::useDictionary(const std::string& words)
{
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(dir / "word_list.txt") << words << '\n';
    loadDictionary();
    return *Match::instance();
}

Match& BackgroundTest::useShippedDictionary()
{
    std::filesystem::copy_file(std::filesystem::path(RUNGLE_SOURCE_DIR) / "data" / "word_list.txt",
                               dir / "word_list.txt", std::filesystem::copy_options::overwrite_existing);
    loadDictionary();
    return *Match::instance();
}

Queue& BackgroundTest::newQueue()
{
    // Held by pointer, so references handed out earlier stay valid when the vector grows. Every
    // queue reports to the one receiver, whose counts therefore cover them all.
    queues.push_back(std::make_unique<Queue>(&receiver));
    return *queues.back();
}

WorkerThread& BackgroundTest::startGenerator(Queue& queue)
{
    return start(new WorkerThread(&queue, 1));
}

FindPathThread& BackgroundTest::startPathFinder(Queue& queue)
{
    return start(new FindPathThread(&queue));
}

// Accepts only a thread that the fixture started, and leaves the caller's reference dangling. The
// count is read directly after RequestStop and again after the join, so a difference means a late
// report.
template <typename T>
Stopped BackgroundTest::stopOwned(T& thread)
{
    Stopped stopped;
    thread.RequestStop();
    stopped.postedAtStop = receiver.posted();
    waitForEnd(thread);
    stopped.ended = Clock::now();
    stopped.postedAfterWait = receiver.posted();
    stopped.aliveAfterWait = thread.IsAlive();
    // Must come before the delete, or TearDown would stop and delete the same thread again.
    forget(thread);
    delete &thread;
    return stopped;
}

void BackgroundTest::forget(wxThread& thread)
{
    for (auto it = threads.begin(); it != threads.end(); ++it) {
        if (it->thread == &thread) {
            threads.erase(it);
            return;
        }
    }
}

Stopped BackgroundTest::stop(WorkerThread& thread)
{
    return stopOwned(thread);
}

Stopped BackgroundTest::stop(FindPathThread& thread)
{
    return stopOwned(thread);
}

// Looks at done() after each batch, at least once and also after the limit has passed. With 25,000
// reports waiting and no new ones, the batches leave 15,000, 5,000 and 0, and only then does it
// sleep.
bool BackgroundTest::pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    for (;;) {
        const std::size_t stillWaiting = receiver.handleWaiting(REPORTS_PER_PUMP);
        wxTheApp->ProcessPendingEvents();
        if (done())
            return true;
        if (Clock::now() > deadline)
            return false;
        if (stillWaiting == 0)
            wxMilliSleep(5);
    }
}

void BackgroundTest::pumpFor(std::chrono::milliseconds duration)
{
    pumpUntil([] { return false; }, duration);
}

// An empty queue means that the last job was taken, not that its work is finished.
bool BackgroundTest::waitUntilTaken(Queue& queue)
{
    return pumpUntil([&queue] { return queue.Empty(); });
}

bool BackgroundTest::backToStartingThreads()
{
    // A joined thread can linger in the process's list for a moment while
    // the kernel finishes its exit.
    return pumpUntil([this] { return processThreadCount() <= startingThreads; }, 5s);
}

std::size_t processThreadCount()
{
    // On Linux this directory has one entry for each thread of the process.
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        (void)entry;
        ++count;
    }
    return count;
}

std::chrono::nanoseconds processCpuTime()
{
    timespec now{};
    // Adds up the time of all threads, so two threads busy for 100 ms count as 200 ms.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

std::string narrow(const wxString& text)
{
    return std::string(text.utf8_str());
}

} // namespace rungle_test

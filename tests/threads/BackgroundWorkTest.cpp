// The window's typed calls become the jobs the threads read, and the
// threads' reports are decoded into what they mean.

#include <string>
#include <vector>

#include "BackgroundWork.h"
#include "ThreadTestSupport.h"

// The queues behind the calls, before any thread takes from them.
struct BackgroundWorkTestPeer
{
    // Gives the queue the object itself uses, so a job popped here is gone for the worker thread.
    static Queue& workerQueue(BackgroundWork& work) { return *work.workerQueue; }
    static Queue& findPathQueue(BackgroundWork& work) { return *work.findPathQueue; }
};

namespace rungle_test {
namespace {

struct SentJob
{
    ThreadJob::ThreadCommand command;
    std::string text;
};

bool operator==(const SentJob& a, const SentJob& b)
{
    return a.command == b.command && a.text == b.text;
}

std::ostream& operator<<(std::ostream& out, const SentJob& job)
{
    return out << job.command << " \"" << job.text << "\"";
}

// Takes the jobs in the order a thread would get them. Pop waits on an empty queue, so the Empty
// check must come first, and it is enough only while nothing else pops from the same queue.
std::vector<SentJob> drain(Queue& queue)
{
    std::vector<SentJob> jobs;
    while (!queue.Empty()) {
        const ThreadJob job = queue.Pop();
        jobs.push_back({job.command, narrow(job.arg)});
    }
    return jobs;
}

// The threads are never started: the queues keep what was sent.
TEST(BackgroundWorkTest, CallsBecomeTheJobsTheThreadsRead)
{
    // Declared before work, so it is destroyed after it and the pointer handed over stays valid
    // throughout.
    wxEvtHandler receiver;
    BackgroundWork work(&receiver);
    EXPECT_FALSE(work.isRunning());
    // These two go in first but are expected last, which shows that the settings and the daily
    // pair overtake them.
    work.requestMorePairs();
    work.haveEnoughPairs();
    work.drawAnyPairs(3);
    // 1000000 is expected as 65000, the upper limit being cut down, and true as 1. drawAnyPairs(3)
    // above sends the same kind of job with zeros for the three values it does not take.
    work.drawPairs(10, 1000000, true, 4);
    work.findDailyPair(wxT("2026-12-16"), 6, 9);
    work.findLadder("cold", "warm");

    // Settings and the daily pair go first: they are about the pairs now wanted.
    const std::vector<SentJob> pairJobs = {{ThreadJob::ID_THREAD_SETTINGS, "0 0 0 3"},
                                           {ThreadJob::ID_THREAD_SETTINGS, "10 65000 1 4"},
                                           {ThreadJob::ID_THREAD_DAILY_PAIR, "2026-12-16 6 9"},
                                           {ThreadJob::ID_THREAD_REQUEST_MORE, ""},
                                           {ThreadJob::ID_THREAD_HAVE_ENOUGH, ""}};
    EXPECT_EQ(drain(BackgroundWorkTestPeer::workerQueue(work)), pairJobs);
    const std::vector<SentJob> pathJobs = {{ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "cold warm"}};
    EXPECT_EQ(drain(BackgroundWorkTestPeer::findPathQueue(work)), pathJobs);
}

// id, text, number and extra fill the event; kind and the fields after it are the expected report.
struct DecodeCase
{
    const char* name;
    int id;
    const char* text;
    int number;
    long extra;
    BackgroundWork::Report::Kind kind;
    const char* startWord;
    const char* endWord;
    int wordCount;
};

TEST(BackgroundWorkTest, ReportsAreDecodedByTheirCommand)
{
    typedef BackgroundWork::Report R;
    // An id that is not known counts as a pair. A ladder keeps its words in the text and leaves
    // startWord and endWord empty. For a failure the number names the command that failed, which
    // picks PAIRS_FAILED or LADDER_FAILED, so wordCount must be 0 and not that number.
    const DecodeCase cases[] = {
        {"pair", ThreadJob::ID_THREAD_PAIR_COMPLETE, "cold warm", 5, 2, R::PAIR, "cold", "warm", 5},
        {"unknown id", 42, "cold warm", 5, 0, R::PAIR, "cold", "warm", 5},
        {"daily", ThreadJob::ID_THREAD_DAILY_PAIR, "bold ward", 6, 0, R::DAILY_PAIR, "bold", "ward", 6},
        {"no daily", ThreadJob::ID_THREAD_DAILY_PAIR, "", 0, 0, R::DAILY_PAIR, "", "", 0},
        {"ladder", ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "cold cord", 2, 0, R::LADDER, "", "", 2},
        {"no pairs", ThreadJob::ID_THREAD_NO_PAIRS, "why", 0, 7, R::NO_PAIRS, "", "", 0},
        {"generator failed", ThreadJob::ID_THREAD_FAILED, "out of memory", ThreadJob::ID_THREAD_REQUEST_MORE, 0,
         R::PAIRS_FAILED, "", "", 0},
        {"search failed", ThreadJob::ID_THREAD_FAILED, "out of memory",
         ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, 0, R::LADDER_FAILED, "", "", 0}};
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        wxThreadEvent event(wxEVT_THREAD, c.id);
        event.SetString(wxString::FromUTF8(c.text));
        event.SetInt(c.number);
        event.SetExtraLong(c.extra);
        const R report = BackgroundWork::decode(event);
        EXPECT_EQ(report.kind, c.kind);
        EXPECT_EQ(report.startWord, c.startWord);
        EXPECT_EQ(report.endWord, c.endWord);
        EXPECT_EQ(report.wordCount, c.wordCount);
        // Passed through whatever the kind: 2 for the pair, 7 for no pairs.
        EXPECT_EQ(report.generation, c.extra);
        EXPECT_EQ(narrow(report.text), c.text);
    }
}

} // namespace
} // namespace rungle_test

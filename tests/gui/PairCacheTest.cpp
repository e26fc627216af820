// The stock of ready pairs, fed by the generator's reports and regulated by
// the jobs sent back to it.

#include "GuiTestSupport.h"

namespace {

using Commands = std::vector<ThreadJob::ThreadCommand>;

// Each test plays the generator by handing reports to the frame, then looks at the jobs the frame
// sent back. After quiet() those jobs stay queued until drainWorkerJobs() takes them, so their
// number can be checked exactly.
class PairCacheTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        quiet();
    }

    // Stores the same pair again and again. Equal pairs are not merged, so each one counts.
    void fillStock(size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            stockPair(wxT("cold warm"), 5);
    }

    size_t held() { return Peer::startEndPairQueue(*frame).size(); }
};

// heldAfter must be at least 1: the test stocks heldAfter - 1 pairs first, and an unsigned zero
// less one would wrap to a huge count.
struct StoreCase
{
    size_t heldAfter;
    size_t haveEnoughJobs;
};

TEST_F(PairCacheTest, ReportAbove30PairsTellsTheGeneratorItHasEnough)
{
    const StoreCase cases[] = {{1, 0}, {29, 0}, {30, 0}, {31, 1}, {32, 1}, {45, 1}};
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heldAfter << " pairs held after the report");
        emptyStock();
        fillStock(c.heldAfter - 1);
        // Filling may itself send jobs: for 45 held, pairs 31 to 44 send fourteen. They are
        // dropped here so that just the last report is measured.
        drainWorkerJobs();
        fillStock(1);
        EXPECT_EQ(held(), c.heldAfter);
        EXPECT_EQ(drainWorkerJobs(), Commands(c.haveEnoughJobs, ThreadJob::ID_THREAD_HAVE_ENOUGH));
    }
}

TEST_F(PairCacheTest, EveryPairAbove30SendsItsOwnHaveEnough)
{
    // Thirty is the last count that sends nothing. Pairs 31, 32 and 33 then send one job each,
    // whether or not one was sent before.
    fillStock(30);
    EXPECT_TRUE(drainWorkerJobs().empty());
    fillStock(3);
    EXPECT_EQ(drainWorkerJobs(), Commands(3, ThreadJob::ID_THREAD_HAVE_ENOUGH));
}

struct TakeCase
{
    size_t heldBefore;
    size_t requestMoreJobs;
};

// The count left after the take decides: 31 pairs leave 30 and nothing is sent, 30 pairs leave 29
// and one request goes out. At exactly 30 neither a report nor a take sends a job.
TEST_F(PairCacheTest, TakeThatLeavesFewerThan30AsksForMore)
{
    const TakeCase cases[] = {{33, 0}, {31, 0}, {30, 1}, {2, 1}, {1, 1}};
    for (const TakeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heldBefore << " pairs held before the take");
        emptyStock();
        fillStock(c.heldBefore);
        drainWorkerJobs();
        EXPECT_TRUE(frame->getNextStartEndPair());
        EXPECT_EQ(held(), c.heldBefore - 1);
        EXPECT_EQ(drainWorkerJobs(), Commands(c.requestMoreJobs, ThreadJob::ID_THREAD_REQUEST_MORE));
    }
}

// An empty stock is below 30 too, but no pair was taken, so no request is sent.
TEST_F(PairCacheTest, TakeFromAnEmptyStockGivesNothingAndSendsNothing)
{
    EXPECT_FALSE(frame->getNextStartEndPair());
    EXPECT_TRUE(drainWorkerJobs().empty());
    EXPECT_EQ(held(), 0u);
}

TEST_F(PairCacheTest, PairsComeOutInArrivalOrderWithTheWordCountLessOne)
{
    struct Report
    {
        const char* text;
        // Counts both ends, so the steps are one fewer: 5 words from "cold" to "warm" make 4
        // steps.
        int wordCount;
        const char* start;
        const char* end;
        int shortestPath;
    };
    const Report reports[] = {
        {"cold warm", 5, "cold", "warm", 4},
        {"bold cord", 3, "bold", "cord", 2},
        {"aaaaaaaaaaaa bbbbbbbbbbbb", 13, "aaaaaaaaaaaa", "bbbbbbbbbbbb", 12},
        {"cord cords", 2, "cord", "cords", 1},
    };
    {
        SilenceCout silence;
        for (const Report& r : reports)
            reportPair(r.text, r.wordCount);
    }
    for (const Report& r : reports) {
        SCOPED_TRACE(r.text);
        boost::shared_ptr<StartEndPair> pair = frame->getNextStartEndPair();
        ASSERT_TRUE(pair);
        EXPECT_EQ(pair->getStartWord(), r.start);
        EXPECT_EQ(pair->getEndWord(), r.end);
        EXPECT_EQ(pair->getShortestPath(), r.shortestPath);
    }
    EXPECT_FALSE(frame->getNextStartEndPair());
}

TEST_F(PairCacheTest, EachStoredPairPrintsOneDiagnosticsLine)
{
    fillStock(2);
    // Capturing begins after two pairs are stocked, so the text holds one line alone. Its count
    // already includes the new pair, hence 3.
    testing::internal::CaptureStdout();
    reportPair(wxT("cold warm"), 5);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "(Items in queue: 3) cold to warm in 4 steps\n");

    testing::internal::CaptureStdout();
    reportPair(wxT("cord cords"), 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "(Items in queue: 4) cord to cords in 1 steps\n");
}

TEST_F(PairCacheTest, ReportWithAnyOtherIdIsStoredAsAPair)
{
    // The ids include commands that normally go to the generator and the plain numbers 77 and -5,
    // so a pair report is not recognised by its id.
    const int ids[] = {ThreadJob::ID_THREAD_NULL, ThreadJob::ID_THREAD_PAIR_COMPLETE,
                       ThreadJob::ID_THREAD_REQUEST_MORE, ThreadJob::ID_THREAD_HAVE_ENOUGH, 77, -5};
    for (int id : ids) {
        SCOPED_TRACE(testing::Message() << "report id " << id);
        emptyStock();
        {
            SilenceCout silence;
            report(id, wxT("bold cord"), 3);
        }
        ASSERT_EQ(held(), 1u);
        boost::shared_ptr<StartEndPair> pair = frame->getNextStartEndPair();
        EXPECT_EQ(pair->getStartWord(), "bold");
        EXPECT_EQ(pair->getEndWord(), "cord");
        EXPECT_EQ(pair->getShortestPath(), 2);
    }
    // A path result is not a pair.
    emptyStock();
    report(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, wxT("cold bold"), 2);
    EXPECT_EQ(held(), 0u);
}

TEST_F(PairCacheTest, WaitingGameStartsWithTheNextPairAndAsksForMoreOnce)
{
    menuCommand(ID_NEW_GAME);
    EXPECT_TRUE(Peer::waitingForPair(*frame));
    EXPECT_TRUE(drainWorkerJobs().empty()) << "a take from the empty stock sent a job";

    testing::internal::CaptureStdout();
    reportPair(wxT("cold warm"), 5);
    // The pair goes through the stock even though a game is waiting: the line counts 1, then the
    // game takes the pair and 0 are left. That take leaves fewer than 30, hence the single request
    // below.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "(Items in queue: 1) cold to warm in 4 steps\n");

    EXPECT_FALSE(Peer::waitingForPair(*frame));
    EXPECT_EQ(held(), 0u);
    EXPECT_EQ(drainWorkerJobs(), Commands{ThreadJob::ID_THREAD_REQUEST_MORE});
    EXPECT_EQ(Peer::startWord(*frame), "cold");
    EXPECT_EQ(Peer::endWord(*frame), "warm");
    EXPECT_EQ(Peer::shortestPath(*frame), 4);
    EXPECT_EQ(statusText(), "0 Words Used");

    // During a game a report only adds to the stock.
    fillStock(1);
    EXPECT_EQ(held(), 1u);
    EXPECT_TRUE(drainWorkerJobs().empty());
    EXPECT_EQ(Peer::startWord(*frame), "cold");
    EXPECT_EQ(statusText(), "0 Words Used");
}

} // namespace

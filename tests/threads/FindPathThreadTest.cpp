/*
 * Runs a path-finding thread on a small word list and checks the reports it sends back. A test
 * sets the dictionary, starts the thread on a queue, adds requests of two words as text, and pumps
 * events until the reports have reached the receiver. A report carries the ladder as words joined
 * by blanks and their number, or an empty text and 0 when there is no ladder. A subclass whose
 * search throws for chosen start words shows that a failure is reported too and the thread goes
 * on.
 */
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "FindPathThread.h"

#include "ThreadTestSupport.h"

namespace rungle_test {
namespace {

// cat-cot-cog-dog is the only ladder between cat and dog; bat hangs off cat;
// zebra reaches nothing.
const char* const PATH_WORDS = "cat cot cog dog bat zebra";

typedef BackgroundTest PathFinderTest;

struct PathCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string request;
    std::string ladder;
    int number;
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class PathFinderAnswerTest : public PathFinderTest, public ::testing::WithParamInterface<PathCase>
{
};

TEST_P(PathFinderAnswerTest, AnswersARequestWithItsLadder)
{
    useDictionary(PATH_WORDS);
    Queue& queue = newQueue();
    startPathFinder(queue);

    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, wxString::FromUTF8(GetParam().request)),
                  Queue::NORMAL);

    ASSERT_TRUE(pumpUntil([this] { return !receiver.received().empty(); }));
    // The wait above ends at the first report; this leaves time for a wrong second one to turn up
    // before the count.
    pumpFor(50ms);
    ASSERT_EQ(receiver.received().size(), 1u) << "one request, one report";
    const ReportReceiver::Received& report = receiver.received()[0];
    EXPECT_EQ(report.id, ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS);
    EXPECT_EQ(narrow(report.text), GetParam().ladder);
    EXPECT_EQ(report.number, GetParam().number);
    EXPECT_TRUE(report.onMainThread);
}

// The number counts words, not steps: cat to bat is 2, and a word paired with itself is a ladder
// of 1. Capitals and runs of blanks or tabs in the request make no difference to the ladder.
INSTANTIATE_TEST_SUITE_P(
    Requests, PathFinderAnswerTest,
    ::testing::Values(PathCase{"Connected", "cat dog", "cat cot cog dog", 4},
                      PathCase{"ConnectedBackwards", "dog bat", "dog cog cot cat bat", 5},
                      PathCase{"OneStep", "cat bat", "cat bat", 2},
                      PathCase{"NotConnected", "cat zebra", "", 0},
                      PathCase{"NotInTheDictionary", "cat xyzzy", "", 0},
                      PathCase{"SameWordTwice", "cat cat", "cat", 1},
                      PathCase{"Capitals", "CAT Dog", "cat cot cog dog", 4},
                      PathCase{"BlanksAroundTheSecondWord", "cAt  \tdoG \t", "cat cot cog dog", 4}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST_F(PathFinderTest, AnswersRequestsInTheOrderAdded)
{
    useDictionary(PATH_WORDS);
    Queue& queue = newQueue();
    startPathFinder(queue);

    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "dog bat"), Queue::NORMAL);
    // Has no ladder, yet it must still be answered in its turn, between the other two.
    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "cat zebra"), Queue::NORMAL);
    queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "cot cog"), Queue::NORMAL);

    ASSERT_TRUE(pumpUntil([this] { return receiver.received().size() >= 3; }));
    pumpFor(50ms);
    ASSERT_EQ(receiver.received().size(), 3u);
    EXPECT_EQ(narrow(receiver.received()[0].text), "dog cog cot cat bat");
    EXPECT_EQ(receiver.received()[0].number, 5);
    EXPECT_EQ(narrow(receiver.received()[1].text), "");
    EXPECT_EQ(receiver.received()[1].number, 0);
    EXPECT_EQ(narrow(receiver.received()[2].text), "cot cog");
    EXPECT_EQ(receiver.received()[2].number, 2);
}

// Fails the searches that start from "boom", the way a search that runs out
// of memory would.
class FailingPathFinder : public FindPathThread
{
public:
    using FindPathThread::FindPathThread;

private:
    // The three throws differ in kind: running out of memory, an error with its own message, and
    // an int, which a handler for std::exception does not catch. Other start words get the real
    // search.
    std::vector<std::string> findLadder(const std::string& startWord, const std::string& endWord) override
    {
        if (startWord == "boom")
            throw std::bad_alloc();
        if (startWord == "oops")
            throw std::runtime_error("the search broke");
        if (startWord == "what")
            throw 42;
        return FindPathThread::findLadder(startWord, endWord);
    }
};

TEST_F(PathFinderTest, AFailedSearchIsReportedAndTheNextRequestAnswered)
{
    useDictionary(PATH_WORDS);
    Queue& queue = newQueue();
    start(new FailingPathFinder(&queue));

    // Good requests stand between and after the failing ones, so a thread that stopped at a
    // failure would leave fewer than five reports.
    for (const char* request : {"boom cat", "cat dog", "oops dog", "what dog", "cot cog"})
        queue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, request), Queue::NORMAL);

    ASSERT_TRUE(pumpUntil([this] { return receiver.received().size() >= 5; }));
    pumpFor(50ms);
    ASSERT_EQ(receiver.received().size(), 5u);
    // In a failure the number holds the command that failed, not a word count.
    const struct {
        int id;
        const char* text;
        int number;
    } expected[] = {
        {ThreadJob::ID_THREAD_FAILED, "out of memory", ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS},
        {ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "cat cot cog dog", 4},
        {ThreadJob::ID_THREAD_FAILED, "the search broke", ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS},
        {ThreadJob::ID_THREAD_FAILED, "an unknown error", ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS},
        {ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "cot cog", 2},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(receiver.received()[i].id, expected[i].id);
        EXPECT_EQ(narrow(receiver.received()[i].text), expected[i].text);
        EXPECT_EQ(receiver.received()[i].number, expected[i].number);
    }
}

} // namespace
} // namespace rungle_test

#include <string>

#include "ThreadTestSupport.h"

namespace rungle_test {
namespace {

// cat-cot-cog-dog is the only ladder between cat and dog; bat hangs off cat;
// zebra reaches nothing.
const char* const PATH_WORDS = "cat cot cog dog bat zebra";

typedef BackgroundTest PathFinderTest;

struct PathCase
{
    const char* name;
    std::string request;
    std::string ladder;
    int number;
};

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
    pumpFor(50ms);
    ASSERT_EQ(receiver.received().size(), 1u) << "one request, one report";
    const ReportReceiver::Received& report = receiver.received()[0];
    EXPECT_EQ(report.id, ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS);
    EXPECT_EQ(narrow(report.text), GetParam().ladder);
    EXPECT_EQ(report.number, GetParam().number);
    EXPECT_TRUE(report.onMainThread);
}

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

} // namespace
} // namespace rungle_test

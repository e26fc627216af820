// Pairs of a chosen ladder length and kind of word, and the daily pair.

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DailyPuzzle.h"
#include "Match.h"
#include "NeighbourGraph.h"
#include "NeighbourGraphBuilder.h"
#include "PairDrawer.h"

namespace {

const std::filesystem::path DATA =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";

// The shipped lists, loaded once for the suite.
class ShippedPairsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dictionary = new Dictionary();
        Match::loadDictionaryFile((DATA / "word_list.txt").string(), *dictionary);
        Dictionary common;
        Match::loadDictionaryFile((DATA / "common_words.txt").string(), common);
        commonWords = new std::set<std::string>(common.begin(), common.end());
        graph = new NeighbourGraph(NeighbourGraphBuilder::make(*dictionary));
        commonIds = new std::vector<PairDrawer::WordId>(
            PairDrawer::idsOf(*graph, std::vector<std::string>(common.begin(), common.end())));
    }
    static void TearDownTestSuite()
    {
        delete commonIds;
        delete graph;
        delete commonWords;
        delete dictionary;
    }

    static Dictionary* dictionary;
    static std::set<std::string>* commonWords;
    static NeighbourGraph* graph;
    static std::vector<PairDrawer::WordId>* commonIds;
};

Dictionary* ShippedPairsTest::dictionary = nullptr;
std::set<std::string>* ShippedPairsTest::commonWords = nullptr;
NeighbourGraph* ShippedPairsTest::graph = nullptr;
std::vector<PairDrawer::WordId>* ShippedPairsTest::commonIds = nullptr;

struct BandCase
{
    const char* name;
    PairDrawer::Band band;
    bool common;
};

class BandTest : public ShippedPairsTest, public ::testing::WithParamInterface<BandCase>
{
};

TEST_P(BandTest, PairsFallInTheBandAndEndOnTheRightWords)
{
    const BandCase& c = GetParam();
    PairDrawer drawer(*graph, c.common ? *commonIds : PairDrawer::allIds(*graph));
    std::mt19937_64 random(42);
    for (int i = 0; i < 8; ++i) {
        PairDrawer::Pair pair;
        ASSERT_EQ(drawer.draw(c.band, [&random] { return random(); }, pair), PairDrawer::FOUND);
        SCOPED_TRACE(pair.startWord + " to " + pair.endWord);
        EXPECT_GE(pair.steps, c.band.minSteps);
        EXPECT_LE(pair.steps, c.band.maxSteps);
        // The length is the two-sided search's, not only the drawer's own count.
        EXPECT_EQ(static_cast<int>(graph->shortestPath(pair.startWord, pair.endWord).size()) - 1, pair.steps);
        EXPECT_NE(pair.startWord, pair.endWord);
        if (c.common) {
            EXPECT_TRUE(commonWords->count(pair.startWord));
            EXPECT_TRUE(commonWords->count(pair.endWord));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bands, BandTest,
                         ::testing::Values(BandCase{"EasyAnyWord", {2, 5}, false}, BandCase{"MediumAnyWord", {6, 9}, false},
                                           BandCase{"HardAnyWord", {10, 14}, false},
                                           BandCase{"EasyCommon", {2, 5}, true}, BandCase{"MediumCommon", {6, 9}, true},
                                           BandCase{"HardCommon", {10, 14}, true},
                                           BandCase{"AnyLengthCommon", {1, 65000}, true}),
                         [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

TEST_F(ShippedPairsTest, TheDailyPairDependsOnTheDateAndTheListsOnly)
{
    const PairDrawer::Band medium = {6, 9};
    PairDrawer::Pair first;
    PairDrawer::Pair again;
    ASSERT_TRUE(DailyPuzzle::find(*graph, *commonIds, medium, "2026-12-16", first));
    ASSERT_TRUE(DailyPuzzle::find(*graph, *commonIds, medium, "2026-12-16", again));
    EXPECT_EQ(first.startWord, again.startWord);
    EXPECT_EQ(first.endWord, again.endWord);
    EXPECT_GE(first.steps, 6);
    EXPECT_LE(first.steps, 9);
    EXPECT_TRUE(commonWords->count(first.startWord) && commonWords->count(first.endWord));

    std::set<std::string> pairs;
    for (const char* date : {"2026-12-16", "2026-12-17", "2026-12-18", "2027-01-01", "2027-06-30"}) {
        PairDrawer::Pair pair;
        ASSERT_TRUE(DailyPuzzle::find(*graph, *commonIds, medium, date, pair));
        pairs.insert(pair.startWord + " " + pair.endWord);
    }
    EXPECT_GT(pairs.size(), 3u) << "days share their pairs";

    // Another list gives another fingerprint.
    std::vector<PairDrawer::WordId> fewer(commonIds->begin(), commonIds->end() - 1);
    EXPECT_NE(DailyPuzzle::fingerprint(*graph, fewer), DailyPuzzle::fingerprint(*graph, *commonIds));
}

// cat - cot - cog - dog - dig, and zebra alone.
class SmallListTest : public ::testing::Test
{
protected:
    SmallListTest() : dictionary{"cat", "cot", "cog", "dog", "dig", "zebra"}, graph(NeighbourGraphBuilder::make(dictionary)) {}

    PairDrawer::Result draw(const PairDrawer::Band& band, PairDrawer::Pair& pair,
                            const std::atomic<bool>* stop = nullptr)
    {
        PairDrawer drawer(graph, PairDrawer::allIds(graph));
        std::mt19937_64 random(1);
        return drawer.draw(band, [&random] { return random(); }, pair, stop);
    }

    Dictionary dictionary;
    NeighbourGraph graph;
};

TEST_F(SmallListTest, TheOnlyPairOfALengthIsFound)
{
    PairDrawer::Pair pair;
    ASSERT_EQ(draw({4, 4}, pair), PairDrawer::FOUND);
    const std::set<std::string> ends{pair.startWord, pair.endWord};
    EXPECT_EQ(ends, (std::set<std::string>{"cat", "dig"}));
    EXPECT_EQ(pair.steps, 4);
}

TEST_F(SmallListTest, ALengthThatNoPairHasIsSaidSoAndAStopIsObeyed)
{
    PairDrawer::Pair pair;
    EXPECT_EQ(draw({5, 9}, pair), PairDrawer::NO_PAIR);
    const std::atomic<bool> stop(true);
    EXPECT_EQ(draw({1, 4}, pair, &stop), PairDrawer::STOPPED);
    EXPECT_FALSE(DailyPuzzle::find(graph, PairDrawer::allIds(graph), {5, 9}, "2026-12-16", pair));
}

TEST(EmptyListTest, HasNoPair)
{
    const Dictionary none;
    const NeighbourGraph graph = NeighbourGraphBuilder::make(none);
    PairDrawer drawer(graph, PairDrawer::allIds(graph));
    PairDrawer::Pair pair;
    EXPECT_EQ(drawer.draw({1, 5}, [] { return std::uint64_t(7); }, pair), PairDrawer::NO_PAIR);
}

} // namespace

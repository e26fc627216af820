// The shortest ladders of a pair, held against every shortest ladder listed
// one by one by a search of its own, which knows nothing of the graph or
// the distances: one ladder, several, squares of words that double the count
// at each step, no ladder, a start that is the end, and one-way steps. Then
// the count where it no longer fits in 64 bits, and a player's chain marked.

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Distances.h"
#include "NeighbourGraph.h"
#include "NeighbourGraphBuilder.h"
#include "ShortestLadders.h"

namespace {

typedef std::vector<std::string> Words;

// The game's step, written out afresh: delete any byte, or change a byte
// to, or insert, a letter a to z.
bool isStep(const std::string& from, const std::string& to)
{
    const auto letter = [](char c) { return c >= 'a' && c <= 'z'; };
    if (from.size() == to.size() + 1) {
        for (std::size_t i = 0; i < from.size(); ++i)
            if (std::string(from).erase(i, 1) == to)
                return true;
        return false;
    }
    if (to.size() == from.size() + 1) {
        for (std::size_t i = 0; i < to.size(); ++i)
            if (letter(to[i]) && std::string(to).erase(i, 1) == from)
                return true;
        return false;
    }
    if (from.size() != to.size())
        return false;
    std::size_t differences = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < from.size(); ++i)
        if (from[i] != to[i]) {
            ++differences;
            at = i;
        }
    return differences == 1 && letter(to[at]);
}

// Every shortest ladder from start to end: all chains of steps without a
// repeated word, grown one step at a time until some reach the end.
std::vector<Words> everyShortestLadder(const Dictionary& dictionary, const std::string& start,
                                       const std::string& end)
{
    const std::set<std::string> sorted(dictionary.begin(), dictionary.end());
    if (!sorted.count(start) || !sorted.count(end))
        return {};
    std::vector<Words> chains{{start}};
    while (!chains.empty()) {
        std::vector<Words> arrived;
        for (const Words& chain : chains)
            if (chain.back() == end)
                arrived.push_back(chain);
        if (!arrived.empty())
            return arrived;
        std::vector<Words> longer;
        for (const Words& chain : chains)
            for (const std::string& word : sorted)
                if (isStep(chain.back(), word) && std::find(chain.begin(), chain.end(), word) == chain.end()) {
                    longer.push_back(chain);
                    longer.back().push_back(word);
                }
        chains.swap(longer);
    }
    return {};
}

// The words at each step of the ladders, in byte order.
std::vector<Words> wordsByStep(const std::vector<Words>& ladders)
{
    std::vector<std::set<std::string>> steps(ladders.empty() ? 0 : ladders.front().size());
    for (const Words& ladder : ladders)
        for (std::size_t step = 0; step < ladder.size(); ++step)
            steps[step].insert(ladder[step]);
    std::vector<Words> words;
    for (const std::set<std::string>& step : steps)
        words.emplace_back(step.begin(), step.end());
    return words;
}

std::vector<Words> wordsByStep(const ShortestLadders& ladders)
{
    std::vector<Words> words;
    for (int step = 0; step <= ladders.length(); ++step)
        words.push_back(ladders.wordsAt(step));
    return words;
}

// n squares of words in a row: each square goes from one word to the next
// by two letters changed, either one first, so each doubles the count. From
// a^2n to b^2n; no other two of its words are one step apart.
Dictionary squares(int n)
{
    Dictionary words;
    const std::size_t length = 2 * static_cast<std::size_t>(n);
    for (std::size_t i = 0; i <= length; i += 2) {
        const std::string done(i, 'b');
        words.insert(done + std::string(length - i, 'a'));
        if (i < length) {
            words.insert(done + "ab" + std::string(length - i - 2, 'a'));
            words.insert(done + "ba" + std::string(length - i - 2, 'a'));
        }
    }
    return words;
}

struct LadderCase
{
    const char* name;
    Dictionary dictionary;
    std::string start;
    std::string end;
    ShortestLadders::Count count;
    // Empty where only the search of the test's own is compared.
    std::vector<Words> steps;
};

void PrintTo(const LadderCase& c, std::ostream* os) { *os << c.name; }

ShortestLadders laddersOf(const NeighbourGraph& graph, const std::string& start, const std::string& end)
{
    const Distances toEnd(graph, graph.idOf(end));
    return ShortestLadders(graph, graph.idOf(start), toEnd);
}

class ShortestLaddersTest : public ::testing::TestWithParam<LadderCase>
{
};

TEST_P(ShortestLaddersTest, CountsAndPlacesEveryShortestLadder)
{
    const LadderCase& c = GetParam();
    const NeighbourGraph graph = NeighbourGraphBuilder::make(c.dictionary);
    const ShortestLadders ladders = laddersOf(graph, c.start, c.end);
    const std::vector<Words> listed = everyShortestLadder(c.dictionary, c.start, c.end);

    EXPECT_EQ(ladders.count(), listed.size());
    EXPECT_EQ(ladders.count(), c.count);
    EXPECT_TRUE(ladders.countIsExact());
    EXPECT_EQ(ladders.length(), listed.empty() ? Distances::UNREACHABLE : static_cast<int>(listed[0].size()) - 1);
    EXPECT_EQ(wordsByStep(ladders), wordsByStep(listed));
    if (!c.steps.empty()) {
        EXPECT_EQ(wordsByStep(ladders), c.steps);
    }
    EXPECT_TRUE(ladders.wordsAt(-1).empty());
    EXPECT_TRUE(ladders.wordsAt(ladders.length() + 1).empty());
}

const Dictionary branching{"cat", "cot", "cog", "cag", "dog", "dot", "cab", "cart", "card", "cad"};
// Changing a capital to its small letter is a step; the reverse is not.
const Dictionary oneWay{"caT", "coT", "cat", "cot", "daT", "dat", "cAT", "cAt"};

INSTANTIATE_TEST_SUITE_P(
    Pairs, ShortestLaddersTest,
    ::testing::Values(
        LadderCase{"OneLadder",
                   {"cold", "cord", "card", "ward", "warm", "bold"},
                   "cold",
                   "warm",
                   1,
                   {{"cold"}, {"cord"}, {"card"}, {"ward"}, {"warm"}}},
        // "cab" is a step off every shortest ladder.
        LadderCase{"SeveralLadders", branching, "cat", "dog", 3, {{"cat"}, {"cag", "cot"}, {"cog", "dot"}, {"dog"}}},
        // A letter inserted on one ladder, changed on the other.
        LadderCase{"ThroughLongerWords", branching, "cat", "card", 2, {{"cat"}, {"cad", "cart"}, {"card"}}},
        LadderCase{"SquaresDoubleTheCount", squares(5), "aaaaaaaaaa", "bbbbbbbbbb", 32, {}},
        LadderCase{"NoLadder", {"cat", "cot", "dog"}, "cat", "dog", 0, {}},
        LadderCase{"StartOutsideTheList", {"cat", "cot"}, "cit", "cot", 0, {}},
        LadderCase{"EndOutsideTheList", {"cat", "cot"}, "cat", "cut", 0, {}},
        LadderCase{"StartIsTheEnd", branching, "cot", "cot", 1, {{"cot"}}},
        LadderCase{"OneWayForward", oneWay, "caT", "cot", 2, {{"caT"}, {"cat", "coT"}, {"cot"}}},
        // The same words the other way round: no step leads back to a capital.
        LadderCase{"OneWayBackward", oneWay, "cot", "caT", 0, {}},
        LadderCase{"OneWayIntoTheEnd", oneWay, "daT", "cat", 2, {{"daT"}, {"caT", "dat"}, {"cat"}}},
        // Byte order puts capitals first.
        LadderCase{"CapitalsFirst", oneWay, "cAT", "cat", 2, {{"cAT"}, {"cAt", "caT"}, {"cat"}}}),
    [](const ::testing::TestParamInfo<LadderCase>& info) { return std::string(info.param.name); });

TEST(ShortestLaddersCountTest, StopsAtItsLargestValueRatherThanWrap)
{
    struct Case
    {
        int squares;
        ShortestLadders::Count count;
        bool exact;
    };
    const Case cases[] = {{63, ShortestLadders::Count(1) << 63, true},
                          // 2^64 would wrap to 0.
                          {64, ShortestLadders::MOST, false},
                          {70, ShortestLadders::MOST, false}};
    for (const Case& c : cases) {
        const Dictionary words = squares(c.squares);
        const NeighbourGraph graph = NeighbourGraphBuilder::make(words);
        const std::string length(2 * static_cast<std::size_t>(c.squares), 'a');
        const ShortestLadders ladders = laddersOf(graph, length, std::string(length.size(), 'b'));
        EXPECT_EQ(ladders.count(), c.count) << c.squares;
        EXPECT_EQ(ladders.countIsExact(), c.exact) << c.squares;
        EXPECT_EQ(ladders.length(), 2 * c.squares) << c.squares;
        EXPECT_EQ(ladders.wordsAt(2 * c.squares - 1).size(), 2u) << c.squares;
    }
}

TEST(ShortestLaddersMarksTest, MarksEachWordOnAShortestLadderAtItsOwnStep)
{
    const NeighbourGraph graph = NeighbourGraphBuilder::make(branching);
    const ShortestLadders ladders = laddersOf(graph, "cat", "dog");
    struct Case
    {
        Words chain;
        std::vector<bool> marks;
    };
    const Case cases[] = {
        {{"cat", "cot", "cog", "dog"}, {true, true, true, true}},
        {{"cat", "cag", "cog"}, {true, true, true}},
        // Back to the start: from there on each word is a step late.
        {{"cat", "cab", "cat", "cot", "dot", "dog"}, {true, false, false, false, false, false}},
        // On a shortest ladder, but at another step than its own.
        {{"cat", "cot", "dot", "cot", "cog", "dog"}, {true, true, true, false, false, false}},
        {{"cot", "cog", "dog"}, {false, false, false}},
        {{}, {}}};
    for (const Case& c : cases)
        EXPECT_EQ(ladders.marksOf(c.chain), c.marks) << ::testing::PrintToString(c.chain);
}

TEST(ShortestLaddersMarksTest, NothingIsMarkedWithoutALadder)
{
    const NeighbourGraph graph = NeighbourGraphBuilder::make(oneWay);
    const ShortestLadders ladders = laddersOf(graph, "cot", "caT");
    EXPECT_EQ(ladders.marksOf({"cot", "cat", "caT"}), (std::vector<bool>{false, false, false}));
}

// Distances counted on another list, whose steps this graph lacks.
TEST(ShortestLaddersEdgeTest, DistancesOfAnotherGraphGiveNoLadder)
{
    const NeighbourGraph other = NeighbourGraphBuilder::make(Dictionary{"aa", "ab", "bb"});
    const Distances toEnd(other, other.idOf("bb"));
    const NeighbourGraph graph = NeighbourGraphBuilder::make(Dictionary{"aa", "zz"});
    const ShortestLadders ladders(graph, graph.idOf("aa"), toEnd);
    EXPECT_EQ(ladders.count(), 0u);
    EXPECT_EQ(ladders.length(), Distances::UNREACHABLE);
    EXPECT_TRUE(ladders.wordsAt(0).empty());
    EXPECT_EQ(ladders.marksOf({"aa", "zz"}), (std::vector<bool>{false, false}));
}

} // namespace

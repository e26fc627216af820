// The step counts of one breadth-first search, along the steps from a word
// and against them to a word, on a list where some steps lead one way only.

#include <atomic>
#include <cstdint>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BreadthFirst.h"
#include "NeighbourGraph.h"
#include "NeighbourGraphBuilder.h"

namespace {

// Deleting the hyphen leads out of ca-t into cat; no step leads back in.
const Dictionary oneWayList{"ca-t", "cat", "cot", "cog", "dog"};
// The step count of each word, or -1 for a word the search does not reach.
typedef std::map<std::string, int> Counts;

struct SearchCase {
    const char* name;
    std::string origin;
    bool forward;
    Counts expected;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

const SearchCase searchCases[] = {
    {"FromAWordOutOfWhichOneStepLeads", "ca-t", true, {{"ca-t", 0}, {"cat", 1}, {"cot", 2}, {"cog", 3}, {"dog", 4}}},
    {"ToAWordIntoWhichNoStepLeads", "ca-t", false, {{"ca-t", 0}, {"cat", -1}, {"cot", -1}, {"cog", -1}, {"dog", -1}}},
    {"FromTheOtherEnd", "dog", true, {{"ca-t", -1}, {"cat", 3}, {"cot", 2}, {"cog", 1}, {"dog", 0}}},
    {"ToTheOtherEnd", "dog", false, {{"ca-t", 4}, {"cat", 3}, {"cot", 2}, {"cog", 1}, {"dog", 0}}},
};

template <typename Count>
Counts countsOf(const NeighbourGraph& graph, const std::vector<Count>& steps)
{
    Counts counts;
    for (NeighbourGraph::WordId id = 0; id < steps.size(); ++id)
        counts[std::string(graph.wordOf(id))] = steps[id] == std::numeric_limits<Count>::max() ? -1 : steps[id];
    return counts;
}

class StepCountTest : public ::testing::TestWithParam<SearchCase> {};

// Both widths the program keeps give the same counts.
TEST_P(StepCountTest, CountsTheFewestStepsInTheDirectionAsked)
{
    const SearchCase& c = GetParam();
    const NeighbourGraph graph = NeighbourGraphBuilder::make(oneWayList);
    const NeighbourGraph::WordId origin = graph.idOf(c.origin);
    std::vector<std::uint16_t> narrow;
    std::vector<std::uint32_t> wide;
    if (c.forward) {
        BreadthFirst::stepsFrom(graph, origin, narrow);
        BreadthFirst::stepsFrom(graph, origin, wide);
    } else {
        BreadthFirst::stepsTo(graph, origin, narrow);
        BreadthFirst::stepsTo(graph, origin, wide);
    }
    EXPECT_EQ(countsOf(graph, narrow), c.expected);
    EXPECT_EQ(countsOf(graph, wide), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Searches, StepCountTest, ::testing::ValuesIn(searchCases),
                         [](const ::testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

TEST(StepCountEdgeTest, AWordOutsideTheGraphReachesNothing)
{
    const NeighbourGraph graph = NeighbourGraphBuilder::make(oneWayList);
    std::vector<std::uint32_t> steps{7};
    BreadthFirst::stepsTo(graph, NeighbourGraph::NO_WORD, steps);
    EXPECT_EQ(countsOf(graph, steps), (Counts{{"ca-t", -1}, {"cat", -1}, {"cot", -1}, {"cog", -1}, {"dog", -1}}));
}

TEST(StepCountEdgeTest, AStopLeavesTheWordsNotReachedBeforeItUnreached)
{
    const NeighbourGraph graph = NeighbourGraphBuilder::make(oneWayList);
    const std::atomic<bool> stop(true);
    std::vector<std::uint16_t> steps;
    BreadthFirst::stepsFrom(graph, graph.idOf("cot"), steps, &stop);
    EXPECT_EQ(countsOf(graph, steps), (Counts{{"ca-t", -1}, {"cat", -1}, {"cot", 0}, {"cog", -1}, {"dog", -1}}));
}

} // namespace

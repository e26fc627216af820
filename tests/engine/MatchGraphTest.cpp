// How the engine comes by its word graph: not while loading, from the first
// search that needs it, once for every caller, and never from a caller that
// gave up.

#include <atomic>
#include <chrono>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Match.h"
#include "NeighbourGraph.h"
#include "TestSupport.h"
#include "WordListUtil.h"

namespace {

using rungle_test::joined;
using rungle_test::WordListTest;
using Words = std::vector<std::string>;

const Words catToDog = {"cat", "cot", "cog", "dog"};

class MatchGraphTest : public WordListTest {};

TEST_F(MatchGraphTest, LoadingBuildsNoGraphAndTheFirstSearchDoes)
{
    writeWords(catToDog);
    Match& match = engine();
    EXPECT_EQ(match.builtNeighbourGraph(), nullptr);
    // What the window calls while it starts and plays never waits for it.
    EXPECT_EQ(match.validateInput("cat", "dog"), "");
    EXPECT_EQ(WordListUtil::nextWords("cat", match.getDictionary()), std::set<std::string>{"cot"});
    EXPECT_EQ(match.builtNeighbourGraph(), nullptr);
    // A caller that gave up leaves the build to the next one.
    const std::atomic<bool> stop(true);
    EXPECT_TRUE(match.shortestPathFromStartWordToEndWord("cat", "dog", &stop).empty());
    EXPECT_EQ(match.neighbourGraph(&stop), nullptr);
    EXPECT_EQ(match.builtNeighbourGraph(), nullptr);

    EXPECT_EQ(match.shortestPathFromStartWordToEndWord("cat", "dog"), catToDog);
    const NeighbourGraph* graph = match.builtNeighbourGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->size(), catToDog.size());
    // The same graph for everyone from then on, stop flag or not.
    EXPECT_EQ(match.neighbourGraph(), graph);
    EXPECT_EQ(match.neighbourGraph(&stop), graph);
}

// The drop-down's words come from the graph once it is built and from the
// candidates before, and from the candidates for any other dictionary.
TEST_F(MatchGraphTest, NextWordsAreTheSameBeforeAndAfterTheGraphIsBuilt)
{
    const Words words = {"cat", "caT", "Cat", "at", "a", "ca", "cart", "carts", "cot", "cxt", "caat", "ca-t",
                         "ca\xfft", std::string(64, 'z')};
    Words probes = words;
    probes.insert(probes.end(), {"", "cAt", "ct", "zzz", "ca\xff", std::string(63, 'z'), std::string(65, 'z'),
                                 std::string(200, 'q')});
    writeWords(words);
    Match& match = engine();
    const Dictionary other = match.getDictionary();
    std::map<std::string, std::set<std::string>> before;
    for (const std::string& probe : probes)
        before[probe] = WordListUtil::nextWords(probe, match.getDictionary());
    ASSERT_EQ(match.builtNeighbourGraph(), nullptr);
    ASSERT_NE(match.neighbourGraph(), nullptr);

    EXPECT_EQ(before.at("cat"), (std::set<std::string>{"at", "ca", "caat", "cart", "cot", "cxt"}));
    for (const std::string& probe : probes) {
        EXPECT_EQ(WordListUtil::nextWords(probe, match.getDictionary()), before.at(probe)) << "\"" << probe << "\"";
        EXPECT_EQ(WordListUtil::nextWords(probe, other), before.at(probe)) << "\"" << probe << "\"";
    }
}

struct ConnectCase {
    const char* name;
    std::string start;
    std::string end;
    bool connects;
};

void PrintTo(const ConnectCase& c, std::ostream* os) { *os << c.name; }

const ConnectCase connectCases[] = {
    {"SamePart", "cat", "cot", true},
    {"TrimmedAndLowerCasedFirst", " CAT", "cot\t", true},
    {"DifferentParts", "cat", "dog", false},
    {"WordWithoutNeighbours", "emu", "cat", false},
    {"SameWordAlone", "emu", "EMU", true},
    // A typed word belongs with the words one step from it, or into it.
    {"StartOutsideNextToThePart", "cxt", "cot", true},
    {"StartOutsideNextToAnotherPart", "cxt", "dog", false},
    {"EndOutsideNextToThePart", "cot", "cxt", true},
    {"OutsideNextToNothing", "zzz", "cat", false},
};

class ConnectTest : public WordListTest, public ::testing::WithParamInterface<ConnectCase> {};

// The parts of the word graph decide before any search; a typed word goes
// with the words one step from it, or into it.
TEST_P(ConnectTest, ALadderJoinsOnlyWordsOfOnePart)
{
    writeWords({"cat", "cot", "dig", "dog", "emu"});
    const ConnectCase& c = GetParam();
    EXPECT_EQ(!engine().shortestPathFromStartWordToEndWord(c.start, c.end).empty(), c.connects);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ConnectTest, ::testing::ValuesIn(connectCases),
                         [](const ::testing::TestParamInfo<ConnectCase>& info) { return info.param.name; });

// Every five-letter word over a to j, each one edit from 45 others: a graph
// that takes a good part of a second to build.
Words everyFiveLetterWordOverAToJ()
{
    Words words;
    std::string word(5, 'a');
    for (int n = 0; n < 100000; ++n) {
        int rest = n;
        for (char& letter : word) {
            letter = static_cast<char>('a' + rest % 10);
            rest /= 10;
        }
        words.push_back(word);
    }
    return words;
}

// Searches start together while nobody has built the graph: one of them
// builds it and the others wait for it. The caller that starts first gives up
// part way, most likely in the middle of the build it began; the others must
// still get their ladders, and nobody may wait for ever.
TEST_F(MatchGraphTest, CallersShareOneBuildAndOutliveOneThatGivesUp)
{
    writeWords(everyFiveLetterWordOverAToJ());
    Match& match = engine();
    std::atomic<bool> giveUp(false);
    const NeighbourGraph* gotByQuitter = nullptr;
    std::thread quitter([&] { gotByQuitter = match.neighbourGraph(&giveUp); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    std::vector<Words> ladders(3);
    std::vector<std::thread> searchers;
    for (Words& ladder : ladders)
        searchers.emplace_back([&match, &ladder] { ladder = match.shortestPathFromStartWordToEndWord("aaaaa", "jjjjj"); });
    giveUp = true;
    quitter.join();
    for (std::thread& searcher : searchers)
        searcher.join();

    for (const Words& ladder : ladders) {
        ASSERT_EQ(ladder.size(), 6u) << joined(ladder);
        EXPECT_EQ(ladder.front(), "aaaaa");
        EXPECT_EQ(ladder.back(), "jjjjj");
    }
    ASSERT_NE(match.builtNeighbourGraph(), nullptr);
    EXPECT_TRUE(gotByQuitter == nullptr || gotByQuitter == match.builtNeighbourGraph());
}

} // namespace

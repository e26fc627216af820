// The two-sided shortest-path search between two typed or drawn words.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <deque>
#include <map>
#include <random>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Match.h"
#include "TestSupport.h"

namespace {

using rungle_test::joined;
using rungle_test::WordListTest;
using Words = std::vector<std::string>;

const Words catToDog = {"cat", "cot", "cog", "dog"};

struct SearchCase {
    const char* name;
    Words dictionary;
    std::string start;
    std::string end;
    Words expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

const SearchCase searchCases[] = {
    {"OneEditApart", catToDog, "cat", "cot", {"cat", "cot"}},
    // cog is where the two sides meet, at levels 2 and 1.
    {"ThreeSteps", catToDog, "cat", "dog", {"cat", "cot", "cog", "dog"}},
    {"Reversed", catToDog, "dog", "cat", {"dog", "cog", "cot", "cat"}},
    {"TrimmedAndLowerCased", catToDog, " Cat", "DOG\t", {"cat", "cot", "cog", "dog"}},
    {"EqualWords", catToDog, "cog", "cog", {"cog"}},
    {"EqualAfterTrimming", catToDog, "\tCOG ", "cog", {"cog"}},
    // The calculator searches the words it accepted: without the invisible
    // characters it ignored.
    {"InvisibleCharactersDropped", catToDog, "c\u200Bat", "\u200Fdog\u200E", {"cat", "cot", "cog", "dog"}},
    {"EqualOutsideTheDictionary", catToDog, "zzz", " ZZZ", {"zzz"}},
    {"NotConnected", {"cat", "cot", "dig", "dog"}, "cat", "dog", {}},
    {"StartWithoutNeighbours", {"cat", "emu", "dog"}, "emu", "dog", {}},
    {"StartOutsideTheDictionary", catToDog, "cxt", "dog", {"cxt", "cot", "cog", "dog"}},
    // Only the words between the two ends must be dictionary words. An end
    // word outside the dictionary one edit from the start is therefore one
    // step away, as a player who changes t to x in cat would count it; it
    // used to be reached the long way round through cot and cox...
    {"EndOutsideTheDictionaryOneStepAway", {"cat", "cot", "cox"}, "cat", "cax", {"cat", "cax"}},
    // ...or not at all, although nothing stands between the two words.
    {"EndOutsideTheDictionaryNextToTheStart", catToDog, "cat", "cax", {"cat", "cax"}},
    {"EndOutsideTheDictionaryThroughIt", catToDog, "dog", "cxt", {"dog", "cog", "cot", "cxt"}},
    // An edit puts in letters only: deleting the hyphen leads out of ca-t,
    // but nothing leads into it. The way out does not make a way in, so
    // there is no ladder to it (not cot, cat, ca-t, whose last step no edit makes).
    {"OnlyDeletionsLeaveOtherBytes", {"cat", "cot"}, "ca-t", "cot", {"ca-t", "cat", "cot"}},
    {"NoEditBringsInOtherBytes", {"cat", "cot"}, "cot", "ca-t", {}},
    {"LongerAndShorterWords", {"a", "at", "cat", "cart", "carts", "darts"}, "a", "darts",
     {"a", "at", "cat", "cart", "carts", "darts"}},
};

class ShortestPathTest : public WordListTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(ShortestPathTest, FindsTheLadder)
{
    const SearchCase& c = GetParam();
    writeWords(c.dictionary);
    const Words ladder = engine().shortestPathFromStartWordToEndWord(c.start, c.end);
    EXPECT_EQ(ladder, c.expected) << joined(ladder);
}

INSTANTIATE_TEST_SUITE_P(Searches, ShortestPathTest, ::testing::ValuesIn(searchCases),
                         [](const ::testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

class StopFlagTest : public WordListTest {};

TEST_F(StopFlagTest, PresetStopGivesAnEmptyLadder)
{
    writeWords(catToDog);
    const std::atomic<bool> stop(true);
    EXPECT_TRUE(engine().shortestPathFromStartWordToEndWord("cat", "dog", &stop).empty());
    EXPECT_TRUE(engine().shortestPathFromStartWordToEndWord("cat", "cot", &stop).empty());
}

TEST_F(StopFlagTest, ClearStopFlagChangesNothing)
{
    writeWords(catToDog);
    const std::atomic<bool> stop(false);
    EXPECT_EQ(engine().shortestPathFromStartWordToEndWord("cat", "dog", &stop), catToDog);
}

class JoinFrontiersTest : public WordListTest {};

TEST_F(JoinFrontiersTest, MatchJoinsTheTwoHalvesAtASharedWord)
{
    writeFile("");
    const WordGraph fromStart{{"cot", {"cat", "cot"}}, {"cog", {"cat", "cot", "cog"}}};
    const WordGraph fromEnd{{"cog", {"dog", "cog"}}, {"dig", {"dog", "dig"}}};
    EXPECT_EQ(MatchTestPeer::match(engine(), fromStart, fromEnd), catToDog);
    EXPECT_TRUE(MatchTestPeer::match(engine(), fromStart, WordGraph{{"dig", {"dog", "dig"}}}).empty());
    EXPECT_TRUE(MatchTestPeer::match(engine(), WordGraph(), fromEnd).empty());

    Words keys = MatchTestPeer::keyVectorFromMap(engine(), fromStart);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (Words{"cog", "cot"}));
}

// ---------------------------------------------------------------------------
// Against a plain breadth-first search

std::map<std::string, int> distancesFrom(const std::string& source, const std::map<std::string, Words>& neighbours)
{
    std::map<std::string, int> distance{{source, 0}};
    std::deque<std::string> queue{source};
    while (!queue.empty()) {
        const std::string word = queue.front();
        queue.pop_front();
        for (const std::string& next : neighbours.at(word))
            if (distance.emplace(next, distance[word] + 1).second)
                queue.push_back(next);
    }
    return distance;
}

class LadderPropertyTest : public WordListTest {};

TEST_F(LadderPropertyTest, LaddersAreShortestChainsOfDictionaryWords)
{
    const Words words = rungle_test::smallWordList();
    writeWords(words);
    const Dictionary& dictionary = engine().getDictionary();
    ASSERT_EQ(dictionary.size(), words.size());

    std::map<std::string, Words> neighbours;
    for (const std::string& a : words)
        for (const std::string& b : words)
            if (rungle_test::isOneEdit(a, b))
                neighbours[a].push_back(b);
    for (const std::string& word : words)
        neighbours[word];

    // Random pairs, mostly inside the large group of short words, and every
    // word of the two small groups against some of the rest.
    std::minstd_rand random(7);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i < 400; ++i)
        pairs.emplace_back(words[random() % words.size()], words[random() % words.size()]);
    for (const std::string loner : {"zzzzzz", "zzzzzzz", "qqqqqqq"}) {
        for (int i = 0; i < 8; ++i) {
            const std::string& other = words[random() % words.size()];
            pairs.emplace_back(loner, other);
            pairs.emplace_back(other, loner);
        }
    }
    pairs.emplace_back("zzzzzz", "zzzzzzz");
    pairs.emplace_back("qqqqqqq", "qqqqqqq");

    int connected = 0;
    int unconnected = 0;
    int longest = 0;
    for (const auto& pair : pairs) {
        const std::string& start = pair.first;
        const std::string& end = pair.second;
        SCOPED_TRACE(start + " -> " + end);
        const std::map<std::string, int> distance = distancesFrom(start, neighbours);
        const Words ladder = engine().shortestPathFromStartWordToEndWord(start, end);

        if (distance.count(end) == 0) {
            ++unconnected;
            EXPECT_TRUE(ladder.empty()) << joined(ladder);
            continue;
        }
        ++connected;
        longest = std::max(longest, distance.at(end));
        ASSERT_EQ(ladder.size(), static_cast<std::size_t>(distance.at(end)) + 1) << joined(ladder);
        EXPECT_EQ(ladder.front(), start);
        EXPECT_EQ(ladder.back(), end);
        for (std::size_t i = 1; i < ladder.size(); ++i)
            EXPECT_TRUE(rungle_test::isOneEdit(ladder[i - 1], ladder[i])) << joined(ladder);
        for (std::size_t i = 1; i + 1 < ladder.size(); ++i)
            EXPECT_EQ(dictionary.count(ladder[i]), 1u) << ladder[i] << " in " << joined(ladder);
    }
    // The list must exercise both outcomes and ladders of some length.
    EXPECT_GT(connected, 300);
    EXPECT_GT(unconnected, 30);
    EXPECT_GE(longest, 5);
}

} // namespace

// One side of the shortest-path search, growing level by level.

#include <atomic>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "WordSearch.h"

namespace {

using Words = std::vector<std::string>;
using Level = std::map<std::string, Words>;

// Copies the frontier into an ordered map that can be compared with a literal level and is
// unaffected by later expansions.
Level levelOf(WordSearch& search)
{
    const WordGraph& frontier = search.getWordsCurrent();
    return Level(frontier.begin(), frontier.end());
}

TEST(WordSearchTest, GrowsOneLevelPerExpansion)
{
    const Dictionary dictionary{"cat", "cot", "cog", "dog"};
    WordSearch search("cat", dictionary);
    // The start word counts as used before any expansion.
    EXPECT_EQ(search.getNumberWordsEverUsed(), 1);
    EXPECT_EQ(levelOf(search), (Level{{"cat", {"cat"}}}));

    // Each row is the state after one more expansion. From cot the search could step back to cat,
    // but a used word does not return, so only cog appears and the count goes from 2 to 3.
    const struct {
        Level level;
        int wordsEverUsed;
    } expected[] = {
        {{{"cot", {"cat", "cot"}}}, 2},
        {{{"cog", {"cat", "cot", "cog"}}}, 3},
        {{{"dog", {"cat", "cot", "cog", "dog"}}}, 4},
        {{}, 4},
        // Exhausted: further expansions change nothing.
        {{}, 4},
    };
    int levelNumber = 0;
    for (const auto& step : expected) {
        // Expanding comes before comparing, so the first row describes level one; level zero was
        // checked above.
        search.allPermutations();
        ++levelNumber;
        EXPECT_EQ(levelOf(search), step.level) << "level " << levelNumber;
        EXPECT_EQ(search.getNumberWordsEverUsed(), step.wordsEverUsed) << "level " << levelNumber;
    }
}

TEST(WordSearchTest, StartWordOutsideTheDictionaryStillFormsLevelZero)
{
    const Dictionary dictionary{"cat", "cot", "dog"};
    WordSearch search("cxt", dictionary);
    EXPECT_EQ(levelOf(search), (Level{{"cxt", {"cxt"}}}));
    EXPECT_EQ(search.getNumberWordsEverUsed(), 1);

    search.allPermutations();
    EXPECT_EQ(levelOf(search), (Level{{"cat", {"cxt", "cat"}}, {"cot", {"cxt", "cot"}}}));
    // The start word counts although the dictionary lacks it: cxt, cat and cot make 3.
    EXPECT_EQ(search.getNumberWordsEverUsed(), 3);
}

TEST(WordSearchTest, StartWordWithoutNeighboursIsExhaustedAtOnce)
{
    const Dictionary dictionary{"cat", "dog"};
    WordSearch search("emu", dictionary);
    // The repeats check that expanding an already empty frontier neither fails nor changes the
    // count.
    for (int expansion = 0; expansion < 3; ++expansion) {
        search.allPermutations();
        EXPECT_TRUE(search.getWordsCurrent().empty());
        EXPECT_EQ(search.getNumberWordsEverUsed(), 1);
    }
}

// A grid of words with many ways back to the start and several parents for
// the same word: every word must turn up once, at its breadth-first distance,
// with a path of dictionary words one edit apart.
TEST(WordSearchTest, EveryWordOnceAtItsDistanceWithAValidPath)
{
    const Dictionary dictionary{"cat", "bat", "cot", "bot", "cab", "cob", "bob", "at", "a", "ab"};
    // Distances worked out by hand. For example, bob differs from cat in all three letters, so it
    // is 3 away, and it can be reached through both bot and cob yet must appear once.
    const std::map<std::string, int> distance = {{"cat", 0}, {"bat", 1}, {"cot", 1}, {"cab", 1},
                                                 {"at", 1},  {"bot", 2}, {"cob", 2}, {"a", 2},
                                                 {"ab", 2},  {"bob", 3}};
    WordSearch search("cat", dictionary);
    std::set<std::string> seen;
    // The search ends when an expansion finds no new word and leaves the frontier empty.
    for (int level = 0; !search.getWordsCurrent().empty(); ++level) {
        for (const auto& entry : search.getWordsCurrent()) {
            const std::string& word = entry.first;
            const Words& path = entry.second;
            EXPECT_TRUE(seen.insert(word).second) << word << " discovered twice";
            // Has to be an ASSERT: distance.at() below throws for a word that is not in the table.
            ASSERT_EQ(distance.count(word), 1u) << word;
            EXPECT_EQ(distance.at(word), level) << word;
            // A path holds both its ends, so level 2 means three words. Stopping here on a
            // mismatch also keeps front() and back() off an empty path.
            ASSERT_EQ(path.size(), static_cast<std::size_t>(level) + 1) << word;
            EXPECT_EQ(path.front(), "cat");
            EXPECT_EQ(path.back(), word);
            for (std::size_t i = 1; i < path.size(); ++i) {
                EXPECT_TRUE(rungle_test::isOneEdit(path[i - 1], path[i])) << rungle_test::joined(path);
                EXPECT_EQ(dictionary.count(path[i]), 1u) << rungle_test::joined(path);
            }
        }
        // Replaces the frontier, so it must wait until the loop over its entries is done.
        search.allPermutations();
        // seen covers the levels up to this one and the frontier now holds the next. After the
        // first expansion that is cat plus bat, cot, cab and at: 1 + 4 = 5.
        EXPECT_EQ(search.getNumberWordsEverUsed(), static_cast<int>(seen.size() + search.getWordsCurrent().size()));
    }
    // The checks in the loop cover only words that turned up; this one catches a word that was
    // never reached.
    EXPECT_EQ(seen.size(), distance.size());
}

// With the flag set beforehand, cot is not recorded even though it is one edit away. The empty
// frontier looks the same as that of an exhausted search, so only the flag tells the two apart.
TEST(WordSearchTest, SetStopFlagAbandonsTheExpansion)
{
    const Dictionary dictionary{"cat", "cot", "cog", "dog"};
    WordSearch search("cat", dictionary);
    const std::atomic<bool> stop(true);
    search.allPermutations(&stop);
    EXPECT_TRUE(search.getWordsCurrent().empty());
    EXPECT_EQ(search.getNumberWordsEverUsed(), 1);
}

} // namespace

// The compact store of the words: the dictionary's set behaviour, the
// order it keeps, and the store it shares with the word graph.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Dictionary.h"
#include "NeighbourGraph.h"
#include "NeighbourGraphBuilder.h"

namespace {

typedef std::vector<std::string> Words;

struct SetCase {
    const char* name;
    Words inserted;
    Words distinct; // in the order they came first
    bool inByteOrder;
};

void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

const SetCase setCases[] = {
    {"Empty", {}, {}, true},
    {"SortedAndDistinct", {"ant", "bee", "cat"}, {"ant", "bee", "cat"}, true},
    {"RepeatsKeptOnce", {"cat", "cat", "ant", "cat"}, {"cat", "ant"}, false},
    {"RepeatOfTheLastKeepsTheOrder", {"ant", "bee", "bee"}, {"ant", "bee"}, true},
    {"PrefixesAreWordsOfTheirOwn", {"a", "at", "ate", ""}, {"a", "at", "ate", ""}, false},
    {"CapitalsDistinct", {"Cat", "cat", "cAt"}, {"Cat", "cat", "cAt"}, false},
    // Any bytes: a zero, UTF-8 and bytes that are no UTF-8.
    {"AnyBytes", {std::string("a\0b", 3), "a", "b\xC3\xA4r", "b\xA4r"}, {std::string("a\0b", 3), "a", "b\xC3\xA4r", "b\xA4r"},
     false},
};

class DictionarySetTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(DictionarySetTest, HoldsEachWordOnceInTheOrderItCame)
{
    const SetCase& c = GetParam();
    Dictionary dictionary;
    for (const std::string& word : c.inserted)
        dictionary.insert(word);
    EXPECT_EQ(Words(dictionary.begin(), dictionary.end()), c.distinct);
    EXPECT_EQ(dictionary.size(), c.distinct.size());
    EXPECT_EQ(dictionary.empty(), c.distinct.empty());
    EXPECT_EQ(dictionary.store()->inByteOrder(), c.inByteOrder);
    for (const std::string& word : c.distinct) {
        ASSERT_NE(dictionary.find(word), dictionary.end()) << word;
        EXPECT_EQ(*dictionary.find(word), word);
        EXPECT_EQ(dictionary.count(word), 1u);
        EXPECT_FALSE(dictionary.insert(word).second);
    }
    for (const char* missing : {"ca", "cats", "zebra", "b\xC3"})
        EXPECT_EQ(dictionary.count(missing), 0u) << missing;
}

INSTANTIATE_TEST_SUITE_P(Cases, DictionarySetTest, ::testing::ValuesIn(setCases),
                         [](const ::testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

TEST(DictionaryTableTest, GrowsWithoutLosingAWord)
{
    Dictionary dictionary;
    for (int k = 0; k < 20000; ++k)
        EXPECT_TRUE(dictionary.insert(std::to_string(k * 7919)).second);
    EXPECT_EQ(dictionary.size(), 20000u);
    for (int k = 0; k < 20000; ++k)
        ASSERT_EQ(dictionary.count(std::to_string(k * 7919)), 1u) << k;
    EXPECT_EQ(dictionary.count("1"), 0u);
}

TEST(DictionaryEqualityTest, SameWordsInAnyOrder)
{
    EXPECT_EQ((Dictionary{"ant", "bee", "cat"}), (Dictionary{"cat", "ant", "bee", "ant"}));
    EXPECT_NE((Dictionary{"ant", "bee"}), (Dictionary{"ant", "bee", "cat"}));
    EXPECT_NE((Dictionary{"ant", "bee"}), (Dictionary{"ant", "bed"}));
}

TEST(DictionaryCopyTest, AChangeLeavesTheCopyAsItWas)
{
    Dictionary first{"ant", "bee"};
    Dictionary second = first;
    second.insert("cat");
    first.clear();
    EXPECT_EQ(first, Dictionary());
    EXPECT_EQ(second, (Dictionary{"ant", "bee", "cat"}));
    Dictionary moved = std::move(second);
    EXPECT_EQ(moved.size(), 3u);
}

// A sorted list lends the graph its store; an unsorted one gives the same
// graph from a sorted copy.
struct ShareCase {
    const char* name;
    Words sorted;
};

void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }

const ShareCase shareCases[] = {
    {"AsciiWords", {"cat", "cog", "cot", "dog", "dot"}},
    {"WordsBeyondAscii", {"bar", "b\xC3\xA4r", "b\xC3\xA4rt", "b\xC3\xB6r", "mas", "ma\xC3\x9F"}},
};

class SharedStoreTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(SharedStoreTest, SortedListLendsItsStoreAndGivesTheSameGraph)
{
    const Words& sorted = GetParam().sorted;
    Words shuffled(sorted.rbegin(), sorted.rend());
    std::rotate(shuffled.begin(), shuffled.begin() + 2, shuffled.end());
    Dictionary inOrder(sorted.begin(), sorted.end());
    const Dictionary outOfOrder(shuffled.begin(), shuffled.end());
    const NeighbourGraph lent = NeighbourGraphBuilder::make(inOrder);
    const NeighbourGraph copied = NeighbourGraphBuilder::make(outOfOrder);
    ASSERT_EQ(lent.size(), sorted.size());
    ASSERT_EQ(copied.size(), sorted.size());
    EXPECT_EQ(lent.wordOf(0).data(), inOrder.wordAt(0).data());
    for (NeighbourGraph::WordId id = 0; id < lent.size(); ++id) {
        EXPECT_EQ(lent.wordOf(id), sorted[id]);
        EXPECT_EQ(copied.wordOf(id), sorted[id]);
        EXPECT_EQ(lent.idOf(sorted[id]), id);
        EXPECT_EQ(copied.idOf(sorted[id]), id);
        EXPECT_EQ(std::vector<NeighbourGraph::WordId>(lent.neighbours(id).begin(), lent.neighbours(id).end()),
                  std::vector<NeighbourGraph::WordId>(copied.neighbours(id).begin(), copied.neighbours(id).end()))
            << sorted[id];
    }
    EXPECT_EQ(lent.idOf("zzz"), NeighbourGraph::NO_WORD);

    // The dictionary changed afterwards has a store of its own; the graph
    // keeps the words it was built on.
    inOrder.insert("aaa");
    EXPECT_EQ(inOrder.count("aaa"), 1u);
    EXPECT_EQ(lent.idOf("aaa"), NeighbourGraph::NO_WORD);
    EXPECT_EQ(lent.size(), sorted.size());
    EXPECT_EQ(lent.wordOf(0), sorted[0]);
}

INSTANTIATE_TEST_SUITE_P(Cases, SharedStoreTest, ::testing::ValuesIn(shareCases),
                         [](const ::testing::TestParamInfo<ShareCase>& info) { return std::string(info.param.name); });

} // namespace

// The one-edit candidates of a word, the dictionary words among them, and the
// split of a two-word text.

#include <algorithm>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "WordListUtil.h"

// The generators are private; WordListUtil lets this peer reach them.
struct WordListUtilTestPeer {
    static std::vector<std::string> deleteLetter(const std::string& word) { return WordListUtil::deleteLetter(word); }
    static std::vector<std::string> changeLetter(const std::string& word) { return WordListUtil::changeLetter(word); }
    static std::vector<std::string> addLetter(const std::string& word) { return WordListUtil::addLetter(word); }
};

namespace {

using Peer = WordListUtilTestPeer;
using Words = std::vector<std::string>;

long countOf(const Words& words, const std::string& word)
{
    return std::count(words.begin(), words.end(), word);
}

// A run of 26 candidates starting at index first: prefix, then each of the
// letters a to z in turn, then suffix.
struct AlphabetRun {
    std::size_t first;
    std::string prefix;
    std::string suffix;
};

void expectRuns(const Words& candidates, const std::vector<AlphabetRun>& runs)
{
    ASSERT_EQ(candidates.size(), 26 * runs.size());
    for (const AlphabetRun& run : runs)
        for (char letter = 'a'; letter <= 'z'; ++letter)
            EXPECT_EQ(candidates[run.first + (letter - 'a')], run.prefix + letter + run.suffix)
                << "at index " << run.first + (letter - 'a');
}

// ---------------------------------------------------------------------------
// Candidates

TEST(CandidatesTest, DeletionsOfCatByPosition)
{
    EXPECT_EQ(Peer::deleteLetter("cat"), (Words{"at", "ct", "ca"}));
}

TEST(CandidatesTest, ChangesOfCatByPositionThenLetter)
{
    const Words changes = Peer::changeLetter("cat");
    expectRuns(changes, {{0, "", "at"}, {26, "c", "t"}, {52, "ca", ""}});
    // The unchanged letter is not skipped: cat comes back once per position.
    EXPECT_EQ(countOf(changes, "cat"), 3);
}

TEST(CandidatesTest, AdditionsOfCatByPositionThenLetterThenAppends)
{
    const Words additions = Peer::addLetter("cat");
    expectRuns(additions, {{0, "", "cat"}, {26, "c", "at"}, {52, "ca", "t"}, {78, "cat", ""}});
    // An a inserted before or after the a of cat gives the same word twice.
    EXPECT_EQ(countOf(additions, "caat"), 2);
}

TEST(CandidatesTest, DoubleLettersGiveRepeatedCandidates)
{
    EXPECT_EQ(Peer::deleteLetter("too"), (Words{"oo", "to", "to"}));
    EXPECT_EQ(countOf(Peer::addLetter("too"), "tooo"), 3);
    EXPECT_EQ(countOf(Peer::addLetter("too"), "ttoo"), 2);
}

TEST(CandidatesTest, EmptyWordHasOnlyTheOneLetterAdditions)
{
    EXPECT_TRUE(Peer::deleteLetter("").empty());
    EXPECT_TRUE(Peer::changeLetter("").empty());
    expectRuns(Peer::addLetter(""), {{0, "", ""}});
}

struct CountCase {
    std::string word;
    std::size_t length;
    // How often the word itself is among its change candidates: once for
    // every position that holds a lower-case letter.
    long selfChanges;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.word); }

class CandidateCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CandidateCountTest, CountsFollowTheLength)
{
    const CountCase& c = GetParam();
    EXPECT_EQ(Peer::deleteLetter(c.word).size(), c.length);
    EXPECT_EQ(Peer::changeLetter(c.word).size(), 26 * c.length);
    EXPECT_EQ(Peer::addLetter(c.word).size(), 26 * (c.length + 1));
    EXPECT_EQ(countOf(Peer::changeLetter(c.word), c.word), c.selfChanges);
}

INSTANTIATE_TEST_SUITE_P(Words, CandidateCountTest,
                         ::testing::Values(CountCase{"", 0, 0}, CountCase{"a", 1, 1},
                                           CountCase{"ladder", 6, 6},
                                           // Other characters are carried over, never produced.
                                           CountCase{"a-b", 3, 2}, CountCase{"CAT", 3, 0}));

TEST(CandidatesTest, OtherCharactersAreCarriedOver)
{
    const Words changes = Peer::changeLetter("a-b");
    expectRuns(changes, {{0, "", "-b"}, {26, "a", "b"}, {52, "a-", ""}});
}

// ---------------------------------------------------------------------------
// nextWords

TEST(NextWordsTest, DictionaryNeighboursInAscendingOrder)
{
    const Dictionary dictionary{"at", "bat", "cab", "cart", "cast", "cat", "cot", "dog"};
    const std::set<std::string> next = WordListUtil::nextWords("cat", dictionary);
    EXPECT_EQ(Words(next.begin(), next.end()), (Words{"at", "bat", "cab", "cart", "cast", "cot"}));
}

TEST(NextWordsTest, WordNeedNotBeInTheDictionary)
{
    const Dictionary dictionary{"cat", "cot", "dog"};
    EXPECT_EQ(WordListUtil::nextWords("cxt", dictionary), (std::set<std::string>{"cat", "cot"}));
    EXPECT_TRUE(WordListUtil::nextWords("zebra", dictionary).empty());
}

TEST(NextWordsTest, EmptyWordGivesTheOneLetterWords)
{
    const Dictionary dictionary{"a", "i", "at", "cat"};
    EXPECT_EQ(WordListUtil::nextWords("", dictionary), (std::set<std::string>{"a", "i"}));
}

TEST(NextWordsTest, CapitalsInTheDictionaryAreNeverReached)
{
    const Dictionary dictionary{"Cat", "cAt", "bat"};
    EXPECT_EQ(WordListUtil::nextWords("cat", dictionary), (std::set<std::string>{"bat"}));
}

// Every word of a small dictionary, and a few words outside it, against a
// neighbour list built from the definition of an edit.
TEST(NextWordsTest, MatchesAnIndependentOneEditScan)
{
    const Words words = rungle_test::smallWordList();
    const Dictionary dictionary(words.begin(), words.end());
    Words probes = words;
    probes.insert(probes.end(), {"", "zzz", "abcd", "eeeee", "qqqqqq"});
    for (const std::string& probe : probes) {
        std::set<std::string> expected;
        for (const std::string& word : words)
            if (rungle_test::isOneEdit(probe, word))
                expected.insert(word);
        EXPECT_EQ(WordListUtil::nextWords(probe, dictionary), expected) << "for \"" << probe << "\"";
    }
}

// ---------------------------------------------------------------------------
// Splitting a two-word text

struct SplitCase {
    std::string text;
    std::string first;
    std::string second;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.text); }

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, SplitsAtTheFirstBlank)
{
    EXPECT_EQ(WordListUtil::firstWord(GetParam().text), GetParam().first);
    EXPECT_EQ(WordListUtil::secondWord(GetParam().text), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Texts, SplitTest,
                         ::testing::Values(SplitCase{"cold warm", "cold", "warm"},
                                           SplitCase{"a b c", "a", "b c"},
                                           SplitCase{"alone", "alone", "alone"},
                                           SplitCase{"", "", ""},
                                           SplitCase{" lead", "", "lead"},
                                           SplitCase{"end ", "end", ""},
                                           // A tab does not split.
                                           SplitCase{"tab\tbed", "tab\tbed", "tab\tbed"}));

} // namespace

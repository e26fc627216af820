// The one-edit candidates of a word, the dictionary words among them, and the
// string helpers between the engine and the toolkit.

#include <algorithm>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/string.h>

#include "Match.h"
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
// Conversions

class RoundTripTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RoundTripTest, LowerCaseWordsSurviveBothConversions)
{
    const std::string& word = GetParam();
    const wxString wide = WordListUtil::toWxString(word);
    EXPECT_EQ(wide, wxString::FromAscii(word.c_str()));
    EXPECT_EQ(WordListUtil::toString(wide), word);
}

INSTANTIATE_TEST_SUITE_P(Words, RoundTripTest,
                         ::testing::Values("", "a", "cat", "yammering", "abcdefghijklmnopqrstuvwxyz"));

wxString wide(std::initializer_list<wxUint32> characters)
{
    wxString text;
    for (wxUint32 c : characters)
        text += wxUniChar(c);
    return text;
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    wxString expected;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class ToWxStringTest : public ::testing::TestWithParam<DecodeCase> {};

// Whatever the bytes, the text shows something for each of them, holds no
// NUL, and converts back to exactly those bytes.
TEST_P(ToWxStringTest, DecodesUtf8AndKeepsEveryOtherByte)
{
    const wxString shown = WordListUtil::toWxString(GetParam().bytes);
    EXPECT_TRUE(shown == GetParam().expected) << shown.utf8_str().data();
    EXPECT_EQ(shown.find(wxUniChar(0)), wxString::npos);
    EXPECT_EQ(WordListUtil::toString(shown), GetParam().bytes);
}

// A word list need not be UTF-8: its odd words must still show as something,
// never as blank, and two of them never as the same text.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ToWxStringTest,
    ::testing::Values(
        DecodeCase{"TwoByteSequence", "caf\xc3\xa9", wxString(L"caf\u00e9")},
        DecodeCase{"ThreeByteSequence", "\xe4\xb8\xad", wxString(L"\u4e2d")},
        DecodeCase{"FourByteSequence", "\xf0\x9f\x90\x88", wide({0x1F408})},
        DecodeCase{"ControlCharacter", "a\x01z", wide({'a', 1, 'z'})},
        DecodeCase{"Latin1Byte", "caf\xe9", wide({'c', 'a', 'f', 0x1000E9})},
        DecodeCase{"OnlyABadByte", "\xff", wide({0x1000FF})},
        DecodeCase{"TruncatedSequence", "ab\xc3", wide({'a', 'b', 0x1000C3})},
        DecodeCase{"LoneContinuation", "\x80x", wide({0x100080, 'x'})},
        DecodeCase{"OverlongSlash", "\xc0\xaf", wide({0x1000C0, 0x1000AF})},
        DecodeCase{"EncodedSurrogate", "\xed\xa0\x80", wide({0x1000ED, 0x1000A0, 0x100080})},
        DecodeCase{"PastTheLastCharacter", "\xf4\x90\x80\x80", wide({0x1000F4, 0x100090, 0x100080, 0x100080})},
        DecodeCase{"EmbeddedNul", std::string("ca\0t", 4), wide({'c', 'a', 0x100000, 't'})},
        // A stand-in character written out in the list is kept as its bytes,
        // or it would read back as the single byte it stands for.
        DecodeCase{"StandInInTheText", "\xf4\x80\x82\x80", wide({0x1000F4, 0x100080, 0x100082, 0x100080})},
        DecodeCase{"PrivateUseBeyondTheStandIns", "\xf4\x80\x84\x80", wide({0x100100})}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

// Every one- and two-byte word, and a sample of longer ones, converts to a
// text of its own and back: a random word list cannot make two words of a
// game look alike.
TEST(ByteWordsTest, DistinctWordsStayDistinct)
{
    std::vector<std::string> words;
    for (int a = 0; a < 256; ++a) {
        words.push_back(std::string(1, static_cast<char>(a)));
        for (int b = 0; b < 256; ++b)
            words.push_back(std::string{static_cast<char>(a), static_cast<char>(b)});
    }
    for (int n = 0; n < 20000; ++n) {
        std::string word;
        for (int k = 0; k < 3 + n % 4; ++k)
            word.push_back(static_cast<char>((n * 2654435761u >> (k * 5)) & 0xFF));
        words.push_back(word);
    }
    std::set<std::wstring> seen;
    for (const std::string& word : words) {
        const wxString shown = WordListUtil::toWxString(word);
        ASSERT_EQ(WordListUtil::toString(shown), word);
        seen.insert(shown.ToStdWstring());
    }
    std::set<std::string> distinct(words.begin(), words.end());
    EXPECT_EQ(seen.size(), distinct.size());
}

struct UnencodableCase {
    const char* name;
    wxString text;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const UnencodableCase& c, std::ostream* os) { *os << c.name; }

// Text the player may type that is not plain ASCII. Whatever toString makes
// of it must reach the validation as something that is refused, never as a
// shorter dictionary word.
class UnencodableTest : public rungle_test::WordListTest,
                        public ::testing::WithParamInterface<UnencodableCase> {};

TEST_P(UnencodableTest, ConvertsWithoutCrashingAndIsRefused)
{
    writeWords({"ca", "caf", "cafe", "cat", "t", "ct", "dog"});
    const std::string narrow = WordListUtil::toString(GetParam().text);
    EXPECT_FALSE(narrow.empty());
    EXPECT_EQ(engine().validateInput(narrow, "dog"), "Your starting word contains non-letter characters.");
    EXPECT_EQ(engine().validateInput("dog", narrow), "Your ending word contains non-letter characters.");
}

wxString withCharacter(const wchar_t* before, wchar_t c, const wchar_t* after)
{
    wxString text(before);
    text += wxUniChar(static_cast<wxUint32>(c));
    text += after;
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnencodableTest,
    ::testing::Values(UnencodableCase{"AccentedLetter", wxString(L"caf\u00e9")},
                      UnencodableCase{"AccentInside", wxString(L"c\u00e0t")},
                      UnencodableCase{"NonLatinScript", wxString(L"\u4e2d\u6587")},
                      UnencodableCase{"LoneSurrogate", withCharacter(L"ca", static_cast<wchar_t>(0xD800), L"t")},
                      UnencodableCase{"EmbeddedNul", wxString(L"ca\0t", 4)},
                      UnencodableCase{"OnlyNul", wxString(L"\0", 1)},
                      // Stand-ins that toWxString never makes must not pass as letters.
                      UnencodableCase{"StandInForALetter", withCharacter(L"c", static_cast<wchar_t>(0x100061), L"t")},
                      UnencodableCase{"PastTheLastCharacter", withCharacter(L"ca", static_cast<wchar_t>(0x110000), L"t")}),
    [](const ::testing::TestParamInfo<UnencodableCase>& info) { return info.param.name; });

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

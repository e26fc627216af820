// The engine on a list's own alphabet: German, French and Spanish fixtures,
// where a step changes, puts in or takes out a whole letter (ä, ß, ñ, é),
// checked against a breadth-first search over letters written here from
// the definition of a step; the validation and lower-casing of letters of
// any script; codes, common words and daily pairs of UTF-8 words.

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommonWords.h"
#include "DailyPuzzle.h"
#include "Match.h"
#include "NeighbourGraph.h"
#include "NeighbourGraphBuilder.h"
#include "PairDrawer.h"
#include "PuzzleCode.h"
#include "TestSupport.h"
#include "UnicodeLetters.h"
#include "WordListUtil.h"

namespace {

using Words = std::vector<std::string>;

const Words german{"bär",  "bar",  "bars", "bärs", "mär",   "maß",  "mass",
                   "masse", "ma",   "mas",  "muß",  "straße", "strasse", "schön"};
const Words french{"été",  "êté", "tête", "fête", "fêter", "bête", "bêta",
                   "beta", "bet", "cœur", "chœur", "pâte",  "pâté"};
const Words spanish{"año",  "ano",   "anos",  "años", "paño", "pañal", "niño",
                    "nino", "niña",  "canción", "cancion", "pingüino", "ñu"};

Dictionary dictionaryOf(const Words& words)
{
    return Dictionary(words.begin(), words.end());
}

// The characters of a UTF-8 word, by the bits of the encoding.
std::u32string lettersOf(const std::string& word)
{
    std::u32string letters;
    for (std::size_t at = 0; at < word.size();) {
        const unsigned char lead = static_cast<unsigned char>(word[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            c = c << 6 | (static_cast<unsigned char>(word[at + k]) & 0x3F);
        letters.push_back(c);
        at += length;
    }
    return letters;
}

// One letter deleted, changed or put in: the fixtures hold small letters
// only, so every such edit is a step.
bool isLetterEdit(const std::string& from, const std::string& to)
{
    const std::u32string a = lettersOf(from);
    const std::u32string b = lettersOf(to);
    const std::u32string& shorter = a.size() <= b.size() ? a : b;
    const std::u32string& longer = a.size() <= b.size() ? b : a;
    if (longer.size() - shorter.size() > 1 || a == b)
        return false;
    std::size_t at = 0;
    while (at < shorter.size() && shorter[at] == longer[at])
        ++at;
    const std::size_t skip = longer.size() == shorter.size() ? 1 : 0;
    return shorter.compare(at + skip, std::u32string::npos, longer, at + 1, std::u32string::npos) == 0;
}

std::set<std::string> editsAmong(const std::string& word, const Words& words)
{
    std::set<std::string> found;
    for (const std::string& other : words)
        if (isLetterEdit(word, other))
            found.insert(other);
    return found;
}

// Steps from start to every word, one letter at a time.
std::map<std::string, int> stepsByLetters(const std::string& start, const Words& words)
{
    std::map<std::string, int> steps{{start, 0}};
    std::deque<std::string> queue{start};
    while (!queue.empty()) {
        const std::string word = queue.front();
        queue.pop_front();
        for (const std::string& next : editsAmong(word, words))
            if (steps.emplace(next, steps[word] + 1).second)
                queue.push_back(next);
    }
    return steps;
}

struct Fixture {
    const char* name;
    const Words* words;
};

void PrintTo(const Fixture& f, std::ostream* os) { *os << f.name; }

class LettersTest : public ::testing::TestWithParam<Fixture> {};

TEST_P(LettersTest, NextWordsAreTheWholeLetterEdits)
{
    const Words& words = *GetParam().words;
    const Dictionary dictionary = dictionaryOf(words);
    const NeighbourGraph graph = NeighbourGraphBuilder::make(dictionary);
    for (const std::string& word : words) {
        EXPECT_EQ(graph.nextWords(word), editsAmong(word, words)) << word;
        // Without the graph the candidates are tried, over the same letters.
        EXPECT_EQ(WordListUtil::nextWords(word, dictionary), editsAmong(word, words)) << word;
    }
}

TEST_P(LettersTest, ShortestLaddersMatchABreadthFirstSearchOverLetters)
{
    const Words& words = *GetParam().words;
    const NeighbourGraph graph = NeighbourGraphBuilder::make(dictionaryOf(words));
    for (const std::string& start : words) {
        const std::map<std::string, int> steps = stepsByLetters(start, words);
        for (const std::string& end : words) {
            const std::vector<std::string> ladder = graph.shortestPath(start, end);
            const auto reached = steps.find(end);
            if (reached == steps.end()) {
                EXPECT_TRUE(ladder.empty()) << start << " to " << end;
                continue;
            }
            ASSERT_EQ(static_cast<int>(ladder.size()) - 1, reached->second) << start << " to " << end;
            for (std::size_t k = 1; k < ladder.size(); ++k)
                EXPECT_TRUE(isLetterEdit(ladder[k - 1], ladder[k])) << ladder[k - 1] << " to " << ladder[k];
        }
    }
}

TEST_P(LettersTest, IdsFollowTheByteOrderOfTheWords)
{
    const Words& words = *GetParam().words;
    const NeighbourGraph graph = NeighbourGraphBuilder::make(dictionaryOf(words));
    ASSERT_EQ(graph.size(), words.size());
    for (NeighbourGraph::WordId id = 0; id < graph.size(); ++id) {
        EXPECT_EQ(graph.idOf(graph.wordOf(id)), id);
        if (id > 0) {
            EXPECT_LT(graph.wordOf(id - 1), graph.wordOf(id));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, LettersTest,
                         ::testing::Values(Fixture{"German", &german}, Fixture{"French", &french},
                                           Fixture{"Spanish", &spanish}),
                         [](const ::testing::TestParamInfo<Fixture>& info) { return info.param.name; });

struct StepCase {
    const char* name;
    const Words* words;
    std::string from;
    std::string to;
    bool step;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class WholeLetterStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(WholeLetterStepTest, IsAStepOrNot)
{
    const StepCase& c = GetParam();
    const NeighbourGraph graph = NeighbourGraphBuilder::make(dictionaryOf(*c.words));
    EXPECT_EQ(graph.nextWords(c.from).count(c.to), c.step ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WholeLetterStepTest,
    ::testing::Values(StepCase{"UmlautChanged", &german, "bar", "bär", true},
                      StepCase{"UmlautChangedBack", &german, "bär", "bar", true},
                      StepCase{"SharpSDeleted", &german, "maß", "ma", true},
                      StepCase{"SharpSPutIn", &german, "ma", "maß", true},
                      StepCase{"SharpSChangedToS", &german, "maß", "mas", true},
                      StepCase{"SharpSIsNotTwoLetters", &german, "maß", "mass", false},
                      StepCase{"TildeNChanged", &spanish, "año", "ano", true},
                      StepCase{"TildeNChangedInThePlural", &spanish, "anos", "años", true},
                      StepCase{"TildeNAndAnotherLetterAreTwoSteps", &spanish, "nino", "niña", false},
                      StepCase{"AccentChanged", &french, "bêta", "beta", true},
                      StepCase{"AccentChangedToAnother", &french, "pâte", "pâté", true},
                      StepCase{"LetterPutInBesideALigature", &french, "cœur", "chœur", true}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

// A word of a list that is no UTF-8 holds a byte of a letter on its own:
// that byte is a character of its own, never half of the letter.
TEST(HalfLetterTest, NoStepTakesOutOrPutsInAByteOfALetter)
{
    const Dictionary dictionary{"bär", "b\xC3r", "b\xA4r", "br"};
    const NeighbourGraph graph = NeighbourGraphBuilder::make(dictionary);
    EXPECT_EQ(graph.nextWords("bär"), (std::set<std::string>{"br"}));
    EXPECT_EQ(graph.nextWords("b\xC3r"), (std::set<std::string>{"br", "bär"}));
    EXPECT_EQ(WordListUtil::nextWords("bär", dictionary), graph.nextWords("bär"));
}

// More characters beyond ASCII than there are units: the list is taken byte
// by byte, as every list was before, and its steps put in a to z only.
TEST(HalfLetterTest, AListOfTooManyLettersIsTakenByteByByte)
{
    Dictionary dictionary{"x", "xa"};
    for (char32_t c = 0x0400; c < 0x0400 + 200; ++c) {
        std::string word = "x";
        word.push_back(static_cast<char>(0xC0 | c >> 6));
        word.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        dictionary.insert(word);
    }
    const NeighbourGraph graph = NeighbourGraphBuilder::make(dictionary);
    EXPECT_EQ(graph.nextWords("x"), (std::set<std::string>{"xa"}));
    EXPECT_TRUE(graph.nextWords("x\xD0\x80").empty());
    EXPECT_EQ(WordListUtil::nextWords("x", dictionary), graph.nextWords("x"));
    EXPECT_EQ(WordListUtil::nextWords("x\xD0\x80", dictionary), graph.nextWords("x\xD0\x80"));
}

// On an English list a typed word with a letter the list lacks still loses
// or changes that letter whole.
TEST(OutsideWordTest, ALetterNoListWordHasIsStillOneLetter)
{
    const Dictionary english{"cat", "cate", "cafe", "dog"};
    const NeighbourGraph graph = NeighbourGraphBuilder::make(english);
    EXPECT_EQ(graph.nextWords("caté"), (std::set<std::string>{"cat", "cate"}));
    EXPECT_EQ(WordListUtil::nextWords("caté", english), graph.nextWords("caté"));
    EXPECT_EQ(graph.shortestPath("caté", "cafe"), (Words{"caté", "cate", "cafe"}));
    // Two letters no list word has: no word is one step from it.
    EXPECT_TRUE(graph.nextWords("çaté").empty());
}

TEST(OutsideWordTest, LadderFromAWordOutsideAGermanList)
{
    const NeighbourGraph graph = NeighbourGraphBuilder::make(dictionaryOf(german));
    EXPECT_EQ(graph.shortestPath("bäß", "mär"), (Words{"bäß", "bär", "mär"}));
    EXPECT_EQ(graph.shortestPath("mär", "mäß"), (Words{"mär", "mäß"}));
    // Two words outside the list one letter apart.
    EXPECT_EQ(graph.shortestPath("öl", "öle"), (Words{"öl", "öle"}));
}

// ---------------------------------------------------------------------------
// Validation and lower-casing

struct ValidationCase {
    const char* name;
    std::string start;
    std::string end;
    std::string expected;
};

void PrintTo(const ValidationCase& c, std::ostream* os) { *os << c.name; }

const char* const lettersStart = "Your starting word contains non-letter characters.";
const char* const lettersEnd = "Your ending word contains non-letter characters.";

class LetterValidationTest : public rungle_test::WordListTest,
                             public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(LetterValidationTest, RefusesOnlyWhatIsNoLetter)
{
    writeWords({"bär", "maß", "straße", "año", "été", "слово", "λέξη"});
    const ValidationCase& c = GetParam();
    EXPECT_EQ(engine().validateInput(c.start, c.end), c.expected);
}

const ValidationCase validationCases[] = {
    {"UmlautAndSharpS", "bär", "straße", ""},
    {"CapitalsLowered", "BÄR", "STRAẞE", ""},
    {"TildeAndAccent", "Año", "Été", ""},
    {"CyrillicAndGreek", "СЛОВО", "ΛΈΞΗ", ""},
    {"Digit", "b4r", "maß", lettersStart},
    {"DigitOfAnotherScript", "bär", "ma\xD9\xA3", lettersEnd},
    {"Punctuation", "bär!", "maß", lettersStart},
    {"InvertedQuestionMark", "¿año", "maß", lettersStart},
    {"Symbol", "€uro", "maß", lettersStart},
    {"NoBreakSpaceInside", "b\xC2\xA0r", "maß", lettersStart},
    {"ByteOfALetterAlone", "b\xC3r", "maß", lettersStart},
    {"LetterOfAnotherScriptNotInTheList", "bär", "數", "Your ending word, \"數\", is not in the dictionary."},
    {"LettersNotInTheList", "bäh", "maß", "Your starting word, \"bäh\", is not in the dictionary."},
};

INSTANTIATE_TEST_SUITE_P(Words, LetterValidationTest, ::testing::ValuesIn(validationCases),
                         [](const ::testing::TestParamInfo<ValidationCase>& info) { return info.param.name; });

struct LowerCase {
    std::string input;
    std::string expected;
};

class LowerBeyondAsciiTest : public ::testing::TestWithParam<LowerCase> {};

TEST_P(LowerBeyondAsciiTest, LowersTheCapitalsOfEveryScript)
{
    std::string word = GetParam().input;
    Match::convertToLowerCase(word);
    EXPECT_EQ(word, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, LowerBeyondAsciiTest,
                         ::testing::Values(LowerCase{"ÄÖÜ", "äöü"}, LowerCase{"ß", "ß"}, LowerCase{"ẞ", "ß"},
                                           LowerCase{"ÑANDÚ", "ñandú"}, LowerCase{"ÉTÉ", "été"},
                                           LowerCase{"CŒUR Ÿ", "cœur ÿ"}, LowerCase{"ŁÓDŹ", "łódź"},
                                           LowerCase{"ΛΌΓΟΣ", "λόγοσ"}, LowerCase{"СЛОВО Ё", "слово ё"},
                                           // Whatever the locale: İ is i, I is i.
                                           LowerCase{"İI", "ii"},
                                           // Bytes that are no UTF-8 stay.
                                           LowerCase{"\xC3" "A\xFF", "\xC3" "a\xFF"}));

// Every character: lowering twice is lowering once, and a capital's small
// letter is a small letter, so a typed word settles in one lowering.
TEST(UnicodeLettersTest, LoweringSettlesInOneStep)
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const char32_t lower = UnicodeLetters::toLower(c);
        ASSERT_EQ(UnicodeLetters::toLower(lower), lower) << std::hex << static_cast<unsigned>(c);
        ASSERT_EQ(UnicodeLetters::isLetter(lower), UnicodeLetters::isLetter(c)) << std::hex << static_cast<unsigned>(c);
    }
}

// ---------------------------------------------------------------------------
// Codes, common words and daily pairs

TEST(AlphabetCodeTest, CodeOfNonAsciiWordsRoundTrips)
{
    const Dictionary dictionary = dictionaryOf(french);
    const NeighbourGraph graph = NeighbourGraphBuilder::make(dictionary);
    const PuzzleCode::FindLadder ladder = [&graph](const std::string& start, const std::string& end) {
        return graph.shortestPath(start, end);
    };
    const PuzzleCode::Result made = PuzzleCode::make("tête", "bêta", dictionary, ladder);
    ASSERT_TRUE(made.ok()) << PuzzleCode::describe(made);
    EXPECT_EQ(made.shortestPath, 2);
    const PuzzleCode::Result opened = PuzzleCode::open(made.code, dictionary, ladder);
    ASSERT_TRUE(opened.ok()) << PuzzleCode::describe(opened);
    EXPECT_EQ(opened.startWord, "tête");
    EXPECT_EQ(opened.endWord, "bêta");
    EXPECT_EQ(opened.shortestPath, 2);

    // The longest words a list keeps, 64 bytes of two-byte letters.
    std::string start;
    std::string end;
    std::string longest;
    for (int k = 0; k < 32; ++k)
        longest += "ж";
    ASSERT_EQ(PuzzleCode::decode(PuzzleCode::encode(longest, "ñu"), start, end), PuzzleCode::NONE);
    EXPECT_EQ(start, longest);
    EXPECT_EQ(end, "ñu");
}

class AlphabetListTest : public rungle_test::WordListTest {};

TEST_F(AlphabetListTest, CommonWordsAndDailyPairsOfUtf8Words)
{
    writeFile("bär\nmaß\nstraße\n", "common_words.txt");
    CommonWords common;
    common.load("common_words.txt");
    EXPECT_TRUE(common.isCommon("straße"));
    EXPECT_FALSE(common.isCommon("strasse"));

    const Dictionary dictionary = dictionaryOf(german);
    const NeighbourGraph graph = NeighbourGraphBuilder::make(dictionary);
    PairDrawer::Pair pair;
    ASSERT_TRUE(DailyPuzzle::find(graph, PairDrawer::allIds(graph), PairDrawer::Band{2, 3}, "2027-01-04", pair));
    EXPECT_EQ(dictionary.count(pair.startWord), 1u);
    EXPECT_EQ(dictionary.count(pair.endWord), 1u);
    EXPECT_EQ(stepsByLetters(pair.startWord, german).at(pair.endWord), pair.steps);
    PairDrawer::Pair again;
    ASSERT_TRUE(DailyPuzzle::find(graph, PairDrawer::allIds(graph), PairDrawer::Band{2, 3}, "2027-01-04", again));
    EXPECT_EQ(again.startWord, pair.startWord);
    EXPECT_EQ(again.endWord, pair.endWord);
}

} // namespace

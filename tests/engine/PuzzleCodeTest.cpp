// Puzzle codes: the round trip of a pair through its code, the code's
// tolerance of the way people copy and type it, and every refusal.

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NeighbourGraph.h"
#include "NeighbourGraphBuilder.h"
#include "PuzzleCode.h"

struct PuzzleCodeTestPeer
{
    static std::string encodeAs(char version, const std::string& start, const std::string& end)
    {
        return PuzzleCode::encodeAs(version, start, end);
    }
};

namespace {

const Dictionary words{"cold", "cord", "card", "ward", "warm", "cat", "cot", "cog", "dog", "zebra",
                       "h\xc3\xa4user", "h\xc3\xa4usern"};

PuzzleCode::FindLadder ladderIn(const NeighbourGraph& graph)
{
    return [&graph](const std::string& start, const std::string& end) { return graph.shortestPath(start, end); };
}

// One character of the code replaced by the next one of the alphabet.
std::string mistyped(std::string code, std::size_t at)
{
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    code[at] = alphabet[(alphabet.find(code[at]) + 1) % alphabet.size()];
    return code;
}

struct OpenCase
{
    const char* name;
    std::string code;
    PuzzleCode::Problem problem;
    std::string word;
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class PuzzleCodeOpenTest : public ::testing::TestWithParam<OpenCase>
{
};

const std::string coldWarm = PuzzleCode::encode("cold", "warm");

const OpenCase openCases[] = {
    {"Empty", "", PuzzleCode::GARBLED, ""},
    {"Prose", "cold warm", PuzzleCode::GARBLED, ""},
    {"CharacterNoCodeHas", "1C5U-K8ZD-Q7W3-NMB1", PuzzleCode::GARBLED, ""},
    {"Punctuation", coldWarm + "!", PuzzleCode::GARBLED, ""},
    {"TooShort", "1AB-C12", PuzzleCode::GARBLED, ""},
    {"TooLong", "1" + std::string(300, 'A'), PuzzleCode::GARBLED, ""},
    // One character more than the longest code, two words of 64 letters.
    {"OneCharacterTooLong", PuzzleCode::encode(std::string(64, 'a'), std::string(64, 'b')) + "A", PuzzleCode::GARBLED, ""},
    {"LongestWordsNotInTheList", PuzzleCode::encode(std::string(64, 'a'), std::string(64, 'b')), PuzzleCode::UNKNOWN_WORD,
     std::string(64, 'a')},
    // A wrong first character breaks the checksum like any other: the code
    // is damaged, whatever the character.
    {"FirstCharacterALetter", "X" + coldWarm.substr(1), PuzzleCode::BAD_CHECKSUM, ""},
    {"FirstCharacterAHigherDigit", "2" + coldWarm.substr(1), PuzzleCode::BAD_CHECKSUM, ""},
    {"FirstCharacterZero", "0" + coldWarm.substr(1), PuzzleCode::BAD_CHECKSUM, ""},
    // 2 is a clue ladder's code, which holds three words or more.
    {"NewerVersion", PuzzleCodeTestPeer::encodeAs('4', "cold", "warm"), PuzzleCode::NEWER_VERSION, ""},
    {"LadderVersionWithTwoWords", PuzzleCodeTestPeer::encodeAs('2', "cold", "warm"), PuzzleCode::GARBLED, ""},
    {"NewestVersionDigit", PuzzleCodeTestPeer::encodeAs('9', "cold", "warm"), PuzzleCode::NEWER_VERSION, ""},
    // Whole, but with a first character no version has.
    {"WholeWithALetterForVersion", PuzzleCodeTestPeer::encodeAs('X', "cold", "warm"), PuzzleCode::GARBLED, ""},
    {"WholeWithVersionZero", PuzzleCodeTestPeer::encodeAs('0', "cold", "warm"), PuzzleCode::GARBLED, ""},
    // Only UTF-8 white space is blank: a Latin-1 no-break space is a byte no code has.
    {"ByteThatIsNotUtf8", coldWarm + "\xA0", PuzzleCode::GARBLED, ""},
    {"VisibleCharacterAmongBlanks", coldWarm + "\xE2\x80\x8B.", PuzzleCode::GARBLED, ""},
    {"MistypedInTheWords", mistyped(coldWarm, 6), PuzzleCode::BAD_CHECKSUM, ""},
    {"MistypedInTheChecksum", mistyped(coldWarm, coldWarm.size() - 1), PuzzleCode::BAD_CHECKSUM, ""},
    {"CharacterLeftOut", coldWarm.substr(0, 5) + coldWarm.substr(6), PuzzleCode::BAD_CHECKSUM, ""},
    {"NeighboursSwapped", coldWarm.substr(0, 2) + coldWarm[3] + coldWarm[2] + coldWarm.substr(4),
     PuzzleCode::BAD_CHECKSUM, ""},
    {"LastPartCutOff", coldWarm.substr(0, coldWarm.size() - 3), PuzzleCode::BAD_CHECKSUM, ""},
    // Whole and checked, yet not two words: only a forged code looks so.
    {"OneWordOnly", PuzzleCode::encode("cold", ""), PuzzleCode::GARBLED, ""},
    {"SameWordTwice", PuzzleCode::encode("cold", "cold"), PuzzleCode::SAME_WORD, "cold"},
    {"StartNotInTheList", PuzzleCode::encode("qzx", "warm"), PuzzleCode::UNKNOWN_WORD, "qzx"},
    {"EndNotInTheList", PuzzleCode::encode("cold", "Warm"), PuzzleCode::UNKNOWN_WORD, "Warm"},
    {"NotConnected", PuzzleCode::encode("cat", "zebra"), PuzzleCode::NOT_CONNECTED, ""},
};

TEST_P(PuzzleCodeOpenTest, RefusesWithTheReason)
{
    const NeighbourGraph graph = NeighbourGraphBuilder::make(words);
    const OpenCase& c = GetParam();
    const PuzzleCode::Result result = PuzzleCode::open(c.code, words, ladderIn(graph));
    EXPECT_EQ(result.problem, c.problem) << "code " << c.code;
    EXPECT_EQ(result.word, c.word);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(PuzzleCode::describe(result).empty());
}

INSTANTIATE_TEST_SUITE_P(Refusals, PuzzleCodeOpenTest, ::testing::ValuesIn(openCases),
                         [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

TEST(PuzzleCodeTest, RoundTripGivesTheWordsAndTheirShortestLadder)
{
    const NeighbourGraph graph = NeighbourGraphBuilder::make(words);
    const struct {
        const char* start;
        const char* end;
        int steps;
    } pairs[] = {
        {"cold", "warm", 4}, {"warm", "cold", 4}, {"cat", "dog", 3}, {"cat", "cot", 1},
        // Words are bytes: a list of UTF-8 words travels as it is.
        {"h\xc3\xa4user", "h\xc3\xa4usern", 1},
    };
    for (const auto& pair : pairs) {
        const PuzzleCode::Result made = PuzzleCode::make(pair.start, pair.end, words, ladderIn(graph));
        ASSERT_TRUE(made.ok()) << pair.start << " " << pair.end << ": " << PuzzleCode::describe(made);
        EXPECT_EQ(made.shortestPath, pair.steps);
        const PuzzleCode::Result opened = PuzzleCode::open(made.code, words, ladderIn(graph));
        ASSERT_TRUE(opened.ok()) << made.code << ": " << PuzzleCode::describe(opened);
        EXPECT_EQ(opened.startWord, pair.start);
        EXPECT_EQ(opened.endWord, pair.end);
        EXPECT_EQ(opened.shortestPath, pair.steps);
        EXPECT_EQ(opened.code, made.code);
    }
}

TEST(PuzzleCodeTest, TheCodeHidesTheWordsAndIsTheSameEverywhere)
{
    const std::string code = PuzzleCode::encode("cold", "warm");
    // Fixed: a code sent from another copy of the game must still open here.
    EXPECT_EQ(code, PuzzleCode::encode(std::string("cold"), std::string("warm")));
    for (const char* part : {"COLD", "WARM", "cold", "warm"})
        EXPECT_EQ(code.find(part), std::string::npos) << code;
    EXPECT_NE(code, PuzzleCode::encode("warm", "cold"));
    // Groups of four, split by hyphens, after the version digit 1.
    EXPECT_EQ(code[0], '1');
    for (std::size_t i = 4; i < code.size(); i += 5)
        EXPECT_EQ(code[i], '-') << code;
}

TEST(PuzzleCodeTest, ReadsTheCodeAsPeopleCopyAndTypeIt)
{
    const NeighbourGraph graph = NeighbourGraphBuilder::make(words);
    std::string typed;
    for (char c : coldWarm) {
        if (c == '-')
            continue;
        // Lower case, with I, L and O where 1 and 0 were, and blanks between.
        typed += c == '1' ? 'l' : c == '0' ? 'o' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        typed += ' ';
    }
    const PuzzleCode::Result opened = PuzzleCode::open("  " + typed + "\t", words, ladderIn(graph));
    ASSERT_TRUE(opened.ok()) << typed << ": " << PuzzleCode::describe(opened);
    EXPECT_EQ(opened.startWord, "cold");
    EXPECT_EQ(opened.endWord, "warm");
}

struct PastedCase
{
    const char* name;
    std::string before;
    // Put after the code's first group, where a line break or a blank falls.
    std::string inside;
    std::string after;
};

void PrintTo(const PastedCase& c, std::ostream* os) { *os << c.name; }

class PuzzleCodePastedTest : public ::testing::TestWithParam<PastedCase>
{
};

// As mail and chat programs deliver a code: broken across lines, with their
// own blanks and with marks no one sees.
const PastedCase pastedCases[] = {
    {"TrailingNewline", "", "", "\n"},
    {"TrailingCarriageReturnAndNewline", "", "", "\r\n"},
    {"LineBreakInside", "", "\n", ""},
    {"CarriageReturnInside", "", "\r", ""},
    {"TabsAround", "\t", "", "\t\t"},
    {"NoBreakSpace", "\xC2\xA0", "\xC2\xA0", "\xC2\xA0"},
    {"NarrowNoBreakSpace", "", "\xE2\x80\xAF", ""},
    {"IdeographicSpace", "", "\xE3\x80\x80", ""},
    {"LineSeparator", "", "\xE2\x80\xA8", "\xE2\x80\xA9"},
    {"NextLine", "", "\xC2\x85", ""},
    {"LeadingZeroWidthSpace", "\xE2\x80\x8B", "", ""},
    {"ZeroWidthJoinerInside", "", "\xE2\x80\x8D", ""},
    {"LeftToRightMarks", "\xE2\x80\x8E", "", "\xE2\x80\x8E"},
    {"RightToLeftMarkAndIsolate", "\xE2\x81\xA7\xE2\x80\x8F", "", "\xE2\x81\xA9"},
    {"ByteOrderMark", "\xEF\xBB\xBF", "", ""},
    {"SoftHyphen", "", "\xC2\xAD", ""},
    {"WordJoiner", "", "\xE2\x81\xA0", ""},
    {"EverythingAtOnce", "\xEF\xBB\xBF\xE2\x80\x8B \xC2\xA0", "\r\n\xE2\x80\x8E", "\xE2\x80\xA8\n\n"},
};

TEST_P(PuzzleCodePastedTest, OpensAsTheCodeItself)
{
    const NeighbourGraph graph = NeighbourGraphBuilder::make(words);
    const PastedCase& c = GetParam();
    const std::string pasted = c.before + coldWarm.substr(0, 5) + c.inside + coldWarm.substr(5) + c.after;
    const PuzzleCode::Result opened = PuzzleCode::open(pasted, words, ladderIn(graph));
    ASSERT_TRUE(opened.ok()) << PuzzleCode::describe(opened);
    EXPECT_EQ(opened.startWord, "cold");
    EXPECT_EQ(opened.endWord, "warm");
    EXPECT_EQ(opened.code, coldWarm);
}

INSTANTIATE_TEST_SUITE_P(Pasted, PuzzleCodePastedTest, ::testing::ValuesIn(pastedCases),
                         [](const ::testing::TestParamInfo<PastedCase>& info) { return std::string(info.param.name); });

TEST(PuzzleCodeTest, MakeRefusesWhatOpenWouldRefuse)
{
    const NeighbourGraph graph = NeighbourGraphBuilder::make(words);
    const struct {
        const char* start;
        const char* end;
        PuzzleCode::Problem problem;
        const char* word;
    } cases[] = {
        {"qzx", "warm", PuzzleCode::UNKNOWN_WORD, "qzx"},
        {"cold", "", PuzzleCode::UNKNOWN_WORD, ""},
        {"cold", "cold", PuzzleCode::SAME_WORD, "cold"},
        {"zebra", "cat", PuzzleCode::NOT_CONNECTED, ""},
    };
    for (const auto& c : cases) {
        const PuzzleCode::Result made = PuzzleCode::make(c.start, c.end, words, ladderIn(graph));
        EXPECT_EQ(made.problem, c.problem) << c.start << " " << c.end;
        EXPECT_EQ(made.word, c.word);
        EXPECT_TRUE(made.code.empty());
    }
}

TEST(PuzzleCodeTest, DescribeNamesTheWord)
{
    PuzzleCode::Result result;
    result.problem = PuzzleCode::UNKNOWN_WORD;
    result.word = "qzx";
    EXPECT_EQ(PuzzleCode::describe(result), "The word \"qzx\" is not in this game's word list.");
    result.problem = PuzzleCode::NOT_CONNECTED;
    EXPECT_EQ(PuzzleCode::describe(result), "No ladder joins these two words in this game's word list.");
    EXPECT_EQ(std::string(PuzzleCode::message(PuzzleCode::NONE)), "");
}

} // namespace

namespace {

const std::vector<std::string> coldToWarm{"cold", "cord", "card", "ward", "warm"};

// A clue ladder's code holds its whole ladder and opens as that ladder.
TEST(PuzzleCodeLadderTest, RoundTripGivesTheLadder)
{
    const NeighbourGraph graph = NeighbourGraphBuilder::make(words);
    const std::string code = PuzzleCode::encodeLadder(coldToWarm);
    EXPECT_EQ(code[0], '2');
    const PuzzleCode::Result opened = PuzzleCode::open("  " + code + "\n", words, ladderIn(graph));
    ASSERT_TRUE(opened.ok()) << PuzzleCode::describe(opened);
    EXPECT_EQ(opened.ladder, coldToWarm);
    EXPECT_EQ(opened.startWord, "cold");
    EXPECT_EQ(opened.endWord, "warm");
    EXPECT_EQ(opened.shortestPath, 4);
    EXPECT_EQ(opened.code, code);
    std::vector<std::string> read;
    EXPECT_EQ(PuzzleCode::decodeWords(code, read), PuzzleCode::NONE);
    EXPECT_EQ(read, coldToWarm);
    // The words of a pair's code, which stays as it was.
    EXPECT_EQ(PuzzleCode::decodeWords(coldWarm, read), PuzzleCode::NONE);
    EXPECT_EQ(read, (std::vector<std::string>{"cold", "warm"}));
    EXPECT_TRUE(PuzzleCode::open(coldWarm, words, ladderIn(graph)).ladder.empty());
    const std::vector<std::string> longest(16, std::string(64, 'a'));
    EXPECT_EQ(PuzzleCode::decodeWords(PuzzleCode::encodeLadder(longest), read), PuzzleCode::NONE);
    EXPECT_EQ(read, longest);
}

TEST(PuzzleCodeLadderTest, RefusesALadderThatIsNotAShortestOneHere)
{
    const NeighbourGraph graph = NeighbourGraphBuilder::make(words);
    const struct {
        const char* name;
        std::vector<std::string> ladder;
        PuzzleCode::Problem problem;
        std::string word;
    } cases[] = {
        {"NotAStep", {"cold", "card", "ward", "warm"}, PuzzleCode::NOT_A_LADDER, ""},
        {"LongerThanTheShortest", {"cat", "cot", "cat", "cot", "cog", "dog"}, PuzzleCode::NOT_A_LADDER, ""},
        {"RungNotInTheList", {"cold", "cord", "cxrd", "ward", "warm"}, PuzzleCode::UNKNOWN_WORD, "cxrd"},
        {"GoalNotInTheList", {"cold", "cord", "card", "ward", "warn"}, PuzzleCode::UNKNOWN_WORD, "warn"},
        {"EndsNotJoined", {"cold", "cord", "zebra"}, PuzzleCode::NOT_CONNECTED, ""},
    };
    for (const auto& c : cases) {
        const PuzzleCode::Result opened = PuzzleCode::open(PuzzleCode::encodeLadder(c.ladder), words, ladderIn(graph));
        EXPECT_EQ(opened.problem, c.problem) << c.name;
        EXPECT_EQ(opened.word, c.word) << c.name;
    }
    std::vector<std::string> read;
    // Seventeen words are more than any ladder's code holds.
    EXPECT_EQ(PuzzleCode::decodeWords(PuzzleCode::encodeLadder(std::vector<std::string>(17, "cat")), read),
              PuzzleCode::GARBLED);
    EXPECT_EQ(PuzzleCode::decodeWords(PuzzleCode::encodeLadder({"cold", "", "warm"}), read), PuzzleCode::GARBLED);
    EXPECT_EQ(PuzzleCode::decodeWords(mistyped(PuzzleCode::encodeLadder(coldToWarm), 6), read),
              PuzzleCode::BAD_CHECKSUM);
}

// A puzzle of another language carries it; opened by a list of that
// language it is checked and played, by any other it is refused as such.
TEST(PuzzleCodeLanguageTest, OpensInItsOwnLanguageAndIsRefusedInAnother)
{
    const NeighbourGraph graph = NeighbourGraphBuilder::make(words);
    const std::string haeuser = "h\xc3\xa4user";
    const std::string haeusern = "h\xc3\xa4usern";
    const std::string code = PuzzleCode::encode(haeuser, haeusern, "de");
    EXPECT_NE(code, PuzzleCode::encode(haeuser, haeusern));

    const PuzzleCode::Result german = PuzzleCode::open(code, words, ladderIn(graph), "de");
    EXPECT_EQ(german.problem, PuzzleCode::NONE);
    EXPECT_EQ(german.language, "de");
    EXPECT_EQ(german.code, code);
    EXPECT_EQ(german.shortestPath, 1);

    const PuzzleCode::Result english = PuzzleCode::open(code, words, ladderIn(graph));
    EXPECT_EQ(english.problem, PuzzleCode::OTHER_LANGUAGE);
    EXPECT_EQ(english.language, "de");
    EXPECT_EQ(english.startWord, haeuser);

    // An English code, old or new, is English wherever it is opened.
    const PuzzleCode::Result old = PuzzleCode::open(PuzzleCode::encode("cold", "warm"), words, ladderIn(graph), "de");
    EXPECT_EQ(old.problem, PuzzleCode::OTHER_LANGUAGE);
    EXPECT_EQ(old.language, "en");
    EXPECT_TRUE(PuzzleCode::open(PuzzleCode::encode("cold", "warm"), words, ladderIn(graph)).ok());

    const PuzzleCode::Result made = PuzzleCode::make(haeuser, haeusern, words, ladderIn(graph), "de");
    EXPECT_EQ(made.code, code);
    // A mark that is no language's code is no code.
    std::vector<std::string> read;
    EXPECT_EQ(PuzzleCode::decodeWords(PuzzleCode::encode("cold", "warm", "EN"), read), PuzzleCode::GARBLED);
    EXPECT_EQ(PuzzleCode::decodeWords(PuzzleCode::encode("cold", "warm", "deu"), read), PuzzleCode::GARBLED);
}

} // namespace

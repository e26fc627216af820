// The checks of the two words typed into the path calculator, and the order
// in which their problems are reported.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "Match.h"
#include "TestSupport.h"

namespace {

const char* const enterStart = "Please enter starting word.";
const char* const enterEnd = "Please enter ending word.";
const char* const manyStart = "More than one word entered for starting word.";
const char* const manyEnd = "More than one word entered for ending word.";
const char* const lettersStart = "Your starting word contains non-letter characters.";
const char* const lettersEnd = "Your ending word contains non-letter characters.";

struct ValidationCase {
    const char* name;
    std::string start;
    std::string end;
    std::string expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ValidationCase& c, std::ostream* os) { *os << c.name; }

const ValidationCase validationCases[] = {
    {"BothEmpty", "", "", enterStart},
    {"StartOnlyBlanksAndTabs", " \t \t", "dog", enterStart},
    {"StartEmptyBeforeAnyOtherProblem", "", "d0g", enterStart},
    {"EndEmpty", "cat dog", "", enterEnd},
    {"EndOnlyBlanks", "cat", "   ", enterEnd},
    {"TwoWordsInEach", "cat dog", "cot dog", manyStart},
    {"TabInsideStart", "cat\tdog", "dog", manyStart},
    {"TabInsideEnd", "cat", "cot\tdog", manyEnd},
    // Both words are checked for blanks before either is checked for letters.
    {"BlanksBeforeLetters", "c4t", "cot dog", manyEnd},
    {"DigitInStart", "c4t", "dog", lettersStart},
    {"ApostropheInStart", "don't", "dog", lettersStart},
    {"LineFeedIsNotTrimmed", "cat\n", "dog", lettersStart},
    // A letter beyond a to z is a letter: the word is looked up.
    {"Utf8AccentInStart", "caf\xc3\xa9", "dog", "Your starting word, \"caf\xc3\xa9\", is not in the dictionary."},
    {"ByteAbove127InStart", "caf\xe9", "dog", lettersStart},
    // Letter checks of both words come before the dictionary checks.
    {"HyphenInEndBeforeUnknownStart", "qzx", "do-g", lettersEnd},
    {"UnknownStartQuotedInLowerCase", "Qzx", "dog", "Your starting word, \"qzx\", is not in the dictionary."},
    {"UnknownStartTrimmed", "\t Qzx ", "dog", "Your starting word, \"qzx\", is not in the dictionary."},
    {"UnknownEnd", "cat", "dgo", "Your ending word, \"dgo\", is not in the dictionary."},
    {"BothUnknown", "qzx", "dgo", "Your starting word, \"qzx\", is not in the dictionary."},
    // The dictionary is case-sensitive and typed words are lower-cased, so a
    // capitalised entry can never be typed.
    {"CapitalisedEntryUnreachable", "Zed", "dog", "Your starting word, \"zed\", is not in the dictionary."},
    // A long word is quoted by its first 30 letters, so that the message
    // stays narrower than the screen.
    {"LongUnknownStartShortened", std::string(1000, 'q'), "dog",
     "Your starting word, \"" + std::string(30, 'q') + "\xE2\x80\xA6\", is not in the dictionary."},
    {"LongUnknownEndShortened", "cat", std::string(31, 'Q'),
     "Your ending word, \"" + std::string(30, 'q') + "\xE2\x80\xA6\", is not in the dictionary."},
    {"ThirtyLettersQuotedWhole", std::string(30, 'q'), "dog",
     "Your starting word, \"" + std::string(30, 'q') + "\", is not in the dictionary."},
    {"TrimmedAndCapitalised", " Cat ", "DOG", ""},
    {"SameWordTwice", "cat", "cat", ""},
    {"TabsAroundBoth", "\tcat", "dog\t", ""},
    // What no one sees is not part of a word: a zero-width space, direction
    // marks, an isolate, a soft hyphen, a byte-order mark.
    {"ZeroWidthSpaceInStart", "c\u200Bat", "dog", ""},
    {"DirectionMarksAroundEnd", "cat", "\u200Fdog\u200E", ""},
    {"IsolateAndSoftHyphen", "\u2067ca\u00ADt\u2069", "\uFEFFdog", ""},
    {"OnlyInvisibleStart", "\u200B\u200F", "dog", enterStart},
    {"InvisibleBetweenTwoWords", "cat\u200B dog", "dog", manyStart},
    // Quoted without them, so that no mark turns the message around.
    {"UnknownStartQuotedWithoutMarks", "\u202Eqzx\u202C", "dog", "Your starting word, \"qzx\", is not in the dictionary."},
    {"UnknownEndQuotedWithoutMarks", "cat", "c\u200Bord", "Your ending word, \"cord\", is not in the dictionary."},
    // Visible characters are still letters or not: a no-break space is not one.
    {"NoBreakSpaceInStart", "c\u00A0at", "dog", lettersStart},
    // Bytes that are not UTF-8 stay, even those a format character begins with.
    {"CutShortZeroWidthSpace", "cat\xE2\x80", "dog", lettersStart},
};

class ValidateInputTest : public rungle_test::WordListTest,
                          public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(ValidateInputTest, AnswersWithTheFirstProblem)
{
    writeWords({"cat", "cot", "dog", "Zed"});
    const ValidationCase& c = GetParam();
    EXPECT_EQ(engine().validateInput(c.start, c.end), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ValidateInputTest, ::testing::ValuesIn(validationCases),
                         [](const ::testing::TestParamInfo<ValidationCase>& info) { return info.param.name; });

} // namespace

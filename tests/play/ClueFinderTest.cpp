// The clue of a rung: the first sense that neither holds the word, its base
// form or a word of their stem, nor only points to another word; and the
// stem rule itself, case by case.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClueFinder.h"

namespace {

Meaning sense(const char* lemma, const char* gloss, Meaning::PartOfSpeech partOfSpeech = Meaning::NOUN)
{
    Meaning meaning;
    meaning.partOfSpeech = partOfSpeech;
    meaning.lemma = lemma;
    meaning.gloss = gloss;
    return meaning;
}

struct ClueCase
{
    const char* name;
    const char* word;
    std::vector<Meaning> senses;
    // Empty: no clue.
    const char* clue;
};

void PrintTo(const ClueCase& c, std::ostream* os) { *os << c.name; }

class ClueFinderTest : public ::testing::TestWithParam<ClueCase>
{
};

TEST_P(ClueFinderTest, ChoosesTheFirstSenseThatGivesNothingAway)
{
    const ClueCase& c = GetParam();
    EXPECT_EQ(ClueFinder::clueOf(c.word, c.senses), c.clue);
}

INSTANTIATE_TEST_SUITE_P(
    Senses, ClueFinderTest,
    ::testing::Values(
        ClueCase{"FirstSenseWhenItGivesNothingAway", "cold",
                 {sense("cold", "having a low or inadequate temperature"), sense("cold", "a mild viral infection")},
                 "having a low or inadequate temperature"},
        // The stem, not the word: "absent" gives "absence" away.
        ClueCase{"StemOfTheWord", "absence",
                 {sense("absence", "the state of being absent"), sense("absence", "failure to be present")},
                 "failure to be present"},
        ClueCase{"WordItselfWithCapitals", "cat",
                 {sense("cat", "a Cat of the house"), sense("cat", "feline mammal usually having thick soft fur")},
                 "feline mammal usually having thick soft fur"},
        ClueCase{"ShortWordBeginningALongerOne", "cat",
                 {sense("cat", "any catlike animal"), sense("cat", "a spiteful woman gossip")},
                 "a spiteful woman gossip"},
        ClueCase{"WordBeginsWithAGlossWord", "coldness",
                 {sense("coldness", "the quality of being cold"), sense("coldness", "a lack of affection")},
                 "a lack of affection"},
        ClueCase{"AfterAHyphen", "absent",
                 {sense("absent", "lost in thought, not absent-minded"), sense("absent", "not in a place")},
                 "not in a place"},
        // An inflection's sense names its base form, which gives it away.
        ClueCase{"BaseFormOfAnInflection", "timed",
                 {sense("time", "measure the time or duration of an event", Meaning::VERB),
                  sense("time", "assign a moment for an activity or event", Meaning::VERB)},
                 "assign a moment for an activity or event"},
        ClueCase{"BaseFormsStem", "colder",
                 {sense("cold", "feeling colder than before"),
                  sense("cold", "extended meanings, especially of psychological coldness"),
                  sense("cold", "without warmth of feeling")},
                 "without warmth of feeling"},
        // Only the definition is the clue: an example of use that holds the
        // word is no part of it.
        ClueCase{"ExampleLeftOut", "day", {sense("day", "time for Earth to make a rotation; \"a long day\"")},
                 "time for Earth to make a rotation"},
        // What follows the definition is no part of the clue, and may name
        // the word where the definition does not.
        ClueCase{"DefinitionAloneBeforeASemicolon", "planets",
                 {sense("planet", "any of the large bodies that revolve around the sun; all the planets rotate"),
                  sense("planet", "a person who follows or serves another")},
                 "any of the large bodies that revolve around the sun"},
        ClueCase{"SemicolonInParenthesesKept", "aim",
                 {sense("aim", "point (blows; weapons) towards; aim it well")}, "point (blows; weapons) towards"},
        ClueCase{"PluralOf", "geese",
                 {sense("goose", "plural of gander"), sense("goose", "web-footed long-necked bird")},
                 "web-footed long-necked bird"},
        ClueCase{"See", "rye", {sense("rye", "see grain"), sense("rye", "hardy annual cereal grass")},
                 "hardy annual cereal grass"},
        ClueCase{"PastTenseOf", "ran", {sense("ran", "past tense of sprint"), sense("ran", "moved fast on foot")},
                 "moved fast on foot"},
        ClueCase{"AVariantOf", "grey", {sense("grey", "a variant of gray"), sense("grey", "of the colour of ash")},
                 "of the colour of ash"},
        // A sense that names another word and goes on is a definition.
        ClueCase{"ReferenceThatGoesOn", "ward",
                 {sense("ward", "see that a room of a hospital is kept for a group of patients")},
                 "see that a room of a hospital is kept for a group of patients"},
        // "war" is no stem of "warm", "bolt" none of "bold".
        ClueCase{"SharedBeginningNoStem", "warm", {sense("warm", "as after a war, not cold")},
                 "as after a war, not cold"},
        ClueCase{"SharedFourLettersOfAShortWord", "bold", {sense("bold", "brave as a bolt of lightning")},
                 "brave as a bolt of lightning"},
        ClueCase{"NoSenseUsable", "absence", {sense("absence", "the state of being absent"), sense("absence", "see lack")},
                 ""},
        ClueCase{"OnlyExamples", "hello", {sense("hello", "\"hello, how are you?\"")}, ""},
        ClueCase{"NoSenses", "zyzzyva", {}, ""}));

struct StemCase
{
    const char* token;
    const char* key;
    bool shares;
};

TEST(ClueFinderStemTest, SharesAStemOnlyThroughEnoughOfItsLetters)
{
    const StemCase cases[] = {
        {"absent", "absence", true},  {"absen", "absence", true},    {"absolute", "absence", false},
        {"cats", "cat", true},        {"ca", "cat", false},          {"cold", "coldness", true},
        {"col", "coldness", false},   {"coldest", "cold", true},     {"war", "warm", false},
        {"bolt", "bold", false},      {"timing", "time", false},     {"timed", "time", true},
        {"word", "words", true},      {"wording", "words", true},    {"world", "words", false},
        {"", "cat", false},           {"cat", "", false},
    };
    for (const StemCase& c : cases)
        EXPECT_EQ(ClueFinder::sharesStem(c.token, c.key), c.shares) << c.token << " / " << c.key;
}

TEST(ClueFinderStemTest, CrossReferencesAreBareOnes)
{
    EXPECT_TRUE(ClueFinder::isCrossReference("plural of ox"));
    EXPECT_TRUE(ClueFinder::isCrossReference("See also cattle"));
    EXPECT_TRUE(ClueFinder::isCrossReference("an abbreviation for Doctor of Medicine"));
    EXPECT_TRUE(ClueFinder::isCrossReference("the past participle of run"));
    EXPECT_FALSE(ClueFinder::isCrossReference("seeds of a plant"));
    EXPECT_FALSE(ClueFinder::isCrossReference("a form of government in which the people rule themselves"));
}

// The clues of the small WordNet kept for the tests.
TEST(ClueFinderStemTest, ReadsTheCluesFromWordNet)
{
    const Meanings meanings(RUNGLE_TEST_WORDNET);
    ASSERT_TRUE(meanings.isAvailable());
    EXPECT_EQ(ClueFinder::clueOf(meanings, "cat"), "feline mammal usually having thick soft fur and no ability to roar");
    EXPECT_EQ(ClueFinder::clueOf(meanings, "zyzzyva"), "");
    EXPECT_EQ(ClueFinder::clueOf(Meanings("/nonexistent"), "cat"), "");
}

} // namespace

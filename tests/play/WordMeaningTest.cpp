// What the board tells of a word, read from the small WordNet in
// tests/data/wordnet: the likeliest entry, the base form of an inflection,
// a word without an entry, no data at all; and glosses cut for a list.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WordMeaning.h"

namespace {

struct MeaningCase
{
    const char* word;
    bool found;
    Meaning::PartOfSpeech partOfSpeech;
    const char* baseForm;
    std::vector<std::string> glosses;
};

void PrintTo(const MeaningCase& c, std::ostream* os) { *os << c.word; }

class WordMeaningTest : public ::testing::TestWithParam<MeaningCase>
{
};

TEST_P(WordMeaningTest, TellsTheLikeliestEntry)
{
    const MeaningCase& c = GetParam();
    const Meanings meanings(RUNGLE_TEST_WORDNET);
    ASSERT_TRUE(meanings.isAvailable());
    const WordMeaning meaning = WordMeaning::of(meanings, c.word);
    EXPECT_EQ(meaning.word, c.word);
    EXPECT_EQ(meaning.found, c.found);
    if (c.found) {
        EXPECT_EQ(meaning.partOfSpeech, c.partOfSpeech);
    }
    EXPECT_EQ(meaning.baseForm, c.baseForm);
    EXPECT_EQ(meaning.glosses, c.glosses);
}

INSTANTIATE_TEST_SUITE_P(
    Words, WordMeaningTest,
    ::testing::Values(
        // Two senses of three shown.
        MeaningCase{"cat", true, Meaning::NOUN, "",
                    {"feline mammal usually having thick soft fur and no ability to roar", "a spiteful woman gossip"}},
        // The adjective is met more often than the noun: only its senses.
        MeaningCase{"cold", true, Meaning::ADJECTIVE, "",
                    {"having a low or inadequate temperature",
                     "extended meanings; especially of psychological coldness"}},
        // An inflection names its base form, by the rules and by the list of
        // irregular forms; the capital of a word typed so is no inflection.
        MeaningCase{"timed", true, Meaning::VERB, "time",
                    {"measure the time or duration of an event or action", "assign a time for an activity or event"}},
        MeaningCase{"colder", true, Meaning::ADJECTIVE, "cold",
                    {"having a low or inadequate temperature",
                     "extended meanings; especially of psychological coldness"}},
        MeaningCase{"Cot", true, Meaning::NOUN, "", {"a small bed that folds up for storage or transport"}},
        MeaningCase{"coldly", true, Meaning::ADVERB, "", {"in an unfriendly manner"}},
        // Words WordNet lacks.
        MeaningCase{"cog", false, Meaning::NOUN, "", {}},
        MeaningCase{"", false, Meaning::NOUN, "", {}}),
    [](const ::testing::TestParamInfo<MeaningCase>& info) {
        return info.param.word[0] ? std::string(info.param.word) : std::string("empty");
    });

TEST(WordMeaningEdgeTest, FewerSensesWhenAsked)
{
    const Meanings meanings(RUNGLE_TEST_WORDNET);
    EXPECT_EQ(WordMeaning::of(meanings, "cat", 1).glosses, std::vector<std::string>{
                                                               "feline mammal usually having thick soft fur and no "
                                                               "ability to roar"});
    EXPECT_FALSE(WordMeaning::of(meanings, "cat", 0).found);
}

TEST(WordMeaningEdgeTest, WithoutTheDataNoWordIsFound)
{
    const Meanings meanings(std::string(RUNGLE_TEST_WORDNET) + "/missing");
    const WordMeaning meaning = WordMeaning::of(meanings, "cat");
    EXPECT_FALSE(meaning.found);
    EXPECT_TRUE(meaning.glosses.empty());
}

TEST(WordMeaningEdgeTest, ShortenedAtABlankWithAnEllipsis)
{
    const std::string ellipsis = "\xE2\x80\xA6";
    struct Case
    {
        std::string text;
        std::size_t letters;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a small bed", 11, "a small bed"},
        {"a small bed", 20, "a small bed"},
        {"a small bed", 10, "a small" + ellipsis},
        // The punctuation before the cut goes with it.
        {"the leaves; of the shrub", 14, "the leaves" + ellipsis},
        // A single long word is cut inside.
        {"abcdefghij", 5, "abcd" + ellipsis},
        // Characters, not bytes: "é" is two bytes and never split.
        {"caf\xC3\xA9 caf\xC3\xA9 caf\xC3\xA9", 14, "caf\xC3\xA9 caf\xC3\xA9 caf\xC3\xA9"},
        {"caf\xC3\xA9\xC3\xA9\xC3\xA9", 5, "caf\xC3\xA9" + ellipsis},
        {"anything", 0, ""},
        {"", 3, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(WordMeaning::shortened(c.text, c.letters), c.expected) << c.text << " " << c.letters;
}

} // namespace

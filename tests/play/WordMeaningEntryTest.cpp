// Which entry the board tells of a word, and the senses as the player reads
// them, from the small WordNet in tests/data/wordnet/forms: a word's own
// entry before an inflection's that WordNet meets more often ("seed" is no
// "see" + "d"), and glosses as WordNet writes them, with their examples in
// quotes after all kinds of separator, senses given only by examples, stray
// quotes, and adjectives with syntactic markers in the data file.

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WordMeaning.h"

namespace {

const std::string FORMS = std::string(RUNGLE_TEST_WORDNET) + "/forms";

struct EntryCase
{
    const char* word;
    bool found;
    Meaning::PartOfSpeech partOfSpeech;
    const char* baseForm;
    std::vector<std::string> glosses;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.word; }

class WordMeaningEntryTest : public ::testing::TestWithParam<EntryCase>
{
};

void expectMeaning(const WordMeaning& meaning, const EntryCase& c, std::size_t most)
{
    EXPECT_EQ(meaning.found, c.found) << most;
    if (c.found) {
        EXPECT_EQ(meaning.partOfSpeech, c.partOfSpeech) << most;
    }
    EXPECT_EQ(meaning.baseForm, c.baseForm) << most;
    const std::vector<std::string> first(c.glosses.begin(), c.glosses.begin() + std::min(most, c.glosses.size()));
    EXPECT_EQ(meaning.glosses, first) << most;
}

// The board asks for two senses, the rungs for one: the same entry either way.
TEST_P(WordMeaningEntryTest, TellsTheOwnEntryInPlainText)
{
    const EntryCase& c = GetParam();
    const Meanings meanings(FORMS);
    ASSERT_TRUE(meanings.isAvailable());
    expectMeaning(WordMeaning::of(meanings, c.word), c, WordMeaning::SENSES_SHOWN);
    expectMeaning(WordMeaning::of(meanings, c.word, 1), c, 1);
}

// The noun's second sense is given only by an example: the third is shown.
const std::vector<std::string> seedGlosses{"a small hard fruit", "one of the outstanding players in a tournament"};

INSTANTIATE_TEST_SUITE_P(
    Words, WordMeaningEntryTest,
    ::testing::Values(
        // The verb "see" is met far more often than "seed", noun or verb.
        EntryCase{"seed", true, Meaning::NOUN, "", seedGlosses},
        EntryCase{"Seed", true, Meaning::NOUN, "", seedGlosses},
        EntryCase{"seen", true, Meaning::VERB, "see",
                  {"perceive by sight or have the power to perceive by sight", "get the idea or meaning of something"}},
        // The verb "time" is met more often than the adjective "timed".
        EntryCase{"timed", true, Meaning::ADJECTIVE, "", {"regularly spaced in time"}},
        // No entry of its own: the likeliest inflection's.
        EntryCase{"seeds", true, Meaning::NOUN, "seed", seedGlosses},
        EntryCase{"comics", true, Meaning::NOUN, "comic strip", {"a sequence of drawings telling a story"}},
        // The likelier noun has only senses without a definition.
        EntryCase{"dim", true, Meaning::ADJECTIVE, "", {"lacking in light; not bright"}},
        EntryCase{"hmm", false, Meaning::NOUN, "", {}},
        // Examples after a semicolon, a colon, a comma, nothing, a parenthesis.
        EntryCase{"galore", true, Meaning::ADJECTIVE, "", {"existing in abundance"}},
        EntryCase{"afraid", true, Meaning::ADJECTIVE, "", {"filled with fear or apprehension"}},
        EntryCase{"cow", true, Meaning::NOUN, "", {"female of domestic cattle"}},
        EntryCase{"limit", true, Meaning::VERB, "", {"restrict or confine"}},
        EntryCase{"fearfully", true, Meaning::ADVERB, "", {"in fear"}},
        EntryCase{"detonate", true, Meaning::VERB, "", {"burst and release energy"}},
        EntryCase{"dead", true, Meaning::ADJECTIVE, "", {"(of a ball)"}},
        // A closing quote without its opening one.
        EntryCase{"enclose", true, Meaning::VERB, "", {"close in"}},
        EntryCase{"post", true, Meaning::NOUN, "", {"a local branch where postal services are available"}},
        // A semicolon within a quoted phrase starts no example.
        EntryCase{"kern", true, Meaning::NOUN, "",
                  {"the part of a type that projects \"beyond the body; or shank\" of the type"}},
        // Quoted phrases and lettered parts that belong to the definition.
        EntryCase{"stride", true, Meaning::NOUN, "",
                  {"significant progress (especially in the phrase \"make strides\")"}},
        EntryCase{"carrot", true, Meaning::NOUN, "", {"promise of reward as in \"carrot and stick\""}},
        EntryCase{"slain", true, Meaning::ADJECTIVE, "",
                  {"killed; 'slain' is formal or literary as in \"slain warriors\""}},
        EntryCase{"flap", true, Meaning::NOUN, "",
                  {"a hard cover for (a) the gill slits of fishes or (b) the opening of a shell"}}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.word); });

} // namespace

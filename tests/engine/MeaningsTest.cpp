// What words mean, from WordNet: base and inflected forms on the installed
// data (Debian's wordnet-base, which scripts/setup.sh installs), words it
// lacks, and a folder without the data or with data that does not fit.

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Meanings.h"
#include "TestSupport.h"

namespace {

using rungle_test::WordListTest;

struct MeaningCase {
    const char* word;
    Meaning::PartOfSpeech partOfSpeech;
    const char* lemma;
    // The beginning of the first meaning's definition.
    const char* gloss;
};

void PrintTo(const MeaningCase& c, std::ostream* os) { *os << c.word; }

class InstalledMeaningsTest : public ::testing::TestWithParam<MeaningCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(meanings.isAvailable()) << "install wordnet-base (scripts/setup.sh does)"; }

    Meanings meanings;
};

TEST_P(InstalledMeaningsTest, TheFirstMeaningIsThatOfTheBaseForm)
{
    const MeaningCase& c = GetParam();
    const std::vector<Meaning> found = meanings.meaningsOf(c.word, 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].partOfSpeech, c.partOfSpeech);
    EXPECT_EQ(found[0].lemma, c.lemma);
    EXPECT_EQ(found[0].gloss.substr(0, std::string(c.gloss).size()), c.gloss) << found[0].gloss;
}

INSTANTIATE_TEST_SUITE_P(
    Words, InstalledMeaningsTest,
    ::testing::Values(
        // Base forms.
        MeaningCase{"time", Meaning::NOUN, "time", "an instance or single occasion for some event"},
        MeaningCase{"aardvark", Meaning::NOUN, "aardvark", "nocturnal burrowing mammal"},
        // A leading blank of the gloss is not kept; capitals are the word's.
        MeaningCase{"Cold", Meaning::ADJECTIVE, "cold", "having a low or inadequate temperature"},
        // The rules for regular endings, and the verb's reading ahead of the
        // rarer adjective "timed".
        MeaningCase{"timed", Meaning::VERB, "time", "measure the time or duration"},
        MeaningCase{"dogs", Meaning::NOUN, "dog", "a member of the genus Canis"},
        MeaningCase{"boxes", Meaning::NOUN, "box", "a (usually rectangular) container"},
        MeaningCase{"endued", Meaning::VERB, "endue", "give qualities or abilities to"},
        MeaningCase{"fastest", Meaning::ADJECTIVE, "fast", "acting or moving or capable of acting or moving quickly"},
        // "glass" is not the plural of "glas".
        MeaningCase{"glass", Meaning::NOUN, "glass", "a brittle transparent solid"},
        // Irregular forms, from the exception lists.
        MeaningCase{"geese", Meaning::NOUN, "goose", "web-footed long-necked"},
        MeaningCase{"ran", Meaning::VERB, "run", "move fast by using one's feet"}),
    [](const ::testing::TestParamInfo<MeaningCase>& info) { return std::string(info.param.word); });

TEST(InstalledMeaningsEdgeTest, AWordWithoutAnEntryHasNoMeaning)
{
    const Meanings meanings;
    ASSERT_TRUE(meanings.isAvailable());
    // Words of the shipped list that WordNet lacks, and texts that are no
    // words at all.
    const std::vector<std::string> words = {"zyzzyva", "albeit", "xqzt", "", "a b", "time\n", std::string(200, 'a')};
    for (const std::string& word : words)
        EXPECT_TRUE(meanings.meaningsOf(word).empty()) << word;
}

TEST(InstalledMeaningsEdgeTest, AllMeaningsComeInWordNetsOrderEachOnce)
{
    const Meanings meanings;
    const std::vector<Meaning> all = meanings.meaningsOf("dogs");
    // The seven senses of the noun dog, then the verb's one (to follow).
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all.front().partOfSpeech, Meaning::NOUN);
    EXPECT_EQ(all.back().partOfSpeech, Meaning::VERB);
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(all[i].gloss == all[j].gloss && all[i].partOfSpeech == all[j].partOfSpeech) << all[i].gloss;
    }
    EXPECT_EQ(meanings.meaningsOf("dogs", 3).size(), 3u);
    EXPECT_TRUE(meanings.meaningsOf("dogs", 0).empty());
}

TEST(InstalledMeaningsEdgeTest, BaseFormsAreThoseWithAnEntry)
{
    const Meanings meanings;
    EXPECT_EQ(meanings.baseFormsOf("timed", Meaning::VERB), std::vector<std::string>{"time"});
    EXPECT_EQ(meanings.baseFormsOf("timed", Meaning::ADJECTIVE), std::vector<std::string>{"timed"});
    EXPECT_EQ(meanings.baseFormsOf("axes", Meaning::NOUN), (std::vector<std::string>{"ax", "axis", "axe"}));
    EXPECT_TRUE(meanings.baseFormsOf("timed", Meaning::ADVERB).empty());
}

class MeaningsFolderTest : public WordListTest
{
protected:
    Meanings here() const { return Meanings(directory().string()); }
};

TEST_F(MeaningsFolderTest, WithoutTheDataNothingIsFoundAndItSaysSo)
{
    const Meanings meanings = here();
    EXPECT_FALSE(meanings.isAvailable());
    EXPECT_TRUE(meanings.meaningsOf("time").empty());
    EXPECT_TRUE(meanings.baseFormsOf("timed", Meaning::VERB).empty());
    EXPECT_FALSE(Meanings(directory().string() + "/missing").isAvailable());
}

TEST_F(MeaningsFolderTest, WordNetsOwnVariableNamesTheFolder)
{
    ASSERT_EQ(setenv("WNSEARCHDIR", directory().c_str(), 1), 0);
    EXPECT_EQ(Meanings::defaultFolder(), directory().string());
    EXPECT_FALSE(Meanings().isAvailable());
    ASSERT_EQ(setenv("WNSEARCHDIR", "", 1), 0);
    EXPECT_EQ(Meanings::defaultFolder(), Meanings::DEFAULT_FOLDER);
    unsetenv("WNSEARCHDIR");
    EXPECT_EQ(Meanings::defaultFolder(), Meanings::DEFAULT_FOLDER);
}

// A WordNet of one word, cat: the noun with one sense whose offset points at
// nothing, and the verb, met more often in WordNet's texts.
TEST_F(MeaningsFolderTest, TheLikeliestEntryComesFirstAndAStrayOffsetIsSkipped)
{
    for (const char* part : {"noun", "verb", "adj", "adv"}) {
        writeFile("", std::string("index.") + part);
        writeFile("", std::string("data.") + part);
    }
    writeFile("  1 header\ncat n 2 0 2 1 00000000 00000999\n", "index.noun");
    writeFile("00000000 05 n 01 cat 0 000 | feline mammal; \"a cat sat\"  \n", "data.noun");
    writeFile("cat v 1 0 1 5 00000000\n", "index.verb");
    writeFile("00000000 29 v 01 cat 0 000 01 + 02 00 | eject the contents of the stomach  \n", "data.verb");
    const Meanings meanings = here();
    ASSERT_TRUE(meanings.isAvailable());
    const std::vector<Meaning> found = meanings.meaningsOf("cats");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].partOfSpeech, Meaning::VERB);
    EXPECT_EQ(found[0].gloss, "eject the contents of the stomach");
    EXPECT_EQ(found[1].partOfSpeech, Meaning::NOUN);
    EXPECT_EQ(found[1].lemma, "cat");
    EXPECT_EQ(found[1].gloss, "feline mammal");
    // An irregular form of the verb only, from its exception list.
    writeFile("cattish cat\nkat cat\n", "verb.exc");
    const std::vector<Meaning> irregular = meanings.meaningsOf("kat");
    ASSERT_EQ(irregular.size(), 1u);
    EXPECT_EQ(irregular[0].partOfSpeech, Meaning::VERB);
    EXPECT_EQ(irregular[0].lemma, "cat");
}

} // namespace

// What words mean, from WordNet: base and inflected forms on the installed
// data (Debian's wordnet-base, which scripts/setup.sh installs), words it
// lacks, a folder without the data or with data that does not fit, and
// crafted files: the work of a look-up stays bounded and a data line is used
// only when it is the whole line that starts at its offset.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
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
        // A word's own entry before any inflection's, however much likelier
        // the inflection's reading: the adjective "timed", not the verb time.
        MeaningCase{"timed", Meaning::ADJECTIVE, "timed", "regularly spaced in time"},
        // The rules for regular endings.
        MeaningCase{"dogs", Meaning::NOUN, "dog", "a member of the genus Canis"},
        MeaningCase{"boxes", Meaning::NOUN, "box", "a (usually rectangular) container"},
        MeaningCase{"endued", Meaning::VERB, "endue", "give qualities or abilities to"},
        MeaningCase{"fastest", Meaning::ADVERB, "fastest", "most quickly"},
        MeaningCase{"tallest", Meaning::ADJECTIVE, "tall", "great in vertical dimension"},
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
    std::string path(const std::string& name) const { return (directory() / name).string(); }

    // Every file of a WordNet, empty, for the test to fill those it needs.
    void writeEmptyWordNet() const
    {
        for (const char* part : {"noun", "verb", "adj", "adv"}) {
            writeFile("", std::string("index.") + part);
            writeFile("", std::string("data.") + part);
        }
    }
};

std::string offsetText(std::uint64_t offset)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%08llu", static_cast<unsigned long long>(offset));
    return text;
}

// A data file of WordNet's shape: its header, then one line for each gloss,
// each starting with its own offset. Gives the offsets.
std::string dataFile(const std::vector<std::string>& glosses, std::vector<std::uint64_t>& offsets)
{
    std::string text = "  1 header\n";
    for (const std::string& gloss : glosses) {
        offsets.push_back(text.size());
        text += offsetText(text.size()) + " 05 n 01 cat 0 000 | " + gloss + "  \n";
    }
    return text;
}

std::string indexLine(const std::string& lemma, const std::vector<std::uint64_t>& offsets)
{
    std::string line = lemma + " n " + std::to_string(offsets.size()) + " 0 " + std::to_string(offsets.size()) + " 0";
    for (std::uint64_t offset : offsets)
        line += " " + offsetText(offset);
    return line + "  \n";
}

// A sparse file of size bytes, holding a line end just before each offset
// and nothing else: lines of zeros that never end before the next offset.
void writeSparse(const std::string& path, std::uint64_t size, const std::vector<std::uint64_t>& offsets)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    for (std::uint64_t offset : offsets)
        ASSERT_EQ(::pwrite(fd, "\n", 1, static_cast<off_t>(offset - 1)), 1);
    ::close(fd);
}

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

struct CraftedCase {
    const char* name;
    // Offsets of the noun "cold", this far apart, the first at spacing.
    std::size_t offsets;
    std::uint64_t spacing;
    // The limit that cuts the look-up short, if one does; when none does,
    // the adjective's sense is found.
    enum Limit { NONE, SENSES, BYTES } limit;
};

void PrintTo(const CraftedCase& c, std::ostream* os) { *os << c.name; }

class CraftedMeaningsTest : public MeaningsFolderTest, public ::testing::WithParamInterface<CraftedCase>
{
};

// A WordNet whose noun "cold" names many senses in a data file of 1 GiB that
// holds almost nothing (sparse, so it costs no disk), and an adjective
// "cold" that is fine and as common, so that the noun is looked up first.
TEST_P(CraftedMeaningsTest, TheWorkOfALookUpIsBounded)
{
    const CraftedCase& c = GetParam();
    writeEmptyWordNet();
    std::vector<std::uint64_t> offsets;
    for (std::size_t i = 1; i <= c.offsets; ++i)
        offsets.push_back(i * c.spacing);
    writeFile("  1 header\n" + indexLine("cold", offsets), "index.noun");
    writeSparse(path("data.noun"), std::uint64_t(1) << 30, offsets);
    std::vector<std::uint64_t> adjectiveOffsets;
    writeFile(dataFile({"having a low temperature"}, adjectiveOffsets), "data.adj");
    writeFile("  1 header\ncold a 1 0 1 0 " + offsetText(adjectiveOffsets[0]) + "  \n", "index.adj");

    const Meanings::Limits limits;
    const Meanings::LookUp found = here().lookUp("cold");
    EXPECT_EQ(found.complete, c.limit == CraftedCase::NONE);
    EXPECT_LE(found.bytesRead, limits.bytes);
    switch (c.limit) {
    case CraftedCase::NONE:
        EXPECT_EQ(found.sensesFollowed, 1u);
        ASSERT_EQ(found.meanings.size(), 1u);
        EXPECT_EQ(found.meanings[0].partOfSpeech, Meaning::ADJECTIVE);
        EXPECT_EQ(found.meanings[0].gloss, "having a low temperature");
        break;
    case CraftedCase::SENSES:
        EXPECT_EQ(found.sensesFollowed, limits.senses);
        EXPECT_TRUE(found.meanings.empty());
        break;
    case CraftedCase::BYTES:
        EXPECT_LT(found.sensesFollowed, limits.senses);
        // Spent but for less than one more line.
        EXPECT_GT(found.bytesRead, limits.bytes - limits.dataLine - 1);
        EXPECT_TRUE(found.meanings.empty());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, CraftedMeaningsTest,
    ::testing::Values(
        // An index line of 90000 offsets is longer than any of WordNet's: it
        // is refused unread, and the adjective is found.
        CraftedCase{"HugeIndexLine", 90000, 9, CraftedCase::NONE},
        // Offsets of short lines of nothing: the senses followed are bounded.
        CraftedCase{"ManySensesOfNothing", 400, 16, CraftedCase::SENSES},
        // Each a line of zeros that goes on and on: the bytes read are
        // bounded, long before the senses are.
        CraftedCase{"EndlessLines", 300, 256 * 1024, CraftedCase::BYTES}),
    [](const ::testing::TestParamInfo<CraftedCase>& info) { return std::string(info.param.name); });

struct DataCase {
    const char* name;
    // The data file, given the offset that the index names for cat.
    std::string (*data)(std::uint64_t& offset);
    bool found;
};

void PrintTo(const DataCase& c, std::ostream* os) { *os << c.name; }

std::string wellFormed(std::uint64_t& offset)
{
    std::vector<std::uint64_t> offsets;
    const std::string text = dataFile({"feline mammal"}, offsets);
    offset = offsets[0];
    return text;
}

// Another sense, dog's, whose gloss holds what looks like cat's line at the
// offset the index gives.
std::string offsetIntoALine(std::uint64_t& offset)
{
    std::string text = "  1 header\n00000011 05 n 01 dog 0 000 | a domestic animal ";
    offset = text.size();
    return text + offsetText(offset) + " 05 n 01 cat 0 000 | another word's sense  \n";
}

std::string newlinesGone(std::uint64_t& offset)
{
    std::vector<std::uint64_t> offsets;
    std::string text = dataFile({"feline mammal", "a spiteful woman gossip"}, offsets);
    for (char& c : text) {
        if (c == '\n')
            c = ' ';
    }
    offset = offsets[0];
    return text;
}

std::string noFinalLineEnd(std::uint64_t& offset)
{
    std::string text = wellFormed(offset);
    text.pop_back();
    return text;
}

std::string controlBytes(std::uint64_t& offset)
{
    std::vector<std::uint64_t> offsets;
    const std::string text = dataFile({"feline \x1b[2Jmammal"}, offsets);
    offset = offsets[0];
    return text;
}

// The offset written without its leading zeros, as WordNet never does.
std::string shortOffset(std::uint64_t& offset)
{
    std::string text = "  1 header\n11 05 n 01 cat 0 000 | feline mammal  \n";
    offset = 11;
    return text;
}

class DataLineTest : public MeaningsFolderTest, public ::testing::WithParamInterface<DataCase>
{
};

TEST_P(DataLineTest, ADataLineIsUsedOnlyWhenItIsTheWholeLineAtItsOffset)
{
    writeEmptyWordNet();
    std::uint64_t offset = 0;
    writeFile(GetParam().data(offset), "data.noun");
    writeFile("  1 header\n" + indexLine("cat", {offset}), "index.noun");
    const std::vector<Meaning> found = here().meaningsOf("cat");
    if (!GetParam().found) {
        EXPECT_TRUE(found.empty()) << found[0].gloss;
        return;
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].gloss, "feline mammal");
}

INSTANTIATE_TEST_SUITE_P(Files, DataLineTest,
                         ::testing::Values(DataCase{"WellFormed", wellFormed, true},
                                           DataCase{"OffsetIntoALine", offsetIntoALine, false},
                                           DataCase{"NewlinesGone", newlinesGone, false},
                                           DataCase{"NoFinalLineEnd", noFinalLineEnd, false},
                                           DataCase{"ControlBytes", controlBytes, false},
                                           DataCase{"ShortOffset", shortOffset, false}),
                         [](const ::testing::TestParamInfo<DataCase>& info) { return std::string(info.param.name); });

TEST_F(MeaningsFolderTest, ALookUpOutOfTimeStopsAndSaysSo)
{
    writeEmptyWordNet();
    std::vector<std::uint64_t> offsets;
    writeFile(dataFile({"feline mammal"}, offsets), "data.noun");
    writeFile("  1 header\n" + indexLine("cat", offsets), "index.noun");
    ASSERT_EQ(here().meaningsOf("cat").size(), 1u);
    Meanings::Limits noTime;
    noTime.time = std::chrono::milliseconds(0);
    const Meanings::LookUp found = Meanings(directory().string(), noTime).lookUp("cat");
    EXPECT_TRUE(found.meanings.empty());
    EXPECT_FALSE(found.complete);
    EXPECT_EQ(found.bytesRead, 0u);
}

} // namespace

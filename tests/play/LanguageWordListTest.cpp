// The German, French and Spanish lists: made from fixtures shaped like
// Debian's files (a word list, an onboard model, a Hunspell dictionary, the
// game's block list), from missing and unreadable files, and from the
// installed packages when they are there.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LanguageBands.h"
#include "LanguageWordList.h"
#include "PlayTestSupport.h"

namespace {

typedef std::vector<std::string> Words;

const std::string FIXTURES = RUNGLE_TEST_LANGUAGES;

const char* const MODELS[] = {"de_DE.lm", "fr_FR.lm", "es_ES.lm"};
const char* const LISTS[] = {"ngerman", "french", "spanish"};

std::size_t indexOf(const std::string& code)
{
    return code == "de" ? 0 : code == "fr" ? 1 : 2;
}

LanguageSources fixtureSources(const std::string& code)
{
    LanguageSources sources;
    sources.wordList = FIXTURES + "/" + LISTS[indexOf(code)];
    sources.frequencyModel = FIXTURES + "/" + MODELS[indexOf(code)];
    if (code == "es") {
        sources.spellingAffixes = FIXTURES + "/es_ES.aff";
        sources.spellingDictionary = FIXTURES + "/es_ES.dic";
    }
    sources.blockList = FIXTURES + "/word_list." + code + ".blocked";
    return sources;
}

struct FixtureCase {
    const char* code;
    Words words;
    Words common;
};

void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.code; }

class FixtureListTest : public ::testing::TestWithParam<FixtureCase>
{
};

// German: nouns lower-cased, abbreviations (capitals inside), words with a
// hyphen, a dot, an apostrophe, a digit or a letter that is not German
// (Café), single letters and blocked words left out; ä ö ü ß kept. French:
// accents kept, its one-letter words kept, other letters dropped. Spanish:
// the lemmas less the one Hunspell spells only as a name (españa), plus
// the model's forms that Hunspell accepts (años, tiene, está), not those
// it rejects (tienex, Madrid) nor forms it would accept but the model does
// not attest (casas, perros), nor blocked forms (putas). Common words are
// the list's words of the model by count, case variants added up (Haus and
// haus), ties in byte order, bigrams not counted.
TEST_P(FixtureListTest, MakesTheListAndRanksItsCommonWords)
{
    const FixtureCase& c = GetParam();
    const LanguageWords made = LanguageWordList::make(c.code, fixtureSources(c.code));
    ASSERT_EQ(made.status, LanguageWords::MADE) << made.problem;
    EXPECT_EQ(made.words, c.words);
    EXPECT_EQ(made.commonWords, c.common);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FixtureListTest,
    ::testing::Values(
        FixtureCase{"de",
                    {"bahnhof", "gehen", "gehst", "haus", "hausarbeit", "stra\u00dfe", "\u00e4pfel",
                     "\u00f6sterreich"},
                    {"haus", "stra\u00dfe", "bahnhof", "\u00e4pfel"}},
        FixtureCase{"fr",
                    {"a", "abaca", "caf\u00e9", "y", "\u00e0", "\u00e9l\u00e8ve", "\u00e9t\u00e9"},
                    {"caf\u00e9", "\u00e9t\u00e9", "\u00e9l\u00e8ve"}},
        FixtureCase{"es",
                    {"a", "a\u00f1o", "a\u00f1os", "casa", "estar", "est\u00e1", "perro", "tener", "tiene"},
                    {"a\u00f1os", "tiene", "est\u00e1", "casa"}}));

TEST(LanguageWordListTest, KeepsTheTenThousandMostFrequentListWords)
{
    TempFolder folder;
    std::ostringstream list, model;
    model << "\\data\\\nngram 1=10050\n\n\\1-grams:\n";
    for (int i = 0; i < 10050; ++i) {
        std::string word = "w";
        for (int n = i; n > 0 || word.size() == 1; n /= 26)
            word.push_back(static_cast<char>('a' + n % 26));
        list << word << "\n";
        model << (20000 - i) << " " << word << "\n";
    }
    model << "\n\\end\\\n";
    folder.write("list", list.str());
    folder.write("model", model.str());
    folder.write("blocked", "");
    LanguageSources sources;
    sources.wordList = folder.file("list");
    sources.frequencyModel = folder.file("model");
    sources.blockList = folder.file("blocked");
    const LanguageWords made = LanguageWordList::make("fr", sources);
    ASSERT_EQ(made.status, LanguageWords::MADE) << made.problem;
    ASSERT_EQ(made.commonWords.size(), LanguageWordList::COMMON_WORDS);
    EXPECT_EQ(made.commonWords.front(), "wa");
    EXPECT_EQ(made.words.size(), 10050u);
}

struct MissingCase {
    const char* code;
    const char* missingFile; // which of the sources is absent
    Words packages;
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.code << " without " << c.missingFile; }

class MissingPackageTest : public ::testing::TestWithParam<MissingCase>
{
};

// A language whose package is not installed is simply not made, and says
// which package would make it.
TEST_P(MissingPackageTest, LeavesTheLanguageUnavailable)
{
    const MissingCase& c = GetParam();
    LanguageSources sources = fixtureSources(c.code);
    const std::string absent = FIXTURES + "/not-installed";
    const std::string which = c.missingFile;
    if (which == "list")
        sources.wordList = absent;
    else if (which == "model")
        sources.frequencyModel = absent;
    else
        sources.spellingDictionary = absent;
    EXPECT_EQ(LanguageWordList::packagesMissing(c.code, sources), c.packages);
    const LanguageWords made = LanguageWordList::make(c.code, sources);
    EXPECT_EQ(made.status, LanguageWords::NOT_INSTALLED);
    EXPECT_EQ(made.missingPackages, c.packages);
    EXPECT_TRUE(made.words.empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, MissingPackageTest,
                         ::testing::Values(MissingCase{"de", "list", {"wngerman"}},
                                           MissingCase{"fr", "model", {"onboard-data"}},
                                           MissingCase{"es", "list", {"wspanish"}},
                                           MissingCase{"es", "spelling", {"hunspell-es"}}));

TEST(LanguageWordListTest, AnUnknownLanguageIsNotMade)
{
    EXPECT_EQ(LanguageWordList::make("it", std::string()).status, LanguageWords::UNKNOWN_LANGUAGE);
    EXPECT_TRUE(LanguageWordList::debianSources("it", std::string()).wordList.empty());
}

// The block list is the game's own: without it, or with something that is
// not a file in a source's place, the language is not offered unfiltered.
TEST(LanguageWordListTest, AnUnreadableFileNamesItself)
{
    TempFolder folder;
    LanguageSources sources = fixtureSources("de");
    sources.blockList = folder.file("word_list.de.blocked");
    LanguageWords made = LanguageWordList::make("de", sources);
    EXPECT_EQ(made.status, LanguageWords::UNREADABLE);
    EXPECT_NE(made.problem.find(sources.blockList), std::string::npos) << made.problem;
    EXPECT_TRUE(made.words.empty());

    sources = fixtureSources("de");
    sources.wordList = folder.path().string();
    made = LanguageWordList::make("de", sources);
    EXPECT_EQ(made.status, LanguageWords::UNREADABLE);
    EXPECT_EQ(made.problem, sources.wordList + ": not a regular file");
}

TEST(LanguageWordListTest, DebianSourcesPutTheBlockListInTheDataFolder)
{
    const LanguageSources sources = LanguageWordList::debianSources("es", "/opt/rungle");
    EXPECT_EQ(sources.wordList, "/usr/share/dict/spanish");
    EXPECT_EQ(sources.frequencyModel, "/usr/share/onboard/models/es_ES.lm");
    EXPECT_EQ(sources.spellingDictionary, "/usr/share/hunspell/es_ES.dic");
    EXPECT_EQ(sources.blockList, "/opt/rungle/word_list.es.blocked");
}

// Each language's bands follow one another from two steps, as English's do;
// English and a language without bands of its own get English's.
TEST(LanguageBandsTest, BandsFollowOneAnotherFromTwoSteps)
{
    for (const std::string& code : LanguageWordList::codes()) {
        EXPECT_EQ(LanguageBands::band(code, Settings::EASY).minSteps, 2) << code;
        for (Settings::Length length : {Settings::MEDIUM, Settings::HARD}) {
            const Settings::Band band = LanguageBands::band(code, length);
            EXPECT_EQ(band.minSteps, LanguageBands::band(code, Settings::Length(length - 1)).maxSteps + 1) << code;
            EXPECT_LT(band.minSteps, band.maxSteps) << code;
        }
        EXPECT_EQ(LanguageBands::band(code, Settings::ANY_LENGTH).minSteps, 1) << code;
    }
    for (const char* code : {"en", "it"})
        for (Settings::Length length : {Settings::EASY, Settings::MEDIUM, Settings::HARD}) {
            EXPECT_EQ(LanguageBands::band(code, length).minSteps, Settings::band(length).minSteps);
            EXPECT_EQ(LanguageBands::band(code, length).maxSteps, Settings::band(length).maxSteps);
        }
}

// The installed packages, when they are there (scripts/setup.sh installs
// them; under CI their absence is a failure).
struct InstalledCase {
    const char* code;
    const char* package;
    Words holds;
    Words lacks;
};

void PrintTo(const InstalledCase& c, std::ostream* os) { *os << c.code; }

class InstalledListTest : public ::testing::TestWithParam<InstalledCase>
{
protected:
    void SetUp() override
    {
        const Words missing =
            LanguageWordList::packagesMissing(GetParam().code, LanguageWordList::debianSources(GetParam().code, ""));
        if (missing.empty())
            return;
        if (std::getenv("CI"))
            FAIL() << "install " << missing.front() << " (scripts/setup.sh does)";
        GTEST_SKIP() << missing.front() << " is not installed (scripts/setup.sh installs it)";
    }
};

TEST_P(InstalledListTest, HoldsTheLanguagesWordsAndNoBlockedOnes)
{
    const InstalledCase& c = GetParam();
    const LanguageWords made = LanguageWordList::make(c.code, RUNGLE_DATA_DIR);
    ASSERT_EQ(made.status, LanguageWords::MADE) << made.problem;
    const auto holds = [&](const std::string& word) {
        return std::binary_search(made.words.begin(), made.words.end(), word);
    };
    for (const std::string& word : c.holds)
        EXPECT_TRUE(holds(word)) << word;
    for (const std::string& word : c.lacks)
        EXPECT_FALSE(holds(word)) << word;
    ASSERT_EQ(made.commonWords.size(), LanguageWordList::COMMON_WORDS);
    for (const std::string& word : made.commonWords)
        ASSERT_TRUE(holds(word)) << word;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, InstalledListTest,
    ::testing::Values(InstalledCase{"de", "wngerman", {"stra\u00dfe", "haus", "\u00e4pfel", "gehen"},
                                    {"abm", "e-mail", "ficken", "Haus"}},
                      InstalledCase{"fr", "wfrench", {"\u00e9t\u00e9", "caf\u00e9", "\u00e0", "maison"},
                                    {"aujourd'hui", "porte-monnaie", "merde", "b"}},
                      InstalledCase{"es", "wspanish", {"a\u00f1os", "tiene", "est\u00e1", "casa"},
                                    {"espa\u00f1a", "puta", "apasion\u00e1dmelas"}}));

// Every entry of a shipped block list is a word its language's list could
// hold (lower-case, of its letters), so that it blocks something; and the
// block list takes each one out.
TEST(LanguageBlockListTest, EveryEntryIsAWordTheListCouldHold)
{
    for (const std::string& code : LanguageWordList::codes()) {
        const std::string blockList = std::string(RUNGLE_DATA_DIR) + "/word_list." + code + ".blocked";
        std::ifstream in(blockList);
        ASSERT_TRUE(in) << blockList;
        Words entries;
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line[0] != '#')
                entries.push_back(line);
        std::sort(entries.begin(), entries.end());
        ASSERT_FALSE(entries.empty()) << code;

        TempFolder folder;
        std::string asList;
        for (const std::string& entry : entries)
            asList += entry + "\n";
        folder.write("list", asList);
        folder.write("model", "");
        folder.write("none", "");
        LanguageSources sources;
        sources.wordList = folder.file("list");
        sources.frequencyModel = folder.file("model");
        sources.blockList = folder.file("none");
        if (code == "es") {
            sources.spellingAffixes = FIXTURES + "/es_ES.aff";
            sources.spellingDictionary = FIXTURES + "/es_ES.dic";
        }
        const LanguageWords unblocked = LanguageWordList::make(code, sources);
        ASSERT_EQ(unblocked.status, LanguageWords::MADE) << unblocked.problem;
        EXPECT_EQ(unblocked.words, entries) << code;

        sources.blockList = blockList;
        EXPECT_TRUE(LanguageWordList::make(code, sources).words.empty()) << code;
    }
}

} // namespace

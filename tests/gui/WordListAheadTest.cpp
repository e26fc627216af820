// The chosen language's list made while the toolkit starts: the settings
// file read as SettingsFile reads it, and the list made ahead taken by the
// start only when it is the language the start plays.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "LanguageListCache.h"
#include "LanguageWordList.h"
#include "Match.h"
#include "PairSettings.h"
#include "SettingsFile.h"
#include "WordLanguage.h"
#include "WordListLanguage.h"

namespace {

const std::vector<std::string> AVAILABLE{"en", "de", "fr"};

struct SettingsCase {
    const char* name;
    const char* text; // nullptr: no settings file
    // The language chosen, empty for the default (the interface's).
    const char* chosen;
};

void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

class ChosenBeforeToolkitTest : public ::testing::TestWithParam<SettingsCase>
{
};

// What the start makes ahead is what prepare() will play: the same answer
// as the settings file read by the game.
TEST_P(ChosenBeforeToolkitTest, AgreesWithTheSettingsFile)
{
    const SettingsCase& c = GetParam();
    WorkDir dir(fixtureWords());
    const std::string path = dir.path() + "/settings.conf";
    if (c.text)
        dir.writeFile("settings.conf", c.text);
    const std::string expected =
        WordLanguage::played(c.chosen, WordListLanguage::interfaceLanguage(), AVAILABLE);
    EXPECT_EQ(WordListLanguage::chosenIn(path, AVAILABLE), expected);
    SettingsFile file(wxString::FromUTF8(path.c_str()));
    EXPECT_EQ(WordLanguage::played(file.settings().language, WordListLanguage::interfaceLanguage(), AVAILABLE),
              expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ChosenBeforeToolkitTest,
    ::testing::Values(SettingsCase{"German", "[Game]\nLanguage=de\n", "de"},
                      SettingsCase{"FrenchAmongOthers", "[Window]\nx=3\n[Game]\nStart=rung\nLanguage=fr\n", "fr"},
                      SettingsCase{"English", "[Game]\nLanguage=en\n", "en"},
                      SettingsCase{"NotInstalled", "[Game]\nLanguage=es\n", "es"},
                      SettingsCase{"AnotherGroup", "[Window]\nLanguage=de\n", ""},
                      SettingsCase{"NoLanguage", "[Game]\n", ""},
                      SettingsCase{"NoFile", nullptr, ""}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

class WordListAheadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir.reset(new WorkDir(fixtureWords()));
        german = writeGermanSources(*dir);
        cacheFolder = dir->path() + "/cache";
        // No word list yet, as at the start.
        delete Match::instance();
    }
    void TearDown() override
    {
        WordListLanguage::prepare(Settings(), {"en"}, sources());
        delete Match::instance();
        dir.reset();
    }

    WordListLanguage::Sources sources() const
    {
        const LanguageSources given = german;
        return [given](const std::string& code) { return code == "de" ? given : LanguageSources(); };
    }

    static Settings choosing(const std::string& code)
    {
        Settings settings;
        settings.language = code;
        return settings;
    }

    std::unique_ptr<WorkDir> dir;
    LanguageSources german;
    std::string cacheFolder;
};

// Made afresh and kept at the first start, read back at the second: both
// times the start plays it without making it again.
TEST_F(WordListAheadTest, TheStartTakesTheListMadeAhead)
{
    for (int start = 0; start < 2; ++start) {
        WordListLanguage::expectAhead("de");
        WordListLanguage::prepareAhead("de", german, cacheFolder);
        // Sources that would fail: the list must be the one made ahead.
        WordListLanguage::prepare(choosing("de"), {"en", "de"},
                                  [](const std::string&) { return LanguageSources(); });
        EXPECT_EQ(WordListLanguage::current(), "de");
        const Dictionary& words = Match::instance()->getDictionary();
        EXPECT_EQ(words.size(), 4u);
        EXPECT_EQ(words.count("t\xC3\xBCr"), 1u);
        EXPECT_EQ(PairSettings::commonWords(), (std::vector<std::string>{"tor", "t\xC3\xBCr"}));
        EXPECT_TRUE(std::filesystem::exists(LanguageListCache(cacheFolder).pathOf("de")));
        WordListLanguage::prepare(Settings(), {"en"}, sources());
    }
}

// The settings read by the toolkit chose otherwise (the file changed, or
// was damaged): the list made ahead goes and the start's own is played.
TEST_F(WordListAheadTest, AnotherLanguageLetsTheListMadeAheadGo)
{
    WordListLanguage::expectAhead("de");
    WordListLanguage::prepareAhead("de", german, cacheFolder);
    WordListLanguage::prepare(choosing("en"), {"en", "de"}, sources());
    EXPECT_EQ(WordListLanguage::current(), "en");
    const Dictionary& words = Match::instance()->getDictionary();
    EXPECT_EQ(words.size(), fixtureWords().size());
    EXPECT_EQ(words.count("zebra"), 1u);
    EXPECT_TRUE(PairSettings::commonWords().empty());
}

// No thread could be started: the start makes the list itself.
TEST_F(WordListAheadTest, ACancelledAheadLeavesTheStartToMakeIt)
{
    WordListLanguage::expectAhead("de");
    WordListLanguage::cancelAhead();
    WordListLanguage::prepare(choosing("de"), {"en", "de"}, sources());
    EXPECT_EQ(WordListLanguage::current(), "de");
    EXPECT_EQ(Match::instance()->getDictionary().count("tor"), 1u);
}

} // namespace

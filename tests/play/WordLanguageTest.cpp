// The language of the words: its setting between runs, the language a start
// plays, typed words folded as its players type them, and puzzle codes that
// carry it.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "NeighbourGraph.h"
#include "NeighbourGraphBuilder.h"
#include "PlaySession.h"
#include "PuzzleCode.h"
#include "SavedGameFile.h"
#include "SettingsFile.h"
#include "StatisticsFile.h"
#include "WindowState.h"
#include "WordLanguage.h"
#include "WordListUtil.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class LanguageSettingTest : public ::testing::Test
{
protected:
    LanguageSettingTest()
    {
        dir = fs::temp_directory_path() / ("rungle-language-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~LanguageSettingTest() override { fs::remove_all(dir); }
    std::string path() const { return (dir / "settings.conf").string(); }

    fs::path dir;
};

TEST_F(LanguageSettingTest, EachLanguageRoundTripsThroughTheFile)
{
    for (const std::string& code : WordLanguage::codes()) {
        SCOPED_TRACE(code);
        Settings chosen;
        chosen.length = Settings::HARD;
        chosen.language = code;
        {
            SettingsFile file(path());
            ASSERT_TRUE(file.save(chosen));
        }
        SettingsFile again(path());
        EXPECT_FALSE(again.isDamaged());
        EXPECT_EQ(again.settings().language, code);
        EXPECT_EQ(again.settings(), chosen);
    }
}

// A file from before the languages has none, and none is written until the
// player chooses: the default keeps following the interface's language.
TEST_F(LanguageSettingTest, AnOlderFileReadsAsBeforeAndAnUnchosenLanguageIsNotWritten)
{
    std::ofstream(path(), std::ios::binary) << "[Game]\nLength=easy\nWords=common\n";
    {
        SettingsFile file(path());
        EXPECT_FALSE(file.isDamaged());
        EXPECT_EQ(file.settings().length, Settings::EASY);
        EXPECT_EQ(file.settings().language, "");
        Settings same = file.settings();
        same.showDistance = true;
        ASSERT_TRUE(file.save(same));
    }
    EXPECT_EQ(readAll(path()).find("Language"), std::string::npos);
}

struct PlayedCase
{
    const char* name;
    std::string chosen;
    std::string interfaceLanguage;
    std::vector<std::string> available;
    std::string played;
};

class PlayedLanguageTest : public ::testing::TestWithParam<PlayedCase>
{
};

TEST_P(PlayedLanguageTest, IsTheChosenOrTheInterfacesWhenInstalledElseEnglish)
{
    const PlayedCase& c = GetParam();
    EXPECT_EQ(WordLanguage::played(c.chosen, c.interfaceLanguage, c.available), c.played);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayedLanguageTest,
    ::testing::Values(PlayedCase{"InterfaceInstalled", "", "de_DE", {"en", "de"}, "de"},
                      PlayedCase{"InterfaceShort", "", "fr", {"en", "de", "fr"}, "fr"},
                      PlayedCase{"InterfaceNotInstalled", "", "fr_FR", {"en", "de"}, "en"},
                      PlayedCase{"InterfaceWithoutList", "", "it_IT", {"en", "de", "fr", "es"}, "en"},
                      PlayedCase{"NoInterfaceLanguage", "", "", {"en", "de"}, "en"},
                      PlayedCase{"ChosenOverInterface", "es", "de_DE", {"en", "de", "es"}, "es"},
                      PlayedCase{"EnglishChosenOverInterface", "en", "de_DE", {"en", "de"}, "en"},
                      PlayedCase{"ChosenNoLongerInstalled", "de", "de_DE", {"en"}, "en"}),
    [](const ::testing::TestParamInfo<PlayedCase>& info) { return std::string(info.param.name); });

TEST(LanguageNamesTest, AreInTheirOwnLanguage)
{
    EXPECT_EQ(WordLanguage::ownName("en"), "English");
    EXPECT_EQ(WordLanguage::ownName("de"), "Deutsch");
    EXPECT_EQ(WordLanguage::ownName("fr"), wxString::FromUTF8("Fran\xC3\xA7" "ais"));
    EXPECT_EQ(WordLanguage::ownName("es"), wxString::FromUTF8("Espa\xC3\xB1ol"));
}

// Each language keeps its own statistics: their window says whose they are
// wherever another language could be played.
TEST(LanguageNamesTest, TheStatisticsTitleNamesTheLanguageWhenThereIsAChoice)
{
    const struct
    {
        const char* played;
        std::vector<std::string> available;
        const char* title;
    } cases[] = {
        {"en", {"en"}, "Statistics"},
        {"en", {"en", "de"}, "Statistics: English"},
        {"de", {"en", "de", "fr"}, "Statistics: German"},
        {"es", {"en", "es"}, "Statistics: Spanish"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(WordLanguage::statisticsTitle(c.played, c.available), c.title);
    }
}

std::string u8(const char* text)
{
    return std::string(text);
}

// "straße" one edit from "strahe"; "schön" one from "schon", a word of its
// own, and from "schein" by "schon".
const std::string SHARP = u8("stra\xC3\x9F" "e");
const std::string UMLAUT = u8("sch\xC3\xB6n");
const Dictionary GERMAN{SHARP, "strahe", UMLAUT, "schon", "schen", "schein"};
// "été" one edit from "étés".
const std::string SUMMER = u8("\xC3\xA9t\xC3\xA9");
const std::string SUMMERS = u8("\xC3\xA9t\xC3\xA9s");
const Dictionary FRENCH{SUMMER, SUMMERS, u8("t\xC3\xAAte")};

class LanguageSessionTest : public ::testing::Test
{
protected:
    PlaySession::Outside outside(const Dictionary& words, const std::string& language)
    {
        graph = std::make_unique<NeighbourGraph>(NeighbourGraphBuilder::make(words));
        PlaySession::Outside given;
        given.pairs.morePairs = [] {};
        given.pairs.enoughPairs = [] {};
        given.pairs.pairsFor = [](const Settings&, long) {};
        given.pairs.dailyPair = [](const std::string&, const Settings::Band&) {};
        given.ladder = [this](const std::string& from, const std::string& to) { return graph->shortestPath(from, to); };
        given.today = [] { return std::string("2027-01-04"); };
        given.graph = [this] { return graph.get(); };
        given.graphReady = [] { return true; };
        given.listLanguage = language;
        given.languages = {"en", language};
        return given;
    }
    static wxString wx(const std::string& text) { return WordListUtil::toWxString(text); }

    std::unique_ptr<NeighbourGraph> graph;
};

struct TypedCase
{
    const char* name;
    std::string from;
    std::string to;
    std::string typed;
    TypedMove::Verdict verdict;
    // The list word the move makes, when it is one.
    std::string word;
};

class GermanTypingTest : public LanguageSessionTest, public ::testing::WithParamInterface<TypedCase>
{
};

TEST_P(GermanTypingTest, TakesTheWordTheTypedLettersMean)
{
    const TypedCase& c = GetParam();
    PlaySession session(GERMAN, 2, outside(GERMAN, "de"));
    ASSERT_TRUE(session.openCode(wx(PuzzleCode::encode(c.from, c.to, "de"))).empty());
    const TypedMove::Result move = session.checkTyped(wx(c.typed));
    EXPECT_EQ(move.verdict, c.verdict) << move.reason;
    if (c.verdict == TypedMove::MOVE) {
        EXPECT_EQ(WordListUtil::toString(move.word), c.word);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GermanTypingTest,
    ::testing::Values(
        TypedCase{"AsTheListSpellsIt", "strahe", SHARP, SHARP, TypedMove::MOVE, SHARP},
        TypedCase{"SsForSharpS", "strahe", SHARP, "strasse", TypedMove::MOVE, SHARP},
        TypedCase{"CapitalsAndSs", "strahe", SHARP, "STRASSE", TypedMove::MOVE, SHARP},
        TypedCase{"OeForUmlaut", "schon", "schein", "schoen", TypedMove::MOVE, UMLAUT},
        TypedCase{"OeForUmlautNotOneEdit", "strahe", SHARP, "schoen", TypedMove::NOT_ONE_EDIT, ""},
        TypedCase{"AWordOfItsOwnStaysItself", UMLAUT, "schein", "schon", TypedMove::MOVE, "schon"},
        TypedCase{"NoWordFoldsToIt", "strahe", SHARP, "strosse", TypedMove::NOT_A_WORD, ""}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

TEST_F(LanguageSessionTest, FrenchAccentsAreIgnoredWhenTyped)
{
    PlaySession session(FRENCH, 2, outside(FRENCH, "fr"));
    ASSERT_TRUE(session.openCode(wx(PuzzleCode::encode(SUMMERS, SUMMER, "fr"))).empty());
    EXPECT_EQ(session.checkTyped("ETES").verdict, TypedMove::SAME_WORD);
    const TypedMove::Result next = session.checkTyped("ete");
    ASSERT_TRUE(next.isMove()) << next.reason;
    EXPECT_EQ(WordListUtil::toString(next.word), SUMMER);
}

TEST_F(LanguageSessionTest, EnglishFoldsNothing)
{
    const Dictionary english{"cafe", "cave", "have"};
    PlaySession session(english, 2, outside(english, "en"));
    ASSERT_TRUE(session.openCode(wx(PuzzleCode::encode("cafe", "have"))).empty());
    EXPECT_EQ(session.checkTyped(wx(u8("cav\xC3\xA9"))).verdict, TypedMove::NOT_A_WORD);
}

TEST(LanguageCodeTest, AnotherLanguagesCodeCarriesItAndEnglishCodesStayAsTheyWere)
{
    const std::string english = PuzzleCode::encode("cold", "warm");
    EXPECT_EQ(PuzzleCode::encode("cold", "warm", "en"), english);
    EXPECT_EQ(english[0], '1');
    for (const char* code : {"de", "fr", "es"}) {
        SCOPED_TRACE(code);
        const std::string marked = PuzzleCode::encode(u8("stra\xC3\x9F" "e"), u8("sch\xC3\xB6n"), code);
        EXPECT_NE(marked[0], '1');
        std::vector<std::string> words;
        std::string language;
        ASSERT_EQ(PuzzleCode::decodeWords(marked, words, language), PuzzleCode::NONE);
        EXPECT_EQ(language, code);
        EXPECT_EQ(words, (std::vector<std::string>{u8("stra\xC3\x9F" "e"), u8("sch\xC3\xB6n")}));
    }
    std::vector<std::string> words;
    std::string language = "xx";
    ASSERT_EQ(PuzzleCode::decodeWords(english, words, language), PuzzleCode::NONE);
    EXPECT_EQ(language, "en");
}

TEST_F(LanguageSessionTest, ACodeOfALanguageNotInstalledIsRefusedWithThatReason)
{
    const Dictionary english{"cold", "cord", "card", "ward", "warm"};
    PlaySession::Outside given = outside(english, "en");
    given.languages = {"en", "de"};
    PlaySession session(english, 2, std::move(given));
    const wxString refused = session.openCode(wx(PuzzleCode::encode(SUMMER, SUMMERS, "fr")));
    EXPECT_EQ(refused, "This puzzle is in French, whose word list is not installed (Debian's wfrench package).");
    EXPECT_EQ(session.stage(), PlaySession::FRESH);
    // Installed, but not the list played: it names the choice to make.
    const wxString other = session.openCode(wx(PuzzleCode::encode("strahe", SHARP, "de")));
    EXPECT_TRUE(other.Contains("Deutsch")) << other;
    EXPECT_EQ(session.stage(), PlaySession::FRESH);
    EXPECT_TRUE(session.openCode(wx(PuzzleCode::encode("cold", "warm"))).empty());
}

TEST_F(LanguageSessionTest, AWonSharedPuzzlesCodeIsOfItsLanguage)
{
    PlaySession session(GERMAN, 2, outside(GERMAN, "de"));
    const PlaySession::Made made = session.makeCode(wx(SHARP + " strahe"));
    ASSERT_TRUE(made.refusal.empty()) << made.refusal;
    std::vector<std::string> words;
    std::string language;
    ASSERT_EQ(PuzzleCode::decodeWords(made.code, words, language), PuzzleCode::NONE);
    EXPECT_EQ(language, "de");
}

TEST_F(LanguageSessionTest, AChosenLanguageIsKeptForTheNextStartAndShownChosen)
{
    PlaySession session(GERMAN, 2, outside(GERMAN, "de"));
    EXPECT_EQ(WindowState::of(session).language, "de") << "none chosen: the one played";
    session.chooseLanguage("en");
    EXPECT_EQ(session.settings().language, "en");
    EXPECT_EQ(session.listLanguage(), "de");
    const WindowState state = WindowState::of(session);
    EXPECT_EQ(state.language, "en");
    EXPECT_EQ(state.languages, (std::vector<std::string>{"en", "de"}));
    EXPECT_TRUE(session.hasNote());
    EXPECT_TRUE(session.note().Contains("English")) << session.note();
}

// Each language keeps its own statistics, daily streak and kept game; the
// files of before the languages stay English's.
TEST_F(LanguageSettingTest, EachLanguageHasFilesOfItsOwnAndEnglishKeepsTheOldOnes)
{
    EXPECT_EQ(StatisticsFile::pathFor("en"), StatisticsFile::defaultPath());
    EXPECT_EQ(SavedGameFile::pathFor("en"), SavedGameFile::defaultPath());
    std::set<std::string> paths{StatisticsFile::defaultPath(), SavedGameFile::defaultPath()};
    for (const char* code : {"de", "fr", "es"}) {
        EXPECT_TRUE(paths.insert(StatisticsFile::pathFor(code)).second) << code;
        EXPECT_TRUE(paths.insert(SavedGameFile::pathFor(code)).second) << code;
    }
}

TEST_F(LanguageSessionTest, AWinCountsInItsLanguagesStatisticsAlone)
{
    const fs::path dir = fs::temp_directory_path() / ("rungle-language-records-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string english = (dir / "statistics").string();
    const std::string german = (dir / "statistics-de").string();
    {
        StatisticsFile file(german);
        PlaySession session(GERMAN, 2, outside(GERMAN, "de"));
        session.useStatistics(&file);
        ASSERT_TRUE(session.openCode(wx(PuzzleCode::encode("strahe", SHARP, "de"))).empty());
        const TypedMove::Result move = session.checkTyped("strasse");
        ASSERT_TRUE(move.isMove()) << move.reason;
        session.pick(move.word);
        EXPECT_EQ(session.stage(), PlaySession::WON);
    }
    EXPECT_EQ(StatisticsFile(german).load().total().won, 1);
    EXPECT_EQ(StatisticsFile(english).load().total().played, 0);
    fs::remove_all(dir);
}

} // namespace

// The game in play kept between runs: it comes back as it was, and one that
// cannot be played on the word list, or a damaged file, is dropped.

#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "DataFileTestSupport.h"
#include "Game.h"
#include "PlayTestSupport.h"
#include "SavedGameFile.h"
#include "StatisticsFile.h"

namespace {

// cat to dog in three steps; bat - bag - bog is a way round.
const Dictionary words{"cat", "cot", "cog", "dot", "dog", "bat", "bag", "bog", "owl"};

Settings mediumCommon()
{
    Settings settings;
    settings.length = Settings::MEDIUM;
    settings.words = Settings::COMMON_WORDS;
    return settings;
}

// A daily puzzle after a hint, an undo over it and two picks, the last one
// undone: cat bat [bag], one hint used.
void playSome(Game& game)
{
    game.start(boost::make_shared<StartEndPair>("cat", "dog", 3), mediumCommon(), "2024-05-01");
    game.hint();
    game.undo();
    game.pick("bat");
    game.pick("bag");
    game.undo();
}

class SavedGameFileTest : public ::testing::Test
{
protected:
    std::string path() const { return folder.file("rungle/saved-game"); }

    // The game playSome() leaves, as it is kept.
    static SavedGame someGame()
    {
        Game game(words);
        playSome(game);
        SavedGame saved;
        EXPECT_TRUE(game.save(saved));
        return saved;
    }

    TempFolder folder;
};

TEST_F(SavedGameFileTest, AGameInPlayComesBackAsItWas)
{
    Game before(words);
    playSome(before);
    SavedGame saved;
    ASSERT_TRUE(before.save(saved));
    ASSERT_TRUE(SavedGameFile(path()).save(saved));

    SavedGameFile file(path());
    SavedGame loaded;
    ASSERT_EQ(file.load(loaded), SavedGameFile::LOADED);
    EXPECT_EQ(loaded, saved);

    Game after(words);
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(file.resume(after));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(after.isPlaying());
    EXPECT_EQ(after.getStartWord(), "cat");
    EXPECT_EQ(after.getEndWord(), "dog");
    EXPECT_EQ(after.getShortestPath(), 3);
    EXPECT_EQ(after.getWordManager().getWordList(), before.getWordManager().getWordList());
    EXPECT_EQ(after.getWordManager().getCurrentIndex(), 2u);
    EXPECT_EQ(after.getCurrentWord(), "bat");
    EXPECT_EQ(after.nextWords(), before.nextWords());
    EXPECT_EQ(after.getHintsUsed(), 1);
    EXPECT_EQ(after.getSettings(), mediumCommon());
    EXPECT_EQ(after.getDailyDate(), "2024-05-01");
    EXPECT_EQ(after.distanceToEnd(), 3);
    after.redo();
    EXPECT_EQ(after.getCurrentWord(), "bag") << "the word undo stepped over is still there to redo";
}

TEST_F(SavedGameFileTest, OnlyAGameInPlayIsKept)
{
    Game game(words);
    SavedGame saved;
    EXPECT_FALSE(game.save(saved)) << "no game";
    game.start(boost::make_shared<StartEndPair>("cat", "dog", 3));
    game.hint();
    game.hint();
    game.hint();
    EXPECT_FALSE(game.save(saved)) << "won";
    game.start(boost::make_shared<StartEndPair>("cat", "dog", 3));
    game.showSolution();
    EXPECT_FALSE(game.save(saved)) << "given up";
}

TEST_F(SavedGameFileTest, NoFileRestoresNothingAndSaysNothing)
{
    Game game(words);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(SavedGameFile(path()).resume(game));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(game.hasGame());
}

struct Stale
{
    const char* name;
    std::function<void(SavedGame&)> change;
    const char* why;
};

class StaleSavedGameTest : public SavedGameFileTest, public ::testing::WithParamInterface<Stale>
{
};

TEST_P(StaleSavedGameTest, IsDroppedWithALineOnStandardError)
{
    SavedGame saved = someGame();
    GetParam().change(saved);
    SavedGameFile file(path());
    ASSERT_TRUE(file.save(saved));

    Game after(words);
    bool told = false;
    after.onResult([&told](const GameResult&) { told = true; });
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(file.resume(after));
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(warning.find(path()), std::string::npos) << warning;
    EXPECT_NE(warning.find(GetParam().why), std::string::npos) << warning;
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << "one line: " << warning;
    EXPECT_FALSE(std::filesystem::exists(path())) << "dropped, not tried again at the next start";
    EXPECT_FALSE(after.hasGame());
    EXPECT_FALSE(told) << "a game never restored is not counted";
}

INSTANTIATE_TEST_SUITE_P(
    Games, StaleSavedGameTest,
    ::testing::Values(
        Stale{"EndingWordNotInTheList", [](SavedGame& s) { s.endWord = "cow"; }, "\"cow\" is not in the word list"},
        Stale{"WordOfTheChainNotInTheList", [](SavedGame& s) { s.chain[2] = "bug"; },
              "\"bug\" is not in the word list"},
        Stale{"StepOfMoreThanOneEdit", [](SavedGame& s) { s.chain[2] = "dog"; }, "\"bat\" to \"dog\" is not one step"},
        Stale{"AlreadyWon",
              [](SavedGame& s) {
                  s.chain = {"cat", "cot", "dot", "dog"};
                  s.position = 4;
              },
              "already won"},
        Stale{"NoLadderBetweenThePair", [](SavedGame& s) { s.endWord = "owl"; }, "no ladder leads from"}),
    [](const ::testing::TestParamInfo<Stale>& info) { return std::string(info.param.name); });

class DamagedSavedGameTest : public SavedGameFileTest, public ::testing::WithParamInterface<TextDamage>
{
};

TEST_P(DamagedSavedGameTest, IsReportedKeptAsideAndNotRestored)
{
    const std::string content = GetParam().damage(someGame().toText());
    std::filesystem::create_directories(folder.path() / "rungle");
    folder.write("rungle/saved-game", content);

    Game after(words);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(SavedGameFile(path()).resume(after));
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(warning.find(path()), std::string::npos) << warning;
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << "one line: " << warning;
    EXPECT_FALSE(after.hasGame());
    EXPECT_EQ(folder.read("rungle/saved-game.damaged"), content);
    EXPECT_FALSE(std::filesystem::exists(path()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSavedGameTest,
    ::testing::Values(
        TextDamage{"Empty", [](std::string) { return std::string(); }},
        TextDamage{"OtherFormat", [](std::string t) { return replaced(t, "saved game 1", "saved game 9"); }},
        TextDamage{"CutShort", [](std::string t) { return t.substr(0, t.find("position=")); }},
        TextDamage{"KeyTwice", [](std::string t) { return t + "hints=3\n"; }},
        TextDamage{"PositionZero", [](std::string t) { return replaced(t, "position=2", "position=0"); }},
        TextDamage{"PositionPastTheChain", [](std::string t) { return replaced(t, "position=2", "position=4"); }},
        TextDamage{"ChainNotFromTheStart", [](std::string t) { return replaced(t, "chain=cat", "chain=cot"); }},
        TextDamage{"EmptyWordInTheChain", [](std::string t) { return replaced(t, "cat bat", "cat  bat"); }},
        TextDamage{"UnknownLength", [](std::string t) { return replaced(t, "length=medium", "length=extreme"); }},
        TextDamage{"NotADate", [](std::string t) { return replaced(t, "daily=2024-05-01", "daily=yesterday"); }},
        TextDamage{"NegativeHints", [](std::string t) { return replaced(t, "hints=1", "hints=-1"); }},
        TextDamage{"NoShortestLadder", [](std::string t) { return replaced(t, "shortest=3", "shortest=0"); }},
        TextDamage{"HintsPastTheRange", [](std::string t) { return replaced(t, "hints=1", "hints=2147483648"); }},
        TextDamage{"PositionPastTheRange",
                   [](std::string t) { return replaced(t, "position=2", "position=99999999999999999999"); }},
        TextDamage{"ChainTooLong",
                   [](std::string t) {
                       std::string chain = "chain=cat";
                       for (std::size_t i = 1; i <= SavedGame::MAX_CHAIN_WORDS; ++i)
                           chain += i % 2 ? " cot" : " cat";
                       return replaced(t, "chain=cat bat bag", chain);
                   }}),
    damageName);

// The count the file gives is not trusted: a ladder the game can measure is
// measured, so a wrong one cannot make a wrong win message or count.
TEST_F(SavedGameFileTest, TheShortestLadderIsMeasuredAnew)
{
    SavedGame saved = someGame();
    saved.shortestPath = 1;
    ASSERT_TRUE(SavedGameFile(path()).save(saved));
    Game after(words);
    ASSERT_TRUE(SavedGameFile(path()).resume(after));
    EXPECT_EQ(after.getShortestPath(), 3);
}

// Hints counted at the top of the range stay there: the win still tells
// them, and the statistics they go into still read back.
TEST_F(SavedGameFileTest, HintsAtTheTopOfTheRangeStayThere)
{
    SavedGame saved = someGame();
    saved.hints = INT_MAX;
    ASSERT_TRUE(SavedGameFile(path()).save(saved));
    Game after(words);
    GameResult result;
    after.onResult([&result](const GameResult& r) { result = r; });
    ASSERT_TRUE(SavedGameFile(path()).resume(after));
    while (after.isPlaying())
        ASSERT_TRUE(after.hint());
    EXPECT_TRUE(after.isWon());
    EXPECT_EQ(result.hints, INT_MAX);

    Statistics statistics;
    statistics.add(result);
    statistics.add(result);
    EXPECT_EQ(statistics.total().hints, INT_MAX);
    Statistics again;
    EXPECT_TRUE(again.fromText(statistics.toText()));
    EXPECT_EQ(again, statistics);
}

// An environment variable set for the test's length.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const char* value) : name(name)
    {
        if (const char* old = std::getenv(name))
            previous = old;
        had = std::getenv(name) != nullptr;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (had)
            setenv(name, previous.c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    std::string previous;
    bool had = false;
};

struct DataHome
{
    const char* xdgDataHome;
    const char* folder;
};

class DataFolderTest : public ::testing::TestWithParam<DataHome>
{
};

// XDG_DATA_HOME when it is an absolute path, as the XDG rules have it.
TEST_P(DataFolderTest, FollowsXdgDataHome)
{
    ScopedEnv home("HOME", "/home/player");
    ScopedEnv dataHome("XDG_DATA_HOME", GetParam().xdgDataHome);
    EXPECT_EQ(SavedGameFile::defaultPath(), std::string(GetParam().folder) + "/saved-game");
    EXPECT_EQ(StatisticsFile::defaultPath(), std::string(GetParam().folder) + "/statistics");
}

INSTANTIATE_TEST_SUITE_P(Environments, DataFolderTest,
                         ::testing::Values(DataHome{"/data/here", "/data/here/rungle"},
                                           DataHome{nullptr, "/home/player/.local/share/rungle"},
                                           DataHome{"", "/home/player/.local/share/rungle"},
                                           DataHome{"relative/data", "/home/player/.local/share/rungle"}));

} // namespace

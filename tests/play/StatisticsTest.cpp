// The player's record: how games count, and the file that keeps it through
// damage and interrupted writes.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>

#include <functional>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "DataFileTestSupport.h"
#include "Game.h"
#include "PlayTestSupport.h"
#include "Statistics.h"
#include "StatisticsFile.h"

namespace {

// cat to dog in three steps (cat cot cog dog, or through dot); bat - bag -
// bog is a way round in four.
const Dictionary words{"cat", "cot", "cog", "dot", "dog", "bat", "bag", "bog"};

Settings lengthOf(Settings::Length length)
{
    Settings settings;
    settings.length = length;
    return settings;
}

// The shortest path, 3, is handed over and not worked out, and extra steps count from it: a win in
// 5 is two over. The length only decides where the game is counted, so this three-step pair can
// stand for a hard game.
void startCatToDog(Game& game, Settings::Length length)
{
    game.start(boost::make_shared<StartEndPair>("cat", "dog", 3), lengthOf(length));
}

// Words are picked in order from where the game stands. Going back is a step like any other: from
// cat, picking bat and then cat costs two.
void playWords(Game& game, const std::vector<const char*>& picks)
{
    for (const char* word : picks)
        game.pick(word);
}

struct Played
{
    const char* what;
    std::function<void(Game&)> play;
};

// One bar for each number of steps over the shortest, from 0. The last also takes longer wins: six
// over lands in index 4.
typedef std::array<int, Statistics::BARS> Bars;

void expectCounts(const Statistics::Counts& counts, int played, int won, int givenUp, int streak, int bestStreak,
                  int extraSteps, int hints, const Bars& bars)
{
    EXPECT_EQ(counts.played, played);
    EXPECT_EQ(counts.won, won);
    EXPECT_EQ(counts.givenUp, givenUp);
    EXPECT_EQ(counts.streak, streak);
    EXPECT_EQ(counts.bestStreak, bestStreak);
    EXPECT_EQ(counts.extraSteps, extraSteps);
    EXPECT_EQ(counts.hints, hints);
    EXPECT_EQ(counts.winsByExtraSteps, bars);
}

class StatisticsTableTest : public ::testing::Test
{
protected:
    // Each game listened to adds into the one statistics member. The handler holds this, so the
    // fixture has to outlive the game, as it does for a game local to a test body.
    void listen(Game& game)
    {
        game.onResult([this](const GameResult& result) { statistics.add(result); });
    }

    Statistics statistics;
};

// A game counts once it is on the screen and ends won, given up or
// abandoned; one kept for the next start counts when it ends there.
TEST_F(StatisticsTableTest, PlayedGamesAddUpByLengthAndInTotal)
{
    Game game(words);
    listen(game);
    // The entries run in order, and those that use the shared game start from the state the last
    // one left, so moving one can change the counts below.
    const Played games[] = {
        {"easy, won on the shortest ladder",
         [](Game& g) {
             startCatToDog(g, Settings::EASY);
             playWords(g, {"cot", "dot", "dog"});
         }},
        {"easy, won two steps over after a hint",
         [](Game& g) {
             startCatToDog(g, Settings::EASY);
             playWords(g, {"bat", "cat"});
             // The hint plays a word itself, cot, without which dot could not follow: 2 + 1 + 2 =
             // 5 steps, two over.
             g.hint();
             playWords(g, {"dot", "dog"});
         }},
        {"medium, given up after a hint",
         [](Game& g) {
             startCatToDog(g, Settings::MEDIUM);
             g.hint();
             g.showSolution();
         }},
        {"any length, abandoned by a new game, which is won one step over",
         [](Game& g) {
             startCatToDog(g, Settings::ANY_LENGTH);
             g.pick("bat");
             // Starting while a game is in play ends that one as abandoned. The win after it takes
             // four steps, one over.
             startCatToDog(g, Settings::ANY_LENGTH);
             playWords(g, {"bat", "bag", "bog", "dog"});
             // A new game after a win abandons nothing.
             startCatToDog(g, Settings::EASY);
         }},
        {"that easy game abandoned as the next waits for its pair", [](Game& g) { g.clear(); }},
        {"nothing in play, nothing abandoned", [](Game& g) { g.clear(); }},
        {"hard, kept when the window closed and won six over after the next start",
         [this](Game&) {
             // Two games of their own stand for two runs of the program. The closing one goes
             // without being counted, and its 4 steps carry over into the next: 4 + 5 = 9, six
             // over.
             SavedGame saved;
             {
                 Game closing(words);
                 listen(closing);
                 startCatToDog(closing, Settings::HARD);
                 playWords(closing, {"bat", "cat", "bat", "cat"});
                 ASSERT_TRUE(closing.save(saved));
             }
             Game next(words);
             listen(next);
             std::string why;
             ASSERT_TRUE(next.restore(saved, why)) << why;
             playWords(next, {"bat", "cat", "cot", "cog", "dog"});
         }},
    };
    for (const Played& played : games) {
        SCOPED_TRACE(played.what);
        played.play(game);
    }

    // Won, won, then abandoned: the streak falls to 0 and the best stays 2. The third game counts
    // although no word was picked in it.
    expectCounts(statistics.forLength(Settings::EASY), 3, 2, 0, 0, 2, 2, 1, Bars{1, 0, 1, 0, 0});
    expectCounts(statistics.forLength(Settings::MEDIUM), 1, 0, 1, 0, 0, 0, 1, Bars{0, 0, 0, 0, 0});
    expectCounts(statistics.forLength(Settings::ANY_LENGTH), 2, 1, 0, 1, 1, 1, 0, Bars{0, 1, 0, 0, 0});
    expectCounts(statistics.forLength(Settings::HARD), 1, 1, 0, 1, 1, 6, 0, Bars{0, 0, 0, 0, 1});
    // The total's streak runs across the lengths: won, won, then broken.
    expectCounts(statistics.total(), 7, 4, 1, 1, 2, 9, 2, Bars{1, 1, 1, 0, 1});
    // Abandoned games count as played, hence 4 wins in 7. Extra steps are averaged over the wins
    // alone: (0 + 2 + 1 + 6) / 4.
    EXPECT_DOUBLE_EQ(statistics.total().winRate(), 4.0 / 7);
    EXPECT_DOUBLE_EQ(statistics.total().averageExtraSteps(), 9.0 / 4);
    // Without a win there is nothing to divide by, and the average is 0, not NaN; the same holds
    // for the win rate after reset().
    EXPECT_DOUBLE_EQ(statistics.forLength(Settings::MEDIUM).averageExtraSteps(), 0.0);

    statistics.reset();
    EXPECT_EQ(statistics, Statistics());
    EXPECT_DOUBLE_EQ(statistics.total().winRate(), 0.0);
}

// One easy win, then a hard game given up and a hard one won, each with 7 steps against 4 and 2
// hints. That makes hard.played 2, hard.hints 4, total.played 3 and total.won 2, and puts both
// wins three over. The damage cases below search the text for these very numbers, so a change here
// has to be made there as well.
Statistics someGames()
{
    Statistics statistics;
    GameResult result;
    result.outcome = GameResult::WON;
    result.length = Settings::EASY;
    result.steps = 7;
    result.shortestPath = 4;
    result.hints = 2;
    statistics.add(result);
    result.outcome = GameResult::GIVEN_UP;
    result.length = Settings::HARD;
    statistics.add(result);
    result.outcome = GameResult::WON;
    statistics.add(result);
    return statistics;
}

TEST(StatisticsTextTest, RoundTrips)
{
    const Statistics statistics = someGames();
    Statistics read;
    ASSERT_TRUE(read.fromText(statistics.toText())) << statistics.toText();
    EXPECT_EQ(read, statistics);
}

class BadStatisticsTextTest : public ::testing::TestWithParam<TextDamage>
{
};

// Each damage leaves the statistics as they were.
TEST_P(BadStatisticsTextTest, IsRefused)
{
    const std::string text = GetParam().damage(someGames().toText());
    // Starts filled, so a fromText() that cleared or half replaced it before refusing would show.
    Statistics statistics = someGames();
    EXPECT_FALSE(statistics.fromText(text)) << text;
    EXPECT_EQ(statistics, someGames());
}

// KeyTwice repeats the value already there, so the repeat alone must be refused. The last four
// cases read well line by line and fail only against other lines: 1 + 2 games are not 4, 2 hard
// games cannot hold 3 wins, a streak of 2 passes the best of 1, and bars adding up to 2 do not
// match one win.
INSTANTIATE_TEST_SUITE_P(
    Damage, BadStatisticsTextTest,
    ::testing::Values(
        TextDamage{"Empty", [](std::string) { return std::string(); }},
        TextDamage{"OtherFormat", [](std::string t) { return replaced(t, "statistics 1", "statistics 2"); }},
        TextDamage{"CutShort", [](std::string t) { return t.substr(0, t.size() / 2); }},
        TextDamage{"UnknownKey", [](std::string t) { return t + "total.losses=1\n"; }},
        TextDamage{"KeyTwice", [](std::string t) { return t + "hard.played=2\n"; }},
        TextDamage{"LineWithoutValue", [](std::string t) { return t + "hard.played\n"; }},
        TextDamage{"NotANumber", [](std::string t) { return replaced(t, "hard.hints=4", "hard.hints=four"); }},
        TextDamage{"Negative", [](std::string t) { return replaced(t, "hard.hints=4", "hard.hints=-4"); }},
        TextDamage{"TooLarge", [](std::string t) { return replaced(t, "hard.hints=4", "hard.hints=99999999999"); }},
        TextDamage{"FourBars", [](std::string t) { return replaced(t, "easy.wins-by-extra-steps=0 0 0 1 0", "easy.wins-by-extra-steps=0 0 0 1"); }},
        TextDamage{"TotalNotTheSum", [](std::string t) { return replaced(t, "total.played=3", "total.played=4"); }},
        TextDamage{"MoreWinsThanGames", [](std::string t) { return replaced(t, "hard.won=1", "hard.won=3"); }},
        TextDamage{"StreakOverBest", [](std::string t) { return replaced(t, "hard.streak=1", "hard.streak=2"); }},
        TextDamage{"BarsNotTheWins", [](std::string t) { return replaced(t, "hard.wins-by-extra-steps=0 0 0 1 0", "hard.wins-by-extra-steps=0 0 1 1 0"); }}),
    damageName);

// ------------------------------------------------------------ the file

class StatisticsFileTest : public ::testing::Test
{
protected:
    // In a folder that does not exist yet, as on a first run.
    std::string path() const { return folder.file("rungle/statistics"); }
    std::string inFolder(const std::string& name) const { return "rungle/" + name; }
    std::vector<std::string> names() const { return folder.names("rungle"); }

    TempFolder folder;
};

TEST_F(StatisticsFileTest, SavedStatisticsComeBack)
{
    StatisticsFile file(path());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(file.load(), Statistics()) << "no file yet: no games";
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(file.save(someGames()));
    EXPECT_EQ(StatisticsFile(path()).load(), someGames());
    EXPECT_EQ(names(), std::vector<std::string>{"statistics"}) << "no temporary file is left";
}

TEST_F(StatisticsFileTest, AFolderThatCannotBeMadeFailsTheSave)
{
    folder.write("rungle", "a file where the folder should be");
    EXPECT_FALSE(StatisticsFile(path()).save(someGames()));
    EXPECT_EQ(folder.read("rungle"), "a file where the folder should be");
}

struct DamagedFile
{
    const char* name;
    // A std::string, since a case can hold a NUL byte that would end a C string.
    std::string content;
};

class DamagedStatisticsFileTest : public StatisticsFileTest, public ::testing::WithParamInterface<DamagedFile>
{
};

TEST_P(DamagedStatisticsFileTest, IsReportedKeptAsideAndCountingStartsAfresh)
{
    std::filesystem::create_directories(folder.path() / "rungle");
    folder.write(inFolder("statistics"), GetParam().content);
    StatisticsFile file(path());
    ::testing::internal::CaptureStderr();
    // load() itself moves the bad file aside, before any save. The settings file differs: it stays
    // in place until there is something to write.
    const Statistics loaded = file.load();
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(loaded, Statistics());
    EXPECT_NE(warning.find(path()), std::string::npos) << warning;
    EXPECT_NE(warning.find("statistics.damaged"), std::string::npos) << warning;
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << "one line: " << warning;
    EXPECT_EQ(folder.read(inFolder("statistics.damaged")), GetParam().content);

    ASSERT_TRUE(file.save(someGames()));
    EXPECT_EQ(StatisticsFile(path()).load(), someGames());

    // A second damaged file does not take the place of the first.
    folder.write(inFolder("statistics"), GetParam().content + "more");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(StatisticsFile(path()).load(), Statistics());
    ::testing::internal::GetCapturedStderr();
    // The second file's content ends in an added word, so the two kept files can be told apart and
    // a swap would show.
    EXPECT_EQ(folder.read(inFolder("statistics.damaged")), GetParam().content);
    EXPECT_EQ(folder.read(inFolder("statistics.damaged-2")), GetParam().content + "more");
}

// Garbage passes its length, 7, because the literal holds a NUL. The last case reads well line by
// line, but one easy and one hard win make 2, not 1.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStatisticsFileTest,
    ::testing::Values(DamagedFile{"Empty", ""}, DamagedFile{"Garbage", std::string("\x01\xff\0[[=\n", 7)},
                      DamagedFile{"HalfWritten", someGames().toText().substr(0, 100)},
                      DamagedFile{"NumbersThatDoNotAddUp", replaced(someGames().toText(), "total.won=2", "total.won=1")}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

TEST_F(StatisticsFileTest, AFolderInItsPlaceIsMovedAsideToo)
{
    // A folder at the file's own path cannot be read as statistics, yet it has to leave that name
    // before the save can use it.
    std::filesystem::create_directories(folder.path() / "rungle" / "statistics");
    StatisticsFile file(path());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(file.load(), Statistics());
    EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(file.save(someGames()));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "rungle" / "statistics.damaged"));
}

// The write goes to a temporary file that only a rename makes the real one:
// however a write ends early, the statistics before it are there.
TEST_F(StatisticsFileTest, AFailedRenameLeavesTheOldFileAndNoTemporary)
{
    ASSERT_TRUE(StatisticsFile(path()).save(someGames()));
    const std::string before = folder.read(inFolder("statistics"));
    std::string renamedFrom;
    // The second argument takes the place of the rename: it gets the temporary file's name first
    // and, like rename(), reports failure by returning -1 with errno set.
    StatisticsFile failing(path(), [&](const char* from, const char*) {
        renamedFrom = from;
        // What the temporary file holds when the rename is due: all of it.
        Statistics written;
        EXPECT_TRUE(written.fromText(TempFolder::contentOf(from)));
        errno = ENOSPC;
        return -1;
    });
    Statistics more = someGames();
    more.add(GameResult());
    EXPECT_FALSE(failing.save(more));
    // Shows that the save got as far as the rename and did not fail earlier.
    EXPECT_FALSE(renamedFrom.empty());
    EXPECT_EQ(folder.read(inFolder("statistics")), before);
    EXPECT_EQ(names(), std::vector<std::string>{"statistics"});
    EXPECT_EQ(StatisticsFile(path()).load(), someGames());
}

// A crash just before the rename: the temporary file stays behind, and
// changes nothing.
TEST_F(StatisticsFileTest, ACrashBeforeTheRenameLeavesTheOldFile)
{
    ASSERT_TRUE(StatisticsFile(path()).save(someGames()));
    // Forked where it stands, so that the child writes into this folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The block runs in a child process. _exit() skips destructors and cleanup, so the child stops
    // as abruptly as in a crash, and code 3 shows that the rename was reached. The lambda spells
    // out int because its body has no return to deduce it from.
    EXPECT_EXIT(
        {
            StatisticsFile crashing(path(), [](const char*, const char*) -> int { _exit(3); });
            crashing.save(Statistics());
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(names().size(), 2u) << "the crashed write's temporary file";
    ::testing::internal::CaptureStderr();
    StatisticsFile file(path());
    // Only the real name is read: the leftover is neither loaded nor reported.
    EXPECT_EQ(file.load(), someGames());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    Statistics more = someGames();
    more.add(GameResult());
    // A leftover temporary file must not block the next save either.
    ASSERT_TRUE(file.save(more));
    EXPECT_EQ(StatisticsFile(path()).load(), more);
}

} // namespace

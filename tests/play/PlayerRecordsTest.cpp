// What is kept of the player between runs: statistics counted as games end,
// and the game in play kept at the window's close.

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Game.h"
#include "PlayTestSupport.h"
#include "PlayerRecords.h"
#include "SavedGameFile.h"
#include "StatisticsFile.h"

namespace {

// cat to dog in three steps; bat - bag - bog is a way round.
const Dictionary words{"cat", "cot", "cog", "dot", "dog", "bat", "bag", "bog"};

// One run of the program: its records, on the files of the folder, and its
// game, whose ends they count.
struct ProgramRun
{
    ProgramRun(const TempFolder& folder, DataFile::Rename rename = DataFile::Rename())
        : statisticsFile(folder.file("statistics")), savedGame(folder.file("saved-game"), std::move(rename)),
          game(words)
    {
        records.useStatistics(&statisticsFile);
        records.useSavedGame(&savedGame);
        game.onResult([this](const GameResult& result) { records.gameEnded(result); });
    }

    StatisticsFile statisticsFile;
    SavedGameFile savedGame;
    PlayerRecords records;
    Game game;
};

void startCatToDog(Game& game)
{
    game.start(boost::make_shared<StartEndPair>("cat", "dog", 3));
}

TEST(PlayerRecordsTest, AGameKeptAtTheCloseIsPlayedOnAndCountedOnceAtItsEnd)
{
    TempFolder folder;
    {
        ProgramRun first(folder);
        startCatToDog(first.game);
        first.game.pick("bat");
        first.records.keep(first.game);
        EXPECT_TRUE(std::filesystem::exists(folder.file("saved-game")));
        EXPECT_EQ(first.records.statistics().total().played, 0);
    }
    ProgramRun second(folder);
    ASSERT_TRUE(second.records.resume(second.game));
    EXPECT_EQ(second.game.getCurrentWord(), "bat");
    for (const char* word : {"bag", "bog", "dog"})
        second.game.pick(word);
    EXPECT_EQ(second.records.statistics().total().won, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.file("saved-game"))) << "a game over does not come back";
    EXPECT_EQ(StatisticsFile(folder.file("statistics")).load().total().won, 1);

    ProgramRun third(folder);
    EXPECT_FALSE(third.records.resume(third.game));
    EXPECT_EQ(third.records.statistics().total().played, 1);
}

TEST(PlayerRecordsTest, AGameOverIsNotKept)
{
    TempFolder folder;
    ProgramRun run(folder);
    startCatToDog(run.game);
    run.game.showSolution();
    run.records.keep(run.game);
    EXPECT_FALSE(std::filesystem::exists(folder.file("saved-game")));
    EXPECT_EQ(run.records.statistics().total().givenUp, 1);
}

// A game that cannot be kept is left: lost once touched, nothing before.
TEST(PlayerRecordsTest, AGameThatCannotBeKeptCountsAsAbandonedOnceTouched)
{
    for (bool touched : {true, false}) {
        SCOPED_TRACE(touched ? "touched" : "untouched");
        const int abandoned = touched ? 1 : 0;
        TempFolder folder;
        {
            // Without a file to keep it in, as in the window's tests.
            PlayerRecords records;
            Game game(words);
            game.onResult([&records](const GameResult& result) { records.gameEnded(result); });
            startCatToDog(game);
            if (touched)
                game.pick("cot");
            records.keep(game);
            EXPECT_FALSE(game.isPlaying());
            EXPECT_EQ(records.statistics().total().abandoned(), abandoned);
            EXPECT_EQ(records.statistics().total().played, abandoned);
        }
        ProgramRun full(folder, [](const char*, const char*) {
            errno = ENOSPC;
            return -1;
        });
        startCatToDog(full.game);
        if (touched)
            full.game.pick("cot");
        ::testing::internal::CaptureStderr();
        full.records.keep(full.game);
        const std::string warning = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(warning.find(folder.file("saved-game")), std::string::npos) << warning;
        EXPECT_EQ(full.records.statistics().total().abandoned(), abandoned);
        EXPECT_EQ(StatisticsFile(folder.file("statistics")).load().total().abandoned(), abandoned);
    }
}

// Looking for a pair to like: New Game held down over games never moved
// counts none of them, and the streak of wins stands.
TEST(PlayerRecordsTest, GamesLeftUntouchedCountNothingAndKeepTheStreak)
{
    TempFolder folder;
    ProgramRun run(folder);
    startCatToDog(run.game);
    for (const char* word : {"cot", "dot", "dog"})
        run.game.pick(word);
    const Statistics won = run.records.statistics();
    ASSERT_EQ(won.total().streak, 1);
    const std::string onDisk = folder.read("statistics");

    for (int i = 0; i < 25; ++i)
        startCatToDog(run.game);
    run.game.clear();
    EXPECT_EQ(run.records.statistics(), won);
    EXPECT_EQ(folder.read("statistics"), onDisk) << "nothing to write";

    // The next game touched and left is a game lost, as before.
    startCatToDog(run.game);
    run.game.pick("bat");
    startCatToDog(run.game);
    EXPECT_EQ(run.records.statistics().total().played, 2);
    EXPECT_EQ(run.records.statistics().total().abandoned(), 1);
    EXPECT_EQ(run.records.statistics().total().streak, 0);
    EXPECT_EQ(run.records.statistics().total().bestStreak, 1);
}

// Today's daily left before its first move is not played yet: taken again
// the same day, it starts afresh. Left after a move, it is played.
TEST(PlayerRecordsTest, ADailyLeftUntouchedIsStillToBePlayed)
{
    TempFolder folder;
    ProgramRun run(folder);
    auto startDaily = [&run] {
        run.game.start(boost::make_shared<StartEndPair>("cat", "dog", 3), Settings(), "2026-12-16");
        run.game.setKind(GameKind::DAILY);
    };
    startDaily();
    run.game.clear();
    EXPECT_EQ(run.records.statistics().daily().playedOn("2026-12-16"), nullptr);
    EXPECT_EQ(run.records.statistics().kinds().of(GameKind::DAILY).played, 0);
    EXPECT_EQ(ProgramRun(folder).records.statistics().daily().playedOn("2026-12-16"), nullptr)
        << "nor after a restart";

    startDaily();
    run.game.pick("cot");
    run.game.clear();
    const DailyRecord::Day* played = run.records.statistics().daily().playedOn("2026-12-16");
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->outcome, GameResult::ABANDONED);
    EXPECT_EQ(played->ladder, (std::vector<std::string>{"cat", "cot"}));
    EXPECT_EQ(run.records.statistics().kinds().of(GameKind::DAILY).played, 1);
}

// A game kept at the close, though never moved, and left untouched in the
// next run is over: it does not come back a third time.
TEST(PlayerRecordsTest, AKeptGameLeftUntouchedDoesNotComeBack)
{
    TempFolder folder;
    {
        ProgramRun first(folder);
        startCatToDog(first.game);
        first.records.keep(first.game);
    }
    {
        ProgramRun second(folder);
        ASSERT_TRUE(second.records.resume(second.game));
        second.game.clear();
        EXPECT_EQ(second.records.statistics().total().played, 0);
    }
    ProgramRun third(folder);
    EXPECT_FALSE(third.records.resume(third.game));
}

// Two copies of the game open at once on the same files: each game either
// copy ends is counted, whichever closes last.
TEST(PlayerRecordsTest, TwoCopiesAtOnceLoseNoneOfEachOthersGames)
{
    TempFolder folder;
    ProgramRun first(folder);
    ProgramRun second(folder);
    startCatToDog(first.game);
    for (const char* word : {"cot", "dot", "dog"})
        first.game.pick(word);
    startCatToDog(second.game);
    second.game.showSolution();
    startCatToDog(first.game);
    first.game.pick("bat");
    first.game.clear();

    const Statistics::Counts onDisk = StatisticsFile(folder.file("statistics")).load().total();
    EXPECT_EQ(onDisk.played, 3);
    EXPECT_EQ(onDisk.won, 1);
    EXPECT_EQ(onDisk.givenUp, 1);
    EXPECT_EQ(first.records.statistics(), StatisticsFile(folder.file("statistics")).load());
    // What the other copy counted shows once asked for, as the window does
    // before showing its statistics.
    second.records.refreshStatistics();
    EXPECT_EQ(second.records.statistics().total().played, 3);
}

// A game whose save failed stays counted when the file is read again, and
// goes into the file with the next save that works.
TEST(PlayerRecordsTest, AGameWhoseSaveFailedIsKeptUntilASaveWorks)
{
    TempFolder folder;
    bool diskFull = false;
    StatisticsFile file(folder.file("statistics"), [&diskFull](const char* from, const char* to) {
        if (!diskFull)
            return std::rename(from, to);
        errno = ENOSPC;
        return -1;
    });
    PlayerRecords records;
    records.useStatistics(&file);
    Game game(words);
    game.onResult([&records](const GameResult& result) { records.gameEnded(result); });

    startCatToDog(game);
    game.showSolution();
    diskFull = true;
    startCatToDog(game);
    game.pick("bat");
    ::testing::internal::CaptureStderr();
    game.clear();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("could not be saved"), std::string::npos);
    // As the window does before showing the statistics.
    records.refreshStatistics();
    EXPECT_EQ(records.statistics().total().played, 2);

    diskFull = false;
    startCatToDog(game);
    game.pick("bat");
    game.clear();
    EXPECT_EQ(StatisticsFile(folder.file("statistics")).load().total().played, 3);
}

// A file that cannot be read for the moment is no damaged file: it is left
// where it is, and the run's counts stay.
TEST(PlayerRecordsTest, AFileUnreadableWhileRunningIsLeftInPlace)
{
    TempFolder folder;
    ProgramRun run(folder);
    startCatToDog(run.game);
    run.game.showSolution();
    std::filesystem::remove(folder.file("statistics"));
    // A folder in its place opens, but cannot be read as a file.
    std::filesystem::create_directory(folder.file("statistics"));
    startCatToDog(run.game);
    run.game.pick("bat");
    ::testing::internal::CaptureStderr();
    run.game.clear();
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("statistics")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("statistics.damaged")));
    EXPECT_EQ(run.records.statistics().total().played, 2);
}

// The file spoilt or removed while the game runs: the run's own counts stay.
TEST(PlayerRecordsTest, AFileSpoiltWhileRunningKeepsTheRunsCounts)
{
    TempFolder folder;
    ProgramRun run(folder);
    startCatToDog(run.game);
    run.game.showSolution();
    for (const char* damage : {static_cast<const char*>("not statistics\n"), static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(damage ? "damaged" : "removed");
        if (damage)
            std::ofstream(folder.file("statistics")) << damage;
        else
            std::filesystem::remove(folder.file("statistics"));
        startCatToDog(run.game);
        run.game.pick("bat");
        ::testing::internal::CaptureStderr();
        run.game.clear();
        const std::string warning = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(warning.find("damaged") != std::string::npos, damage != nullptr) << warning;
    }
    EXPECT_EQ(run.records.statistics().total().played, 3);
    EXPECT_EQ(StatisticsFile(folder.file("statistics")).load().total().played, 3);
    EXPECT_EQ(folder.read("statistics.damaged"), "not statistics\n") << "the damaged file was not kept";
}

TEST(PlayerRecordsTest, ResetIsWrittenAtOnce)
{
    TempFolder folder;
    ProgramRun run(folder);
    startCatToDog(run.game);
    run.game.hint();
    run.game.clear();
    ASSERT_EQ(StatisticsFile(folder.file("statistics")).load().total().hints, 1);
    run.records.resetStatistics();
    EXPECT_EQ(run.records.statistics(), Statistics());
    EXPECT_EQ(StatisticsFile(folder.file("statistics")).load(), Statistics());
}

} // namespace

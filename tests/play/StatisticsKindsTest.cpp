// The statistics with the kinds of games and the daily record: a daily
// counted at its first end only, the kinds beside unchanged totals, and
// files written before either was kept.

#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Game.h"
#include "Statistics.h"

namespace {

GameResult ended(GameKind::Kind kind, GameResult::Outcome outcome, const std::string& date = std::string())
{
    GameResult result;
    result.outcome = outcome;
    result.length = Settings::MEDIUM;
    result.steps = 4;
    result.shortestPath = 4;
    result.kind = kind;
    result.dailyDate = date;
    result.ladder = {"cold", "cord", "card", "ward", "warm"};
    return result;
}

TEST(StatisticsKindsTest, TheDailyCountsAtItsFirstEndOnly)
{
    Statistics statistics;
    statistics.add(ended(GameKind::DAILY, GameResult::WON, "2026-12-16"));
    // The same day's daily ended again (in another copy of the game).
    statistics.add(ended(GameKind::DAILY, GameResult::GIVEN_UP, "2026-12-16"));
    // A past daily is a game of its length, outside the daily record.
    statistics.add(ended(GameKind::PAST_DAILY, GameResult::WON, "2026-12-01"));
    statistics.add(ended(GameKind::RANDOM, GameResult::ABANDONED));
    statistics.add(ended(GameKind::DAILY, GameResult::WON, "2026-12-17"));

    EXPECT_EQ(statistics.total().played, 4);
    EXPECT_EQ(statistics.total().won, 3);
    EXPECT_EQ(statistics.forLength(Settings::MEDIUM).played, 4);
    EXPECT_EQ(statistics.kinds().of(GameKind::DAILY).played, 2);
    EXPECT_EQ(statistics.kinds().of(GameKind::PAST_DAILY).won, 1);
    EXPECT_EQ(statistics.kinds().of(GameKind::RANDOM).played, 1);
    EXPECT_EQ(statistics.daily().streak("2026-12-17"), 2);
    ASSERT_NE(statistics.daily().playedOn("2026-12-17"), nullptr);
    EXPECT_EQ(statistics.daily().playedOn("2026-12-17")->ladder.back(), "warm");

    Statistics read;
    ASSERT_TRUE(read.fromText(statistics.toText())) << statistics.toText();
    EXPECT_EQ(read, statistics);
}

TEST(StatisticsKindsTest, AFileFromBeforeKindsAndDailiesStillReads)
{
    Statistics statistics;
    statistics.add(ended(GameKind::RANDOM, GameResult::WON));
    std::string text;
    for (std::size_t at = 0, next; at < statistics.toText().size(); at = next + 1) {
        next = statistics.toText().find('\n', at);
        const std::string line = statistics.toText().substr(at, next - at + 1);
        if (line.compare(0, 5, "kind.") != 0 && line.compare(0, 6, "daily.") != 0)
            text += line;
    }
    Statistics read;
    ASSERT_TRUE(read.fromText(text)) << text;
    EXPECT_EQ(read.total(), statistics.total());
    EXPECT_EQ(read.kinds().of(GameKind::RANDOM).played, 0);
    // A kind line damaged is a damaged file.
    std::string damaged = statistics.toText();
    damaged.replace(damaged.find("kind.random.won=1"), 17, "kind.random.won=2");
    EXPECT_FALSE(read.fromText(damaged));
}

TEST(StatisticsKindsTest, TheGameTellsItsKindDateAndLadder)
{
    const Dictionary words{"cold", "cord", "card", "ward", "warm"};
    Game game(words);
    GameResult last;
    game.onResult([&last](const GameResult& result) { last = result; });
    game.start(boost::make_shared<StartEndPair>("cold", "warm", 4), Settings(), "2026-12-16");
    game.setKind(GameKind::DAILY);
    game.pick("cord");
    game.pick("card");
    game.undo();
    game.clear();
    EXPECT_EQ(last.kind, GameKind::DAILY);
    EXPECT_EQ(last.dailyDate, "2026-12-16");
    EXPECT_EQ(last.ladder, (std::vector<std::string>{"cold", "cord"}));
    EXPECT_EQ(game.getKind(), GameKind::RANDOM);
}

} // namespace

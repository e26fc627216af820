// The statistics with the kinds of games and the daily record: a daily
// counted at its first end only, the kinds beside unchanged totals, and
// files written before either was kept.

#include <climits>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Game.h"
#include "Statistics.h"
#include "WordLine.h"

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

// The counts that tell where a game went, and that the file keeps them.
void expectCounted(const Statistics& statistics, int played, int daily, int pastDaily)
{
    EXPECT_EQ(statistics.total().played, played);
    EXPECT_EQ(statistics.forLength(Settings::MEDIUM).played, played);
    EXPECT_EQ(statistics.kinds().of(GameKind::DAILY).played, daily);
    EXPECT_EQ(statistics.kinds().of(GameKind::PAST_DAILY).played, pastDaily);
    Statistics read;
    EXPECT_TRUE(read.fromText(statistics.toText())) << statistics.toText();
    EXPECT_EQ(read, statistics);
}

// Given up under a clock 14 hours ahead of UTC, then, at the same hour, the
// daily of the day before given up twice under a clock 12 hours behind it.
TEST(StatisticsKindsTest, ADailyBeforeTheRecordedOneCountsAsAPastDaily)
{
    Statistics statistics;
    statistics.add(ended(GameKind::DAILY, GameResult::GIVEN_UP, "2027-01-04"));
    statistics.add(ended(GameKind::DAILY, GameResult::GIVEN_UP, "2027-01-03"));
    statistics.add(ended(GameKind::DAILY, GameResult::GIVEN_UP, "2027-01-03"));
    expectCounted(statistics, 3, 1, 2);
    EXPECT_EQ(statistics.total().givenUp, 3);
    // The record keeps the daily it had.
    ASSERT_NE(statistics.daily().playedOn("2027-01-04"), nullptr);
    EXPECT_EQ(statistics.daily().playedOn("2027-01-04")->outcome, GameResult::GIVEN_UP);
    EXPECT_EQ(statistics.daily().playedOn("2027-01-03"), nullptr);
}

// A record dated more than two days after the daily that ends is from a
// clock gone wrong, or a hand-edited file: the daily replaces it. Closer than
// that, clocks in two time zones may both be right.
TEST(StatisticsKindsTest, ARecordFarAheadOfTheDailyIsReplaced)
{
    const struct {
        const char* recorded;
        const char* daily;
        bool replaced;
    } cases[] = {
        {"2027-01-04", "2027-01-03", false},
        {"2027-01-04", "2027-01-02", false},
        {"2027-01-04", "2027-01-01", true},
        {"9999-12-31", "2027-01-05", true},
    };
    for (const auto& c : cases) {
        Statistics statistics;
        statistics.add(ended(GameKind::DAILY, GameResult::WON, c.recorded));
        statistics.add(ended(GameKind::DAILY, GameResult::WON, c.daily));
        expectCounted(statistics, 2, c.replaced ? 2 : 1, c.replaced ? 0 : 1);
        EXPECT_EQ(statistics.daily().playedOn(c.daily) != nullptr, c.replaced) << c.daily;
        EXPECT_EQ(statistics.daily().playedOn(c.recorded) != nullptr, !c.replaced) << c.recorded;
        EXPECT_EQ(statistics.daily().bestStreak(), 1) << c.daily;
        if (c.replaced) {
            EXPECT_EQ(statistics.daily().streak(c.daily), 1) << c.daily;
        }
    }
}

TEST(StatisticsKindsTest, AfterARecordFromAClockGoneWrongTheDailiesCountAgain)
{
    Statistics statistics;
    statistics.add(ended(GameKind::DAILY, GameResult::WON, "9999-12-31"));
    // Lost: the win of 9999 goes with the record it was in, the best stays.
    statistics.add(ended(GameKind::DAILY, GameResult::GIVEN_UP, "2027-01-05"));
    expectCounted(statistics, 2, 2, 0);
    EXPECT_EQ(statistics.daily().streak("2027-01-05"), 0);
    EXPECT_EQ(statistics.daily().bestStreak(), 1);
    statistics.add(ended(GameKind::DAILY, GameResult::WON, "2027-01-06"));
    statistics.add(ended(GameKind::DAILY, GameResult::WON, "2027-01-07"));
    statistics.add(ended(GameKind::DAILY, GameResult::WON, "2027-01-07"));
    expectCounted(statistics, 4, 4, 0);
    EXPECT_EQ(statistics.daily().streak("2027-01-07"), 2);
    EXPECT_EQ(statistics.daily().bestStreak(), 2);
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(StatisticsKindsTest, ADailyStreakAtTheTopOfTheRangeStaysThere)
{
    Statistics statistics;
    statistics.add(ended(GameKind::DAILY, GameResult::WON, "2027-01-04"));
    std::string text = replaced(statistics.toText(), "daily.streak=1\n", "daily.streak=2147483647\n");
    text = replaced(text, "daily.best-streak=1\n", "daily.best-streak=2147483647\n");
    Statistics read;
    ASSERT_TRUE(read.fromText(text));
    read.add(ended(GameKind::DAILY, GameResult::WON, "2027-01-05"));
    EXPECT_EQ(read.daily().streak("2027-01-05"), INT_MAX);
    EXPECT_EQ(read.daily().bestStreak(), INT_MAX);
    // And the next start reads it.
    Statistics next;
    ASSERT_TRUE(next.fromText(read.toText())) << read.toText();
    EXPECT_EQ(next, read);
}

// The record takes only what it can write and read back; the game still
// counts, as a past daily.
TEST(StatisticsKindsTest, ADailyTheRecordCannotKeepCountsAsAPastDaily)
{
    GameResult tooLong = ended(GameKind::DAILY, GameResult::WON, "2027-01-04");
    tooLong.ladder.assign(WordLine::MAX_WORDS + 1, "cord");
    tooLong.ladder.back() = "warm";
    tooLong.steps = static_cast<int>(WordLine::MAX_WORDS);
    GameResult notItsSteps = ended(GameKind::DAILY, GameResult::WON, "2027-01-04");
    notItsSteps.steps = 7;
    GameResult noShortestLadder = ended(GameKind::DAILY, GameResult::GIVEN_UP, "2027-01-04");
    noShortestLadder.shortestPath = 0;
    GameResult notAWord = ended(GameKind::DAILY, GameResult::ABANDONED, "2027-01-04");
    notAWord.ladder = {"cold", "co rd"};
    notAWord.steps = 1;
    for (const GameResult& result : {tooLong, notItsSteps, noShortestLadder, notAWord}) {
        Statistics statistics;
        statistics.add(result);
        expectCounted(statistics, 1, 0, 1);
        EXPECT_EQ(statistics.daily().playedOn("2027-01-04"), nullptr);
    }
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

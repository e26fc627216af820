// Games counted apart by kind: which kind a game is, and the counts of each
// kind beside the totals.

#include <string>

#include <gtest/gtest.h>

#include "GameKind.h"
#include "KindStatistics.h"
#include "Statistics.h"

namespace {

GameResult ended(GameResult::Outcome outcome)
{
    GameResult result;
    result.outcome = outcome;
    result.length = Settings::MEDIUM;
    result.steps = 5;
    result.shortestPath = 4;
    return result;
}

TEST(GameKindTest, KindOfAGameAsItStarts)
{
    const struct {
        const char* daily;
        const char* today;
        bool fromCode;
        GameKind::Kind kind;
    } cases[] = {
        {"", "2026-12-16", false, GameKind::RANDOM},
        {"", "2026-12-16", true, GameKind::SHARED},
        {"2026-12-16", "2026-12-16", false, GameKind::DAILY},
        {"2026-12-15", "2026-12-16", false, GameKind::PAST_DAILY},
        {"2025-12-16", "2026-12-16", false, GameKind::PAST_DAILY},
        // A clock set back: not today's daily either.
        {"2026-12-17", "2026-12-16", false, GameKind::PAST_DAILY},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameKind::of(c.daily, c.today, c.fromCode), c.kind) << c.daily << " on " << c.today;
}

TEST(GameKindTest, NamesReadBack)
{
    for (int i = 0; i < GameKind::COUNT; ++i) {
        const GameKind::Kind kind = static_cast<GameKind::Kind>(i);
        GameKind::Kind read = GameKind::RANDOM;
        EXPECT_TRUE(GameKind::parse(GameKind::name(kind), read));
        EXPECT_EQ(read, kind);
    }
    GameKind::Kind read = GameKind::SHARED;
    EXPECT_FALSE(GameKind::parse("Daily", read));
    EXPECT_FALSE(GameKind::parse("", read));
    EXPECT_EQ(read, GameKind::SHARED);
}

TEST(KindStatisticsTest, EachKindCountedApartWhileTheTotalsCountEveryGame)
{
    Statistics totals;
    KindStatistics kinds;
    const struct {
        GameKind::Kind kind;
        GameResult::Outcome outcome;
    } games[] = {
        {GameKind::DAILY, GameResult::WON},          {GameKind::PAST_DAILY, GameResult::WON},
        {GameKind::PAST_DAILY, GameResult::GIVEN_UP}, {GameKind::SHARED, GameResult::ABANDONED},
        {GameKind::RANDOM, GameResult::WON},         {GameKind::RANDOM, GameResult::GIVEN_UP},
        {GameKind::RANDOM, GameResult::ABANDONED},   {GameKind::CLUE_LADDER, GameResult::WON},
    };
    for (const auto& game : games) {
        totals.add(ended(game.outcome));
        kinds.add(game.kind, ended(game.outcome));
    }
    const KindStatistics::Counts expected[] = {{3, 1, 1}, {1, 1, 0}, {2, 1, 1}, {1, 0, 0}, {1, 1, 0}};
    for (int i = 0; i < GameKind::COUNT; ++i)
        EXPECT_EQ(kinds.of(static_cast<GameKind::Kind>(i)), expected[i]) << GameKind::name(static_cast<GameKind::Kind>(i));
    EXPECT_EQ(totals.total().played, 8);
    EXPECT_EQ(totals.total().won, 4);
    EXPECT_EQ(totals.forLength(Settings::MEDIUM).played, 8);

    DataFile::Values values;
    ASSERT_TRUE(DataFile::parseValues("h\n" + kinds.toText(), "h", values));
    KindStatistics read;
    ASSERT_TRUE(read.takeFrom(values, totals.total().played));
    EXPECT_EQ(read, kinds);
    EXPECT_TRUE(values.empty());
}

TEST(KindStatisticsTest, RefusesCountsNoRunOfGamesGives)
{
    KindStatistics kinds;
    kinds.add(GameKind::DAILY, ended(GameResult::WON));
    kinds.add(GameKind::SHARED, ended(GameResult::GIVEN_UP));
    const struct {
        const char* name;
        const char* key;
        const char* value;  // null: the line left out
        int totalPlayed;
        bool ok;
    } cases[] = {
        {"AsWritten", "kind.daily.won", "1", 2, true},
        // Games counted before kinds were kept are in the totals only.
        {"FewerThanTheTotals", "kind.daily.won", "1", 40, true},
        {"MoreThanTheTotals", "kind.daily.won", "1", 1, false},
        {"MoreWonThanPlayed", "kind.daily.won", "2", 2, false},
        {"NotACount", "kind.random.played", "-1", 2, false},
        {"LineMissing", "kind.shared.given-up", nullptr, 2, false},
    };
    for (const auto& c : cases) {
        DataFile::Values values;
        ASSERT_TRUE(DataFile::parseValues("h\n" + kinds.toText(), "h", values));
        if (c.value)
            values[c.key] = c.value;
        else
            values.erase(c.key);
        KindStatistics read;
        EXPECT_EQ(read.takeFrom(values, c.totalPlayed), c.ok) << c.name;
        EXPECT_EQ(read == kinds, c.ok) << c.name;
    }
    // A file from before kinds were counted has none of their lines.
    DataFile::Values none{{"total.played", "9"}};
    KindStatistics read = kinds;
    EXPECT_TRUE(read.takeFrom(none, 9));
    EXPECT_EQ(read, KindStatistics());
}

} // namespace

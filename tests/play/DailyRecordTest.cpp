// The daily puzzle once a day and the daily streak, with the dates given in:
// across a restart, across midnight, across missed days and a year's end;
// and the calendar arithmetic they stand on.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CalendarDay.h"
#include "DailyRecord.h"

namespace {

const DailyRecord::Entry RECORDED = DailyRecord::Entry::RECORDED;
const DailyRecord::Entry ENDED_BEFORE = DailyRecord::Entry::ENDED_BEFORE;
const DailyRecord::Entry NOT_RECORDED = DailyRecord::Entry::NOT_RECORDED;

DailyRecord::Day daily(const std::string& date, GameResult::Outcome outcome = GameResult::WON)
{
    DailyRecord::Day day;
    day.date = date;
    day.outcome = outcome;
    day.steps = 4;
    day.shortestPath = 3;
    day.hints = 1;
    day.ladder = {"cold", "cord", "card", "ward", "warm"};
    day.endWord = "warm";
    return day;
}

// Left after two moves, short of its goal.
DailyRecord::Day leftUnfinished(const std::string& date)
{
    DailyRecord::Day day = daily(date, GameResult::ABANDONED);
    day.steps = 2;
    day.ladder = {"cold", "cord", "card"};
    return day;
}

// The record as the next start of the game reads it from the statistics.
DailyRecord restarted(const DailyRecord& record)
{
    DataFile::Values values;
    EXPECT_TRUE(DataFile::parseValues("header\n" + record.toText(), "header", values));
    DailyRecord read;
    EXPECT_TRUE(read.takeFrom(values));
    EXPECT_TRUE(values.empty());
    return read;
}

TEST(CalendarDayTest, ParsesRealDatesOnly)
{
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"2026-12-16", true}, {"2024-02-29", true}, {"2000-02-29", true}, {"0001-01-01", true},
        {"9999-12-31", true}, {"2026-02-29", false}, {"1900-02-29", false}, {"2026-04-31", false},
        {"2026-13-01", false}, {"2026-00-10", false}, {"2026-12-00", false}, {"0000-01-01", false},
        {"2026-1-16", false}, {"2026/12/16", false}, {"2026-12-16 ", false}, {"", false}, {"+026-12-16", false},
    };
    for (const auto& c : cases) {
        CalendarDay day;
        EXPECT_EQ(CalendarDay::parse(c.text, day), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(day.iso(), c.text);
        }
    }
}

TEST(CalendarDayTest, CountsDaysAcrossMonthsLeapDaysAndYearsEnds)
{
    const struct {
        const char* from;
        const char* to;
        long days;
    } cases[] = {
        {"1970-01-01", "1970-01-01", 0},   {"2026-12-31", "2027-01-01", 1}, {"2024-02-28", "2024-03-01", 2},
        {"2026-02-28", "2026-03-01", 1},   {"2026-01-01", "2027-01-01", 365}, {"2024-01-01", "2025-01-01", 366},
        {"1969-12-31", "1970-01-01", 1},   {"0001-01-01", "9999-12-31", 3652058},
    };
    for (const auto& c : cases) {
        CalendarDay from;
        CalendarDay to;
        ASSERT_TRUE(CalendarDay::parse(c.from, from) && CalendarDay::parse(c.to, to));
        EXPECT_EQ(to.number() - from.number(), c.days) << c.from << " to " << c.to;
        EXPECT_EQ(CalendarDay::fromNumber(from.number() + c.days), to) << c.from << " + " << c.days;
    }
    CalendarDay newYearsEve;
    ASSERT_TRUE(CalendarDay::parse("2026-12-31", newYearsEve));
    EXPECT_EQ(newYearsEve.next().iso(), "2027-01-01");
    EXPECT_EQ(newYearsEve.next().previous(), newYearsEve);
}

TEST(DailyRecordTest, TheFirstEndOfTheDayCountsAndIsShownAfterARestart)
{
    DailyRecord record;
    EXPECT_EQ(record.playedOn("2026-12-16"), nullptr);
    ASSERT_EQ(record.record(daily("2026-12-16")), RECORDED);

    const DailyRecord read = restarted(record);
    EXPECT_EQ(read, record);
    const DailyRecord::Day* shown = read.playedOn("2026-12-16");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(*shown, daily("2026-12-16"));
    EXPECT_FALSE(shown->solutionShown());

    // Taken again the same day, after the restart: no new count, and the
    // result kept is the first one.
    DailyRecord again = read;
    EXPECT_EQ(again.record(daily("2026-12-16", GameResult::GIVEN_UP)), ENDED_BEFORE);
    EXPECT_EQ(again, read);
    EXPECT_EQ(again.streak("2026-12-16"), 1);
}

TEST(DailyRecordTest, EveryEndCountsOnceAGivenUpOrLeftDailyToo)
{
    for (GameResult::Outcome outcome : {GameResult::GIVEN_UP, GameResult::ABANDONED}) {
        DailyRecord record;
        ASSERT_EQ(record.record(daily("2026-12-16", outcome)), RECORDED);
        EXPECT_EQ(record.record(daily("2026-12-16")), ENDED_BEFORE);
        ASSERT_NE(record.playedOn("2026-12-16"), nullptr);
        EXPECT_EQ(record.playedOn("2026-12-16")->outcome, outcome);
        EXPECT_EQ(record.playedOn("2026-12-16")->solutionShown(), outcome == GameResult::GIVEN_UP);
        EXPECT_EQ(record.streak("2026-12-16"), 0);
        EXPECT_EQ(record.bestStreak(), 0);
        EXPECT_EQ(restarted(record), record);
    }
}

TEST(DailyRecordTest, AnUnfinishedDailyKeepsItsGoalAcrossARestart)
{
    DailyRecord record;
    ASSERT_EQ(record.record(leftUnfinished("2026-12-16")), RECORDED);
    const DailyRecord read = restarted(record);
    ASSERT_NE(read.playedOn("2026-12-16"), nullptr);
    EXPECT_EQ(read.playedOn("2026-12-16")->endWord, "warm");
    EXPECT_EQ(read.playedOn("2026-12-16")->ladder.back(), "card");
}

// A daily given up keeps the solution shown beside the player's own steps,
// fewer than the solution's or more (a way round, then the pair's own
// ladder from the start), and reads back so.
TEST(DailyRecordTest, AGivenUpDailyKeepsTheSolutionAndThePlayersSteps)
{
    for (int steps : {0, 1, 9}) {
        SCOPED_TRACE(steps);
        DailyRecord record;
        DailyRecord::Day day = daily("2026-12-16", GameResult::GIVEN_UP);
        day.steps = steps;
        ASSERT_EQ(record.record(day), DailyRecord::Entry::RECORDED);
        const DailyRecord read = restarted(record);
        EXPECT_EQ(read, record);
        ASSERT_NE(read.playedOn("2026-12-16"), nullptr);
        EXPECT_EQ(*read.playedOn("2026-12-16"), day);
    }
}

// Records written before the goal had a line of its own: a finished
// daily's goal is its ladder's last word, an unfinished one's is unknown.
TEST(DailyRecordTest, ARecordWithoutTheGoalsLineStillReads)
{
    const struct {
        DailyRecord::Day day;
        const char* goal;
    } cases[] = {{daily("2026-12-16"), "warm"},
                 {daily("2026-12-16", GameResult::GIVEN_UP), "warm"},
                 {leftUnfinished("2026-12-16"), ""}};
    for (const auto& c : cases) {
        DailyRecord record;
        ASSERT_EQ(record.record(c.day), RECORDED);
        DataFile::Values values;
        ASSERT_TRUE(DataFile::parseValues("h\n" + record.toText(), "h", values));
        ASSERT_EQ(values.erase("daily.end"), 1u);
        DailyRecord read;
        ASSERT_TRUE(read.takeFrom(values)) << c.goal;
        ASSERT_NE(read.playedOn("2026-12-16"), nullptr);
        EXPECT_EQ(read.playedOn("2026-12-16")->endWord, c.goal);
        EXPECT_TRUE(values.empty());
    }
}

TEST(DailyRecordTest, AcrossMidnightTheNewDayHasItsOwnDaily)
{
    DailyRecord record;
    ASSERT_EQ(record.record(daily("2026-12-16")), RECORDED);
    // Just after midnight the record of yesterday does not stand for today.
    EXPECT_EQ(record.playedOn("2026-12-17"), nullptr);
    EXPECT_EQ(record.streak("2026-12-17"), 1);
    // Yesterday's daily, begun before midnight and ended after it, counted
    // under its own date; today's then counts as the next day of the streak.
    ASSERT_EQ(record.record(daily("2026-12-17")), RECORDED);
    EXPECT_EQ(record.streak("2026-12-17"), 2);
    EXPECT_NE(record.playedOn("2026-12-17"), nullptr);
}

// Each row: a day's daily ended (or none), then the streak and the best one
// read on that day.
struct StreakStep
{
    const char* date;
    const char* outcome;  // "won", "lost", or "" for a day without the daily
    int streak;
    int best;
};

void playDays(const std::vector<StreakStep>& steps)
{
    DailyRecord record;
    for (const StreakStep& step : steps) {
        const std::string outcome = step.outcome;
        if (!outcome.empty()) {
            ASSERT_EQ(record.record(daily(step.date, outcome == "won" ? GameResult::WON : GameResult::GIVEN_UP)), RECORDED)
                << step.date;
        }
        // The streak is read the same after a restart.
        record = restarted(record);
        EXPECT_EQ(record.streak(step.date), step.streak) << step.date;
        EXPECT_EQ(record.bestStreak(), step.best) << step.date;
    }
}

TEST(DailyRecordTest, StreakAcrossAYearsEnd)
{
    playDays({{"2026-12-30", "won", 1, 1},
              {"2026-12-31", "won", 2, 2},
              {"2027-01-01", "won", 3, 3},
              {"2027-01-02", "", 3, 3},
              {"2027-01-02", "won", 4, 4}});
}

TEST(DailyRecordTest, AMissedDayOrALostDailyEndsTheStreakTheBestStays)
{
    playDays({{"2024-02-27", "won", 1, 1},
              {"2024-02-28", "won", 2, 2},
              // The leap day is a day too.
              {"2024-02-29", "won", 3, 3},
              // Not played yet today: yesterday's streak still stands.
              {"2024-03-01", "", 3, 3},
              // A day missed: the streak is over.
              {"2024-03-02", "", 0, 3},
              {"2024-03-02", "won", 1, 3},
              {"2024-03-03", "lost", 0, 3},
              {"2024-03-04", "won", 1, 3},
              {"2024-03-05", "won", 2, 3}});
}

TEST(DailyRecordTest, RefusesDatesThatAreNoneOrBeforeTheLastOne)
{
    DailyRecord record;
    EXPECT_EQ(record.record(daily("")), NOT_RECORDED);
    EXPECT_EQ(record.record(daily("2026-02-30")), NOT_RECORDED);
    ASSERT_EQ(record.record(daily("2026-12-16")), RECORDED);
    // A clock set back a day gives an earlier daily; it stays out of the
    // record and the streak (the statistics count it as a past daily).
    EXPECT_EQ(record.record(daily("2026-12-15")), NOT_RECORDED);
    EXPECT_EQ(record.streak("2026-12-16"), 1);
    EXPECT_NE(record.playedOn("2026-12-16"), nullptr);
}

TEST(DailyRecordTest, ATextWithoutItsLinesReadsAsNoDailyPlayed)
{
    DailyRecord record;
    ASSERT_EQ(record.record(daily("2026-12-16")), RECORDED);
    DataFile::Values values{{"total.played", "3"}};
    EXPECT_TRUE(record.takeFrom(values));
    EXPECT_EQ(record, DailyRecord());
    // Lines of others are left for their readers.
    EXPECT_EQ(values.size(), 1u);
}

struct DamagedCase
{
    const char* name;
    const char* key;
    const char* value;  // null: the line left out
};

TEST(DailyRecordTest, RefusesWhatNoRunOfDailiesLeaves)
{
    DailyRecord good;
    ASSERT_EQ(good.record(daily("2026-12-15")), RECORDED);
    ASSERT_EQ(good.record(daily("2026-12-16")), RECORDED);
    const DamagedCase cases[] = {
        {"LineMissing", "daily.hints", nullptr},
        {"NotADate", "daily.date", "2026-12-32"},
        {"LastWonNotADate", "daily.last-won", "yesterday"},
        {"UnknownOutcome", "daily.outcome", "won-ish"},
        {"NegativeSteps", "daily.steps", "-4"},
        {"StepsBeyondAnInt", "daily.steps", "99999999999"},
        {"LadderShorterThanItsSteps", "daily.ladder", "cold cord card"},
        {"LadderWithTwoBlanks", "daily.ladder", "cold  cord card ward warm"},
        {"NoShortestLadder", "daily.shortest", "0"},
        {"StreakLongerThanTheBest", "daily.streak", "3"},
        {"WonButNotTheLastWin", "daily.last-won", "2026-12-14"},
        {"LastWinAfterTheLastDaily", "daily.last-won", "2026-12-17"},
        {"LostButTheStreakGoesOn", "daily.outcome", "given-up"},
        {"BestStreakWithoutAWin", "daily.last-won", ""},
        {"GoalNotTheWonLaddersEnd", "daily.end", "ward"},
        {"NoGoalOfAWonLadderGiven", "daily.end", ""},
    };
    for (const DamagedCase& c : cases) {
        DataFile::Values values;
        ASSERT_TRUE(DataFile::parseValues("h\n" + good.toText(), "h", values));
        if (c.value)
            values[c.key] = c.value;
        else
            values.erase(c.key);
        DailyRecord read = good;
        read.reset();
        EXPECT_FALSE(read.takeFrom(values)) << c.name;
        EXPECT_EQ(read, DailyRecord()) << c.name;
    }
    // No daily yet: the fields of a day must be empty too.
    DataFile::Values values;
    ASSERT_TRUE(DataFile::parseValues("h\n" + DailyRecord().toText(), "h", values));
    values["daily.steps"] = "2";
    DailyRecord read;
    EXPECT_FALSE(read.takeFrom(values));
    // Nor a goal without a daily.
    values.clear();
    ASSERT_TRUE(DataFile::parseValues("h\n" + DailyRecord().toText(), "h", values));
    values["daily.end"] = "warm";
    EXPECT_FALSE(read.takeFrom(values));
    // The goal's line alone.
    values = {{"daily.end", "warm"}};
    EXPECT_FALSE(read.takeFrom(values));
}

} // namespace

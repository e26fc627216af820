#ifndef RUNGLE_STATISTICS_H
#define RUNGLE_STATISTICS_H

#include <array>
#include <string>

#include "DailyRecord.h"
#include "GameResult.h"
#include "KindStatistics.h"
#include "Settings.h"

// The player's record: games played, won and given up, streaks of wins,
// steps over the shortest ladder and hints, for each length setting and in
// total. A game counts as played once it is on the screen, and ends won,
// given up or abandoned; a game kept for the next start is not over yet.
class Statistics
{
public:
    // Wins by the steps taken over the shortest ladder: 0, 1, 2, 3, 4 or more.
    static constexpr int BARS = 5;

    struct Counts
    {
        int played = 0;
        int won = 0;
        int givenUp = 0;
        // Wins in a row up to the last game, and the longest such run.
        int streak = 0;
        int bestStreak = 0;
        // Over the shortest ladder, summed over the wins.
        int extraSteps = 0;
        int hints = 0;
        std::array<int, BARS> winsByExtraSteps{};

        int abandoned() const { return played - won - givenUp; }
        // Of the games played, 0 when none was.
        double winRate() const;
        // Per win, 0 when none was won.
        double averageExtraSteps() const;
        bool operator==(const Counts& other) const;
        bool operator!=(const Counts& other) const { return !(*this == other); }
    };

    // Today's daily puzzle counts at its first end only: a second end of
    // the same date's daily (another copy of the game) counts nowhere. One
    // the daily record does not take (an earlier date than the last one
    // recorded) counts as a past daily.
    void add(const GameResult& result);
    void reset();

    const Counts& total() const { return all; }
    const Counts& forLength(Settings::Length length) const { return byLength[length]; }
    const KindStatistics& kinds() const { return kindCounts; }
    const DailyRecord& daily() const { return dailyRecord; }

    bool operator==(const Statistics& other) const
    {
        return all == other.all && byLength == other.byLength && kindCounts == other.kindCounts &&
               dailyRecord == other.dailyRecord;
    }

    // One "key=value" line per number, after a first line that names the
    // format.
    std::string toText() const;
    // False, leaving the statistics as they were, for a text that is not
    // whole, not ours, or whose numbers do not add up.
    bool fromText(const std::string& text);

private:
    static void count(Counts& counts, const GameResult& result);
    bool addsUp() const;

    Counts all;
    std::array<Counts, Settings::HARD + 1> byLength;
    KindStatistics kindCounts;
    DailyRecord dailyRecord;
};

#endif

#ifndef RUNGLE_DAILYRECORD_H
#define RUNGLE_DAILYRECORD_H

#include <string>
#include <vector>

#include "DataFile.h"
#include "GameResult.h"

// The daily puzzle once a day: the first end of a date's daily puzzle is
// the one that counts, and is kept so that the puzzle taken again that day
// is shown as played (its result and ladder) instead of counted again. With
// it, the daily streak: days in a row whose daily puzzle was won, and the
// longest such run.
//
// Only games that started as the day's own daily puzzle come here (see
// GameKind); the daily puzzle of an earlier date is an ordinary game of its
// length. Dates are given in as "YYYY-MM-DD", never read from a clock.
class DailyRecord
{
public:
    // How the day's daily puzzle ended.
    struct Day
    {
        std::string date;
        // WON, GIVEN_UP (the solution shown, or helped by the path
        // calculator), or ABANDONED (left unfinished).
        GameResult::Outcome outcome = GameResult::ABANDONED;
        // The player's own steps, those of a daily given up too.
        int steps = 0;
        int shortestPath = 0;
        int hints = 0;
        // The words in effect at the end, the starting word first: for a
        // daily given up, the solution shown.
        std::vector<std::string> ladder;
        // The goal, which an unfinished ladder does not reach.
        std::string endWord;

        bool solutionShown() const { return outcome == GameResult::GIVEN_UP; }
        bool operator==(const Day& other) const;
    };

    // The daily puzzle of the date as it ended, or null when it has not
    // been played to an end (or the date is not the last one played).
    const Day* playedOn(const std::string& date) const;

    // Records the end of the daily puzzle of day.date: true when it counts,
    // being the first end of that date's daily; false, changing nothing,
    // when that date's daily has ended before, when the date is no date, or
    // when it lies before the last one recorded (a clock set back).
    bool record(const Day& day);

    // Days in a row up to today whose daily was won. A streak that ended
    // with yesterday's win still stands today until today's is lost; one
    // whose last win was before yesterday is over.
    int streak(const std::string& today) const;
    int bestStreak() const { return best; }

    // Starts afresh, as the statistics' Reset does.
    void reset() { *this = DailyRecord(); }

    bool operator==(const DailyRecord& other) const;

    // "daily.<name>=<value>" lines, to go into the statistics file.
    std::string toText() const;
    // Takes this class's lines out of values. A text with none of them
    // (written before dailies were recorded) reads as no daily played.
    // False, leaving the record as it was, for some lines but not all, or
    // for values no run of games gives: a date that is no date, a count
    // that is not one, a ladder that does not match its steps (a given-up
    // daily's solution need not), a streak longer than the best one or
    // without a win, an ending word that the ladder of a finished daily
    // does not reach. The ending word's line came later than the others and
    // may be missing: a finished ladder's last word stands for it.
    bool takeFrom(DataFile::Values& values);

private:
    bool addsUp() const;
    bool ladderFitsSteps() const;
    std::string finishedLadderEnd() const;

    // The last daily recorded; its date is empty when there is none.
    Day last;
    // The last date whose daily was won, and the days in a row up to it.
    std::string lastWon;
    int current = 0;
    int best = 0;
};

#endif

#ifndef RUNGLE_DAILYRECORD_H
#define RUNGLE_DAILYRECORD_H

#include <string>
#include <vector>

#include "CalendarDay.h"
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

    // What the end of a daily came to.
    enum class Entry {
        // The first end of that date's daily, now the last one recorded.
        RECORDED,
        // That date's daily has ended before (in another copy of the game):
        // it counts nowhere.
        ENDED_BEFORE,
        // Not in the record, which stays as it was: a daily of an earlier
        // date than the last one recorded, of no date, or one the file could
        // not read back (a ladder too long or not of words, steps it does
        // not match). It counts as a past daily.
        NOT_RECORDED
    };
    // Records the end of the daily puzzle of day.date. A date later than the
    // last one recorded is recorded; so is one so far before it that the
    // record must come from a clock gone wrong (or a hand-edited file): more
    // than CLOCK_GAP_DAYS before. Within those days, it is an earlier daily
    // that ended late, or the player moved to a time zone behind.
    Entry record(const Day& day);
    // Two clocks at the same moment show dates at most two days apart (UTC+14
    // and UTC-12).
    static constexpr long CLOCK_GAP_DAYS = 2;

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
    // may be missing: a finished ladder's last word stands for it. A ladder
    // holds WordLine's words, no more of them than a kept game's chain.
    bool takeFrom(DataFile::Values& values);

private:
    void enter(const Day& day, const CalendarDay& date);
    bool addsUp() const;
    bool ladderFitsSteps() const;
    std::string finishedLadderEnd() const;

    // The last daily recorded; its date is empty when there is none.
    Day last;
    // The last date whose daily was won, and the days in a row up to it.
    // Empty before the first win, and when the last win went with a record
    // from a clock gone wrong.
    std::string lastWon;
    int current = 0;
    int best = 0;
};

#endif

#ifndef RUNGLE_GAMEKIND_H
#define RUNGLE_GAMEKIND_H

#include <string>

// Where a game's pair came from, which the statistics count apart: a pair
// drawn at random, today's daily puzzle, the daily puzzle of another date,
// a puzzle opened from its code, or a clue ladder (chosen by the game or
// opened from its code: a ladder with a clue for each rung is a game of its
// own, whichever way it came).
class GameKind
{
public:
    enum Kind { RANDOM, DAILY, PAST_DAILY, SHARED, CLUE_LADDER };
    static constexpr int COUNT = CLUE_LADDER + 1;
    // The kinds counted before clue ladders came, which every file written
    // since kinds were counted holds.
    static constexpr int FIRST_COUNT = SHARED + 1;

    // The kind of a game as it starts: dailyDate is the date of a daily
    // puzzle (empty for any other game), today the player's date. Only
    // today's daily puzzle is the daily one; that of any other date, one
    // chosen from the past or one left from a clock set back, is a past
    // daily. The kind stays with the game, so a daily finished after
    // midnight still counts as the daily of its date.
    static Kind of(const std::string& dailyDate, const std::string& today, bool fromCode);

    // The name in the player's files: "random", "daily", "past-daily",
    // "shared", "clue-ladder".
    static const char* name(Kind kind);
    static bool parse(const std::string& name, Kind& kind);

private:
    GameKind() = delete;
};

#endif

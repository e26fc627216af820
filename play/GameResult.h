#ifndef RUNGLE_GAMERESULT_H
#define RUNGLE_GAMERESULT_H

#include <string>
#include <vector>

#include "GameKind.h"
#include "Settings.h"

// How one game ended, as the statistics count it.
struct GameResult
{
    enum Outcome {
        WON,
        // The player asked for the solution.
        GIVEN_UP,
        // Left unfinished: a new game or the daily puzzle taken instead, or
        // the window closed on a game that could not be kept for next time.
        ABANDONED
    };

    Outcome outcome = ABANDONED;
    // The length setting the pair was drawn for.
    Settings::Length length = Settings::ANY_LENGTH;
    // The player's steps, and the shortest ladder's, when it was won.
    int steps = 0;
    int shortestPath = 0;
    int hints = 0;
    // Where the pair came from; for a daily puzzle, its date, the words in
    // effect at the end and the ending word, which the daily record keeps.
    GameKind::Kind kind = GameKind::RANDOM;
    std::string dailyDate;
    std::vector<std::string> ladder;
    std::string endWord;
};

#endif

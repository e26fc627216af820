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
    // False for a game abandoned before its first move (no word ever put on
    // its ladder, not even one since taken back with Undo, and no hint): it
    // counts nowhere, and a daily puzzle left so is still to be played.
    bool counts = true;
    // The player's own steps: the words in effect at the end, less the
    // starting word; for a game given up, those in effect when the solution
    // was asked for, a hinted word among them, never the solution's.
    int steps = 0;
    // The shortest ladder's steps.
    int shortestPath = 0;
    int hints = 0;
    // Where the pair came from; for a daily puzzle, its date, the words in
    // effect at the end (for a game given up, the solution shown) and the
    // ending word, which the daily record keeps.
    GameKind::Kind kind = GameKind::RANDOM;
    std::string dailyDate;
    std::vector<std::string> ladder;
    std::string endWord;
};

#endif

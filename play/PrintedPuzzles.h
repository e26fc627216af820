#ifndef RUNGLE_PRINTEDPUZZLES_H
#define RUNGLE_PRINTEDPUZZLES_H

#include <vector>

#include "PlaySession.h"
#include "PuzzleSheet.h"

// The puzzles File > Print Puzzle Sheet prints: the game on the board, a
// clue ladder with its clues, or else the last game that ended; with none,
// as many as a sheet holds of the pairs New Game would deal next, taken
// from the stock as New Game takes them. Each puzzle's rungs are a
// shortest ladder of its pair, a clue ladder's its own.
class PrintedPuzzles
{
public:
    // None when nothing is on the board and no pair is ready yet.
    static std::vector<SheetPuzzle> of(PlaySession& session, const PlaySession::LadderFinder& ladder);

private:
    PrintedPuzzles() = delete;
};

#endif

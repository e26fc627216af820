#ifndef RUNGLE_CLUESHEETPUZZLES_H
#define RUNGLE_CLUESHEETPUZZLES_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Meanings.h"
#include "NeighbourGraph.h"
#include "PuzzleSheet.h"
#include "Settings.h"

// Clue ladders for a printed sheet, each rung with its clue from WordNet
// (ClueFinder), as the game gives them: the ladder a clue-ladder code holds,
// or ladders drawn as Game > Clue Ladder draws them. Every problem is a
// sentence in English for standard error; empty when there is none.
class ClueSheetPuzzles
{
public:
    // Why no clue ladder can be printed here: WordNet's files missing.
    static std::string unavailable(const Meanings& meanings);

    // The puzzle of a clue ladder's words, from the starting word to the
    // goal; a rung without a clue refuses it, as the game refuses the code.
    static std::string ofLadder(const Meanings& meanings, const std::vector<std::string>& ladder,
                                SheetPuzzle& puzzle);

    // count clue ladders of the common words in the graph, for the length
    // (the game's band for it: Easy, else Medium), each pair once; the seed
    // decides which, as the game's does.
    static std::string drawn(const Meanings& meanings, const NeighbourGraph& graph,
                             const std::vector<std::string>& commonWords, Settings::Length length, std::size_t count,
                             std::uint64_t seed, std::vector<SheetPuzzle>& puzzles);

private:
    ClueSheetPuzzles() = delete;
};

#endif

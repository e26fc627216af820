#include "PrintedPuzzles.h"

#include <string>

namespace {

std::vector<SheetPuzzle> ofPair(const std::string& start, const std::string& goal,
                                const PlaySession::LadderFinder& ladder)
{
    const std::vector<std::string> words = ladder(start, goal);
    if (words.size() < 2)
        return std::vector<SheetPuzzle>();
    return std::vector<SheetPuzzle>{SheetPuzzle::ofLadder(words)};
}

// Its own fixed ladder, whichever shortest ladder the graph would find.
SheetPuzzle ofClueLadder(const ClueLadder& ladder)
{
    std::vector<std::string> clues;
    for (std::size_t place = 0; place < ladder.size(); ++place)
        clues.push_back(ladder.clueAt(place));
    return SheetPuzzle::ofLadder(ladder.words(), clues);
}

bool onSheet(const std::vector<SheetPuzzle>& puzzles, const std::string& start, const std::string& goal)
{
    for (const SheetPuzzle& puzzle : puzzles)
        if (puzzle.start == start && puzzle.goal == goal)
            return true;
    return false;
}

} // namespace

std::vector<SheetPuzzle> PrintedPuzzles::of(PlaySession& session, const PlaySession::LadderFinder& ladder)
{
    const Game& game = session.game();
    if (game.isClueLadder())
        return std::vector<SheetPuzzle>{ofClueLadder(game.getClueLadder())};
    if (game.hasGame())
        return ofPair(game.getStartWord(), game.getEndWord(), ladder);
    const GameResult* last = session.lastEnd();
    if (last && !last->ladder.empty() && !last->endWord.empty())
        return ofPair(last->ladder.front(), last->endWord, ladder);
    std::vector<SheetPuzzle> drawn;
    // A pair the stock holds twice is printed once; the stock is small, so
    // every pair taken is looked at.
    while (drawn.size() < PuzzleSheet::MOST_PUZZLES) {
        const PairSupply::Pair pair = session.takePair();
        if (!pair)
            break;
        if (onSheet(drawn, pair->getStartWord(), pair->getEndWord()))
            continue;
        for (const SheetPuzzle& puzzle : ofPair(pair->getStartWord(), pair->getEndWord(), ladder))
            drawn.push_back(puzzle);
    }
    return drawn;
}

#include "ClueSheetPuzzles.h"

#include "ClueFinder.h"
#include "ClueLadderChooser.h"

namespace {

// The chooser gives up on a seed after PAIRS_TRIED pairs; a sheet tries a
// few seeds a puzzle before it says that the list has too few clue ladders.
const std::size_t SEEDS_TRIED = 8;

SheetPuzzle puzzleOf(const ClueLadder& ladder)
{
    std::vector<std::string> clues;
    for (std::size_t place = 0; place < ladder.size(); ++place)
        clues.push_back(ladder.clueAt(place));
    return SheetPuzzle::ofLadder(ladder.words(), clues);
}

bool onSheet(const std::vector<SheetPuzzle>& puzzles, const SheetPuzzle& puzzle)
{
    for (const SheetPuzzle& there : puzzles)
        if (there.start == puzzle.start && there.goal == puzzle.goal)
            return true;
    return false;
}

} // namespace

std::string ClueSheetPuzzles::unavailable(const Meanings& meanings)
{
    if (meanings.isAvailable())
        return std::string();
    return "clue ladders need WordNet's definitions, which are not in " + Meanings::defaultFolder() +
           " (install wordnet-base)";
}

std::string ClueSheetPuzzles::ofLadder(const Meanings& meanings, const std::vector<std::string>& ladder,
                                       SheetPuzzle& puzzle)
{
    std::vector<std::string> clues(ladder.size());
    for (std::size_t place = 1; place + 1 < ladder.size(); ++place) {
        clues[place] = ClueFinder::clueOf(meanings, ladder[place]);
        if (clues[place].empty())
            return "the rung \"" + ladder[place] + "\" of this clue ladder has no clue in WordNet's meanings";
    }
    puzzle = SheetPuzzle::ofLadder(ladder, clues);
    return std::string();
}

std::string ClueSheetPuzzles::drawn(const Meanings& meanings, const NeighbourGraph& graph,
                                    const std::vector<std::string>& commonWords, Settings::Length length,
                                    std::size_t count, std::uint64_t seed, std::vector<SheetPuzzle>& puzzles)
{
    ClueLadderChooser chooser(graph, commonWords,
                              [&meanings](const std::string& word) { return ClueFinder::clueOf(meanings, word); });
    if (!chooser.hasEnds())
        return "no common word is in the word list: no clue ladder can be drawn";
    // A small list may hold fewer clue ladders than asked for: the same
    // ones drawn again must end in a refusal, not a wait.
    const std::size_t most = SEEDS_TRIED * count;
    for (std::size_t tried = 0; puzzles.size() < count; ++tried) {
        if (tried == most)
            return "no more clue ladders could be drawn from the word list's common words: too few pairs of them "
                   "for the length, or rungs without clues";
        const ClueLadder ladder = chooser.choose(length, seed++);
        if (ladder.empty())
            continue;
        const SheetPuzzle puzzle = puzzleOf(ladder);
        if (!onSheet(puzzles, puzzle))
            puzzles.push_back(puzzle);
    }
    return std::string();
}

#ifndef RUNGLE_CLUELADDERCHOOSER_H
#define RUNGLE_CLUELADDERCHOOSER_H

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ClueLadder.h"
#include "NeighbourGraph.h"
#include "Settings.h"

class Distances;

// Chooses the ladder of a clue-ladder game: a pair of common words drawn as
// the pair generator draws one (Easy or Medium), and of its shortest ladders
// one whose every rung, each word between the starting word and the goal,
// has a clue (the two ends are shown, so they need none). A ladder with a
// rung that has no clue is never offered: another shortest ladder of the
// pair is tried, then another pair. Rungs of common words come first where
// there is a choice; among the rest the seed decides, so the same seed on
// the same lists gives the same ladder.
class ClueLadderChooser
{
public:
    typedef NeighbourGraph::WordId WordId;
    // The clue of a word, empty when it has none (ClueFinder's, or a
    // test's own).
    typedef std::function<std::string(const std::string& word)> ClueOf;
    // Pairs drawn for one choice before it gives up.
    static constexpr int PAIRS_TRIED = 40;

    // The graph must outlive the chooser; common words outside it are left out.
    ClueLadderChooser(const NeighbourGraph& graph, const std::vector<std::string>& commonWords, ClueOf clueOf);

    // Whether any common word is in the graph, without which no ladder is.
    bool hasEnds() const { return !ends.empty(); }

    // The band a clue ladder is drawn in for the player's length: Easy
    // stays Easy, every other length is Medium, the longest a rung-by-rung
    // puzzle stays readable.
    static Settings::Length lengthFor(Settings::Length chosen);

    // A clue ladder for the length; none when no pair tried has one.
    ClueLadder choose(Settings::Length length, std::uint64_t seed);
    // A shortest ladder of the pair whose every rung has a clue; none when
    // there is no such ladder, or no ladder of at least two steps.
    ClueLadder between(const std::string& startWord, const std::string& goal, std::uint64_t seed);

private:
    // Whether a ladder goes on from the word to the goal, every rung with a
    // clue; the words found are put in ladder.
    bool walk(WordId word, const Distances& toGoal, std::uint64_t seed, std::vector<WordId>& ladder);
    std::vector<WordId> nextRungs(WordId word, const Distances& toGoal, std::uint64_t seed) const;
    const std::string& clue(WordId word);

    const NeighbourGraph& graph;
    std::vector<WordId> ends;
    std::vector<bool> common;
    ClueOf clueOf;
    // Looked up once for the chooser's life: WordNet is read, not kept.
    std::unordered_map<WordId, std::string> clues;
    // Words found to lead nowhere, for the pair being walked.
    std::vector<bool> deadEnd;
};

#endif

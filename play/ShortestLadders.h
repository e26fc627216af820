#ifndef RUNGLE_SHORTESTLADDERS_H
#define RUNGLE_SHORTESTLADDERS_H

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Distances.h"
#include "NeighbourGraph.h"

// Every shortest ladder of a pair at once, without listing them: how many
// there are, and at each step the words that lie on at least one of them,
// so that a player's own ladder can be held against them.
//
// Read off the distances to the ending word that the game already keeps:
// one walk forward from the starting word along the graph's steps, taking
// at each step only the words one step nearer the end. Steps may be one-way
// ("caT" to "cat" is a step, the reverse is not), which is why the walk
// goes along the neighbours while the distances were counted over the
// predecessors.
//
// Nothing of the graph or the distances is kept: the words are copied.
class ShortestLadders
{
public:
    typedef NeighbourGraph::WordId WordId;
    typedef std::uint64_t Count;
    // The count stops here rather than wrap around: a chain of n small
    // squares of words already holds 2^n shortest ladders, so a long list
    // can hold more than 64 bits count.
    static constexpr Count MOST = std::numeric_limits<Count>::max();

    // toEnd: the distances to the pair's ending word over the same graph.
    // A start outside the graph, or one no ladder leads from, has none; so
    // do distances of another graph, wherever they leave a step empty.
    ShortestLadders(const NeighbourGraph& graph, WordId start, const Distances& toEnd);

    // Steps of a shortest ladder, or Distances::UNREACHABLE when there is none.
    int length() const { return static_cast<int>(words.size()) - 1; }
    // How many distinct shortest ladders there are, MOST when that many or
    // more: 0 when none leads to the end, 1 when the start is the end.
    Count count() const { return ladders; }
    bool countIsExact() const { return ladders != MOST; }

    // The words at that step of some shortest ladder, in byte order: the
    // starting word alone at 0, the ending word alone at length(). Empty
    // for any other step, and when there is no ladder.
    const std::vector<std::string>& wordsAt(int step) const;
    // For each word of a player's chain, the starting word first, whether
    // it is one of the words at its own place's step. A word at a place
    // past length() never is.
    std::vector<bool> marksOf(const std::vector<std::string>& chain) const;

private:
    // A word with the number of shortest ladders from the start to it.
    struct Reached
    {
        WordId id;
        Count ladders;
    };

    static std::vector<Reached> nextStep(const NeighbourGraph& graph, const std::vector<Reached>& step,
                                         const Distances& toEnd, int stepsLeft);
    static Count sum(Count a, Count b);
    void keep(const NeighbourGraph& graph, const std::vector<Reached>& step);

    std::vector<std::vector<std::string>> words;
    Count ladders = 0;
};

#endif

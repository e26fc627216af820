#ifndef RUNGLE_DISTANCES_H
#define RUNGLE_DISTANCES_H

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "NeighbourGraph.h"

// How many steps every word of the graph is from one ending word at best,
// found by one breadth-first search backwards from that word, over the
// steps that lead into each word. One search serves a whole game: the hint,
// the solution and the distance shown after each step are all read off it.
class Distances
{
public:
    typedef NeighbourGraph::WordId WordId;
    static constexpr int UNREACHABLE = -1;

    // The graph must outlive the distances.
    Distances(const NeighbourGraph& graph, WordId end);

    WordId end() const { return endWord; }
    // Steps from the word to the end at best; UNREACHABLE when no ladder
    // leads there or the id is not one of the graph's.
    int from(WordId id) const;
    // The next word of a shortest ladder from the word: of its neighbours
    // one step nearer the end, the first in byte order, so that the same
    // game always gets the same answer. NO_WORD at the end itself and when
    // no ladder leads there.
    WordId nextStep(WordId id) const;
    // A shortest ladder from the word to the end, both included, each step
    // chosen as nextStep does; empty when none leads there.
    std::vector<std::string> ladderFrom(WordId id) const;

private:
    // How BreadthFirst marks a word it did not reach.
    static constexpr std::uint32_t NOT_REACHED = std::numeric_limits<std::uint32_t>::max();

    const NeighbourGraph& graph;
    WordId endWord;
    std::vector<std::uint32_t> steps;
};

#endif

/*
 * Answers each distance question from one table that the constructor fills, so walking a ladder
 * takes only lookups and no further search.
 */
#include "Distances.h"

#include "BreadthFirst.h"

Distances::Distances(const NeighbourGraph& graph, WordId end) : graph(graph), endWord(end)
{
    BreadthFirst::stepsTo(graph, end, steps);
}

int Distances::from(WordId id) const
{
    if (id >= steps.size() || steps[id] == NOT_REACHED)
        return UNREACHABLE;
    return static_cast<int>(steps[id]);
}

NeighbourGraph::WordId Distances::nextStep(WordId id) const
{
    const int here = from(id);
    // Stops at the end (0) and at an unreachable word (-1); going on from 0 would look for
    // neighbours at -1, which are the unreachable ones.
    if (here <= 0)
        return NeighbourGraph::NO_WORD;
    for (WordId neighbour : graph.neighbours(id))
        if (from(neighbour) == here - 1)
            return neighbour;
    return NeighbourGraph::NO_WORD;
}

std::vector<std::string> Distances::ladderFrom(WordId id) const
{
    std::vector<std::string> ladder;
    if (from(id) == UNREACHABLE)
        return ladder;
    for (WordId at = id; at != NeighbourGraph::NO_WORD; at = nextStep(at))
        ladder.emplace_back(graph.wordOf(at));
    return ladder;
}

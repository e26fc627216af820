#include "Distances.h"

Distances::Distances(const NeighbourGraph& graph, WordId end)
    : graph(graph), endWord(end), steps(graph.size(), NOT_REACHED)
{
    if (end >= graph.size())
        return;
    std::vector<WordId> frontier(1, end);
    std::vector<WordId> next;
    steps[end] = 0;
    for (std::uint32_t level = 1; !frontier.empty(); ++level) {
        next.clear();
        for (WordId id : frontier)
            for (WordId before : graph.predecessors(id))
                if (steps[before] == NOT_REACHED) {
                    steps[before] = level;
                    next.push_back(before);
                }
        frontier.swap(next);
    }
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

#ifndef RUNGLE_BREADTHFIRST_H
#define RUNGLE_BREADTHFIRST_H

#include <atomic>
#include <limits>
#include <vector>

#include "NeighbourGraph.h"
#include "StopFlag.h"

// Steps between one word and every word of the graph, counted by one
// breadth-first search: the pair drawer counts from a start word along the
// steps, the game's distances to an ending word against them.
//
// Count is an unsigned type; its largest value marks a word not reached, so
// no count reaches it. A word that is not one of the graph's reaches none.
// A search given a stop flag gives up once it is set, leaving the words it
// had not reached by then marked so.
class BreadthFirst
{
public:
    typedef NeighbourGraph::WordId WordId;

    // steps[id]: the fewest steps from the word start to the word id.
    template <typename Count>
    static void stepsFrom(const NeighbourGraph& graph, WordId start, std::vector<Count>& steps,
                          const std::atomic<bool>* stop = nullptr);
    // steps[id]: the fewest steps from the word id to the word end.
    template <typename Count>
    static void stepsTo(const NeighbourGraph& graph, WordId end, std::vector<Count>& steps,
                        const std::atomic<bool>* stop = nullptr);

private:
    BreadthFirst() = delete;

    template <typename Count>
    static void countSteps(const NeighbourGraph& graph, WordId origin, bool forward, std::vector<Count>& steps,
                           const std::atomic<bool>* stop);
};

template <typename Count>
void BreadthFirst::stepsFrom(const NeighbourGraph& graph, WordId start, std::vector<Count>& steps,
                             const std::atomic<bool>* stop)
{
    countSteps(graph, start, true, steps, stop);
}

template <typename Count>
void BreadthFirst::stepsTo(const NeighbourGraph& graph, WordId end, std::vector<Count>& steps,
                           const std::atomic<bool>* stop)
{
    countSteps(graph, end, false, steps, stop);
}

template <typename Count>
void BreadthFirst::countSteps(const NeighbourGraph& graph, WordId origin, bool forward, std::vector<Count>& steps,
                              const std::atomic<bool>* stop)
{
    const Count unreached = std::numeric_limits<Count>::max();
    steps.assign(graph.size(), unreached);
    if (origin >= graph.size())
        return;
    std::vector<WordId> frontier(1, origin);
    std::vector<WordId> next;
    steps[origin] = 0;
    for (Count level = 1; !frontier.empty() && level < unreached; ++level) {
        if (stopped(stop))
            return;
        next.clear();
        for (WordId id : frontier)
            for (WordId step : forward ? graph.neighbours(id) : graph.predecessors(id))
                if (steps[step] == unreached) {
                    steps[step] = level;
                    next.push_back(step);
                }
        frontier.swap(next);
    }
}

#endif

#include "PairDrawer.h"

#include <algorithm>

#include "BreadthFirst.h"
#include "StopFlag.h"

namespace {

std::size_t below(const PairDrawer::Random& random, std::size_t count)
{
    return static_cast<std::size_t>(random() % count);
}

} // namespace

PairDrawer::PairDrawer(const NeighbourGraph& graph, std::vector<WordId> endWords)
    : graph(graph), ends(std::move(endWords))
{
}

std::vector<PairDrawer::WordId> PairDrawer::idsOf(const NeighbourGraph& graph, const std::vector<std::string>& words)
{
    std::vector<WordId> ids;
    for (const std::string& word : words) {
        const WordId id = graph.idOf(word);
        if (id != NeighbourGraph::NO_WORD)
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::vector<PairDrawer::WordId> PairDrawer::allIds(const NeighbourGraph& graph)
{
    std::vector<WordId> ids(graph.size());
    for (WordId id = 0; id < ids.size(); ++id)
        ids[id] = id;
    return ids;
}

PairDrawer::Result PairDrawer::draw(const Band& band, const Random& random, Pair& pair, const std::atomic<bool>* stop)
{
    if (alive.empty() || band.minSteps != aliveBand.minSteps || band.maxSteps != aliveBand.maxSteps) {
        alive = ends;
        aliveBand = band;
    }
    while (!alive.empty()) {
        if (stopped(stop))
            return STOPPED;
        const std::size_t at = below(random, alive.size());
        const WordId start = alive[at];
        if (!endsInBand(start, band, stop)) {
            if (stopped(stop))
                return STOPPED;
            // A start without an end in the band never gets one: drawn no more.
            alive[at] = alive.back();
            alive.pop_back();
            continue;
        }
        const WordId end = candidates[below(random, candidates.size())];
        pair.startWord = std::string(graph.wordOf(start));
        pair.endWord = std::string(graph.wordOf(end));
        pair.steps = distances[end];
        return FOUND;
    }
    return NO_PAIR;
}

bool PairDrawer::endsInBand(WordId start, const Band& band, const std::atomic<bool>* stop)
{
    BreadthFirst::stepsFrom(graph, start, distances, stop);
    candidates.clear();
    for (WordId id : ends) {
        const int steps = distances[id];
        if (id != start && steps != UNREACHED && steps >= band.minSteps && steps <= band.maxSteps)
            candidates.push_back(id);
    }
    return !candidates.empty();
}

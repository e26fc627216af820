#ifndef RUNGLE_PAIRDRAWER_H
#define RUNGLE_PAIRDRAWER_H

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "NeighbourGraph.h"

// Draws start/end pairs whose shortest ladder falls in a band of steps and
// whose two ends are both of a chosen kind of word (the whole list, or the
// common words): the start word at random among the words of that kind, then
// the end word at random among those of the kind that lie in the band from
// it, found by one breadth-first search over the word graph. A Hard pair so
// costs about as much as an Easy one.
class PairDrawer
{
public:
    typedef NeighbourGraph::WordId WordId;
    // Any 64-bit random source; the same source gives the same pairs.
    typedef std::function<std::uint64_t()> Random;

    struct Band
    {
        int minSteps;
        int maxSteps; // inclusive
    };

    struct Pair
    {
        std::string startWord;
        std::string endWord;
        int steps = 0;
    };

    enum Result { FOUND, NO_PAIR, STOPPED };

    // Pairs begin and end on the given words (graph ids); the graph must
    // outlive the drawer.
    PairDrawer(const NeighbourGraph& graph, std::vector<WordId> ends);

    // NO_PAIR once every start word has been tried and none has an end in
    // the band: the drawer then never finds one for that band.
    Result draw(const Band& band, const Random& random, Pair& pair, const std::atomic<bool>* stop = nullptr);

    // How BreadthFirst marks a word that no ladder of the drawer's step
    // counts reaches.
    static constexpr std::uint16_t UNREACHED = std::numeric_limits<std::uint16_t>::max();

    // The graph ids of the given words that are in the graph, ascending.
    static std::vector<WordId> idsOf(const NeighbourGraph& graph, const std::vector<std::string>& words);
    static std::vector<WordId> allIds(const NeighbourGraph& graph);

private:
    bool endsInBand(WordId start, const Band& band, const std::atomic<bool>* stop);

    const NeighbourGraph& graph;
    std::vector<WordId> ends;
    // Start words not yet found to have no end in the band of the last draw.
    std::vector<WordId> alive;
    Band aliveBand = {0, 0};
    std::vector<std::uint16_t> distances;
    std::vector<WordId> candidates;
};

#endif

#ifndef RUNGLE_DAILYPUZZLE_H
#define RUNGLE_DAILYPUZZLE_H

#include <cstdint>
#include <string>
#include <vector>

#include "NeighbourGraph.h"
#include "PairDrawer.h"

// The pair of the day: the same for everyone on the same date with the same
// word lists, computed from the date and the lists alone, never stored or
// fetched. Every choice is made in the words' byte order with a random
// source of our own, so that neither the hash tables' order nor the
// standard library's distributions can make two machines disagree.
class DailyPuzzle
{
public:
    // date: YYYY-MM-DD. False when the lists hold no pair in the band.
    static bool find(const NeighbourGraph& graph, const std::vector<NeighbourGraph::WordId>& ends,
                     const PairDrawer::Band& band, const std::string& date, PairDrawer::Pair& pair);

    // A number that changes with any word of the lists.
    static std::uint64_t fingerprint(const NeighbourGraph& graph, const std::vector<NeighbourGraph::WordId>& ends);

private:
    DailyPuzzle() = delete;
};

#endif

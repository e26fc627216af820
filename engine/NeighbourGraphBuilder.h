#ifndef RUNGLE_NEIGHBOURGRAPHBUILDER_H
#define RUNGLE_NEIGHBOURGRAPHBUILDER_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "NeighbourGraph.h"
#include "WordTypes.h"

// A NeighbourGraph under construction, filled from a dictionary: the words
// in byte order, their alphabet, their hash index, the steps between them, the neighbour and
// predecessor lists and the components. Only the builder writes a graph; the
// graph itself knows nothing of how it is built. A million words take a second or two; the long
// loops look at the stop flag often enough to give up within milliseconds.
class NeighbourGraphBuilder : private NeighbourGraph
{
public:
    // The graph of the dictionary's words.
    static NeighbourGraph make(const Dictionary& dictionary);
    // The same, given up when stop is set before it is done: null then. A
    // million words take a second or two; a stop is seen within milliseconds.
    static std::unique_ptr<NeighbourGraph> build(const Dictionary& dictionary, const std::atomic<bool>* stop);

private:
    explicit NeighbourGraphBuilder(const std::atomic<bool>* stop);
    // False when it gave up on a stop: the graph is then unusable.
    bool fill(const Dictionary& dictionary);
    typedef NeighbourGraph::WordId WordId;
    // Each step as its two ids, the word it leads from in the upper half.
    typedef std::vector<std::vector<std::uint64_t>> Steps;

    // Each part of the build is false when it gave up on a stop.
    bool storeWords(const Dictionary& dictionary);
    bool storeSortedCopy(const Dictionary& dictionary);
    bool storeUnits();
    // The units of the word of id, for the build.
    std::string_view unitsAt(WordId id) const;
    bool buildIndex();
    bool collectDeletionSteps();
    bool collectChangeSteps();
    bool blankedKeys(const std::vector<WordId>& ids, std::size_t length, std::vector<std::uint64_t>& keys) const;
    void linkSameKey(const std::uint64_t* first, const std::uint64_t* last);
    bool buildLists();
    bool sortNeighbourLists();
    bool buildPredecessorLists();
    bool findComponents();

    const std::atomic<bool>* stop;
    // Every word's units, as the graph's letters hold its bytes, when they
    // are not the bytes themselves.
    std::vector<char> units;
    std::vector<std::uint32_t> unitStart;
    // Every word's hash, by id.
    std::vector<std::uint64_t> hashes;
    Steps steps;
    // Whether some step cannot be taken back, so that the predecessors
    // differ from the neighbours.
    bool oneWay = false;
};

#endif

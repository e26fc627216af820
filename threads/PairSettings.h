#ifndef RUNGLE_PAIRSETTINGS_H
#define RUNGLE_PAIRSETTINGS_H

#include <atomic>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "NeighbourGraph.h"
#include "PairDrawer.h"

// What the pair generator draws for the player's settings: a band of ladder
// lengths and the kind of word the pairs start and end on, or the classic
// drawing of two words at random. Also finds the daily pair.
class PairSettings
{
public:
    PairSettings();

    // Takes the text of a settings job: the fewest and the most steps, 1
    // for common words or 0, and the settings' number. The fewest steps 0
    // means the classic drawing. False for a text it cannot read.
    bool parse(const std::string& text);
    bool isClassic() const { return classic; }
    long getGeneration() const { return generation; }

    // A pair for the settings, drawn on the graph.
    PairDrawer::Result draw(const NeighbourGraph& graph, PairDrawer::Pair& pair, const std::atomic<bool>* stop);
    // Why draw found no pair, for the player.
    std::string noPairReason() const;

    // The daily pair of the text of a daily job ("YYYY-MM-DD min max").
    bool daily(const NeighbourGraph& graph, const std::string& text, PairDrawer::Pair& pair);

    // The common words, read once from common_words.txt beside the word list,
    // or those given for another language's list.
    static const std::vector<std::string>& commonWords();
    // Another list's common words, or (empty) the file's again. Only while
    // no generator runs.
    static void useCommonWords(const std::vector<std::string>& words);

private:
    std::vector<NeighbourGraph::WordId> ends(const NeighbourGraph& graph, bool commonOnly) const;

    bool classic;
    PairDrawer::Band band;
    bool common;
    long generation;
    std::mt19937_64 random;
    const NeighbourGraph* drawerGraph;
    std::unique_ptr<PairDrawer> drawer;
};

#endif

// Measures how the shortest ladders between drawn pairs are distributed, for
// pairs of any two words and for pairs of common words: the figures the
// difficulty bands are set from. Run from the folder that holds the lists:
//   rungle_ladder_lengths [starts]
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "BreadthFirst.h"
#include "NeighbourGraph.h"
#include "NeighbourGraphBuilder.h"
#include "PairDrawer.h"
#include "WordListFile.h"

namespace {

std::vector<std::string> wordsOf(const Dictionary& dictionary)
{
    return std::vector<std::string>(dictionary.begin(), dictionary.end());
}

void measure(const char* name, const NeighbourGraph& graph, const std::vector<PairDrawer::WordId>& ends,
             int starts)
{
    std::mt19937_64 random(7);
    std::map<int, double> counts;
    double connected = 0;
    double pairs = 0;
    std::vector<std::uint16_t> distances;
    std::vector<bool> isEnd(graph.size(), false);
    for (PairDrawer::WordId id : ends)
        isEnd[id] = true;
    for (int i = 0; i < starts; ++i) {
        const PairDrawer::WordId start = ends[random() % ends.size()];
        BreadthFirst::stepsFrom(graph, start, distances);
        for (PairDrawer::WordId id : ends) {
            if (id == start)
                continue;
            pairs += 1;
            if (distances[id] != PairDrawer::UNREACHED) {
                counts[distances[id]] += 1;
                connected += 1;
            }
        }
    }
    std::printf("%s: %zu words, %.1f%% of pairs connected\n", name, ends.size(), 100 * connected / pairs);
    std::printf("steps  share of connected pairs  cumulative\n");
    double cumulative = 0;
    for (const auto& entry : counts) {
        cumulative += entry.second;
        std::printf("%5d  %8.2f%%  %8.2f%%\n", entry.first, 100 * entry.second / connected,
                    100 * cumulative / connected);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    const int starts = argc > 1 ? std::atoi(argv[1]) : 2000;
    Dictionary dictionary;
    Dictionary common;
    if (!WordListFile::load("word_list.txt", dictionary).opened() ||
        !WordListFile::load("common_words.txt", common).opened()) {
        std::fprintf(stderr, "run from the folder that holds word_list.txt and common_words.txt\n");
        return 1;
    }
    const NeighbourGraph graph = NeighbourGraphBuilder::make(dictionary);
    measure("any word", graph, PairDrawer::allIds(graph), starts);
    measure("common words", graph, PairDrawer::idsOf(graph, wordsOf(common)), starts);
    return 0;
}

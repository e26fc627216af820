// How long the pair generator takes to fill a stock of 30 pairs for each
// length band and kind of word of the Game menu, on the shipped lists, with
// the drawing of the classic game timed in the same run for reference. Run
// from the folder that holds word_list.txt and common_words.txt.

#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Match.h"
#include "NeighbourGraph.h"
#include "NeighbourGraphBuilder.h"
#include "PairDrawer.h"
#include "WordListFile.h"

namespace {

constexpr int PAIRS = 30;

struct Lists
{
    Dictionary words;
    std::vector<std::string> common;
    NeighbourGraph* graph = nullptr;
};

const Lists& lists()
{
    static const Lists loaded = [] {
        Lists l;
        WordListFile::load("word_list.txt", l.words);
        Dictionary common;
        WordListFile::load("common_words.txt", common);
        l.common.assign(common.begin(), common.end());
        l.graph = new NeighbourGraph(NeighbourGraphBuilder::make(l.words));
        return l;
    }();
    return loaded;
}

// Arguments: the fewest and the most steps, and 1 for common words.
void BM_ThirtyPairsOfABand(benchmark::State& state)
{
    const Lists& l = lists();
    const PairDrawer::Band band{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const std::vector<NeighbourGraph::WordId> ends =
        state.range(2) ? PairDrawer::idsOf(*l.graph, l.common) : PairDrawer::allIds(*l.graph);
    std::mt19937_64 random(42);
    for (auto _ : state) {
        // A drawer of its own each time, as after a change of setting.
        PairDrawer drawer(*l.graph, ends);
        for (int i = 0; i < PAIRS; ++i) {
            PairDrawer::Pair pair;
            if (drawer.draw(band, [&random] { return random(); }, pair) != PairDrawer::FOUND)
                state.SkipWithError("no pair in the band");
            benchmark::DoNotOptimize(pair);
        }
    }
}
BENCHMARK(BM_ThirtyPairsOfABand)
    ->ArgNames({"min", "max", "common"})
    ->Args({2, 5, 0})
    ->Args({6, 9, 0})
    ->Args({10, 14, 0})
    ->Args({2, 5, 1})
    ->Args({6, 9, 1})
    ->Args({10, 14, 1})
    ->Unit(benchmark::kMillisecond);

// The classic game's drawing: two words at random until they are connected.
void BM_ThirtyClassicPairs(benchmark::State& state)
{
    Match* engine = Match::instance();
    engine->neighbourGraph();
    for (auto _ : state) {
        for (int i = 0; i < PAIRS; ++i) {
            for (;;) {
                const std::string start = engine->getRandomWordFromDictionary();
                const std::string end = engine->getRandomWordFromDictionary();
                if (start != end && engine->shortestPathFromStartWordToEndWord(start, end).size() >= 2)
                    break;
            }
        }
    }
}
BENCHMARK(BM_ThirtyClassicPairs)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

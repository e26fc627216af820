// Benchmarks of the word engine on the real word list. Run from the folder
// that holds word_list.txt (the build's bin folder).

#include <atomic>
#include <cstdio>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Match.h"
#include "WordListUtil.h"

namespace {

// The window keeps generating pairs until its stock holds more than 30.
constexpr int pairsPerStock = 31;

// A very long ladder of the word list: its two sides sweep most of the
// list before they meet, so it shows the search's worst cost.
const char* const longStart = "yammering";
const char* const longEnd = "yammered";
constexpr std::size_t longLadderWords = 42;

// What the pair generator does to fill the stock: draw two different words
// until they are connected, pairsPerStock times.
void BM_FillPairStock(benchmark::State& state)
{
    Match* engine = Match::instance();
    long attempts = 0;
    long steps = 0;
    long pairs = 0;
    for (auto _ : state) {
        for (int pair = 0; pair < pairsPerStock; ++pair) {
            for (;;) {
                ++attempts;
                const std::string start = engine->getRandomWordFromDictionary();
                const std::string end = engine->getRandomWordFromDictionary();
                if (start == end)
                    continue;
                const std::vector<std::string> ladder = engine->shortestPathFromStartWordToEndWord(start, end);
                if (ladder.empty())
                    continue;
                steps += static_cast<long>(ladder.size()) - 1;
                ++pairs;
                break;
            }
        }
    }
    state.counters["draws/pair"] = benchmark::Counter(static_cast<double>(attempts) / pairs);
    state.counters["steps/pair"] = benchmark::Counter(static_cast<double>(steps) / pairs);
    state.counters["pairs/s"] = benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kIsRate);
}
// Each run draws its own random pairs: several runs even out the luck of the draw.
BENCHMARK(BM_FillPairStock)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

void BM_ShortestPath(benchmark::State& state, const char* start, const char* end, std::size_t words)
{
    const Match* engine = Match::instance();
    std::vector<std::string> ladder;
    for (auto _ : state) {
        ladder = engine->shortestPathFromStartWordToEndWord(start, end);
        benchmark::DoNotOptimize(ladder.data());
    }
    if (words != 0 && ladder.size() != words) {
        state.SkipWithError(("expected " + std::to_string(words) + " words, found " +
                             std::to_string(ladder.size())).c_str());
        return;
    }
    state.counters["steps"] = static_cast<double>(ladder.size()) - 1;
}
BENCHMARK_CAPTURE(BM_ShortestPath, yammering_yammered, longStart, longEnd, longLadderWords)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShortestPath, cold_warm, "cold", "warm", 0)->Unit(benchmark::kMillisecond);

// The drop-down list is refilled with these after every move of the player.
const char* const nextWordsSamples[] = {"a", "cat", "word", "ladder", "yammering", "counterrevolutionaries"};

void BM_NextWords(benchmark::State& state)
{
    const std::string word = nextWordsSamples[state.range(0)];
    const Dictionary& dictionary = Match::instance()->getDictionary();
    std::size_t found = 0;
    for (auto _ : state) {
        const std::set<std::string> next = WordListUtil::nextWords(word, dictionary);
        found = next.size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(word);
    state.counters["words"] = static_cast<double>(found);
}
BENCHMARK(BM_NextWords)->DenseRange(0, static_cast<int>(std::size(nextWordsSamples)) - 1)->Unit(benchmark::kMicrosecond);

void BM_LoadWordList(benchmark::State& state)
{
    std::size_t words = 0;
    for (auto _ : state) {
        Dictionary dictionary;
        if (!Match::loadDictionaryFile("word_list.txt", dictionary)) {
            state.SkipWithError("word_list.txt could not be opened");
            return;
        }
        words = dictionary.size();
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(BM_LoadWordList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Match* engine = Match::instance();
    if (engine->getDictionary().empty()) {
        std::fprintf(stderr, "No words loaded: run from the folder that holds word_list.txt.\n");
        delete engine;
        return 1;
    }
    std::printf("%zu words loaded\n", engine->getDictionary().size());
    const std::vector<std::string> ladder = engine->shortestPathFromStartWordToEndWord(longStart, longEnd);
    std::printf("%s to %s, %zu steps:", longStart, longEnd, ladder.empty() ? 0 : ladder.size() - 1);
    for (const std::string& word : ladder)
        std::printf(" %s", word.c_str());
    std::printf("\n\n");
    std::fflush(stdout);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete engine;
    return ladder.size() == longLadderWords ? 0 : 1;
}

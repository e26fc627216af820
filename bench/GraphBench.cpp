// The word graph against the engine as it was before it, kept here as a
// reference, and against a bare hand-written graph, the floor of what any
// graph search costs, all timed in the same run on the shipped word list;
// and the engine itself (Match and WordListUtil, which answer from the graph),
// to show what its own layer adds. Run from the folder that holds
// word_list.txt (the build's bin folder). After the runs a table sets each
// workload's time against the reference and the floor: the machine is
// shared, so only the ratios compare from one run to the next.

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "GraphReferences.h"
#include "LanguageWordList.h"
#include "Match.h"
#include "NeighbourGraph.h"
#include "NeighbourGraphBuilder.h"
#include "WordListUtil.h"
#include "WordTypes.h"

namespace {

// The window keeps generating pairs until its stock holds more than 30.
constexpr int pairsPerStock = 31;
constexpr unsigned pairSeed = 20240611;
constexpr int nextWordsSamples = 1000;
constexpr unsigned nextWordsSeed = 7;
// A large list, to show how the build grows.
constexpr std::size_t millionWords = 1000000;
constexpr unsigned millionSeed = 42;

// The longest ladder of the word list: both sides of a search sweep most
// of the list before they meet.
const char* const longStart = "yammering";
const char* const longEnd = "yammered";
// Counted in words, as ladder.size() is: 42 words are 41 steps. A word list that changes this
// ladder's length makes sameAnswers fail, and main then stops before any timing.
constexpr std::size_t longLadderWords = 42;


// ---------------------------------------------------------------------------
// The workloads, each run the same way by the three engines

const Dictionary* dictionary = nullptr;
// Like the pointers beside it, refers to a local of main, which outlives the benchmark runs.
const NeighbourGraph* graph = nullptr;
const bare::Graph* floorGraph = nullptr;
// In byte order, so that a seed draws the same words whatever the hash table's order.
std::vector<std::string> sortedWords;

Ladder referenceSearch(const std::string& a, const std::string& b)
{
    return reference::shortestPath(a, b, *dictionary);
}
Ladder graphSearch(const std::string& a, const std::string& b)
{
    return graph->shortestPath(a, b);
}
Ladder floorSearch(const std::string& a, const std::string& b)
{
    return bare::shortestPath(*floorGraph, a, b);
}

Ladder engineSearch(const std::string& a, const std::string& b)
{
    return Match::instance()->shortestPathFromStartWordToEndWord(a, b);
}

std::set<std::string> referenceNext(const std::string& word)
{
    return reference::nextWords(word, *dictionary);
}
std::set<std::string> graphNext(const std::string& word)
{
    return graph->nextWords(word);
}
std::set<std::string> floorNext(const std::string& word)
{
    return bare::nextWords(*floorGraph, word);
}
std::set<std::string> engineNext(const std::string& word)
{
    return WordListUtil::nextWords(word, Match::instance()->getDictionary());
}

// The totals by which engines are compared: draws counts the pairs tried, connected or not, and
// steps adds up the ladders that were found.
struct Stock {
    long draws = 0;
    long steps = 0;
};

// As the pair generator fills the window's stock: a start word, an end word
// drawn again until it differs, and new draws until the two are connected.
Stock fillStock(Ladder (*search)(const std::string&, const std::string&))
{
    // Seeded anew in each call, so every engine gets the same pairs for as long as it agrees on
    // which are connected. One different answer shifts the draws after it and shows in the totals.
    std::mt19937 random(pairSeed);
    std::uniform_int_distribution<std::size_t> pick(0, sortedWords.size() - 1);
    Stock stock;
    for (int pair = 0; pair < pairsPerStock; ++pair) {
        for (;;) {
            ++stock.draws;
            const std::string& start = sortedWords[pick(random)];
            // A copy, because the redraw below assigns to it; through a reference that would
            // overwrite the word list itself.
            std::string end = sortedWords[pick(random)];
            while (end == start)
                end = sortedWords[pick(random)];
            const Ladder ladder = search(start, end);
            if (ladder.size() < 2)
                continue;
            stock.steps += static_cast<long>(ladder.size()) - 1;
            break;
        }
    }
    return stock;
}

const std::vector<std::string>& nextWordsSample()
{
    // Made on the first call, so sortedWords must be filled by then. sameAnswers makes that call,
    // which keeps the drawing out of the timed runs. A word may occur more than once.
    static const std::vector<std::string> sample = [] {
        std::mt19937 random(nextWordsSeed);
        std::uniform_int_distribution<std::size_t> pick(0, sortedWords.size() - 1);
        std::vector<std::string> words;
        for (int i = 0; i < nextWordsSamples; ++i)
            words.push_back(sortedWords[pick(random)]);
        return words;
    }();
    return sample;
}

std::size_t nextWordsOfSample(std::set<std::string> (*next)(const std::string&))
{
    std::size_t found = 0;
    for (const std::string& word : nextWordsSample())
        found += next(word).size();
    return found;
}

void BM_LongestLadder(benchmark::State& state, Ladder (*search)(const std::string&, const std::string&))
{
    Ladder ladder;
    for (auto _ : state) {
        ladder = search(longStart, longEnd);
        benchmark::DoNotOptimize(ladder.data());
    }
    // Checked after the loop, outside the timing. A run marked this way has its error flag set,
    // and RatioReporter leaves it out of the table.
    if (ladder.size() != longLadderWords)
        state.SkipWithError("the ladder has the wrong length");
    state.counters["steps"] = static_cast<double>(ladder.size()) - 1;
}

void BM_PairStock(benchmark::State& state, Ladder (*search)(const std::string&, const std::string&))
{
    Stock stock;
    for (auto _ : state)
        stock = fillStock(search);
    // Each iteration starts from the same seed, so the figures of the last one stand for all.
    state.counters["draws"] = static_cast<double>(stock.draws);
    state.counters["steps"] = static_cast<double>(stock.steps);
}

void BM_NextWords(benchmark::State& state, std::set<std::string> (*next)(const std::string&))
{
    std::size_t found = 0;
    for (auto _ : state) {
        found = nextWordsOfSample(next);
        benchmark::DoNotOptimize(found);
    }
    state.counters["words"] = static_cast<double>(found);
}

template <typename Build>
void BM_Build(benchmark::State& state, const Dictionary& words, Build build)
{
    for (auto _ : state) {
        // Built and destroyed within the iteration, so the time includes freeing the structure.
        auto built = build(words);
        benchmark::DoNotOptimize(&built);
        // Decided at compile time, since the other engines' results have no memoryBytes to call.
        if constexpr (std::is_same_v<decltype(built), NeighbourGraph>)
            state.counters["graph MB"] = static_cast<double>(built.memoryBytes()) / 1e6;
    }
    state.counters["words"] = static_cast<double>(words.size());
}

// Large blocks come straight from mmap and are counted apart.
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::size_t millionWordListBytes = 0;

// A million distinct words of 3 to 9 random letters, made once, when first asked for.
const Dictionary& millionWordList()
{
    // Read on each call, but it matters only on the first, when the list is made between the two
    // readings. The test for zero below keeps that first difference.
    const std::size_t before = heapInUse();
    static const Dictionary words = [] {
        std::mt19937 random(millionSeed);
        std::uniform_int_distribution<int> length(3, 9);
        std::uniform_int_distribution<int> letter('a', 'z');
        Dictionary made;
        // Runs until the size is reached rather than a fixed number of times, because repeats add
        // nothing. About one draw in nine has 3 letters, and there are only 26 * 26 * 26 = 17576
        // such words.
        while (made.size() < millionWords) {
            std::string word(static_cast<std::size_t>(length(random)), 'a');
            for (char& c : word)
                c = static_cast<char>(letter(random));
            made.insert(word);
        }
        return made;
    }();
    if (millionWordListBytes == 0)
        millionWordListBytes = heapInUse() - before;
    return words;
}

// The game's German list (from wngerman), made once when first asked for;
// empty when it is not installed.
const Dictionary& germanWordList()
{
    static const Dictionary words = [] {
        const LanguageWords made = LanguageWordList::make("de", std::string());
        return Dictionary(made.words.begin(), made.words.end());
    }();
    return words;
}

void BM_BuildGerman(benchmark::State& state)
{
    if (germanWordList().empty()) {
        state.SkipWithError("the German list is not installed (wngerman)");
        return;
    }
    BM_Build(state, germanWordList(), [](const Dictionary& words) { return NeighbourGraphBuilder::make(words); });
}

template <typename Run>
void add(const std::string& name, Run run)
{
    benchmark::RegisterBenchmark(name.c_str(), run)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void registerBenchmarks()
{
    const struct {
        const char* name;
        Ladder (*search)(const std::string&, const std::string&);
        std::set<std::string> (*next)(const std::string&);
    } engines[] = {{"reference", referenceSearch, referenceNext},
                   {"new", graphSearch, graphNext},
                   {"floor", floorSearch, floorNext},
                   {"engine", engineSearch, engineNext}};
    for (const auto& engine : engines) {
        const std::string name = engine.name;
        const auto search = engine.search;
        const auto next = engine.next;
        add("LongestLadder/" + name, [search](benchmark::State& state) { BM_LongestLadder(state, search); });
        add("PairStock/" + name, [search](benchmark::State& state) { BM_PairStock(state, search); });
        add("NextWords1000/" + name, [next](benchmark::State& state) { BM_NextWords(state, next); });
    }
    const auto buildReference = [](const Dictionary& words) { return reference::build(words); };
    const auto buildNew = [](const Dictionary& words) { return NeighbourGraphBuilder::make(words); };
    const auto buildFloor = [](const Dictionary& words) { return bare::build(words); };
    add("Build/reference", [=](benchmark::State& state) { BM_Build(state, *dictionary, buildReference); });
    add("Build/new", [=](benchmark::State& state) { BM_Build(state, *dictionary, buildNew); });
    add("Build/floor", [=](benchmark::State& state) { BM_Build(state, *dictionary, buildFloor); });
    // Today's engine would take the better part of a minute over a million words.
    add("BuildMillion/new", [=](benchmark::State& state) {
        BM_Build(state, millionWordList(), buildNew);
        state.counters["dictionary MB"] = static_cast<double>(millionWordListBytes) / 1e6;
    });
    add("BuildMillion/floor", [=](benchmark::State& state) { BM_Build(state, millionWordList(), buildFloor); });
    add("BuildGerman/new", BM_BuildGerman);
    add("BuildGerman/floor", [=](benchmark::State& state) { BM_Build(state, germanWordList(), buildFloor); });
}

// ---------------------------------------------------------------------------
// Ratios

// Shows the runs as usual and keeps each one's fastest time per iteration,
// for the table of ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Leaves out summary rows such as the mean of repetitions, failed runs, and runs
            // without iterations, which would divide by zero.
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
                continue;
            // The accumulated time is the total in seconds: 2 seconds over 400 iterations are
            // 0.005, printed as 5.000 ms.
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            // The name as registered, without the suffix that UseRealTime adds to the printed one,
            // so that time can find it.
            const std::string name = run.run_name.function_name;
            const auto known = fastest.find(name);
            if (known == fastest.end() || seconds < known->second)
                fastest[name] = seconds;
        }
    }

    void printRatios() const
    {
        std::printf("\n%-16s %12s %12s %12s %12s %14s %12s %12s\n", "workload", "reference", "new", "floor",
                    "engine", "reference/new", "new/floor", "engine/new");
        for (const char* workload : {"LongestLadder", "PairStock", "NextWords1000", "Build", "BuildMillion", "BuildGerman"}) {
            const double before = time(workload, "reference");
            const double now = time(workload, "new");
            const double least = time(workload, "floor");
            const double engine = time(workload, "engine");
            std::printf("%-16s %12s %12s %12s %12s %14s %12s %12s\n", workload, milliseconds(before).c_str(),
                        milliseconds(now).c_str(), milliseconds(least).c_str(), milliseconds(engine).c_str(),
                        ratio(before, now).c_str(), ratio(now, least).c_str(), ratio(engine, now).c_str());
        }
    }

private:
    double time(const std::string& workload, const std::string& engine) const
    {
        const auto found = fastest.find(workload + "/" + engine);
        // Zero stands for a workload that an engine did not run, such as Build for the engine;
        // milliseconds and ratio both turn it into "-".
        return found == fastest.end() ? 0 : found->second;
    }

    static std::string milliseconds(double seconds)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
        return seconds > 0 ? text : "-";
    }

    // Says how many times b's time goes into a's: 12 ms against 3 ms gives 4.00, so under
    // reference/new a higher figure is better for the graph.
    static std::string ratio(double a, double b)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", a / b);
        return a > 0 && b > 0 ? text : "-";
    }

    std::map<std::string, double> fastest;
};

// The answers must agree before their times mean anything.
bool sameAnswers()
{
    bool same = true;
    for (auto search : {referenceSearch, graphSearch, floorSearch, engineSearch})
        same = same && search(longStart, longEnd).size() == longLadderWords;
    const Stock before = fillStock(referenceSearch);
    for (auto search : {graphSearch, floorSearch, engineSearch}) {
        const Stock stock = fillStock(search);
        same = same && stock.draws == before.draws && stock.steps == before.steps;
    }
    for (const std::string& word : nextWordsSample())
        same = same && graphNext(word) == referenceNext(word) && floorNext(word) == referenceNext(word) &&
               engineNext(word) == referenceNext(word);
    std::printf("%d pairs in %ld draws, %ld steps in all; the four engines %s\n", pairsPerStock, before.draws,
                before.steps, same ? "agree" : "DISAGREE");
    return same;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const std::size_t empty = heapInUse();
    Dictionary words;
    if (!Match::loadDictionaryFile("word_list.txt", words) || words.empty()) {
        std::fprintf(stderr, "No words loaded: run from the folder that holds word_list.txt.\n");
        return 1;
    }
    const std::size_t withWords = heapInUse();
    const NeighbourGraph wordGraph = NeighbourGraphBuilder::make(words);
    const std::size_t withGraph = heapInUse();
    const bare::Graph bareGraph = bare::build(words);
    dictionary = &words;
    graph = &wordGraph;
    floorGraph = &bareGraph;
    sortedWords.assign(words.begin(), words.end());
    std::sort(sortedWords.begin(), sortedWords.end());

    std::printf("%zu words; the dictionary takes %.2f MB, the graph %.2f MB (%.2f MB by its own count)\n",
                words.size(), (withWords - empty) / 1e6, (withGraph - withWords) / 1e6, wordGraph.memoryBytes() / 1e6);
    // The engine loads the list again and builds its own graph, once.
    if (!Match::instance()->neighbourGraph()) {
        std::fprintf(stderr, "The engine built no word graph.\n");
        return 1;
    }
    if (!sameAnswers())
        return 1;
    std::fflush(stdout);

    registerBenchmarks();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    delete Match::instance();
    return 0;
}

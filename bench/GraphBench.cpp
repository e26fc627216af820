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

#include "LanguageWordList.h"
#include "Match.h"
#include "NeighbourGraph.h"
#include "NeighbourGraphBuilder.h"
#include "WordListUtil.h"
#include "WordTypes.h"

namespace {

typedef std::vector<std::string> Ladder;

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
constexpr std::size_t longLadderWords = 42;

// ---------------------------------------------------------------------------
// The engine before the graph, copied from Match, WordSearch and
// WordListUtil as they stood, so that the graph is still timed against the
// search it replaced.

namespace reference {

template <typename Visit>
void forEachCandidate(const std::string& word, std::string& buffer, Visit&& visit)
{
    for (std::string::size_type i = 0; i < word.size(); ++i) {
        buffer.assign(word, 0, i);
        buffer.append(word, i + 1, std::string::npos);
        visit(buffer);
    }
    buffer = word;
    for (std::string::size_type i = 0; i < word.size(); ++i) {
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            buffer[i] = letter;
            visit(buffer);
        }
        buffer[i] = word[i];
    }
    for (std::string::size_type i = 0; i <= word.size(); ++i) {
        buffer.assign(word, 0, i);
        buffer.push_back('a');
        buffer.append(word, i, std::string::npos);
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            buffer[i] = letter;
            visit(buffer);
        }
    }
}

// One side of the search, as WordSearch: each level's words with the
// whole path that first reached them.
class Side
{
public:
    Side(const std::string& startWord, const Dictionary& dictionary)
        : dictionary(dictionary)
    {
        wordsCurrent.emplace(startWord, Ladder(1, startWord));
        wordsEverUsed.insert(startWord);
    }

    void allPermutations(const std::atomic<bool>* stop)
    {
        wordsLast = std::move(wordsCurrent);
        wordsCurrent.clear();
        for (WordGraph::iterator it = wordsLast.begin(); it != wordsLast.end(); ++it) {
            if (stop && stop->load(std::memory_order_relaxed))
                return;
            forEachCandidate(it->first, candidate, [this, it](const std::string& word) { processWord(word, it); });
        }
        numberWordsEverUsed = static_cast<int>(wordsEverUsed.size());
    }

    int getNumberWordsEverUsed() const { return numberWordsEverUsed; }
    const WordGraph& getWordsCurrent() const { return wordsCurrent; }

private:
    void processWord(const std::string& word, WordGraph::iterator it)
    {
        if (dictionary.find(word) == dictionary.end())
            return;
        if (!wordsEverUsed.insert(word).second)
            return;
        Ladder path;
        path.reserve(it->second.size() + 1);
        path = it->second;
        path.push_back(word);
        wordsCurrent.emplace(word, std::move(path));
    }

    const Dictionary& dictionary;
    int numberWordsEverUsed = 1;
    WordGraph wordsLast;
    Dictionary wordsEverUsed;
    WordGraph wordsCurrent;
    std::string candidate;
};

Ladder match(const WordGraph& m1, const WordGraph& m2)
{
    for (const WordGraph::value_type& entry : m1) {
        const WordGraph::const_iterator other = m2.find(entry.first);
        if (other == m2.end())
            continue;
        Ladder path = entry.second;
        const Ladder& back = other->second;
        path.insert(path.end(), back.rbegin() + 1, back.rend());
        return path;
    }
    return Ladder();
}

std::string trimmedLowerCase(const std::string& word)
{
    const std::string::size_type first = word.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    std::string trimmed = word.substr(first, word.find_last_not_of(" \t") - first + 1);
    for (char& c : trimmed)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return trimmed;
}

Ladder shortestPath(const std::string& startWord, const std::string& endWord, const Dictionary& dictionary)
{
    Side startSide(trimmedLowerCase(startWord), dictionary);
    Side endSide(trimmedLowerCase(endWord), dictionary);
    bool isStartTurn = true;
    for (;;) {
        Ladder matchPath = match(startSide.getWordsCurrent(), endSide.getWordsCurrent());
        if (!matchPath.empty())
            return matchPath;
        Side& side = isStartTurn ? startSide : endSide;
        const int numberWordsEverUsed = side.getNumberWordsEverUsed();
        side.allPermutations(nullptr);
        if (side.getNumberWordsEverUsed() == numberWordsEverUsed)
            return Ladder();
        isStartTurn = !isStartTurn;
    }
}

std::set<std::string> nextWords(const std::string& word, const Dictionary& dictionary)
{
    std::set<std::string> next;
    std::string buffer;
    forEachCandidate(word, buffer, [&](const std::string& candidate) {
        if (candidate != word && dictionary.find(candidate) != dictionary.end())
            next.insert(candidate);
    });
    return next;
}

// What the graph holds, found the way today's engine finds it: every
// candidate of every word.
std::vector<std::set<std::string>> build(const Dictionary& dictionary)
{
    std::vector<std::set<std::string>> lists;
    lists.reserve(dictionary.size());
    for (const std::string& word : dictionary)
        lists.push_back(nextWords(word, dictionary));
    return lists;
}

} // namespace reference

// ---------------------------------------------------------------------------
// The floor: the least a graph of word ids can be, written for the shipped
// list alone (a to z words, so every step goes both ways, and both words of
// a search in the list).

namespace bare {

const std::uint32_t NONE = 0xFFFFFFFF;

struct Graph {
    std::vector<std::string> words;
    std::unordered_map<std::string_view, std::uint32_t> ids;
    std::vector<std::uint32_t> first;
    std::vector<std::uint32_t> next;
    std::vector<std::uint32_t> component;
};

bool oneApart(const std::string& a, const std::string& b)
{
    int differences = 0;
    for (std::size_t k = 0; k < a.size(); ++k)
        differences += a[k] != b[k];
    return a.size() == b.size() && differences == 1;
}

// Deletions are looked up; words one change apart share the key of the
// word with that position starred.
std::vector<std::pair<std::uint32_t, std::uint32_t>> steps(const Graph& g)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
    std::vector<std::pair<std::size_t, std::uint32_t>> keys;
    std::string buffer;
    for (std::uint32_t id = 0; id < g.words.size(); ++id) {
        const std::string& word = g.words[id];
        for (std::size_t at = 0; at < word.size(); ++at) {
            buffer = word;
            buffer.erase(at, 1);
            const auto found = g.ids.find(buffer);
            if (found != g.ids.end()) {
                edges.emplace_back(id, found->second);
                edges.emplace_back(found->second, id);
            }
            buffer = word;
            buffer[at] = '*';
            keys.emplace_back(std::hash<std::string>()(buffer), id);
        }
    }
    std::sort(keys.begin(), keys.end());
    for (std::size_t a = 0; a < keys.size(); ++a)
        for (std::size_t b = a + 1; b < keys.size() && keys[b].first == keys[a].first; ++b)
            if (oneApart(g.words[keys[a].second], g.words[keys[b].second])) {
                edges.emplace_back(keys[a].second, keys[b].second);
                edges.emplace_back(keys[b].second, keys[a].second);
            }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

void labelComponents(Graph& g)
{
    g.component.assign(g.words.size(), NONE);
    std::vector<std::uint32_t> queue;
    for (std::uint32_t root = 0; root < g.words.size(); ++root) {
        if (g.component[root] != NONE)
            continue;
        g.component[root] = root;
        queue.assign(1, root);
        for (std::size_t head = 0; head < queue.size(); ++head)
            for (std::uint32_t k = g.first[queue[head]]; k < g.first[queue[head] + 1]; ++k)
                if (g.component[g.next[k]] == NONE) {
                    g.component[g.next[k]] = root;
                    queue.push_back(g.next[k]);
                }
    }
}

Graph build(const Dictionary& dictionary)
{
    Graph g;
    g.words.assign(dictionary.begin(), dictionary.end());
    std::sort(g.words.begin(), g.words.end());
    g.ids.reserve(g.words.size());
    for (std::uint32_t id = 0; id < g.words.size(); ++id)
        g.ids.emplace(g.words[id], id);
    const auto edges = steps(g);
    g.first.assign(g.words.size() + 1, 0);
    for (const auto& edge : edges)
        ++g.first[edge.first + 1];
    for (std::size_t id = 0; id < g.words.size(); ++id)
        g.first[id + 1] += g.first[id];
    for (const auto& edge : edges)
        g.next.push_back(edge.second);
    labelComponents(g);
    return g;
}

Ladder joined(const Graph& g, const std::vector<std::uint32_t> (&parent)[2], std::uint32_t meeting)
{
    std::vector<std::uint32_t> ids;
    for (std::uint32_t id = meeting; id != NONE; id = parent[0][id] == id ? NONE : parent[0][id])
        ids.push_back(id);
    std::reverse(ids.begin(), ids.end());
    for (std::uint32_t id = meeting; parent[1][id] != id;) {
        id = parent[1][id];
        ids.push_back(id);
    }
    Ladder ladder;
    for (std::uint32_t id : ids)
        ladder.push_back(g.words[id]);
    return ladder;
}

Ladder shortestPath(const Graph& g, const std::string& start, const std::string& end)
{
    if (start == end)
        return Ladder{start};
    const auto s = g.ids.find(start);
    const auto t = g.ids.find(end);
    if (s == g.ids.end() || t == g.ids.end() || g.component[s->second] != g.component[t->second])
        return Ladder();
    std::vector<std::uint32_t> parent[2] = {std::vector<std::uint32_t>(g.words.size(), NONE),
                                            std::vector<std::uint32_t>(g.words.size(), NONE)};
    std::vector<std::uint32_t> frontier[2] = {{s->second}, {t->second}};
    parent[0][s->second] = s->second;
    parent[1][t->second] = t->second;
    std::vector<std::uint32_t> next;
    while (!frontier[0].empty() && !frontier[1].empty()) {
        const int side = frontier[0].size() <= frontier[1].size() ? 0 : 1;
        next.clear();
        for (std::uint32_t word : frontier[side]) {
            for (std::uint32_t k = g.first[word]; k < g.first[word + 1]; ++k) {
                const std::uint32_t step = g.next[k];
                if (parent[side][step] != NONE)
                    continue;
                parent[side][step] = word;
                if (parent[1 - side][step] != NONE)
                    return joined(g, parent, step);
                next.push_back(step);
            }
        }
        frontier[side].swap(next);
    }
    return Ladder();
}

std::set<std::string> nextWords(const Graph& g, const std::string& word)
{
    std::set<std::string> next;
    const auto found = g.ids.find(word);
    if (found == g.ids.end())
        return next;
    for (std::uint32_t k = g.first[found->second]; k < g.first[found->second + 1]; ++k)
        next.emplace_hint(next.end(), g.words[g.next[k]]);
    return next;
}

} // namespace bare

// ---------------------------------------------------------------------------
// The workloads, each run the same way by the three engines

const Dictionary* dictionary = nullptr;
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

struct Stock {
    long draws = 0;
    long steps = 0;
};

// As the pair generator fills the window's stock: a start word, an end word
// drawn again until it differs, and new draws until the two are connected.
Stock fillStock(Ladder (*search)(const std::string&, const std::string&))
{
    std::mt19937 random(pairSeed);
    std::uniform_int_distribution<std::size_t> pick(0, sortedWords.size() - 1);
    Stock stock;
    for (int pair = 0; pair < pairsPerStock; ++pair) {
        for (;;) {
            ++stock.draws;
            const std::string& start = sortedWords[pick(random)];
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
    if (ladder.size() != longLadderWords)
        state.SkipWithError("the ladder has the wrong length");
    state.counters["steps"] = static_cast<double>(ladder.size()) - 1;
}

void BM_PairStock(benchmark::State& state, Ladder (*search)(const std::string&, const std::string&))
{
    Stock stock;
    for (auto _ : state)
        stock = fillStock(search);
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
        auto built = build(words);
        benchmark::DoNotOptimize(&built);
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
    const std::size_t before = heapInUse();
    static const Dictionary words = [] {
        std::mt19937 random(millionSeed);
        std::uniform_int_distribution<int> length(3, 9);
        std::uniform_int_distribution<int> letter('a', 'z');
        Dictionary made;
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
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
                continue;
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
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
        return found == fastest.end() ? 0 : found->second;
    }

    static std::string milliseconds(double seconds)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
        return seconds > 0 ? text : "-";
    }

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

// The word graph: its ids, its neighbour lists and its ladders, against a
// plain breadth-first search written from the definition of a step.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "Match.h"
#include "NeighbourGraph.h"
#include "NeighbourGraphBuilder.h"
#include "TestSupport.h"

namespace {

using rungle_test::joined;
using Words = std::vector<std::string>;
using Distances = std::unordered_map<std::string, int>;

// ---------------------------------------------------------------------------
// The rule, by brute force

// Every string one step from word: any one byte deleted, one byte changed to
// a letter, or a letter inserted; possibly repeated, never the word itself.
template <typename Visit>
void forEachStepByRule(const std::string& word, Visit visit)
{
    std::string candidate;
    for (std::size_t i = 0; i < word.size(); ++i) {
        candidate = word;
        candidate.erase(i, 1);
        visit(candidate);
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        candidate = word;
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            candidate[i] = letter;
            if (letter != word[i])
                visit(candidate);
        }
    }
    for (std::size_t i = 0; i <= word.size(); ++i) {
        candidate = word;
        candidate.insert(i, 1, 'a');
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            candidate[i] = letter;
            visit(candidate);
        }
    }
}

bool isStepByRule(const std::string& from, const std::string& to)
{
    bool found = false;
    forEachStepByRule(from, [&](const std::string& candidate) { found = found || candidate == to; });
    return found;
}

// The words one step from word that isWord accepts, in byte order.
template <typename IsWord>
Words stepsFromByRule(const std::string& word, IsWord isWord)
{
    std::set<std::string> found;
    forEachStepByRule(word, [&](const std::string& candidate) {
        if (isWord(candidate))
            found.insert(candidate);
    });
    return Words(found.begin(), found.end());
}

// Each word's dictionary words one step away.
using Adjacency = std::unordered_map<std::string, Words>;

Adjacency adjacencyByRule(const Words& words, const Dictionary& dictionary)
{
    Adjacency next;
    for (const std::string& word : words)
        next[word] = stepsFromByRule(word, [&](const std::string& w) { return dictionary.count(w) == 1; });
    return next;
}

// For each of the words, the dictionary words from which one step leads to it.
std::map<std::string, Words> dictionaryStepsInto(const Words& words, const Dictionary& dictionary)
{
    const std::set<std::string> wanted(words.begin(), words.end());
    std::map<std::string, std::set<std::string>> into;
    for (const std::string& from : dictionary)
        forEachStepByRule(from, [&](const std::string& candidate) {
            if (wanted.count(candidate))
                into[candidate].insert(from);
        });
    std::map<std::string, Words> sorted;
    for (const std::string& word : words)
        sorted[word] = Words(into[word].begin(), into[word].end());
    return sorted;
}

// Fewest steps from start to every dictionary word it reaches through
// dictionary words; next(word) gives a word's dictionary words one step away.
template <typename Next>
Distances distancesFrom(const std::string& start, Next next)
{
    Distances distance{{start, 0}};
    std::deque<std::string> queue{start};
    while (!queue.empty()) {
        const std::string word = queue.front();
        queue.pop_front();
        for (const std::string& step : next(word))
            if (distance.emplace(step, distance.at(word) + 1).second)
                queue.push_back(step);
    }
    return distance;
}

// Fewest steps to end, or -1. An end outside the dictionary is one step
// past the nearest word that steps into it, the start included.
int stepsTo(const std::string& start, const std::string& end, const Distances& fromStart,
            const std::map<std::string, Words>& into, const Dictionary& dictionary)
{
    const auto reached = fromStart.find(end);
    if (reached != fromStart.end())
        return reached->second;
    if (dictionary.count(end))
        return -1;
    int best = isStepByRule(start, end) ? 1 : -1;
    for (const std::string& word : into.at(end)) {
        const auto before = fromStart.find(word);
        if (before != fromStart.end() && (best < 0 || before->second + 1 < best))
            best = before->second + 1;
    }
    return best;
}

template <typename IsStep>
void expectLadder(const Words& ladder, const std::string& start, const std::string& end, int steps,
                  const Dictionary& dictionary, IsStep isStep)
{
    if (steps < 0) {
        EXPECT_TRUE(ladder.empty()) << joined(ladder);
        return;
    }
    ASSERT_EQ(ladder.size(), static_cast<std::size_t>(steps) + 1) << joined(ladder);
    EXPECT_EQ(ladder.front(), start);
    EXPECT_EQ(ladder.back(), end);
    for (std::size_t i = 1; i < ladder.size(); ++i)
        EXPECT_TRUE(isStep(ladder[i - 1], ladder[i])) << joined(ladder);
    for (std::size_t i = 1; i + 1 < ladder.size(); ++i)
        EXPECT_EQ(dictionary.count(ladder[i]), 1u) << ladder[i] << " in " << joined(ladder);
}

Words wordsOf(const NeighbourGraph& graph, const std::vector<NeighbourGraph::WordId>& ids)
{
    Words words;
    for (NeighbourGraph::WordId id : ids)
        words.emplace_back(graph.wordOf(id));
    return words;
}

Words wordsOf(const NeighbourGraph& graph, NeighbourGraph::Ids ids)
{
    return wordsOf(graph, std::vector<NeighbourGraph::WordId>(ids.begin(), ids.end()));
}

// ---------------------------------------------------------------------------
// Small dictionaries: every word and a few typed words, in every order

struct Fixture {
    const char* name;
    Words words;
    // Typed words, mostly outside the dictionary.
    Words probes;
};

void PrintTo(const Fixture& f, std::ostream* os) { *os << f.name; }

// Capitals and other bytes that a step may delete or change but never put
// back, runs of one letter, the empty word, a blank inside a word, a NUL,
// words longer than the 64 bytes a loaded word keeps, and words listed twice.
const Words hostileWords = {"cat", "caT", "Cat", "CAT", "c", "ca", "at", "", "aa", "aaa", "aaaa", "baaa",
                            "caat", "caXt", "ca-t", "ca t", std::string("c\0t", 3), "ca\xff", "\xff\xfe", "\xfe",
                            std::string(80, 'z'), std::string(81, 'z'), "caT", "cat"};

const Fixture fixtures[] = {
    {"SmallList", rungle_test::smallWordList(), {"", "zzz", "abcd", "eeeee", "qqqqqq", "zzzzzzzz", "ax", "obc"}},
    {"Hostile",
     hostileWords,
     {"cAt", "CAt", "cxt", "caYt", "ct", "aaaaa", "\xff", "ca\xff\xff", "cat\xff", std::string(82, 'z'),
      std::string(200, 'q')}},
    {"TwoGroups", {"cat", "cot", "dig", "dog"}, {"cxt", "dxg", "ct", "dg"}},
    {"OneWord", {"cat"}, {"cot", "at", "cart", "dog", ""}},
    {"Empty", {}, {"cat", "cot", "", "a"}},
};

class FixtureTest : public ::testing::TestWithParam<Fixture>
{
protected:
    FixtureTest()
        : dictionary(GetParam().words.begin(), GetParam().words.end()),
          graph(NeighbourGraphBuilder::make(dictionary))
    {
        std::set<std::string> all(dictionary.begin(), dictionary.end());
        all.insert(GetParam().probes.begin(), GetParam().probes.end());
        everyWord.assign(all.begin(), all.end());
    }

    const Dictionary dictionary;
    const NeighbourGraph graph;
    Words everyWord;
};

TEST_P(FixtureTest, IdsFollowTheByteOrderOfTheWords)
{
    ASSERT_EQ(graph.size(), dictionary.size());
    for (NeighbourGraph::WordId id = 0; id < graph.size(); ++id) {
        EXPECT_EQ(graph.idOf(graph.wordOf(id)), id);
        if (id > 0) {
            EXPECT_LT(graph.wordOf(id - 1), graph.wordOf(id));
        }
    }
    for (const std::string& probe : GetParam().probes)
        if (!dictionary.count(probe)) {
            EXPECT_EQ(graph.idOf(probe), NeighbourGraph::NO_WORD) << probe;
        }
}

TEST_P(FixtureTest, NeighbourListsFollowTheRule)
{
    const std::map<std::string, Words> into = dictionaryStepsInto(everyWord, dictionary);
    for (const std::string& word : everyWord) {
        SCOPED_TRACE("word \"" + word + "\"");
        const Words from = stepsFromByRule(word, [this](const std::string& w) { return dictionary.count(w) == 1; });
        EXPECT_EQ(wordsOf(graph, graph.neighboursOf(word)), from);
        EXPECT_EQ(wordsOf(graph, graph.predecessorsOf(word)), into.at(word));
        EXPECT_EQ(graph.nextWords(word), std::set<std::string>(from.begin(), from.end()));
        const NeighbourGraph::WordId id = graph.idOf(word);
        if (id == NeighbourGraph::NO_WORD)
            continue;
        EXPECT_EQ(wordsOf(graph, graph.neighbours(id)), from);
        EXPECT_EQ(wordsOf(graph, graph.predecessors(id)), into.at(word));
    }
}

TEST_P(FixtureTest, LaddersAgreeWithABreadthFirstSearch)
{
    const std::map<std::string, Words> into = dictionaryStepsInto(everyWord, dictionary);
    const Adjacency next = adjacencyByRule(everyWord, dictionary);
    const auto stepsOf = [&next](const std::string& word) -> const Words& { return next.at(word); };
    // Every step of a ladder leads into a dictionary word or into the end.
    const auto isStep = [&](const std::string& from, const std::string& to) {
        const Words& after = next.at(from);
        return std::binary_search(after.begin(), after.end(), to) || isStepByRule(from, to);
    };
    // The small list's pairs run to tens of thousands: every fifth word as
    // a start, to every word, keeps the run short and misses no end.
    const std::size_t stride = everyWord.size() > 100 ? 5 : 1;
    for (std::size_t i = 0; i < everyWord.size(); i += stride) {
        const std::string& start = everyWord[i];
        const Distances fromStart = distancesFrom(start, stepsOf);
        for (const std::string& end : everyWord) {
            SCOPED_TRACE("\"" + start + "\" to \"" + end + "\"");
            const int steps = stepsTo(start, end, fromStart, into, dictionary);
            expectLadder(graph.shortestPath(start, end), start, end, steps, dictionary, isStep);
            // A ladder between dictionary words never crosses components.
            const NeighbourGraph::WordId a = graph.idOf(start);
            const NeighbourGraph::WordId b = graph.idOf(end);
            if (a != NeighbourGraph::NO_WORD && b != NeighbourGraph::NO_WORD) {
                // Words of different components are turned away without a search.
                if (graph.componentOf(a) != graph.componentOf(b)) {
                    EXPECT_LT(steps, 0);
                }
                if (steps >= 0) {
                    EXPECT_EQ(graph.componentOf(a), graph.componentOf(b));
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dictionaries, FixtureTest, ::testing::ValuesIn(fixtures),
                         [](const ::testing::TestParamInfo<Fixture>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Building

// Thousands of words sharing their first eight bytes, and thousands sharing
// sixteen, each group more than one comparison sort takes at a time, with
// bytes above 127, zero bytes and words that differ only in trailing zero
// bytes: every way the build sorts words is taken.
Words wordsSharingLongPrefixes()
{
    const char tailBytes[] = {'a', 'b', '\xff', '\0', 'z'};
    std::minstd_rand random(3);
    Words words;
    for (int i = 0; i < 6000; ++i) {
        std::string tail;
        for (std::size_t k = 0, length = 4 + random() % 6; k < length; ++k)
            tail += tailBytes[random() % sizeof tailBytes];
        words.push_back("abcdefgh" + tail);
        words.push_back("abcdefghijklmnop" + tail);
        words.push_back(tail);
    }
    for (std::size_t zeros = 0; zeros < 3; ++zeros) {
        words.push_back("abcdefgh" + std::string(zeros, '\0'));
        words.push_back("abcdefghijklmnop" + std::string(zeros, '\0'));
    }
    return words;
}

TEST(NeighbourGraphBuildTest, IdsFollowTheByteOrderOfManyWordsSharingLongPrefixes)
{
    const Words words = wordsSharingLongPrefixes();
    const Dictionary dictionary(words.begin(), words.end());
    const std::set<std::string> sorted(words.begin(), words.end());
    const auto sharing = [&sorted](const std::string& prefix) {
        return std::count_if(sorted.begin(), sorted.end(),
                             [&prefix](const std::string& word) { return word.compare(0, prefix.size(), prefix) == 0; });
    };
    ASSERT_GT(sharing("abcdefghijklmnop"), 5000);
    const NeighbourGraph graph = NeighbourGraphBuilder::make(dictionary);
    ASSERT_EQ(graph.size(), sorted.size());
    NeighbourGraph::WordId id = 0;
    for (const std::string& word : sorted) {
        ASSERT_EQ(graph.wordOf(id), word) << "id " << id;
        ASSERT_EQ(graph.idOf(word), id);
        ++id;
    }
}

TEST(NeighbourGraphBuildTest, AStopGivesNoGraphAndAClearFlagTheWholeOne)
{
    const Words words = rungle_test::smallWordList();
    const Dictionary dictionary(words.begin(), words.end());
    const std::atomic<bool> stop(true);
    EXPECT_EQ(NeighbourGraphBuilder::build(dictionary, &stop), nullptr);

    const std::atomic<bool> clear(false);
    const std::unique_ptr<NeighbourGraph> built = NeighbourGraphBuilder::build(dictionary, &clear);
    ASSERT_NE(built, nullptr);
    const NeighbourGraph whole = NeighbourGraphBuilder::make(dictionary);
    ASSERT_EQ(built->size(), whole.size());
    for (NeighbourGraph::WordId id = 0; id < whole.size(); ++id) {
        EXPECT_EQ(built->wordOf(id), whole.wordOf(id));
        EXPECT_EQ(wordsOf(*built, built->neighbours(id)), wordsOf(whole, whole.neighbours(id)));
        EXPECT_EQ(built->componentOf(id), whole.componentOf(id));
    }
}

// ---------------------------------------------------------------------------
// Named ladders

const Words catToDog = {"cat", "cot", "cog", "dog"};

struct LadderCase {
    const char* name;
    Words dictionary;
    std::string start;
    std::string end;
    Words expected;
};

void PrintTo(const LadderCase& c, std::ostream* os) { *os << c.name; }

const LadderCase ladderCases[] = {
    {"OneStepApart", catToDog, "cat", "cot", {"cat", "cot"}},
    {"ThreeSteps", catToDog, "cat", "dog", catToDog},
    {"Reversed", catToDog, "dog", "cat", {"dog", "cog", "cot", "cat"}},
    {"EqualWords", catToDog, "cog", "cog", {"cog"}},
    {"EqualOutsideTheDictionary", catToDog, "zzz", "zzz", {"zzz"}},
    {"DifferentComponents", {"cat", "cot", "dig", "dog"}, "cat", "dog", {}},
    {"StartWithoutNeighbours", {"cat", "emu", "dog"}, "emu", "dog", {}},
    // One component, yet only one way round: a capital can be changed away
    // but never brought in.
    {"OutOfCapitals", {"caT", "cat"}, "caT", "cat", {"caT", "cat"}},
    {"IntoCapitals", {"caT", "cat"}, "cat", "caT", {}},
    {"OddByteDeletedNeverInserted", {"ca\xfft", "cat", "cot"}, "ca\xfft", "cot", {"ca\xfft", "cat", "cot"}},
    {"OddByteNeverInserted", {"ca\xfft", "cat", "cot"}, "cot", "ca\xfft", {}},
    {"StartOutsideTheDictionary", catToDog, "cxt", "dog", {"cxt", "cot", "cog", "dog"}},
    {"EndOutsideTheDictionary", catToDog, "dog", "cxt", {"dog", "cog", "cot", "cxt"}},
    // No word lies between the two, so none needs to be a dictionary word.
    {"EndOutsideOneStepAway", catToDog, "cat", "cax", {"cat", "cax"}},
    {"BothOutsideOneStepApart", catToDog, "cxt", "cyt", {"cxt", "cyt"}},
    {"BothOutsideThroughTheDictionary", catToDog, "cxt", "dxg", {"cxt", "cot", "cog", "dog", "dxg"}},
    {"TypedWordLongerThanAnyWord", catToDog, std::string(100, 'c'), "cat", {}},
    {"OneWordDictionary", {"cat"}, "cat", "dog", {}},
    {"EmptyDictionary", {}, "cat", "dog", {}},
    {"EmptyDictionaryOneStep", {}, "cat", "cot", {"cat", "cot"}},
    {"LongerAndShorterWords", {"a", "at", "cat", "cart", "carts", "darts"}, "a", "darts",
     {"a", "at", "cat", "cart", "carts", "darts"}},
};

class LadderTest : public ::testing::TestWithParam<LadderCase> {};

TEST_P(LadderTest, FindsTheLadder)
{
    const LadderCase& c = GetParam();
    const Dictionary dictionary(c.dictionary.begin(), c.dictionary.end());
    const Words ladder = NeighbourGraphBuilder::make(dictionary).shortestPath(c.start, c.end);
    EXPECT_EQ(ladder, c.expected) << joined(ladder);
}

INSTANTIATE_TEST_SUITE_P(Searches, LadderTest, ::testing::ValuesIn(ladderCases),
                         [](const ::testing::TestParamInfo<LadderCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// The shipped word list

class ShippedListTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const std::filesystem::path source = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
        dictionary = new Dictionary();
        Match::loadDictionaryFile((source / "data" / "word_list.txt").string(), *dictionary);
        graph = new NeighbourGraph(NeighbourGraphBuilder::make(*dictionary));
        words.assign(dictionary->begin(), dictionary->end());
        std::sort(words.begin(), words.end());
        next = new Adjacency();
        maybeWord = new std::vector<bool>(maybeWordBits);
        for (const std::string& word : words)
            (*maybeWord)[std::hash<std::string>()(word) % maybeWordBits] = true;
    }
    static void TearDownTestSuite()
    {
        delete maybeWord;
        delete next;
        delete graph;
        delete dictionary;
        words.clear();
    }

    // Drawn from a fixed generator, so that every run checks the same words.
    static Words sample(std::size_t count, unsigned seed)
    {
        std::mt19937 random(seed);
        Words drawn;
        for (std::size_t i = 0; i < count; ++i)
            drawn.push_back(words[random() % words.size()]);
        return drawn;
    }

    // The rule's dictionary words one step from word, worked out once.
    static const Words& stepsOf(const std::string& word)
    {
        const auto known = next->find(word);
        if (known != next->end())
            return known->second;
        // Most candidates are not words: a bit per hash value turns them
        // away before the slower lookup in the dictionary itself.
        const auto isWord = [](const std::string& candidate) {
            return (*maybeWord)[std::hash<std::string>()(candidate) % maybeWordBits] && dictionary->count(candidate);
        };
        return (*next)[word] = stepsFromByRule(word, isWord);
    }

    static bool isStep(const std::string& from, const std::string& to)
    {
        const Words& after = stepsOf(from);
        return std::binary_search(after.begin(), after.end(), to);
    }

    static constexpr std::size_t maybeWordBits = std::size_t(1) << 22;
    static Dictionary* dictionary;
    static NeighbourGraph* graph;
    static Words words;
    static Adjacency* next;
    static std::vector<bool>* maybeWord;
};

Dictionary* ShippedListTest::dictionary = nullptr;
NeighbourGraph* ShippedListTest::graph = nullptr;
Words ShippedListTest::words;
Adjacency* ShippedListTest::next = nullptr;
std::vector<bool>* ShippedListTest::maybeWord = nullptr;

TEST_F(ShippedListTest, NeighbourListsFollowTheRule)
{
    ASSERT_GT(dictionary->size(), 60000u);
    ASSERT_EQ(graph->size(), dictionary->size());
    for (NeighbourGraph::WordId id = 0; id < graph->size(); ++id)
        ASSERT_EQ(graph->wordOf(id), words[id]);
    for (const std::string& word : sample(3000, 11)) {
        const NeighbourGraph::WordId id = graph->idOf(word);
        EXPECT_EQ(wordsOf(*graph, graph->neighbours(id)), stepsOf(word)) << word;
        // Only a to z: every step can be taken back.
        EXPECT_EQ(wordsOf(*graph, graph->predecessors(id)), stepsOf(word)) << word;
    }
}

// yammering's search sweeps the largest component of the list, and reaches
// yammered only by the longest ladder of the list.
TEST_F(ShippedListTest, LaddersAgreeWithABreadthFirstSearch)
{
    Words sources = sample(2, 5);
    sources.push_back("yammering");
    for (const std::string& start : sources) {
        const Distances fromStart = distancesFrom(start, stepsOf);
        Words ends = sample(150, 6);
        ends.push_back("yammered");
        for (const std::string& end : ends) {
            SCOPED_TRACE(start + " to " + end);
            const auto reached = fromStart.find(end);
            const int steps = reached == fromStart.end() ? -1 : reached->second;
            expectLadder(graph->shortestPath(start, end), start, end, steps, *dictionary, isStep);
            // Every step of these words can be taken back, so the way back is as long.
            expectLadder(graph->shortestPath(end, start), end, start, steps, *dictionary, isStep);
        }
    }
    EXPECT_EQ(graph->shortestPath("yammering", "yammered").size(), 42u);
}

TEST_F(ShippedListTest, SetStopFlagEndsTheLongestSearch)
{
    const std::atomic<bool> stop(true);
    EXPECT_TRUE(graph->shortestPath("yammering", "yammered", &stop).empty());
    EXPECT_TRUE(graph->shortestPath("yammerinx", "yammered", &stop).empty());
    EXPECT_TRUE(graph->neighboursOf("yammerinx", &stop).empty());
    EXPECT_TRUE(graph->predecessorsOf("yammerinx", &stop).empty());
    // An answer that needs no search stands.
    EXPECT_EQ(graph->shortestPath("cat", "cat", &stop), Words{"cat"});
}

TEST_F(ShippedListTest, ClearStopFlagChangesNothing)
{
    const std::atomic<bool> stop(false);
    EXPECT_EQ(graph->shortestPath("yammering", "yammered", &stop), graph->shortestPath("yammering", "yammered"));
    EXPECT_EQ(graph->neighboursOf("yammerinx", &stop), graph->neighboursOf("yammerinx"));
}

// The pair generator and the path finder search the one graph at once.
TEST_F(ShippedListTest, ConcurrentSearchesGiveTheSameLadders)
{
    const Words starts = sample(40, 21);
    const Words ends = sample(40, 22);
    std::vector<Words> alone;
    for (std::size_t i = 0; i < starts.size(); ++i)
        alone.push_back(graph->shortestPath(starts[i], ends[i]));

    std::vector<std::vector<Words>> together(2);
    std::vector<std::thread> threads;
    for (std::vector<Words>& results : together)
        threads.emplace_back([&results, &starts, &ends] {
            for (std::size_t i = 0; i < starts.size(); ++i)
                results.push_back(graph->shortestPath(starts[i], ends[i]));
        });
    for (std::thread& thread : threads)
        thread.join();
    for (const std::vector<Words>& results : together)
        EXPECT_EQ(results, alone);
}

} // namespace

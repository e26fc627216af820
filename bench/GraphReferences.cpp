// The references the word graph is timed against: the engine as it was
// before the graph, and a bare hand-written graph, the floor of what any
// graph search costs.

#include "GraphReferences.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "WordTypes.h"

// ---------------------------------------------------------------------------
// The engine before the graph, copied from Match, WordSearch and
// WordListUtil as they stood, so that the graph is still timed against the
// search it replaced.

namespace reference {

// Two ways to find shortest word ladders. In reference nothing is prepared: forEachCandidate
// spells out every deletion, replacement and insertion of a to z, and both nextWords and the two
// Sides of shortestPath look each spelling up in the dictionary. In bare, build does that work
// once: steps finds the edges, which are packed into first and next and then labelled by
// component, and its shortestPath and nextWords only read the finished Graph. Ids there follow
// byte order, which the packing and the ordered results rely on.
template <typename Visit>
void forEachCandidate(const std::string& word, std::string& buffer, Visit&& visit)
{
    // A word of n letters gives n deletions, 26n replacements and 26(n + 1) insertions: for "cat"
    // 3 + 78 + 104 = 185 visits. Repeats are not filtered, and visit sees the shared buffer, so it
    // must copy a word it wants to keep.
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
        // Puts the letter back, or the next position would be varied in a word that still has 'z'
        // here.
        buffer[i] = word[i];
    }
    for (std::string::size_type i = 0; i <= word.size(); ++i) {
        buffer.assign(word, 0, i);
        // The 'a' only makes room at position i; the loop below overwrites it with each letter.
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
    // The start word goes in without a dictionary check. The dictionary is held by reference and
    // must outlive the Side.
    Side(const std::string& startWord, const Dictionary& dictionary)
        : dictionary(dictionary)
    {
        wordsCurrent.emplace(startWord, Ladder(1, startWord));
        wordsEverUsed.insert(startWord);
    }

    // Grows the side by one whole level. When stopped early it leaves numberWordsEverUsed at its
    // old value, with the new level only partly filled.
    void allPermutations(const std::atomic<bool>* stop)
    {
        wordsLast = std::move(wordsCurrent);
        // A moved-from container has no promised contents, so it is emptied before the new level
        // is filled. The loop's iterators stay valid because new words go into wordsCurrent, not
        // wordsLast.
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
        // The first path to reach a word wins. Levels grow one step at a time, so no later path to
        // it can be shorter.
        if (!wordsEverUsed.insert(word).second)
            return;
        Ladder path;
        path.reserve(it->second.size() + 1);
        path = it->second;
        path.push_back(word);
        wordsCurrent.emplace(word, std::move(path));
    }

    const Dictionary& dictionary;
    // Counts the start word, so that the first level's growth is measured against 1.
    int numberWordsEverUsed = 1;
    WordGraph wordsLast;
    Dictionary wordsEverUsed;
    WordGraph wordsCurrent;
    std::string candidate;
};

// Joins the sides at the first word both current levels hold. All paths within a level are equally
// long, so any shared word gives the same length.
Ladder match(const WordGraph& m1, const WordGraph& m2)
{
    for (const WordGraph::value_type& entry : m1) {
        const WordGraph::const_iterator other = m2.find(entry.first);
        if (other == m2.end())
            continue;
        Ladder path = entry.second;
        const Ladder& back = other->second;
        // The second path runs from the end word to the meeting word, so it is added backwards
        // without its last word: cold, cord and warm, ward, card, cord give cold, cord, card,
        // ward, warm.
        path.insert(path.end(), back.rbegin() + 1, back.rend());
        return path;
    }
    return Ladder();
}

std::string trimmedLowerCase(const std::string& word)
{
    // Only spaces and tabs are trimmed, and a blank word becomes empty. For " Cold" the first
    // letter is at 1 and the last at 4, so 4 - 1 + 1 = 4 letters are kept.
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
        // Checked before any growth, so two equal words return a ladder of one word.
        Ladder matchPath = match(startSide.getWordsCurrent(), endSide.getWordsCurrent());
        if (!matchPath.empty())
            return matchPath;
        Side& side = isStartTurn ? startSide : endSide;
        const int numberWordsEverUsed = side.getNumberWordsEverUsed();
        side.allPermutations(nullptr);
        // A level that added no word leaves this side nothing to grow from, so the two can never
        // meet.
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
        // Replacing a letter by itself yields the word again, which is no step.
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

// Marks both a word without a component and a word not yet reached, so no id may take this value.
const std::uint32_t NONE = 0xFFFFFFFF;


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
                // Stored both ways, so the shorter word gets its insertions without a search of
                // its own.
                edges.emplace_back(id, found->second);
                edges.emplace_back(found->second, id);
            }
            buffer = word;
            buffer[at] = '*';
            keys.emplace_back(std::hash<std::string>()(buffer), id);
        }
    }
    std::sort(keys.begin(), keys.end());
    // Equal hashes do not prove equal starred keys, so the words themselves are compared before a
    // step is added.
    for (std::size_t a = 0; a < keys.size(); ++a)
        for (std::size_t b = a + 1; b < keys.size() && keys[b].first == keys[a].first; ++b)
            if (oneApart(g.words[keys[a].second], g.words[keys[b].second])) {
                edges.emplace_back(keys[a].second, keys[b].second);
                edges.emplace_back(keys[b].second, keys[a].second);
            }
    // Sorting groups the edges by word with neighbours ascending, as build needs. It also brings
    // repeats together for unique: "too" finds "to" by dropping either o.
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
        // Roots are tried in ascending order, so a component is named after its smallest id. Words
        // are labelled as they are queued, so none is queued twice.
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
    // Counts go one place to the right so that the running sum turns them into starts: words with
    // 2, 0 and 1 steps give 0, 2, 0, 1 and then 0, 2, 2, 3. Word id's neighbours lie from
    // first[id] up to, but not including, first[id + 1].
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

// Needs the meeting word reached from both sides. Each chain ends at a word that is its own
// parent.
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
    // Words in different components are refused here, sparing a sweep that could not meet.
    if (s == g.ids.end() || t == g.ids.end() || g.component[s->second] != g.component[t->second])
        return Ladder();
    std::vector<std::uint32_t> parent[2] = {std::vector<std::uint32_t>(g.words.size(), NONE),
                                            std::vector<std::uint32_t>(g.words.size(), NONE)};
    std::vector<std::uint32_t> frontier[2] = {{s->second}, {t->second}};
    parent[0][s->second] = s->second;
    parent[1][t->second] = t->second;
    std::vector<std::uint32_t> next;
    while (!frontier[0].empty() && !frontier[1].empty()) {
        // Growing the smaller frontier keeps the number of words visited down.
        const int side = frontier[0].size() <= frontier[1].size() ? 0 : 1;
        next.clear();
        for (std::uint32_t word : frontier[side]) {
            for (std::uint32_t k = g.first[word]; k < g.first[word + 1]; ++k) {
                const std::uint32_t step = g.next[k];
                if (parent[side][step] != NONE)
                    continue;
                // Set before the other side is checked, because joined follows both chains from
                // this word. Sides grow by whole levels and shared no word before, so the first
                // meeting already gives a shortest ladder.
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
    // Neighbour ids ascend in byte order, the set's own order, so each word belongs at the end and
    // the hint holds.
    for (std::uint32_t k = g.first[found->second]; k < g.first[found->second + 1]; ++k)
        next.emplace_hint(next.end(), g.words[g.next[k]]);
    return next;
}

} // namespace bare

// The figures of each language's list under the game's rules (one letter
// changed, added or deleted, a letter being one Unicode character): for
// the words of 4 to 6 letters, how many there are, how many letters they
// use, the share in the largest connected part and the longest shortest
// ladder; over the whole list, the spread of shortest ladders between
// common words, and the band edges that give each language about the
// shares of connected common pairs that English's bands give English.
// Also how long making each list takes. Run from the folder that holds
// word_list.txt and common_words.txt (build/bin):
//   rungle_language_figures [--fold] [--starts N] [en de fr es ...]
//   rungle_language_figures --words CODE   (the list, one word a line, to
//                                           review the block lists by)
// --fold folds accents first (French all of them, Spanish all but ñ), to
// compare with figures measured that way.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "LanguageBands.h"
#include "LanguageWordList.h"
#include "WordListFile.h"

namespace {

typedef std::u32string Letters;

Letters lettersOf(const std::string& word)
{
    Letters out;
    for (std::size_t i = 0; i < word.size();) {
        const unsigned char lead = static_cast<unsigned char>(word[i]);
        const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < word.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(word[i + k]) & 0x3F);
        out.push_back(point);
        i += extra + 1;
    }
    return out;
}

char32_t folded(const std::string& code, char32_t p)
{
    static const std::map<char32_t, char32_t> accents = {
        {U'à', 'a'}, {U'â', 'a'}, {U'á', 'a'}, {U'ä', 'a'}, {U'ç', 'c'}, {U'é', 'e'}, {U'è', 'e'},
        {U'ê', 'e'}, {U'ë', 'e'}, {U'î', 'i'}, {U'ï', 'i'}, {U'í', 'i'}, {U'ô', 'o'}, {U'ó', 'o'},
        {U'ö', 'o'}, {U'ù', 'u'}, {U'û', 'u'}, {U'ú', 'u'}, {U'ü', 'u'}, {U'ÿ', 'y'}};
    if (code != "fr" && code != "es")
        return p;
    const auto at = accents.find(p);
    return at == accents.end() ? p : at->second;
}

// The one-edit graph of a list, each word a node.
struct Graph
{
    std::vector<Letters> words;
    std::unordered_map<Letters, int> ids;
    std::vector<std::vector<int>> steps;

    int idOf(const Letters& word) const
    {
        const auto at = ids.find(word);
        return at == ids.end() ? -1 : at->second;
    }
};

Graph makeGraph(const std::vector<Letters>& words)
{
    Graph graph;
    for (const Letters& word : words)
        if (graph.ids.emplace(word, static_cast<int>(graph.words.size())).second)
            graph.words.push_back(word);
    graph.steps.resize(graph.words.size());
    // A change: the words that agree but for one place share a key with
    // that place blanked out.
    std::unordered_map<Letters, std::vector<int>> changes;
    for (std::size_t id = 0; id < graph.words.size(); ++id) {
        Letters key = graph.words[id];
        for (std::size_t i = 0; i < key.size(); ++i) {
            const char32_t letter = key[i];
            key[i] = 0;
            changes[key].push_back(static_cast<int>(id));
            key[i] = letter;
        }
    }
    for (const auto& bucket : changes)
        for (int a : bucket.second)
            for (int b : bucket.second)
                if (a != b)
                    graph.steps[a].push_back(b);
    // A deletion, and the addition that undoes it.
    for (std::size_t id = 0; id < graph.words.size(); ++id) {
        const Letters& word = graph.words[id];
        for (std::size_t i = 0; i < word.size(); ++i) {
            Letters shorter = word;
            shorter.erase(i, 1);
            const int other = graph.idOf(shorter);
            if (other >= 0) {
                graph.steps[id].push_back(other);
                graph.steps[other].push_back(static_cast<int>(id));
            }
        }
    }
    for (auto& next : graph.steps) {
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
    }
    return graph;
}

const int UNREACHED = -1;

void stepsFrom(const Graph& graph, int start, std::vector<int>& distance, std::vector<int>& queue)
{
    distance.assign(graph.words.size(), UNREACHED);
    queue.clear();
    distance[start] = 0;
    queue.push_back(start);
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int at = queue[head];
        for (int next : graph.steps[at])
            if (distance[next] == UNREACHED) {
                distance[next] = distance[at] + 1;
                queue.push_back(next);
            }
    }
}

struct List
{
    std::vector<std::string> words;
    std::vector<std::string> common;
    double seconds = 0;
};

bool loadList(const std::string& code, List& list)
{
    if (code == "en") {
        Dictionary words, common;
        if (!WordListFile::load("word_list.txt", words).opened() ||
            !WordListFile::load("common_words.txt", common).opened())
            return false;
        list.words.assign(words.begin(), words.end());
        list.common.assign(common.begin(), common.end());
        std::sort(list.words.begin(), list.words.end());
        return true;
    }
    // The quickest of five makings, the files then in the page cache as
    // they are at a start after the first.
    LanguageWords made;
    list.seconds = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        made = LanguageWordList::make(code, std::string());
        list.seconds =
            std::min(list.seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (made.status != LanguageWords::MADE) {
        std::fprintf(stderr, "%s: not made (%s)\n", code.c_str(), made.problem.c_str());
        return false;
    }
    list.words = std::move(made.words);
    list.common = std::move(made.commonWords);
    return true;
}

std::vector<Letters> lettersOfAll(const std::string& code, const std::vector<std::string>& words, bool fold,
                                  std::size_t shortest, std::size_t longest)
{
    std::vector<Letters> out;
    for (const std::string& word : words) {
        Letters letters = lettersOf(word);
        if (letters.size() < shortest || letters.size() > longest)
            continue;
        if (fold)
            for (char32_t& p : letters)
                p = folded(code, p);
        out.push_back(letters);
    }
    return out;
}

// Words, letters, the largest part's share and its longest shortest ladder
// (from every word of the part, in parallel).
void shortWordFigures(const std::string& code, const List& list, bool fold)
{
    const Graph graph = makeGraph(lettersOfAll(code, list.words, fold, 4, 6));
    std::vector<char32_t> alphabet;
    for (const Letters& word : graph.words)
        alphabet.insert(alphabet.end(), word.begin(), word.end());
    std::sort(alphabet.begin(), alphabet.end());
    alphabet.erase(std::unique(alphabet.begin(), alphabet.end()), alphabet.end());

    std::vector<int> part(graph.words.size(), -1);
    std::vector<int> distance, queue;
    int largest = -1;
    std::size_t largestSize = 0;
    for (std::size_t id = 0; id < graph.words.size(); ++id) {
        if (part[id] >= 0)
            continue;
        stepsFrom(graph, static_cast<int>(id), distance, queue);
        for (int member : queue)
            part[member] = static_cast<int>(id);
        if (queue.size() > largestSize) {
            largestSize = queue.size();
            largest = static_cast<int>(id);
        }
    }
    std::vector<int> members;
    for (std::size_t id = 0; id < graph.words.size(); ++id)
        if (part[id] == largest)
            members.push_back(static_cast<int>(id));
    std::atomic<std::size_t> next(0);
    std::vector<int> longest(4, 0);
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&, t] {
            std::vector<int> d, q;
            for (std::size_t i = next++; i < members.size(); i = next++) {
                stepsFrom(graph, members[i], d, q);
                longest[t] = std::max(longest[t], d[q.back()]);
            }
        });
    for (std::thread& worker : workers)
        worker.join();

    const std::vector<Letters> common = lettersOfAll(code, list.common, fold, 4, 6);
    std::vector<Letters> commonUnique = common;
    std::sort(commonUnique.begin(), commonUnique.end());
    commonUnique.erase(std::unique(commonUnique.begin(), commonUnique.end()), commonUnique.end());
    std::printf("%s%s, 4-6 letters: %zu words, %zu letters, %.1f%% in the largest connected part, "
                "longest shortest ladder %d, %zu common words\n",
                code.c_str(), fold ? " (accents folded)" : "", graph.words.size(), alphabet.size(),
                100.0 * largestSize / graph.words.size(), *std::max_element(longest.begin(), longest.end()),
                commonUnique.size());
}

// The share of connected common pairs at each number of steps, over the
// whole list's graph, from starts random common words.
std::map<int, double> commonPairSpread(const std::string& code, const List& list, int starts)
{
    const Graph graph = makeGraph(lettersOfAll(code, list.words, false, 1, 1000));
    std::vector<int> ends;
    for (const std::string& word : list.common) {
        const int id = graph.idOf(lettersOf(word));
        if (id >= 0)
            ends.push_back(id);
    }
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    std::mt19937_64 random(7);
    std::map<int, double> counts;
    double connected = 0, pairs = 0;
    std::vector<int> distance, queue;
    for (int i = 0; i < starts; ++i) {
        const int start = ends[random() % ends.size()];
        stepsFrom(graph, start, distance, queue);
        for (int id : ends) {
            if (id == start)
                continue;
            pairs += 1;
            if (distance[id] != UNREACHED) {
                counts[distance[id]] += 1;
                connected += 1;
            }
        }
    }
    for (auto& entry : counts)
        entry.second /= connected;
    std::printf("%s: %zu words, %zu common words in the graph, %.1f%% of common pairs connected\n", code.c_str(),
                graph.words.size(), ends.size(), 100 * connected / pairs);
    return counts;
}

double shareOf(const std::map<int, double>& spread, Settings::Band band)
{
    double share = 0;
    for (const auto& entry : spread)
        if (entry.first >= band.minSteps && entry.first <= band.maxSteps)
            share += entry.second;
    return share;
}

struct Shares
{
    double easy, medium, hard;
};

Shares sharesOf(const std::map<int, double>& spread, const Settings::Band bands[3])
{
    return {shareOf(spread, bands[0]), shareOf(spread, bands[1]), shareOf(spread, bands[2])};
}

void printBands(const char* what, const Settings::Band bands[3], const Shares& shares)
{
    std::printf("  %s: Easy %d-%d %.1f%%, Medium %d-%d %.1f%%, Hard %d-%d %.1f%%\n", what, bands[0].minSteps,
                bands[0].maxSteps, 100 * shares.easy, bands[1].minSteps, bands[1].maxSteps, 100 * shares.medium,
                bands[2].minSteps, bands[2].maxSteps, 100 * shares.hard);
}

// Edges that give the English shares best: Easy from 2 steps as in
// English, each band right after the one before.
void proposeBands(const std::map<int, double>& spread, const Shares& target)
{
    double best = 1e9;
    Settings::Band chosen[3] = {};
    for (int easyEnd = 3; easyEnd <= 12; ++easyEnd)
        for (int mediumEnd = easyEnd + 2; mediumEnd <= 24; ++mediumEnd)
            for (int hardEnd = mediumEnd + 2; hardEnd <= 36; ++hardEnd) {
                const Settings::Band bands[3] = {{2, easyEnd}, {easyEnd + 1, mediumEnd}, {mediumEnd + 1, hardEnd}};
                const Shares s = sharesOf(spread, bands);
                const double miss = (s.easy - target.easy) * (s.easy - target.easy) +
                                    (s.medium - target.medium) * (s.medium - target.medium) +
                                    (s.hard - target.hard) * (s.hard - target.hard);
                if (miss < best - 1e-12) {
                    best = miss;
                    std::copy(bands, bands + 3, chosen);
                }
            }
    printBands("closest to English", chosen, sharesOf(spread, chosen));
}

} // namespace

int main(int argc, char** argv)
{
    bool fold = false;
    int starts = 500;
    std::vector<std::string> codes;
    if (argc == 3 && std::strcmp(argv[1], "--words") == 0) {
        List list;
        if (!loadList(argv[2], list))
            return 1;
        for (const std::string& word : list.words)
            std::printf("%s\n", word.c_str());
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fold") == 0)
            fold = true;
        else if (std::strcmp(argv[i], "--starts") == 0 && i + 1 < argc)
            starts = std::atoi(argv[++i]);
        else
            codes.push_back(argv[i]);
    }
    if (codes.empty())
        codes = {"en", "de", "fr", "es"};

    Shares english = {0, 0, 0};
    bool haveEnglish = false;
    for (const std::string& code : codes) {
        List list;
        if (!loadList(code, list)) {
            std::fprintf(stderr, "%s: not installed, or run from the folder that holds the lists\n", code.c_str());
            continue;
        }
        if (code != "en")
            std::printf("%s: made in %.3f s (the quickest of 5), %zu words, %zu common words\n", code.c_str(), list.seconds,
                        list.words.size(), list.common.size());
        shortWordFigures(code, list, fold);
        if (fold)
            continue;
        const std::map<int, double> spread = commonPairSpread(code, list, starts);
        const Settings::Band englishBands[3] = {Settings::band(Settings::EASY), Settings::band(Settings::MEDIUM),
                                                Settings::band(Settings::HARD)};
        const Shares shares = sharesOf(spread, englishBands);
        printBands("English edges", englishBands, shares);
        if (code == "en") {
            english = shares;
            haveEnglish = true;
            continue;
        }
        const Settings::Band own[3] = {LanguageBands::band(code, Settings::EASY),
                                       LanguageBands::band(code, Settings::MEDIUM),
                                       LanguageBands::band(code, Settings::HARD)};
        printBands("its own edges", own, sharesOf(spread, own));
        if (haveEnglish)
            proposeBands(spread, english);
    }
    return 0;
}

#include "ClueLadderChooser.h"

#include <algorithm>

#include "Distances.h"
#include "PairDrawer.h"

namespace {

// SplitMix64: small, and the same on every machine, as the daily puzzle's
// source is.
std::uint64_t mixed(std::uint64_t value)
{
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

} // namespace

ClueLadderChooser::ClueLadderChooser(const NeighbourGraph& words, const std::vector<std::string>& commonWords,
                                     ClueOf clues)
    : graph(words), ends(PairDrawer::idsOf(words, commonWords)), common(words.size(), false), clueOf(std::move(clues))
{
    for (WordId id : ends)
        common[id] = true;
}

Settings::Length ClueLadderChooser::lengthFor(Settings::Length chosen)
{
    return chosen == Settings::EASY ? Settings::EASY : Settings::MEDIUM;
}

ClueLadder ClueLadderChooser::choose(Settings::Length length, std::uint64_t seed)
{
    if (ends.empty())
        return ClueLadder();
    const Settings::Band band = Settings::band(lengthFor(length));
    PairDrawer drawer(graph, ends);
    std::uint64_t state = seed;
    const PairDrawer::Random random = [&state] { return mixed(state++); };
    for (int tried = 0; tried < PAIRS_TRIED; ++tried) {
        PairDrawer::Pair pair;
        if (drawer.draw({band.minSteps, band.maxSteps}, random, pair) != PairDrawer::FOUND)
            return ClueLadder();
        ClueLadder ladder = between(pair.startWord, pair.endWord, mixed(state++));
        if (!ladder.empty())
            return ladder;
    }
    return ClueLadder();
}

ClueLadder ClueLadderChooser::between(const std::string& startWord, const std::string& goal, std::uint64_t seed)
{
    const WordId start = graph.idOf(startWord);
    const WordId end = graph.idOf(goal);
    if (start == NeighbourGraph::NO_WORD || end == NeighbourGraph::NO_WORD)
        return ClueLadder();
    const Distances toGoal(graph, end);
    if (toGoal.from(start) < 2)
        return ClueLadder();
    deadEnd.assign(graph.size(), false);
    std::vector<WordId> ladder{start};
    if (!walk(start, toGoal, seed, ladder))
        return ClueLadder();
    std::vector<std::string> words;
    std::vector<std::string> rungClues;
    for (std::size_t place = 0; place < ladder.size(); ++place) {
        words.emplace_back(graph.wordOf(ladder[place]));
        if (place > 0 && place + 1 < ladder.size())
            rungClues.push_back(clue(ladder[place]));
    }
    return ClueLadder(words, rungClues);
}

// Depth first along the shortest ladders only; a word once found to lead
// nowhere is not tried again, so a pair costs at most one look at each
// word of its shortest ladders.
bool ClueLadderChooser::walk(WordId word, const Distances& toGoal, std::uint64_t seed, std::vector<WordId>& ladder)
{
    for (WordId next : nextRungs(word, toGoal, seed)) {
        if (next == toGoal.end()) {
            ladder.push_back(next);
            return true;
        }
        if (deadEnd[next] || clue(next).empty())
            continue;
        ladder.push_back(next);
        if (walk(next, toGoal, seed, ladder))
            return true;
        ladder.pop_back();
        deadEnd[next] = true;
    }
    return false;
}

std::vector<ClueLadderChooser::WordId> ClueLadderChooser::nextRungs(WordId word, const Distances& toGoal,
                                                                    std::uint64_t seed) const
{
    const int stepsLeft = toGoal.from(word) - 1;
    std::vector<WordId> next;
    for (WordId neighbour : graph.neighbours(word))
        if (toGoal.from(neighbour) == stepsLeft)
            next.push_back(neighbour);
    std::sort(next.begin(), next.end(), [this, seed](WordId a, WordId b) {
        if (common[a] != common[b])
            return static_cast<bool>(common[a]);
        return mixed(seed ^ a) < mixed(seed ^ b);
    });
    return next;
}

const std::string& ClueLadderChooser::clue(WordId word)
{
    auto found = clues.find(word);
    if (found == clues.end())
        found = clues.emplace(word, clueOf(std::string(graph.wordOf(word)))).first;
    return found->second;
}

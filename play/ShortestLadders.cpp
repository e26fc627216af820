#include "ShortestLadders.h"

#include <algorithm>
#include <utility>

ShortestLadders::ShortestLadders(const NeighbourGraph& graph, WordId start, const Distances& toEnd)
{
    const int shortest = toEnd.from(start);
    if (shortest == Distances::UNREACHABLE)
        return;
    std::vector<Reached> step{{start, 1}};
    keep(graph, step);
    for (int stepsLeft = shortest - 1; stepsLeft >= 0; --stepsLeft) {
        step = nextStep(graph, step, toEnd, stepsLeft);
        // Only distances of another graph leave a step without words.
        if (step.empty()) {
            words.clear();
            return;
        }
        keep(graph, step);
    }
    // The only word no step from the end is the end itself.
    ladders = step.front().ladders;
}

// A word one step on lies on a shortest ladder exactly when it is one step
// nearer the end: it can then be no nearer the start than the step it is
// reached at, or the ladder through it would be shorter than the shortest.
std::vector<ShortestLadders::Reached> ShortestLadders::nextStep(const NeighbourGraph& graph,
                                                                const std::vector<Reached>& step,
                                                                const Distances& toEnd, int stepsLeft)
{
    std::vector<Reached> reached;
    for (const Reached& here : step) {
        for (WordId neighbour : graph.neighbours(here.id))
            if (toEnd.from(neighbour) == stepsLeft)
                reached.push_back({neighbour, here.ladders});
    }
    // Ids follow the words' byte order; a word reached from several words
    // of this step ends every one of their ladders.
    std::sort(reached.begin(), reached.end(), [](const Reached& a, const Reached& b) { return a.id < b.id; });
    std::vector<Reached> merged;
    for (const Reached& word : reached) {
        if (!merged.empty() && merged.back().id == word.id)
            merged.back().ladders = sum(merged.back().ladders, word.ladders);
        else
            merged.push_back(word);
    }
    return merged;
}

ShortestLadders::Count ShortestLadders::sum(Count a, Count b)
{
    return a > MOST - b ? MOST : a + b;
}

void ShortestLadders::keep(const NeighbourGraph& graph, const std::vector<Reached>& step)
{
    std::vector<std::string> atStep;
    atStep.reserve(step.size());
    for (const Reached& word : step)
        atStep.emplace_back(graph.wordOf(word.id));
    words.push_back(std::move(atStep));
}

const std::vector<std::string>& ShortestLadders::wordsAt(int step) const
{
    static const std::vector<std::string> none;
    if (step < 0 || step > length())
        return none;
    return words[static_cast<std::size_t>(step)];
}

std::vector<bool> ShortestLadders::marksOf(const std::vector<std::string>& chain) const
{
    std::vector<bool> marks;
    marks.reserve(chain.size());
    for (std::size_t place = 0; place < chain.size(); ++place) {
        const std::vector<std::string>& atStep = wordsAt(static_cast<int>(place));
        marks.push_back(std::binary_search(atStep.begin(), atStep.end(), chain[place]));
    }
    return marks;
}

// Choosing a clue ladder on the shipped lists with WordNet's clues: an Easy
// and a Medium ladder for each of a run of seeds, each with a chooser of its
// own, so that every clue is looked up afresh as for the first clue ladder
// of a run (later ones find many clues known). The reference, timed in the
// same run, is what every game of common words already costs: a pair drawn
// for the band and the distances to its ending word. The machine is shared,
// so the ratio compares from one run to the next better than the
// milliseconds do. Run from the folder that holds word_list.txt and
// common_words.txt (the build's bin folder):
//   rungle_clue_ladder_bench [seeds]
// It exits 1 when a choice took 50 ms or more, or found no ladder.

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ClueFinder.h"
#include "ClueLadderChooser.h"
#include "Distances.h"
#include "Meanings.h"
#include "NeighbourGraph.h"
#include "NeighbourGraphBuilder.h"
#include "PairDrawer.h"
#include "WallClock.h"
#include "WordListFile.h"

namespace {

const double WORST_MS = 50;

struct Timing
{
    double cpuMean = 0;
    double cpuWorst = 0;
    double wallMean = 0;
    double wallWorst = 0;
    int failed = 0;

    void add(double cpu, double wall, int rounds)
    {
        cpuMean += cpu / rounds;
        cpuWorst = std::max(cpuWorst, cpu);
        wallMean += wall / rounds;
        wallWorst = std::max(wallWorst, wall);
    }
};

std::uint64_t next(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

int main(int argc, char** argv)
{
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    Dictionary dictionary;
    Dictionary common;
    if (!WordListFile::load("word_list.txt", dictionary).opened() ||
        !WordListFile::load("common_words.txt", common).opened()) {
        std::fprintf(stderr, "run from the folder that holds word_list.txt and common_words.txt\n");
        return 2;
    }
    const Meanings meanings;
    if (!meanings.isAvailable()) {
        std::fprintf(stderr, "WordNet's data is not installed (wordnet-base): no clues to choose from\n");
        return 2;
    }
    const NeighbourGraph graph = NeighbourGraphBuilder::make(dictionary);
    const std::vector<std::string> commonWords(common.begin(), common.end());
    const std::vector<NeighbourGraph::WordId> ends = PairDrawer::idsOf(graph, commonWords);
    const ClueLadderChooser::ClueOf clueOf = [&meanings](const std::string& word) {
        return ClueFinder::clueOf(meanings, word);
    };

    int result = 0;
    for (Settings::Length length : {Settings::EASY, Settings::MEDIUM}) {
        const Settings::Band band = Settings::band(length);
        Timing chosen;
        Timing reference;
        std::size_t rungs = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            double cpu = cpuMs();
            double wall = wallMs();
            ClueLadderChooser chooser(graph, commonWords, clueOf);
            const ClueLadder ladder = chooser.choose(length, static_cast<std::uint64_t>(seed));
            chosen.add(cpuMs() - cpu, wallMs() - wall, seeds);
            if (ladder.empty())
                ++chosen.failed;
            else
                rungs += ladder.size() - 2;
            if (seed == 1 && !ladder.empty()) {
                std::printf("%s, seed 1:", Settings::name(length).c_str());
                for (std::size_t place = 0; place < ladder.size(); ++place)
                    std::printf(" %s%s%s%s", ladder.words()[place].c_str(), ladder.isRung(place) ? " (" : "",
                                ladder.clueAt(place).c_str(), ladder.isRung(place) ? ")" : "");
                std::printf("\n");
            }

            cpu = cpuMs();
            wall = wallMs();
            PairDrawer drawer(graph, ends);
            std::uint64_t state = static_cast<std::uint64_t>(seed);
            PairDrawer::Pair pair;
            drawer.draw({band.minSteps, band.maxSteps}, [&state] { return next(state); }, pair);
            const Distances toEnd(graph, graph.idOf(pair.endWord));
            reference.add(cpuMs() - cpu, wallMs() - wall, seeds);
        }
        std::printf("%s: %d clue ladders chosen in %.2f ms of CPU on average (worst %.2f; wall %.2f, worst %.2f), "
                    "%.1f rungs each, %d not found; a pair and its distances %.2f ms (worst %.2f): ratio %.2f "
                    "(target: under %.0f ms)\n",
                    Settings::name(length).c_str(), seeds - chosen.failed, chosen.cpuMean, chosen.cpuWorst,
                    chosen.wallMean, chosen.wallWorst,
                    seeds > chosen.failed ? static_cast<double>(rungs) / (seeds - chosen.failed) : 0.0,
                    chosen.failed, reference.cpuMean, reference.cpuWorst, chosen.cpuMean / reference.cpuMean,
                    WORST_MS);
        if (chosen.cpuWorst >= WORST_MS || chosen.failed > 0)
            result = 1;
    }
    // How many common words could be a rung, and how many only through a
    // later sense than their first.
    std::size_t clued = 0;
    std::size_t later = 0;
    for (const std::string& word : commonWords) {
        const std::string clue = clueOf(word);
        if (clue.empty())
            continue;
        ++clued;
        const std::vector<Meaning> senses = meanings.meaningsOf(word, 1);
        if (senses.empty() || ClueFinder::clueOf(word, senses) != clue)
            ++later;
    }
    std::printf("common words with a clue: %zu of %zu (%.1f%%), %zu of them from a later sense than the first\n",
                clued, commonWords.size(), 100.0 * clued / commonWords.size(), later);
    return result;
}

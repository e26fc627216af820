// The shortest ladders of Hard daily puzzles (10 to 14 steps) on the shipped
// list: their count and the words at each step, read off the distances to
// the ending word. The reference, timed in the same run on the same pairs,
// is the build of those distances, which every game already pays for: the
// machine is shared, so the ratio compares from one run to the next better
// than the milliseconds do. Last, the list's longest ladder, far past the
// band, for the worst the list holds. Run from the folder that holds
// word_list.txt and common_words.txt (the build's bin folder):
//   rungle_shortest_ladders_bench [dates]
// It exits 1 when the ladders of a Hard daily took 20 ms or more.

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DailyPuzzle.h"
#include "Distances.h"
#include "NeighbourGraph.h"
#include "NeighbourGraphBuilder.h"
#include "PairDrawer.h"
#include "ShortestLadders.h"
#include "WallClock.h"
#include "WordListFile.h"

namespace {

const double WORST_MS = 20;
const PairDrawer::Band HARD{10, 14};
const int ROUNDS = 20;
// The longest ladder of the list (41 steps).
const char* const LONG_START = "yammering";
const char* const LONG_END = "yammered";

struct Timing
{
    double cpuMean = 0;
    double cpuWorst = 0;
    double wallWorst = 0;
};

template <typename Work>
Timing timed(Work work)
{
    Timing timing;
    for (int round = 0; round < ROUNDS; ++round) {
        const double cpu = cpuMs();
        const double wall = wallMs();
        work();
        const double cpuSpent = cpuMs() - cpu;
        timing.cpuMean += cpuSpent / ROUNDS;
        timing.cpuWorst = std::max(timing.cpuWorst, cpuSpent);
        timing.wallWorst = std::max(timing.wallWorst, wallMs() - wall);
    }
    return timing;
}

// The dates of the run: the 1st, 7th, 13th, 19th and 25th of each month.
std::vector<std::string> datesOf(int count)
{
    std::vector<std::string> dates;
    for (int i = 0; i < count; ++i) {
        char date[16];
        std::snprintf(date, sizeof(date), "%04d-%02d-%02d", 2025 + i / 60, 1 + i / 5 % 12, 1 + 6 * (i % 5));
        dates.push_back(date);
    }
    return dates;
}

struct Measured
{
    double ladderWorst = 0;
    double ratioWorst = 0;
};

// One pair's ladders against the distances' build; the ladders' worst CPU
// time kept in measured.
void measure(const NeighbourGraph& graph, const std::string& label, const std::string& start,
             const std::string& end, Measured& measured)
{
    const NeighbourGraph::WordId startId = graph.idOf(start);
    const NeighbourGraph::WordId endId = graph.idOf(end);
    const Timing distances = timed([&] { Distances toEnd(graph, endId); });
    const Distances toEnd(graph, endId);
    std::size_t onLadders = 0;
    const Timing ladders = timed([&] {
        const ShortestLadders found(graph, startId, toEnd);
        onLadders = 0;
        for (int step = 0; step <= found.length(); ++step)
            onLadders += found.wordsAt(step).size();
    });
    const ShortestLadders found(graph, startId, toEnd);
    const double ratio = ladders.cpuMean / distances.cpuMean;
    std::printf("%-10s %-12s %-12s %2d steps %20llu%s ladders %5zu words: ladders %.3f ms (worst %.3f, wall %.3f), "
                "distances %.3f ms, ratio %.3f\n",
                label.c_str(), start.c_str(), end.c_str(), found.length(),
                static_cast<unsigned long long>(found.count()), found.countIsExact() ? "" : "+", onLadders,
                ladders.cpuMean, ladders.cpuWorst, ladders.wallWorst, distances.cpuMean, ratio);
    measured.ladderWorst = std::max(measured.ladderWorst, ladders.cpuWorst);
    measured.ratioWorst = std::max(measured.ratioWorst, ratio);
}

} // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 60;
    Dictionary dictionary;
    Dictionary common;
    if (!WordListFile::load("word_list.txt", dictionary).opened() ||
        !WordListFile::load("common_words.txt", common).opened()) {
        std::fprintf(stderr, "run from the folder that holds word_list.txt and common_words.txt\n");
        return 2;
    }
    const NeighbourGraph graph = NeighbourGraphBuilder::make(dictionary);
    const std::vector<NeighbourGraph::WordId> ends =
        PairDrawer::idsOf(graph, std::vector<std::string>(common.begin(), common.end()));

    Measured daily;
    int pairs = 0;
    for (const std::string& date : datesOf(count)) {
        PairDrawer::Pair pair;
        if (!DailyPuzzle::find(graph, ends, HARD, date, pair))
            continue;
        measure(graph, date, pair.startWord, pair.endWord, daily);
        ++pairs;
    }
    Measured longest;
    measure(graph, "longest", LONG_START, LONG_END, longest);

    std::printf("%d Hard dailies: ladders worst %.3f ms of CPU (target: under %.0f ms), worst ratio to the "
                "distances %.3f; the longest ladder %.3f ms\n",
                pairs, daily.ladderWorst, WORST_MS, daily.ratioWorst, longest.ladderWorst);
    return pairs > 0 && daily.ladderWorst < WORST_MS ? 0 : 1;
}

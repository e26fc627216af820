// A printed sheet of four puzzles on the shipped list: laying it out,
// drawing it through cairo into a PDF and writing the file, for four pairs
// drawn as New Game draws them and for four of the list's longest ladder
// (41 steps, the most boxes a sheet can hold), then rungle-ladder --sheet
// itself, start to end. The reference, timed in the same run on the same
// pairs, is finding their four ladders, which any sheet of them costs, and
// the floor is cairo's PDF of a sheet of one puzzle of one rung, what any
// PDF of ours costs: the machine is shared, so the ratios compare from one
// run to the next better than the milliseconds do. Run from the folder that holds word_list.txt and
// rungle-ladder (the build's bin folder):
//   rungle_sheet_bench
// It exits 1 when a four-puzzle sheet took 1 s or more.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Match.h"
#include "PaperSize.h"
#include "PuzzleSheet.h"
#include "SheetPdf.h"
#include "WallClock.h"

namespace {

const double WORST_MS = 1000;
const int ROUNDS = 10;
const char* const LONG_START = "yammering";
const char* const LONG_END = "yammered";
const SheetTexts TEXTS{"Word Ladders", "Name:", "Answer key"};

struct Timing
{
    double mean = 0;
    double worst = 0;
};

template <typename Work>
Timing timed(Work work)
{
    Timing timing;
    for (int round = 0; round < ROUNDS; ++round) {
        const double start = wallMs();
        work();
        const double spent = wallMs() - start;
        timing.mean += spent / ROUNDS;
        timing.worst = std::max(timing.worst, spent);
    }
    return timing;
}

typedef std::vector<std::pair<std::string, std::string>> Pairs;

Pairs drawnPairs(Match& match)
{
    Pairs pairs;
    while (pairs.size() < PuzzleSheet::MOST_PUZZLES) {
        const std::string start = match.getRandomWordFromDictionary();
        const std::string end = match.getRandomWordFromDictionary();
        if (start != end && match.shortestPathFromStartWordToEndWord(start, end).size() >= 2)
            pairs.emplace_back(start, end);
    }
    return pairs;
}

std::vector<SheetPuzzle> puzzlesOf(const Match& match, const Pairs& pairs)
{
    std::vector<SheetPuzzle> puzzles;
    for (const auto& pair : pairs)
        puzzles.push_back(SheetPuzzle::ofLadder(match.shortestPathFromStartWordToEndWord(pair.first, pair.second)));
    return puzzles;
}

// The sheet of these pairs, from their ladders to the file; its worst time.
double measure(const Match& match, const char* label, const Pairs& pairs, const std::string& path)
{
    const Timing ladders = timed([&] { puzzlesOf(match, pairs); });
    const std::vector<SheetPuzzle> puzzles = puzzlesOf(match, pairs);
    std::size_t rungs = 0;
    for (const SheetPuzzle& puzzle : puzzles)
        rungs += puzzle.rungs.size();
    const Timing layout = timed([&] { PuzzleSheet::lay(puzzles, PaperSize::a4(), TEXTS); });
    std::string problem;
    std::string pdf;
    const Timing render = timed([&] { pdf = SheetPdf::render(puzzles, PaperSize::a4(), TEXTS, problem); });
    const Timing write = timed([&] { problem = SheetPdf::write(path, pdf); });
    const std::vector<SheetPuzzle> least = {SheetPuzzle::ofLadder({"cat", "cot", "dot"})};
    const Timing floor = timed([&] { SheetPdf::render(least, PaperSize::a4(), TEXTS, problem); });
    const Timing whole = timed([&] {
        std::string made;
        SheetPdf::write(path, SheetPdf::render(puzzlesOf(match, pairs), PaperSize::a4(), TEXTS, made));
    });
    if (!problem.empty())
        std::printf("%s: the sheet could not be written: %s\n", label, problem.c_str());
    std::printf("%-8s %2zu rungs, %6zu bytes: whole sheet %.2f ms (worst %.2f); layout %.3f ms, PDF %.2f ms, "
                "write %.2f ms; reference (the four ladders) %.3f ms, sheet/reference %.0f; floor (one rung's PDF) "
                "%.2f ms, sheet/floor %.1f\n",
                label, rungs, pdf.size(), whole.mean, whole.worst, layout.mean, render.mean, write.mean, ladders.mean,
                whole.mean / std::max(ladders.mean, 1e-6), floor.mean, whole.mean / std::max(floor.mean, 1e-6));
    return problem.empty() ? whole.worst : WORST_MS;
}

// rungle-ladder --sheet as a player runs it: the list read, its graph
// built, four pairs drawn and the sheet written.
double measureProgram(const std::string& path)
{
    const std::string command = "./rungle-ladder --sheet '" + path + "' > /dev/null";
    double worst = 0;
    double mean = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const double start = wallMs();
        if (std::system(command.c_str()) != 0) {
            std::printf("rungle-ladder --sheet failed\n");
            return WORST_MS;
        }
        const double spent = wallMs() - start;
        mean += spent / ROUNDS;
        worst = std::max(worst, spent);
    }
    std::printf("rungle-ladder --sheet (four drawn puzzles, from its start): %.1f ms (worst %.1f)\n", mean, worst);
    return worst;
}

} // namespace

int main()
{
    Match* match = Match::instanceFromFile("word_list.txt");
    if (match->getDictionary().empty() || access("rungle-ladder", X_OK) != 0) {
        std::fprintf(stderr, "run from the folder that holds word_list.txt and rungle-ladder\n");
        return 2;
    }
    const std::string path = "rungle_sheet_bench.pdf";
    const Pairs longest(PuzzleSheet::MOST_PUZZLES, {LONG_START, LONG_END});
    double worst = measure(*match, "drawn", drawnPairs(*match), path);
    worst = std::max(worst, measure(*match, "longest", longest, path));
    worst = std::max(worst, measureProgram(path));
    std::remove(path.c_str());
    delete match;
    std::printf("a four-puzzle sheet: worst %.1f ms (target: under %.0f ms)\n", worst, WORST_MS);
    return worst < WORST_MS ? 0 : 1;
}

// A printed sheet of four puzzles on the shipped list: laying it out,
// drawing it through cairo into a PDF and writing the file, for four pairs
// drawn as New Game draws them, for four of the list's longest ladder
// (41 steps, the most boxes a sheet can hold) and for four clue ladders
// with their clues, drawn as Game > Clue Ladder draws them (each round with
// a chooser of its own, so every clue is looked up in WordNet afresh), then
// rungle-ladder --sheet itself, start to end, of drawn pairs and of drawn
// clue ladders. The reference, timed in the same run on the same puzzles,
// is finding their four ladders (for clue ladders, choosing them), which
// any sheet of them costs, and
// the floor is cairo's PDF of a sheet of one puzzle of one rung, what any
// PDF of ours costs: the machine is shared, so the ratios compare from one
// run to the next better than the milliseconds do. Run from the folder that holds word_list.txt and
// rungle-ladder (the build's bin folder):
//   rungle_sheet_bench
// It exits 1 when a four-puzzle sheet took 1 s or more.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ClueSheetPuzzles.h"
#include "CommonWords.h"
#include "Match.h"
#include "Meanings.h"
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

typedef std::function<std::vector<SheetPuzzle>()> MakePuzzles;

// The sheet of these puzzles, from their ladders to the file; its worst time.
double measure(const char* label, const MakePuzzles& make, const std::string& path)
{
    const Timing ladders = timed([&] { make(); });
    const std::vector<SheetPuzzle> puzzles = make();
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
        SheetPdf::write(path, SheetPdf::render(make(), PaperSize::a4(), TEXTS, made));
    });
    if (puzzles.size() != PuzzleSheet::MOST_PUZZLES)
        problem = "only " + std::to_string(puzzles.size()) + " puzzles";
    if (!problem.empty())
        std::printf("%s: the sheet could not be written: %s\n", label, problem.c_str());
    std::printf("%-12s %3zu rungs, %6zu bytes: whole sheet %.2f ms (worst %.2f); layout %.3f ms, PDF %.2f ms, "
                "write %.2f ms; reference (the four ladders) %.3f ms, sheet/reference %.0f; floor (one rung's PDF) "
                "%.2f ms, sheet/floor %.1f\n",
                label, rungs, pdf.size(), whole.mean, whole.worst, layout.mean, render.mean, write.mean, ladders.mean,
                whole.mean / std::max(ladders.mean, 1e-6), floor.mean, whole.mean / std::max(floor.mean, 1e-6));
    return problem.empty() ? whole.worst : WORST_MS;
}

// Four clue ladders as the game chooses them under the default settings
// (Medium), each chooser new, so each clue is read from WordNet.
MakePuzzles clueLadders(const Match& match, const Meanings& meanings, const std::vector<std::string>& common)
{
    return [&match, &meanings, &common, seed = std::uint64_t(1)]() mutable {
        std::vector<SheetPuzzle> puzzles;
        ClueSheetPuzzles::drawn(meanings, *match.neighbourGraph(), common, Settings::MEDIUM,
                                PuzzleSheet::MOST_PUZZLES, seed++, puzzles);
        return puzzles;
    };
}

std::vector<std::string> commonWordsOf(const Match& match)
{
    CommonWords common;
    common.load("common_words.txt");
    std::vector<std::string> words;
    for (const std::string& word : match.getDictionary())
        if (common.isCommon(word))
            words.push_back(word);
    return words;
}

// rungle-ladder --sheet as a player runs it: the list read, its graph
// built, four puzzles drawn and the sheet written.
double measureProgram(const std::string& path, const char* label, const std::string& options)
{
    const std::string command = "./rungle-ladder --sheet '" + path + "' " + options + " > /dev/null";
    double worst = 0;
    double mean = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const double start = wallMs();
        if (std::system(command.c_str()) != 0) {
            std::printf("rungle-ladder --sheet %s failed\n", options.c_str());
            return WORST_MS;
        }
        const double spent = wallMs() - start;
        mean += spent / ROUNDS;
        worst = std::max(worst, spent);
    }
    std::printf("rungle-ladder --sheet %s(four %s, from its start): %.1f ms (worst %.1f)\n", options.c_str(), label,
                mean, worst);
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
    const Pairs drawn = drawnPairs(*match);
    const Pairs longest(PuzzleSheet::MOST_PUZZLES, {LONG_START, LONG_END});
    double worst = measure("drawn", [&] { return puzzlesOf(*match, drawn); }, path);
    worst = std::max(worst, measure("longest", [&] { return puzzlesOf(*match, longest); }, path));
    const Meanings meanings;
    const std::vector<std::string> common = commonWordsOf(*match);
    if (meanings.isAvailable() && !common.empty()) {
        worst = std::max(worst, measure("clue ladders", clueLadders(*match, meanings, common), path));
    } else {
        std::printf("clue ladders: not measured: no WordNet in %s, or no common_words.txt\n",
                    Meanings::defaultFolder().c_str());
        worst = WORST_MS;
    }
    worst = std::max(worst, measureProgram(path, "drawn puzzles", ""));
    worst = std::max(worst, measureProgram(path, "clue ladders", "--clue-ladders "));
    std::remove(path.c_str());
    delete match;
    std::printf("a four-puzzle sheet: worst %.1f ms (target: under %.0f ms)\n", worst, WORST_MS);
    return worst < WORST_MS ? 0 : 1;
}

#ifndef RUNGLE_PUZZLESHEET_H
#define RUNGLE_PUZZLESHEET_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "PaperSize.h"

// One rung a pupil fills in: the word that belongs there, and what it
// means for a clue ladder (empty when the rung has no clue).
struct SheetRung
{
    std::string word;
    std::string clue;
};

// A puzzle as printed: the words given, and the rungs between them.
struct SheetPuzzle
{
    std::string start;
    std::string goal;
    std::vector<SheetRung> rungs;

    // From a whole ladder, the starting word first and the goal last; clues,
    // when given, are those of the ladder's words in the same order (the
    // start's and the goal's are not printed).
    static SheetPuzzle ofLadder(const std::vector<std::string>& ladder,
                                const std::vector<std::string>& clues = std::vector<std::string>());
};

// The sheet's own words, in the player's language, as UTF-8.
struct SheetTexts
{
    std::string title;
    std::string nameLabel;
    std::string answerKey;

    // The texts through the program's translations.
    static SheetTexts translated();
};

// Everything below is in points, from the page's top left corner.

// A text's left end at x, its baseline at y; width is as measured when laid
// out. It covers from PuzzleSheet::ASCENT * size above the baseline to
// PuzzleSheet::DESCENT * size below it.
struct SheetText
{
    double x = 0;
    double y = 0;
    double size = 0;
    bool bold = false;
    std::string text;
    double width = 0;
};

// A square for one letter, its top left corner at x, y. Which puzzle (in
// the order given) and which rung (from 0, below the starting word) it
// belongs to tells the answer key's letters and the tests where it is.
struct SheetBox
{
    double x = 0;
    double y = 0;
    double size = 0;
    std::size_t puzzle = 0;
    std::size_t rung = 0;
};

// A line to write on.
struct SheetLine
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double thickness = 0;
};

struct SheetPage
{
    std::vector<SheetText> texts;
    std::vector<SheetBox> boxes;
    std::vector<SheetLine> lines;
    bool answerKey = false;
};

// Printed puzzle sheets as plain drawing data, for any surface: the pages
// of one to four puzzles, then their answer key on a page of its own.
//
// Every puzzle page has the title and a line for the pupil's name above
// the puzzles; each puzzle is a column: its number and starting word, one
// row of empty boxes for each rung (a box a letter) with the rung's clue
// beside it, and the goal at the foot. All the puzzles share one page in a
// grid of two columns while boxes of at least MIN_BOX points fit; longer
// ladders go two to a page, then one, shrinking as far as they must. The
// answer key puts every puzzle side by side on one page, filled in, without
// the clues, shrunk to fit.
class PuzzleSheet
{
public:
    // The width of a text at a size in points, bold or not, in points.
    typedef std::function<double(const std::string& text, double size, bool bold)> TextWidth;

    // The share of a text's size above and below its baseline that its
    // letters may take: a sans-serif font's ascent and descent.
    static constexpr double ASCENT = 0.93;
    static constexpr double DESCENT = 0.24;
    static constexpr double LARGEST_BOX = 22;
    static constexpr double MIN_BOX = 14;
    static constexpr std::size_t MOST_PUZZLES = 4;

    // No page at all for no puzzle or more than MOST_PUZZLES.
    static std::vector<SheetPage> lay(const std::vector<SheetPuzzle>& puzzles, const PaperSize& paper,
                                      const SheetTexts& texts, const TextWidth& width = roughWidth);

    // A generous guess at a sans-serif font's widths, for surfaces that
    // cannot measure.
    static double roughWidth(const std::string& text, double size, bool bold);
    // The letters of a UTF-8 word, one a box.
    static std::vector<std::string> lettersOf(const std::string& word);

private:
    PuzzleSheet() = delete;
};

#endif

#include "PuzzleSheet.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/string.h>

namespace {

const double MARGIN = 42;
const double GUTTER = 24;
// Lines of text this far apart, in shares of their size.
const double LINE = 1.25;
const double TITLE_SIZE = 20;
const double NAME_SIZE = 12;
const double HEADER_GAP = 18;
// Below the smallest box that still takes a child's handwriting, a page
// with fewer puzzles is tried; a single puzzle shrinks in these steps.
const double SHRINK = 0.92;
const double SMALLEST_BOX = 2;

typedef PuzzleSheet::TextWidth TextWidth;

struct Area
{
    double x;
    double y;
    double width;
    double height;
};

struct Style
{
    double box;
    bool clues;
    bool filled;
};

struct Grid
{
    std::size_t columns;
    std::size_t rows;
};

double inkHeight(double size)
{
    return (PuzzleSheet::ASCENT + PuzzleSheet::DESCENT) * size;
}

// A text whose ink starts at top.
double addText(SheetPage& page, double x, double top, double size, bool bold, const std::string& text,
               const TextWidth& width)
{
    SheetText item;
    item.x = x;
    item.y = top + PuzzleSheet::ASCENT * size;
    item.size = size;
    item.bold = bold;
    item.text = text;
    item.width = width(text, size, bold);
    page.texts.push_back(item);
    return item.width;
}

// A heading's size, smaller than wanted when a long translation needs it.
double fittedSize(const std::string& text, double size, bool bold, double room, const TextWidth& width)
{
    const double wanted = width(text, size, bold);
    return wanted <= room ? size : size * room / wanted;
}

// The longest start of the letters that fits the room, at least one letter.
std::size_t lettersThatFit(const std::vector<std::string>& letters, std::size_t from, double size, double room,
                           const TextWidth& width)
{
    std::string text = letters[from];
    std::size_t end = from + 1;
    while (end < letters.size() && width(text + letters[end], size, false) <= room)
        text += letters[end++];
    return end;
}

// A clue's lines within the room: broken at blanks, and a word longer than
// the room broken between its letters.
std::vector<std::string> wrap(const std::string& text, double size, double room, const TextWidth& width)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t blank = text.find(' ', at);
        const std::string word = text.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
        at = blank == std::string::npos ? text.size() : blank + 1;
        if (word.empty())
            continue;
        const std::string joined = line.empty() ? word : line + " " + word;
        if (width(joined, size, false) <= room) {
            line = joined;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        line = word;
        const std::vector<std::string> letters = PuzzleSheet::lettersOf(word);
        std::size_t from = 0;
        while (width(line, size, false) > room) {
            const std::size_t end = lettersThatFit(letters, from, size, room, width);
            std::string piece;
            for (std::size_t i = from; i < end; ++i)
                piece += letters[i];
            lines.push_back(piece);
            from = end;
            line.clear();
            for (std::size_t i = from; i < letters.size(); ++i)
                line += letters[i];
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

double clueSizeOf(double box)
{
    return std::max(0.5 * box, std::min(8.0, 0.57 * box));
}

struct Laid
{
    SheetPage page;
    double right = 0;
    double bottom = 0;
    bool fits = true;
};

class PuzzleColumn
{
public:
    PuzzleColumn(const Area& area, const Style& style, const TextWidth& width)
        : area(area), style(style), width(width), wordSize(0.75 * style.box), y(area.y)
    {
        laid.right = area.x;
    }

    Laid lay(const SheetPuzzle& puzzle, std::size_t index)
    {
        const std::string number = std::to_string(index + 1) + ".";
        left = area.x + addText(laid.page, area.x, y, wordSize, false, number, width) + 0.4 * style.box;
        word(puzzle.start);
        y += style.box * 0.3;
        for (std::size_t rung = 0; rung < puzzle.rungs.size() && laid.fits; ++rung)
            layRung(puzzle.rungs[rung], index, rung);
        word(puzzle.goal);
        laid.bottom = y;
        laid.fits = laid.fits && laid.right <= area.x + area.width && laid.bottom <= area.y + area.height;
        return laid;
    }

private:
    void word(const std::string& text)
    {
        reach(left + addText(laid.page, left, y, wordSize, true, text, width));
        y += inkHeight(wordSize);
    }

    void reach(double x) { laid.right = std::max(laid.right, x); }

    void layRung(const SheetRung& rung, std::size_t puzzle, std::size_t index)
    {
        const double box = style.box;
        const double gap = 0.15 * box;
        const std::vector<std::string> letters = PuzzleSheet::lettersOf(rung.word);
        const double boxesWidth = letters.empty() ? 0 : letters.size() * (box + gap) - gap;
        std::vector<std::string> clue;
        const double clueSize = clueSizeOf(box);
        const double clueX = left + boxesWidth + 0.5 * box;
        if (style.clues && !rung.clue.empty()) {
            const double room = area.x + area.width - clueX;
            // A clue squeezed to a few letters a line is no longer readable.
            if (room < 6 * clueSize) {
                laid.fits = false;
                return;
            }
            clue = wrap(rung.clue, clueSize, room, width);
        }
        const double clueHeight = clue.empty() ? 0 : (clue.size() - 1) * LINE * clueSize + inkHeight(clueSize);
        const double rowHeight = std::max(box, clueHeight);
        const double boxTop = y + (rowHeight - box) / 2;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            SheetBox square;
            square.x = left + i * (box + gap);
            square.y = boxTop;
            square.size = box;
            square.puzzle = puzzle;
            square.rung = index;
            laid.page.boxes.push_back(square);
            if (style.filled)
                fill(square, letters[i]);
        }
        reach(left + boxesWidth);
        const double clueTop = y + (rowHeight - clueHeight) / 2;
        for (std::size_t line = 0; line < clue.size(); ++line)
            reach(clueX + addText(laid.page, clueX, clueTop + line * LINE * clueSize, clueSize, false, clue[line],
                                  width));
        y += rowHeight + 0.3 * box;
    }

    // The letter in the middle of its box.
    void fill(const SheetBox& square, const std::string& letter)
    {
        const double size = 0.6 * square.size;
        const double letterWidth = width(letter, size, false);
        addText(laid.page, square.x + (square.size - letterWidth) / 2, square.y + (square.size - inkHeight(size)) / 2,
                size, false, letter, width);
    }

    const Area area;
    const Style style;
    const TextWidth& width;
    const double wordSize;
    double y;
    double left = 0;
    Laid laid;
};

void append(SheetPage& page, const SheetPage& more)
{
    page.texts.insert(page.texts.end(), more.texts.begin(), more.texts.end());
    page.boxes.insert(page.boxes.end(), more.boxes.begin(), more.boxes.end());
    page.lines.insert(page.lines.end(), more.lines.begin(), more.lines.end());
}

// The puzzles from first on, as many as the grid holds, in its cells row by
// row; false when one does not fit its cell.
bool layGrid(const std::vector<SheetPuzzle>& puzzles, std::size_t first, std::size_t count, const Area& area,
             const Grid& grid, const Style& style, const TextWidth& width, SheetPage& page)
{
    const double cellWidth = (area.width - (grid.columns - 1) * GUTTER) / grid.columns;
    const double cellHeight = (area.height - (grid.rows - 1) * GUTTER) / grid.rows;
    SheetPage laid;
    for (std::size_t i = 0; i < count; ++i) {
        const Area cell{area.x + (i % grid.columns) * (cellWidth + GUTTER),
                        area.y + (i / grid.columns) * (cellHeight + GUTTER), cellWidth, cellHeight};
        const Laid column = PuzzleColumn(cell, style, width).lay(puzzles[first + i], first + i);
        if (!column.fits)
            return false;
        append(laid, column.page);
    }
    append(page, laid);
    return true;
}

// The grids a page of that many puzzles may take, the squarer first: a row
// of tall columns holds longer ladders, a square grid wider clues.
std::vector<Grid> gridsFor(std::size_t count)
{
    if (count == 1)
        return {{1, 1}};
    if (count == 2)
        return {{2, 1}};
    return {{2, 2}, {count, 1}};
}

// The title, and the name label with its line; the top of the room left.
double layHeader(SheetPage& page, const PaperSize& paper, const SheetTexts& texts, const TextWidth& width)
{
    const double room = paper.width - 2 * MARGIN;
    const double titleSize = fittedSize(texts.title, TITLE_SIZE, true, room, width);
    addText(page, MARGIN, MARGIN, titleSize, true, texts.title, width);
    const double nameTop = MARGIN + inkHeight(titleSize) + 14;
    const double nameSize = fittedSize(texts.nameLabel, NAME_SIZE, false, room / 2, width);
    const double labelWidth = addText(page, MARGIN, nameTop, nameSize, false, texts.nameLabel, width);
    const double baseline = nameTop + PuzzleSheet::ASCENT * nameSize;
    page.lines.push_back({MARGIN + labelWidth + 6, baseline + 1.5, paper.width - MARGIN, baseline + 1.5, 0.75});
    return nameTop + inkHeight(nameSize) + HEADER_GAP;
}

double layKeyHeading(SheetPage& page, const PaperSize& paper, const SheetTexts& texts, const TextWidth& width)
{
    const double size = fittedSize(texts.answerKey, TITLE_SIZE, true, paper.width - 2 * MARGIN, width);
    addText(page, MARGIN, MARGIN, size, true, texts.answerKey, width);
    return MARGIN + inkHeight(size) + HEADER_GAP;
}

Area roomBelow(double top, const PaperSize& paper)
{
    return {MARGIN, top, paper.width - 2 * MARGIN, paper.height - MARGIN - top};
}

// The puzzle pages with that many puzzles a page and boxes of that size;
// empty when a puzzle does not fit.
std::vector<SheetPage> puzzlePages(const std::vector<SheetPuzzle>& puzzles, std::size_t perPage, double box,
                                   const PaperSize& paper, const SheetTexts& texts, const TextWidth& width)
{
    std::vector<SheetPage> pages;
    for (std::size_t first = 0; first < puzzles.size(); first += perPage) {
        const std::size_t count = std::min(perPage, puzzles.size() - first);
        SheetPage page;
        const Area room = roomBelow(layHeader(page, paper, texts, width), paper);
        bool laid = false;
        for (const Grid& grid : gridsFor(count)) {
            if ((laid = layGrid(puzzles, first, count, room, grid, {box, true, false}, width, page)))
                break;
        }
        if (!laid)
            return std::vector<SheetPage>();
        pages.push_back(page);
    }
    return pages;
}

std::vector<SheetPage> fittedPuzzlePages(const std::vector<SheetPuzzle>& puzzles, const PaperSize& paper,
                                         const SheetTexts& texts, const TextWidth& width)
{
    for (std::size_t perPage : {puzzles.size(), std::size_t(2), std::size_t(1)}) {
        if (perPage > puzzles.size())
            continue;
        for (double box = PuzzleSheet::LARGEST_BOX; box >= PuzzleSheet::MIN_BOX; box -= 1) {
            std::vector<SheetPage> pages = puzzlePages(puzzles, perPage, box, paper, texts, width);
            if (!pages.empty())
                return pages;
        }
    }
    double box = PuzzleSheet::MIN_BOX * SHRINK;
    for (; box > SMALLEST_BOX; box *= SHRINK) {
        std::vector<SheetPage> pages = puzzlePages(puzzles, 1, box, paper, texts, width);
        if (!pages.empty())
            return pages;
    }
    return puzzlePages(puzzles, 1, box, paper, texts, width);
}

SheetPage keyPage(const std::vector<SheetPuzzle>& puzzles, const PaperSize& paper, const SheetTexts& texts,
                  const TextWidth& width)
{
    double box = PuzzleSheet::LARGEST_BOX;
    for (;; box *= SHRINK) {
        for (const Grid& grid : gridsFor(puzzles.size())) {
            SheetPage page;
            page.answerKey = true;
            const Area room = roomBelow(layKeyHeading(page, paper, texts, width), paper);
            // The smallest size is taken as it comes: some key beats none.
            if (layGrid(puzzles, 0, puzzles.size(), room, grid, {box, false, true}, width, page) ||
                box <= SMALLEST_BOX)
                return page;
        }
    }
}

} // namespace

SheetPuzzle SheetPuzzle::ofLadder(const std::vector<std::string>& ladder, const std::vector<std::string>& clues)
{
    SheetPuzzle puzzle;
    if (ladder.empty())
        return puzzle;
    puzzle.start = ladder.front();
    puzzle.goal = ladder.back();
    for (std::size_t i = 1; i + 1 < ladder.size(); ++i)
        puzzle.rungs.push_back({ladder[i], i < clues.size() ? clues[i] : std::string()});
    return puzzle;
}

SheetTexts SheetTexts::translated()
{
    SheetTexts texts;
    // TRANSLATORS: the heading of a printed sheet of word-ladder puzzles.
    texts.title = _("Word Ladders").utf8_string();
    // TRANSLATORS: before the line on a printed sheet where a pupil writes their name.
    texts.nameLabel = _("Name:").utf8_string();
    // TRANSLATORS: the heading of the last page of a printed sheet, which shows the solved ladders.
    texts.answerKey = _("Answer key").utf8_string();
    return texts;
}

std::vector<SheetPage> PuzzleSheet::lay(const std::vector<SheetPuzzle>& puzzles, const PaperSize& paper,
                                        const SheetTexts& texts, const TextWidth& width)
{
    if (puzzles.empty() || puzzles.size() > MOST_PUZZLES)
        return std::vector<SheetPage>();
    std::vector<SheetPage> pages = fittedPuzzlePages(puzzles, paper, texts, width);
    pages.push_back(keyPage(puzzles, paper, texts, width));
    return pages;
}

double PuzzleSheet::roughWidth(const std::string& text, double size, bool bold)
{
    double ems = 0;
    for (const std::string& letter : lettersOf(text))
        ems += letter.find_first_of("mwMW@%") != std::string::npos ? 1.0 : 0.62;
    return ems * size * (bold ? 1.1 : 1.0);
}

std::vector<std::string> PuzzleSheet::lettersOf(const std::string& word)
{
    std::vector<std::string> letters;
    for (const char byte : word) {
        // A continuation byte belongs to the letter before it.
        if ((static_cast<unsigned char>(byte) & 0xC0) == 0x80 && !letters.empty())
            letters.back() += byte;
        else
            letters.emplace_back(1, byte);
    }
    return letters;
}

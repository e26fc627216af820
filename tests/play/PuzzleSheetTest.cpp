#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "PuzzleSheet.h"

namespace {

const SheetTexts TEXTS{"Word Ladders", "Name:", "Answer key"};

struct Rect
{
    double left;
    double top;
    double right;
    double bottom;
    std::string what;
};

Rect rectOf(const SheetText& text)
{
    return {text.x, text.y - PuzzleSheet::ASCENT * text.size, text.x + text.width,
            text.y + PuzzleSheet::DESCENT * text.size, "text '" + text.text + "'"};
}

Rect rectOf(const SheetBox& box)
{
    return {box.x, box.y, box.x + box.size, box.y + box.size,
            "box of puzzle " + std::to_string(box.puzzle) + " rung " + std::to_string(box.rung)};
}

Rect rectOf(const SheetLine& line)
{
    return {std::min(line.x1, line.x2), std::min(line.y1, line.y2) - line.thickness / 2, std::max(line.x1, line.x2),
            std::max(line.y1, line.y2) + line.thickness / 2, "line"};
}

bool overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool inside(const Rect& inner, const Rect& outer)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

template <typename Item>
std::vector<Rect> rectsOf(const std::vector<Item>& items)
{
    std::vector<Rect> rects;
    for (const Item& item : items)
        rects.push_back(rectOf(item));
    return rects;
}

// What is wrong with a page: items that overlap, or reach past the paper. A
// letter inside its box is the answer key's; any other text in a box is not.
std::vector<std::string> faultsOf(const SheetPage& page, const PaperSize& paper)
{
    std::vector<std::string> faults;
    const std::vector<Rect> texts = rectsOf(page.texts);
    const std::vector<Rect> boxes = rectsOf(page.boxes);
    const std::vector<Rect> lines = rectsOf(page.lines);
    std::vector<Rect> all = texts;
    all.insert(all.end(), boxes.begin(), boxes.end());
    all.insert(all.end(), lines.begin(), lines.end());
    for (const Rect& rect : all) {
        if (rect.left < 0 || rect.top < 0 || rect.right > paper.width || rect.bottom > paper.height)
            faults.push_back(rect.what + " off the paper");
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            if (!overlap(all[i], all[j]))
                continue;
            const bool letterInBox = i < texts.size() && j >= texts.size() && j < texts.size() + boxes.size() &&
                                     page.answerKey && inside(all[i], all[j]);
            if (!letterInBox)
                faults.push_back(all[i].what + " overlaps " + all[j].what);
        }
    }
    return faults;
}

std::vector<std::string> ladderOf(const std::string& start, int rungs, const std::string& goal)
{
    static const char* const WORDS[] = {"cot", "cog", "dog", "dig", "doge", "dogma", "stand", "strand", "brand"};
    std::vector<std::string> ladder{start};
    for (int i = 0; i < rungs; ++i)
        ladder.push_back(WORDS[i % 9]);
    ladder.push_back(goal);
    return ladder;
}

std::vector<SheetPuzzle> puzzlesOf(int count, int rungs, const std::string& clue = std::string())
{
    std::vector<SheetPuzzle> puzzles;
    for (int i = 0; i < count; ++i) {
        const std::vector<std::string> ladder = ladderOf("cold" + std::to_string(i), rungs, "warm");
        puzzles.push_back(SheetPuzzle::ofLadder(ladder, std::vector<std::string>(ladder.size(), clue)));
    }
    return puzzles;
}

// The fonts of real surfaces differ: a font wider than the guess still
// lays out without overlaps, as long as the layout is told its widths.
double wideWidth(const std::string& text, double size, bool bold)
{
    return PuzzleSheet::lettersOf(text).size() * size * (bold ? 1.2 : 1.05);
}

bool hasText(const SheetPage& page, const std::string& text)
{
    return std::any_of(page.texts.begin(), page.texts.end(),
                       [&text](const SheetText& item) { return item.text == text; });
}

std::size_t puzzlesOn(const SheetPage& page)
{
    std::vector<std::size_t> seen;
    for (const SheetBox& box : page.boxes)
        seen.push_back(box.puzzle);
    std::sort(seen.begin(), seen.end());
    return static_cast<std::size_t>(std::unique(seen.begin(), seen.end()) - seen.begin());
}

const std::string LONG_CLUE = "a piece of furniture with a flat top that is supported by legs, where pupils "
                              "write their homework after school";

} // namespace

TEST(PuzzleSheetTest, OneBoxForEveryLetterOfEveryRung)
{
    // Rungs of three to six letters, and letters of two bytes: one box each.
    const std::vector<SheetPuzzle> puzzles = {
        SheetPuzzle::ofLadder({"cat", "cart", "card", "ward", "sward", "swards", "wards"}),
        SheetPuzzle::ofLadder({"bär", "bär", "bärs", "bars"}),
        SheetPuzzle::ofLadder({"a", "i"})};
    const std::vector<SheetPage> pages = PuzzleSheet::lay(puzzles, PaperSize::a4(), TEXTS);
    ASSERT_EQ(pages.size(), 2u);
    for (const SheetPage& page : pages) {
        std::map<std::pair<std::size_t, std::size_t>, std::size_t> boxes;
        for (const SheetBox& box : page.boxes)
            ++boxes[{box.puzzle, box.rung}];
        std::map<std::pair<std::size_t, std::size_t>, std::size_t> letters;
        for (std::size_t p = 0; p < puzzles.size(); ++p) {
            for (std::size_t r = 0; r < puzzles[p].rungs.size(); ++r)
                letters[{p, r}] = PuzzleSheet::lettersOf(puzzles[p].rungs[r].word).size();
        }
        EXPECT_EQ(boxes, letters) << (page.answerKey ? "answer key" : "puzzles");
    }
    EXPECT_EQ(PuzzleSheet::lettersOf("bärs"), (std::vector<std::string>{"b", "ä", "r", "s"}));
}

// Every sheet, short or long, with or without clues, on either paper and
// with either font's widths: nothing overlaps and nothing leaves the paper.
TEST(PuzzleSheetTest, NothingOverlapsAndEverythingIsOnThePaper)
{
    struct Case
    {
        const char* name;
        std::vector<SheetPuzzle> puzzles;
    };
    std::vector<SheetPuzzle> longWords;
    longWords.push_back(SheetPuzzle::ofLadder({"counterrevolutionaries", "counterrevolutionary", "revolutionary"}));
    longWords.push_back(SheetPuzzle::ofLadder({"cat", "antidisestablishment", "dog"}, {"", LONG_CLUE, ""}));
    longWords.push_back(
        SheetPuzzle::ofLadder({"cat", "cot", "dog"}, {"", "Pneumonoultramicroscopicsilicovolcanoconiosis", ""}));
    const std::vector<Case> cases = {
        {"one short puzzle", puzzlesOf(1, 3)},
        {"four short puzzles", puzzlesOf(4, 3)},
        {"four puzzles of 12 rungs", puzzlesOf(4, 12)},
        {"four clue ladders of 12 rungs", puzzlesOf(4, 12, "not wet, as a towel in the sun")},
        {"four clue ladders of 12 rungs with long clues", puzzlesOf(4, 12, LONG_CLUE)},
        {"three puzzles of 20 rungs", puzzlesOf(3, 20)},
        {"one ladder of 40 rungs, the longest of the list", puzzlesOf(1, 40)},
        {"four ladders of 40 rungs with clues", puzzlesOf(4, 40, LONG_CLUE)},
        {"long words and long clues", longWords},
    };
    const std::vector<std::pair<const char*, PuzzleSheet::TextWidth>> fonts = {
        {"rough widths", PuzzleSheet::roughWidth}, {"wide font", wideWidth}};
    for (const PaperSize& paper : {PaperSize::a4(), PaperSize::letter()}) {
        for (const auto& font : fonts) {
            for (const Case& c : cases) {
                const std::vector<SheetPage> pages = PuzzleSheet::lay(c.puzzles, paper, TEXTS, font.second);
                ASSERT_GE(pages.size(), 2u) << c.name;
                for (std::size_t p = 0; p < pages.size(); ++p) {
                    const std::vector<std::string> faults = faultsOf(pages[p], paper);
                    EXPECT_TRUE(faults.empty()) << c.name << " on " << paper.name << " with " << font.first
                                                << ", page " << p + 1 << ": " << faults.size()
                                                << " faults, the first: " << faults.front();
                }
            }
        }
    }
}

// All four share a page while their boxes stay large enough to write in;
// ladders too long for that go two to a page, then one.
TEST(PuzzleSheetTest, FourPuzzlesShareAPageUntilTheirLaddersAreTooLong)
{
    struct Case
    {
        const char* name;
        std::vector<SheetPuzzle> puzzles;
        std::vector<std::size_t> perPage;
    };
    const std::vector<Case> cases = {
        {"four short", puzzlesOf(4, 4), {4}},
        {"four of 12 rungs", puzzlesOf(4, 12), {4}},
        {"four clue ladders of 12 rungs", puzzlesOf(4, 12, "not wet, as a towel in the sun"), {4}},
        {"three of 20 rungs", puzzlesOf(3, 20), {3}},
        {"four of 30 rungs", puzzlesOf(4, 30), {2, 2}},
        {"four clue ladders of 20 rungs with long clues", puzzlesOf(4, 20, LONG_CLUE), {1, 1, 1, 1}},
        {"three clue ladders of 40 rungs", puzzlesOf(3, 40, "dry"), {1, 1, 1}},
    };
    for (const Case& c : cases) {
        const std::vector<SheetPage> pages = PuzzleSheet::lay(c.puzzles, PaperSize::a4(), TEXTS);
        ASSERT_EQ(pages.size(), c.perPage.size() + 1) << c.name;
        for (std::size_t p = 0; p < c.perPage.size(); ++p)
            EXPECT_EQ(puzzlesOn(pages[p]), c.perPage[p]) << c.name << ", page " << p + 1;
        for (std::size_t p = 0; p < c.perPage.size(); ++p) {
            if (c.perPage[p] > 1) {
                EXPECT_GE(pages[p].boxes.front().size, PuzzleSheet::MIN_BOX) << c.name;
            }
        }
    }
}

// Each puzzle page: the title, the name line, each puzzle's number, its
// starting word above its boxes and its goal below them; the answer key
// last, on its own, with every letter in its box and without the clues.
TEST(PuzzleSheetTest, PuzzlePagesThenTheAnswerKeyLast)
{
    std::vector<SheetPuzzle> puzzles = {SheetPuzzle::ofLadder({"cold", "cord", "card", "ward", "warm"},
                                                              {"", "a thin rope", "a piece of stiff paper",
                                                               "a room for patients in a hospital", ""}),
                                        SheetPuzzle::ofLadder({"dog", "cog", "cot", "cat"})};
    const std::vector<SheetPage> pages = PuzzleSheet::lay(puzzles, PaperSize::letter(), TEXTS);
    ASSERT_EQ(pages.size(), 2u);
    const SheetPage& sheet = pages[0];
    const SheetPage& key = pages[1];
    EXPECT_FALSE(sheet.answerKey);
    EXPECT_TRUE(key.answerKey);
    EXPECT_TRUE(hasText(sheet, "Word Ladders"));
    EXPECT_TRUE(hasText(sheet, "Name:"));
    EXPECT_EQ(sheet.lines.size(), 1u) << "the line for the name";
    EXPECT_TRUE(hasText(key, "Answer key"));
    EXPECT_FALSE(hasText(key, "Name:"));
    for (const SheetPage* page : {&sheet, &key}) {
        for (const char* text : {"1.", "2.", "cold", "warm", "dog", "cat"})
            EXPECT_TRUE(hasText(*page, text)) << text << (page->answerKey ? " in the key" : " on the sheet");
    }

    // The clue of each rung beside its boxes, in as many lines as it
    // takes; the key shows the answers, not the clues.
    for (std::size_t rung = 0; rung < 3; ++rung) {
        Rect row{0, 1e9, 0, 0, ""};
        for (const SheetBox& box : sheet.boxes) {
            if (box.puzzle == 0 && box.rung == rung) {
                row.left = std::max(row.left, box.x + box.size);
                row.top = std::min(row.top, box.y);
                row.bottom = std::max(row.bottom, box.y + box.size);
            }
        }
        std::string beside;
        for (const SheetText& text : sheet.texts) {
            const Rect rect = rectOf(text);
            if (rect.left > row.left && rect.left < sheet.texts.front().x + 250 && rect.bottom > row.top &&
                rect.top < row.bottom)
                beside += (beside.empty() ? "" : " ") + text.text;
        }
        const std::string& clue = puzzles[0].rungs[rung].clue;
        EXPECT_EQ(beside, clue);
        EXPECT_FALSE(hasText(key, clue));
    }
    EXPECT_TRUE(std::none_of(key.texts.begin(), key.texts.end(), [](const SheetText& text) {
        return text.text.find("paper") != std::string::npos;
    }));
    for (const SheetText& text : sheet.texts) {
        for (const SheetBox& box : sheet.boxes)
            EXPECT_FALSE(overlap(rectOf(text), rectOf(box))) << text.text;
    }

    // The key's letters, box by box, spell the rungs.
    std::map<std::pair<std::size_t, std::size_t>, std::string> spelt;
    for (const SheetBox& box : key.boxes) {
        for (const SheetText& text : key.texts) {
            if (inside(rectOf(text), rectOf(box)))
                spelt[{box.puzzle, box.rung}] += text.text;
        }
    }
    for (std::size_t p = 0; p < puzzles.size(); ++p) {
        for (std::size_t r = 0; r < puzzles[p].rungs.size(); ++r)
            EXPECT_EQ(spelt[std::make_pair(p, r)], puzzles[p].rungs[r].word);
    }

    // The starting word above the first rung, the goal below the last.
    const auto textOf = [&sheet](const std::string& word) {
        return *std::find_if(sheet.texts.begin(), sheet.texts.end(),
                             [&word](const SheetText& text) { return text.text == word; });
    };
    for (const SheetBox& box : sheet.boxes) {
        if (box.puzzle == 1) {
            EXPECT_LT(rectOf(textOf("dog")).bottom, box.y);
            EXPECT_GT(rectOf(textOf("cat")).top, box.y + box.size);
        }
    }
}

TEST(PuzzleSheetTest, TheSheetFillsThePaperItIsFor)
{
    const std::vector<SheetPuzzle> puzzles = puzzlesOf(4, 6);
    for (const PaperSize& paper : {PaperSize::a4(), PaperSize::letter()}) {
        const std::vector<SheetPage> pages = PuzzleSheet::lay(puzzles, paper, TEXTS);
        ASSERT_FALSE(pages.empty());
        // The name line runs to the right margin, which the puzzles' second
        // column ends before.
        const SheetLine& name = pages[0].lines.at(0);
        EXPECT_NEAR(paper.width - name.x2, 42, 0.01) << paper.name;
        double right = 0;
        for (const SheetBox& box : pages[0].boxes)
            right = std::max(right, box.x + box.size);
        EXPECT_GT(right, paper.width / 2) << paper.name;
        EXPECT_LT(right, name.x2) << paper.name;
    }
    EXPECT_NEAR(PaperSize::a4().width, 595.28, 0.01);
    EXPECT_NEAR(PaperSize::a4().height, 841.89, 0.01);
    EXPECT_EQ(PaperSize::letter().width, 612);
    EXPECT_EQ(PaperSize::letter().height, 792);
}

TEST(PuzzleSheetTest, NoSheetWithoutPuzzlesOrWithMoreThanFour)
{
    EXPECT_TRUE(PuzzleSheet::lay({}, PaperSize::a4(), TEXTS).empty());
    EXPECT_TRUE(PuzzleSheet::lay(puzzlesOf(5, 3), PaperSize::a4(), TEXTS).empty());
    EXPECT_EQ(PuzzleSheet::lay(puzzlesOf(4, 3), PaperSize::a4(), TEXTS).size(), 2u);
}

// A long translation of a heading shrinks to the paper's width rather than
// run off it.
TEST(PuzzleSheetTest, LongHeadingsShrinkToThePaper)
{
    const SheetTexts longTexts{std::string(120, 'W'), std::string(80, 'N') + ":", std::string(120, 'K')};
    const std::vector<SheetPage> pages = PuzzleSheet::lay(puzzlesOf(2, 3), PaperSize::a4(), longTexts);
    ASSERT_EQ(pages.size(), 2u);
    for (const SheetPage& page : pages)
        EXPECT_TRUE(faultsOf(page, PaperSize::a4()).empty());
}

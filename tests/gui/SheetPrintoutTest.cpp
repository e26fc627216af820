// The puzzle sheet through the toolkit's printing, drawn on a bitmap that
// stands in for an A4 page at 150 dots an inch: the pages laid out for the
// paper, and drawn where the layout put them.

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "SheetPrintout.h"

namespace {

const int DPI = 150;
const int WIDTH = 1240;
const int HEIGHT = 1754;

int pixel(double points)
{
    return static_cast<int>(points * DPI / 72.0 + 0.5);
}

bool dark(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 128;
}

// The dark pixels within a rectangle given in points.
int darkIn(const wxImage& image, double left, double top, double right, double bottom)
{
    int count = 0;
    for (int y = pixel(top); y < pixel(bottom); ++y) {
        for (int x = pixel(left); x < pixel(right); ++x)
            count += dark(image, x, y) ? 1 : 0;
    }
    return count;
}

class PrintedSheet
{
public:
    PrintedSheet()
        : printout({SheetPuzzle::ofLadder({"cold", "cord", "card", "ward", "warm"},
                                          {"", "a thin rope", "stiff paper", "a room in a hospital", ""}),
                    SheetPuzzle::ofLadder({"dog", "cog", "cot", "cat"})},
                   {"Word Ladders", "Name:", "Answer key"}),
          bitmap(WIDTH, HEIGHT, 24)
    {
        dc.SelectObject(bitmap);
        printout.SetDC(&dc);
        printout.SetPageSizePixels(WIDTH, HEIGHT);
        printout.SetPageSizeMM(210, 297);
        printout.SetPPIPrinter(DPI, DPI);
        printout.SetPPIScreen(DPI, DPI);
        printout.SetPaperRectPixels(wxRect(0, 0, WIDTH, HEIGHT));
        printout.OnPreparePrinting();
    }
    ~PrintedSheet() { dc.SelectObject(wxNullBitmap); }

    wxImage print(int page)
    {
        dc.SetUserScale(1, 1);
        dc.SetDeviceOrigin(0, 0);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        EXPECT_TRUE(printout.OnPrintPage(page));
        dc.SelectObject(wxNullBitmap);
        wxImage image = bitmap.ConvertToImage();
        dc.SelectObject(bitmap);
        return image;
    }

    SheetPrintout printout;
    wxBitmap bitmap;
    wxMemoryDC dc;
};

} // namespace

TEST(SheetPrintoutTest, PagesOfTheDialogsPaper)
{
    PrintedSheet sheet;
    EXPECT_EQ(sheet.printout.paper().name, "A4");
    EXPECT_NEAR(sheet.printout.paper().width, 595.28, 0.01);
    ASSERT_EQ(sheet.printout.pages().size(), 2u);
    EXPECT_TRUE(sheet.printout.pages().back().answerKey);
    int minPage = 0;
    int maxPage = 0;
    int from = 0;
    int to = 0;
    sheet.printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(minPage, 1);
    EXPECT_EQ(maxPage, 2);
    EXPECT_EQ(to, 2);
    EXPECT_TRUE(sheet.printout.HasPage(2));
    EXPECT_FALSE(sheet.printout.HasPage(3));
    EXPECT_FALSE(sheet.printout.OnPrintPage(3));
}

// Every box where the layout put it, empty on the sheet and holding its
// letter in the key; every text within the width it was measured at.
TEST(SheetPrintoutTest, DrawnWhereTheLayoutPutIt)
{
    PrintedSheet sheet;
    ASSERT_EQ(sheet.printout.pages().size(), 2u);
    for (int page = 1; page <= 2; ++page) {
        const SheetPage& laid = sheet.printout.pages()[static_cast<std::size_t>(page - 1)];
        const wxImage image = sheet.print(page);
        ASSERT_FALSE(laid.boxes.empty());
        for (const SheetBox& box : laid.boxes) {
            EXPECT_GT(darkIn(image, box.x, box.y, box.x + 1, box.y + box.size), 0) << "left edge, page " << page;
            const double inner = box.size * 0.2;
            const int inside = darkIn(image, box.x + inner, box.y + inner, box.x + box.size - inner,
                                      box.y + box.size - inner);
            if (laid.answerKey) {
                EXPECT_GT(inside, 0) << "a letter in the key's box";
            } else {
                EXPECT_EQ(inside, 0) << "an empty box on the sheet";
            }
        }
        for (const SheetText& text : laid.texts) {
            const double top = text.y - PuzzleSheet::ASCENT * text.size;
            const double bottom = text.y + PuzzleSheet::DESCENT * text.size;
            EXPECT_GT(darkIn(image, text.x, top, text.x + text.width, bottom), 0) << text.text;
        }
        // The title is alone on its line: nothing drawn past its width.
        const SheetText& heading = laid.texts.front();
        EXPECT_EQ(darkIn(image, heading.x + heading.width + 1, heading.y - PuzzleSheet::ASCENT * heading.size,
                         595 - 42, heading.y + PuzzleSheet::DESCENT * heading.size),
                  0)
            << heading.text;
        EXPECT_EQ(darkIn(image, 0, 0, 595, heading.y - PuzzleSheet::ASCENT * heading.size - 2), 0)
            << "nothing above the heading, page " << page;
    }
}

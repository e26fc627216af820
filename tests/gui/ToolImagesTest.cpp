// The tool bar's pictures: drawings that stay sharp at twice the display's
// scale, and the GIF pictures wherever a folder has no usable drawing.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/toolbar.h>

#include "GuiTestSupport.h"
#include "RungleFrame.h"
#include "ToolImages.h"

namespace {

// Whether the picture at twice the normal size is drawn anew. A picture made
// at the normal size and scaled up has every pixel doubled into a 2x2 block
// of one colour, which is what looks blocky.
bool drawnAnewAtDoubleSize(const wxBitmapBundle& bundle)
{
    const wxSize doubled = ToolImages::size() * 2;
    const wxImage image = bundle.GetBitmap(doubled).ConvertToImage();
    if (!image.IsOk() || image.GetSize() != doubled)
        return false;
    auto pixel = [&image](int x, int y) {
        const unsigned char alpha = image.HasAlpha() ? image.GetAlpha(x, y) : 255;
        return std::to_string(image.GetRed(x, y)) + "," + std::to_string(image.GetGreen(x, y)) + "," +
               std::to_string(image.GetBlue(x, y)) + "," + std::to_string(alpha);
    };
    for (int y = 0; y < doubled.y; y += 2) {
        for (int x = 0; x < doubled.x; x += 2) {
            const std::string corner = pixel(x, y);
            if (pixel(x + 1, y) != corner || pixel(x, y + 1) != corner || pixel(x + 1, y + 1) != corner)
                return true;
        }
    }
    return false;
}

const int toolIds[] = {ID_NEW_GAME, ID_PATH_CALCULATOR, ID_DAILY_PUZZLE, ID_HINT, ID_HELP};

TEST_F(FrameTest, EveryToolPictureIsDrawnAnewAtDoubleScale)
{
    quiet();
    wxToolBar* toolBar = frame->GetToolBar();
    for (int id : toolIds) {
        SCOPED_TRACE(testing::Message() << "tool " << id);
        const wxToolBarToolBase* tool = toolBar->FindById(id);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->GetNormalBitmapBundle().GetDefaultSize(), ToolImages::size());
        EXPECT_TRUE(drawnAnewAtDoubleSize(tool->GetNormalBitmapBundle()));
    }
}

struct FallbackCase
{
    const char* name;
    const char* drawing;  // what the SVG file holds; null: no file
};

const FallbackCase fallbacks[] = {
    {"no drawing", nullptr},
    {"an empty file", ""},
    {"text that is no SVG", "New Game\n"},
    {"an SVG with nothing drawn", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\"/>"},
    {"a cut-off SVG", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\"><rect x=\"2"},
};

TEST(ToolImagesTest, FallsBackToTheGifWithoutAUsableDrawing)
{
    WorkDir dir(fixtureWords());
    ModalInterceptor::instance().reset();
    for (const FallbackCase& c : fallbacks) {
        SCOPED_TRACE(c.name);
        dir.removeFile("new_game.svg");
        if (c.drawing)
            dir.writeFile("new_game.svg", c.drawing);
        const wxBitmapBundle picture = ToolImages::load("new_game.svg", "13555.actionengine_play.gif");
        ASSERT_TRUE(picture.IsOk());
        const wxImage shown = picture.GetBitmap(ToolImages::size()).ConvertToImage();
        const wxImage gif = wxBitmap("13555.actionengine_play.gif", wxBITMAP_TYPE_GIF).ConvertToImage();
        ASSERT_EQ(shown.GetSize(), gif.GetSize());
        const size_t bytes = 3 * static_cast<size_t>(gif.GetWidth()) * gif.GetHeight();
        EXPECT_TRUE(std::equal(gif.GetData(), gif.GetData() + bytes, shown.GetData())) << "not the GIF's picture";
    }
    EXPECT_TRUE(ModalInterceptor::instance().dialogs().empty()) << "a missing or broken drawing put up a box";
}

TEST(ToolImagesTest, AFolderWithoutDrawingsStillGivesEveryToolAPicture)
{
    WorkDir dir(fixtureWords());
    for (const char* drawing :
         {"new_game.svg", "path_calculator.svg", "daily_puzzle.svg", "hint.svg", "help.svg", "org.wordrungle.Rungle.svg"})
        dir.removeFile(drawing);
    ModalInterceptor::instance().reset();
    RungleFrame* frame = makeFrame();
    wxToolBar* toolBar = frame->GetToolBar();
    for (int id : toolIds) {
        SCOPED_TRACE(testing::Message() << "tool " << id);
        EXPECT_TRUE(toolBar->FindById(id)->GetNormalBitmap().IsOk());
    }
    // The window's own picture alone.
    EXPECT_EQ(frame->GetIcons().GetIconCount(), 1u);
    EXPECT_TRUE(ModalInterceptor::instance().dialogs().empty());
    destroyFrame(frame);
}

// A folder that holds only a word list: the pictures come from the game's
// own folders, and the tools are not blank.
TEST(ToolImagesTest, AFolderWithOnlyAWordListTakesThePicturesFromTheGamesFolders)
{
    WorkDir dir(fixtureWords());
    for (const char* picture : {"new_game.svg", "path_calculator.svg", "daily_puzzle.svg", "hint.svg", "help.svg",
                                "13555.actionengine_play.gif", "16060.twowaycompare_co.gif", "10799.question.gif",
                                "daily_puzzle.gif", "10073.wn_nav.png", "org.wordrungle.Rungle.svg"})
        dir.removeFile(picture);
    EXPECT_FALSE(ToolImages::load("new_game.svg", "13555.actionengine_play.gif").IsOk())
        << "nowhere else to look yet";
    ToolImages::alsoLookIn({"/nonexistent", RUNGLE_DATA_DIR});
    EXPECT_EQ(ToolImages::find("new_game.svg"), wxString(RUNGLE_DATA_DIR) + "/new_game.svg");
    EXPECT_TRUE(ToolImages::load("new_game.svg", "13555.actionengine_play.gif").IsOk());
    EXPECT_TRUE(ToolImages::icon("10073.wn_nav.png").IsOk());
    dir.writeFile("new_game.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    EXPECT_EQ(ToolImages::find("new_game.svg"), "new_game.svg") << "the working folder's own comes first";
    ToolImages::alsoLookIn({});
}

} // namespace

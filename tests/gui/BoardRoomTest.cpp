// The board takes the window's room: the ladder grows and shrinks with it,
// a new window has room for a dozen rungs where the screen has it, an ended
// game's whole ladder is in sight, and the path calculator takes none of
// the board's room. ctest runs these again on a tall screen and at double
// scale and double text size on a small one.

#include <string>
#include <vector>

#include <wx/display.h>

#include "GuiTestSupport.h"
#include "LadderView.h"

namespace {

using namespace std::chrono_literals;

std::string aToB(int bees)
{
    return std::string(bees, 'b') + std::string(12 - bees, 'a');
}

class BoardRoomTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        quiet();
        pumpFor(100ms);
    }

    // The long ladder of the fixture, played up to (not including) the word
    // of that many b's.
    void playAToB(int upTo)
    {
        emptyStock();
        stockPair(wxString(aToB(0) + " " + aToB(12)), 13);
        menuCommand(ID_NEW_GAME);
        for (int bees = 1; bees < upTo; ++bees)
            pick(wxString(aToB(bees)));
        pumpFor(200ms);
    }

    LadderView* ladder() { return Peer::ladder(*frame); }
    int areaHeight() { return ladder()->rungArea()->GetClientSize().y; }

    wxRect screenArea() { return wxDisplay(wxDisplay::GetFromWindow(frame)).GetClientArea(); }

    // The window's client area on the screen.
    wxRect clientOnScreen()
    {
        return wxRect(frame->ClientToScreen(wxPoint(0, 0)), frame->GetClientSize());
    }

    static wxRect onScreen(wxWindow* window) { return window->GetScreenRect(); }
};

TEST_F(BoardRoomTest, LadderGrowsAndShrinksWithTheWindow)
{
    playAToB(3);
    const wxSize opened = frame->GetClientSize();
    const int before = areaHeight();
    frame->SetClientSize(opened.x + 100, opened.y + 150);
    pumpFor(200ms);
    // A little of it may go to the meanings' lines, none to the controls.
    EXPECT_GE(areaHeight(), before + 140);
    frame->SetClientSize(opened);
    pumpFor(200ms);
    EXPECT_EQ(areaHeight(), before);
}

TEST_F(BoardRoomTest, TheWindowCannotBeMadeTooSmallForTheBoard)
{
    playAToB(3);
    frame->SetClientSize(50, 50);
    pumpFor(200ms);
    const wxSize least = Peer::panel(*frame)->GetSizer()->GetMinSize();
    EXPECT_GE(frame->GetClientSize().x, least.x);
    EXPECT_GE(frame->GetClientSize().y, least.y);
    EXPECT_GE(areaHeight(), LadderView::LEAST_RUNGS * ladder()->rungHeight());
}

// Twelve words under way and every one in sight, in a window of the size
// it opened at, on a screen of 1200 pixels.
TEST_F(BoardRoomTest, TwelveRungsShowWholeInTheOpeningWindow)
{
    if (screenArea().height < 1200)
        GTEST_SKIP() << "the screen is " << screenArea().height << " pixels tall; this needs 1200";
    playAToB(12);
    ASSERT_EQ(ladder()->rungCount(), 12u);
    EXPECT_EQ(ladder()->hiddenHeight(), 0);
    const wxRect area = onScreen(ladder()->rungArea());
    for (std::size_t rung = 1; rung < ladder()->rungCount(); ++rung) {
        SCOPED_TRACE(testing::Message() << "rung " << rung);
        ASSERT_NE(ladder()->rungLabel(rung), nullptr);
        EXPECT_TRUE(area.Contains(onScreen(ladder()->rungLabel(rung))));
    }
}

// A won game's whole ladder is in sight: the window grows for it as far as
// the screen allows.
TEST_F(BoardRoomTest, AfterAWinEveryRungIsInViewWhereTheScreenAllows)
{
    playAToB(13);
    ASSERT_NE(Peer::game(*frame).getState(), Game::PLAYING);
    const bool roomLeft = frame->GetRect().GetBottom() < screenArea().GetBottom() - 2;
    if (roomLeft || screenArea().height >= 1200) {
        EXPECT_EQ(ladder()->hiddenHeight(), 0);
    }
    EXPECT_TRUE(screenArea().Contains(frame->GetRect()))
        << "the window is " << frame->GetSize().x << "x" << frame->GetSize().y << " at " << frame->GetPosition().y
        << ", its contents need " << Peer::panel(*frame)->GetSizer()->GetMinSize().y << ", the screen has "
        << screenArea().height;
}

// With the calculator open the ladder, the goal and the next-word field are
// inside the game's window, and the window on the screen.
TEST_F(BoardRoomTest, TheCalculatorLeavesTheBoardInTheWindow)
{
    playAToB(3);
    menuCommand(ID_PATH_CALCULATOR);
    pumpFor(200ms);
    ASSERT_TRUE(Peer::calculatorWindow(*frame)->IsShown());
    const wxRect client = clientOnScreen();
    const std::vector<std::pair<const char*, wxWindow*>> parts = {
        {"the ladder", ladder()->rungArea()},
        {"the goal", ladder()->goalLabel()},
        {"the field", Peer::nextWordEntry(*frame)},
    };
    for (const auto& part : parts) {
        SCOPED_TRACE(part.first);
        EXPECT_TRUE(part.second->IsShownOnScreen());
        const wxRect rect = onScreen(part.second);
        EXPECT_TRUE(client.Contains(rect)) << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height
                                           << " in " << client.x << "," << client.y << " " << client.width << "x"
                                           << client.height;
    }
    EXPECT_GE(areaHeight(), LadderView::LEAST_RUNGS * ladder()->rungHeight());
    const wxRect screen = screenArea();
    EXPECT_LE(frame->GetRect().GetBottom(), screen.GetBottom());
    EXPECT_LE(frame->GetRect().GetRight(), screen.GetRight());
}

} // namespace

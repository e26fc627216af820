// The window as the constructor leaves it, before the first game.

#include <wx/display.h>
#include <wx/statusbr.h>
#include <wx/tooltip.h>
#include <wx/toolbar.h>

#include "GuiTestSupport.h"
#include "Translations.h"

namespace {

using Getter = wxWindow* (*)(RungleFrame&);
#define WINDOW(member) [](RungleFrame& f) -> wxWindow* { return Peer::member(f); }

enum MenuIndex { FILE_MENU, EDIT_MENU, GAME_MENU, HELP_MENU };

struct MenuItemCase
{
    MenuIndex menu;
    size_t position;
    int id;              // wxID_SEPARATOR for a separator
    const char* label;
    const char* shortcut;
    bool enabled;        // before the first game
};

const MenuItemCase menuItems[] = {
    {FILE_MENU, 0, ID_NEW_GAME, "&New Game", "Ctrl+N", true},
    {FILE_MENU, 1, ID_PATH_CALCULATOR, "Show &Path Calculator", "", true},
    {FILE_MENU, 2, wxID_SEPARATOR, "", "", true},
    {FILE_MENU, 3, ID_PRINT_SHEET, "Print Puzzle &Sheet...", "", true},
    {FILE_MENU, 4, wxID_SEPARATOR, "", "", true},
    {FILE_MENU, 5, ID_EXIT, "E&xit", "Ctrl+Q", true},
    // Enabled exactly when the buttons are: not before a game.
    {EDIT_MENU, 0, wxID_UNDO, "&Undo", "Ctrl+Z", false},
    {EDIT_MENU, 1, wxID_REDO, "&Redo", "Ctrl+Shift+Z", false},
    {GAME_MENU, 0, ID_LENGTH_ANY, "&Any Length", "", true},
    {GAME_MENU, 1, ID_LENGTH_EASY, "&Easy (2\u20135 steps)", "", true},
    {GAME_MENU, 2, ID_LENGTH_MEDIUM, "&Medium (6\u20139 steps)", "", true},
    {GAME_MENU, 3, ID_LENGTH_HARD, "&Hard (10\u201314 steps)", "", true},
    {GAME_MENU, 4, wxID_SEPARATOR, "", "", true},
    {GAME_MENU, 5, ID_WORDS_ANY, "Any &Word", "", true},
    {GAME_MENU, 6, ID_WORDS_COMMON, "&Common Words", "", true},
    {GAME_MENU, 7, wxID_SEPARATOR, "", "", true},
    {GAME_MENU, 8, ID_DAILY_PUZZLE, "&Daily Puzzle", "", true},
    {GAME_MENU, 9, ID_CLUE_LADDER, "C&lue Ladder", "", true},
    {GAME_MENU, 10, ID_PAST_DAILY, "Past Dail&y Puzzle...", "", true},
    {GAME_MENU, 11, ID_OPEN_PUZZLE_CODE, "&Open Puzzle Code...", "", true},
    {GAME_MENU, 12, ID_MAKE_PUZZLE, "Ma&ke Puzzle...", "", true},
    // Only once a daily or shared game has ended.
    {GAME_MENU, 13, ID_SHARE_RESULT, "Sha&re Result", "", false},
    {GAME_MENU, 14, wxID_SEPARATOR, "", "", true},
    // Only while a game is in play.
    {GAME_MENU, 15, ID_HINT, "H&int", "Ctrl+H", false},
    {GAME_MENU, 16, ID_SHOW_SOLUTION, "Show &Solution", "", false},
    {GAME_MENU, 17, ID_SHOW_DISTANCE, "Show Dista&nce", "", true},
    {GAME_MENU, 18, wxID_SEPARATOR, "", "", true},
    {GAME_MENU, 19, ID_STATISTICS, "S&tatistics...", "", true},
    {HELP_MENU, 0, ID_ABOUT, "&About...", "", true},
    {HELP_MENU, 1, wxID_SEPARATOR, "", "", true},
    {HELP_MENU, 2, ID_HELP, "&Help", "F1", true},
    {HELP_MENU, 3, ID_KEYBOARD_SHORTCUTS, "&Keyboard Shortcuts", "Ctrl+?", true},
};

TEST_F(FrameTest, MenusHoldTheirItemsInOrderEnabledAsBeforeAGame)
{
    quiet();
    wxMenuBar* bar = Peer::menuBar(*frame);
    ASSERT_EQ(bar, frame->GetMenuBar());
    ASSERT_EQ(bar->GetMenuCount(), 4u);
    EXPECT_EQ(bar->GetMenuLabel(FILE_MENU), "&File");
    EXPECT_EQ(bar->GetMenuLabel(EDIT_MENU), "&Edit");
    EXPECT_EQ(bar->GetMenuLabel(GAME_MENU), "&Game");
    EXPECT_EQ(bar->GetMenu(GAME_MENU)->GetMenuItemCount(), 20u);
    EXPECT_EQ(bar->GetMenuLabel(HELP_MENU), "&Help");
    EXPECT_EQ(bar->GetMenu(FILE_MENU), Peer::menuFile(*frame));
    EXPECT_EQ(bar->GetMenu(HELP_MENU), Peer::menuHelp(*frame));
    EXPECT_EQ(bar->GetMenu(FILE_MENU)->GetMenuItemCount(), 6u);
    EXPECT_EQ(bar->GetMenu(EDIT_MENU)->GetMenuItemCount(), 2u);
    EXPECT_EQ(bar->GetMenu(HELP_MENU)->GetMenuItemCount(), 4u);
    // Menu items take their enabled state from the buttons when the menu
    // is about to open, as they would for the player.
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    bar->GetMenu(EDIT_MENU)->UpdateUI(frame);
    bar->GetMenu(GAME_MENU)->UpdateUI(frame);

    for (const MenuItemCase& c : menuItems) {
        SCOPED_TRACE(testing::Message() << "menu " << c.menu << ", position " << c.position);
        wxMenu* menu = bar->GetMenu(c.menu);
        wxMenuItem* item = menu->FindItemByPosition(c.position);
        ASSERT_NE(item, nullptr);
        if (c.id == wxID_SEPARATOR) {
            EXPECT_TRUE(item->IsSeparator());
            continue;
        }
        EXPECT_EQ(item->GetId(), c.id);
        const wxString shortcut = c.shortcut;
        EXPECT_EQ(item->GetItemLabel(), shortcut.empty() ? wxString::FromUTF8(c.label) : c.label + ("\t" + shortcut));
        // The lengths and the kinds of words are two groups of choices, the
        // defaults checked; the distance is a switch, off.
        const bool choice = c.menu == GAME_MENU && c.id >= ID_LENGTH_ANY && c.id <= ID_WORDS_COMMON;
        const bool toggle = c.id == ID_SHOW_DISTANCE;
        EXPECT_EQ(item->GetKind(), choice ? wxITEM_RADIO : toggle ? wxITEM_CHECK : wxITEM_NORMAL);
        if (choice || toggle) {
            EXPECT_EQ(item->IsChecked(), c.id == ID_LENGTH_ANY || c.id == ID_WORDS_ANY);
        }
        EXPECT_EQ(item->IsEnabled(), c.enabled);
    }
}

struct ToolCase
{
    int position;
    int id;   // wxID_SEPARATOR for a separator
    const char* text;
    wxItemKind kind;
    bool enabled;  // before the first game
};

const ToolCase tools[] = {
    {0, ID_NEW_GAME, "New Game", wxITEM_NORMAL, true},
    {1, ID_PATH_CALCULATOR, "Path Calculator", wxITEM_CHECK, true},
    {2, ID_DAILY_PUZZLE, "Daily Puzzle", wxITEM_NORMAL, true},
    {3, ID_HINT, "Hint", wxITEM_NORMAL, false},
    {4, wxID_SEPARATOR, "", wxITEM_SEPARATOR, true},
    {5, ID_HELP, "Help", wxITEM_NORMAL, true},
};

TEST_F(FrameTest, ToolBarHoldsItsToolsWithTheirTipsAndTheToggleOff)
{
    quiet();
    wxToolBar* toolBar = frame->GetToolBar();
    ASSERT_NE(toolBar, nullptr);
    ASSERT_EQ(toolBar->GetToolsCount(), 6u);
    for (const ToolCase& c : tools) {
        SCOPED_TRACE(testing::Message() << "tool at " << c.position);
        const wxToolBarToolBase* tool = toolBar->GetToolByPos(c.position);
        ASSERT_NE(tool, nullptr);
        if (c.id == wxID_SEPARATOR) {
            EXPECT_TRUE(tool->IsSeparator());
            continue;
        }
        EXPECT_EQ(tool->GetKind(), c.kind);
        EXPECT_EQ(tool->GetId(), c.id);
        EXPECT_EQ(tool->GetLabel(), c.text);
        // The short help is the tool tip shown on hovering.
        EXPECT_EQ(toolBar->GetToolShortHelp(c.id), c.text);
        EXPECT_EQ(toolBar->GetToolEnabled(c.id), c.enabled);
        EXPECT_FALSE(toolBar->GetToolState(c.id));
        EXPECT_TRUE(tool->GetNormalBitmap().IsOk()) << "its image did not load";
    }
    EXPECT_EQ(toolBar->FindById(ID_ABOUT), nullptr);
    EXPECT_EQ(toolBar->FindById(ID_EXIT), nullptr);
}

struct ControlCase
{
    const char* name;
    Getter get;
    Getter parent;
    int id;  // wxID_ANY: any identifier the toolkit chose
    const char* label;
    bool bold;
    bool enabled;
};

const ControlCase controls[] = {
    {"labelStartWordDescriptionTop", WINDOW(labelStartWordDescriptionTop), WINDOW(panelTop), wxID_ANY,
     "Starting Word", true, true},
    {"textBoxStartWord", WINDOW(textBoxStartWord), WINDOW(panelTop), wxID_ANY, "", false, true},
    {"labelEndWordDescriptionTop", WINDOW(labelEndWordDescriptionTop), WINDOW(panelTop), wxID_ANY, "Ending Word",
     true, true},
    {"textBoxEndWord", WINDOW(textBoxEndWord), WINDOW(panelTop), wxID_ANY, "", false, true},
    {"buttonFindPath", WINDOW(buttonFindPath), WINDOW(panelTop), ID_BUTTON_FIND_PATH, "Find &Path", false, true},
    {"labelFindPathResultDescription", WINDOW(labelFindPathResultDescription), WINDOW(panelTop), wxID_ANY,
     "Shortest Path", true, true},
    {"labelFindPathResult", WINDOW(labelFindPathResult), WINDOW(panelTop), wxID_ANY, "", false, true},
    {"ladder", WINDOW(ladder), WINDOW(panelBottom), wxID_ANY, "", false, true},
    {"labelWordListStatus", WINDOW(labelWordListStatus), WINDOW(panelBottom), wxID_ANY, "Select Next Word", false,
     true},
    {"nextWordEntry", WINDOW(nextWordEntry), WINDOW(field), ID_COMBO_BOX, "", false, true},
    {"buttonUndo", WINDOW(buttonUndo), WINDOW(panelBottom), ID_BUTTON_UNDO, "&Undo", false, false},
    {"buttonRedo", WINDOW(buttonRedo), WINDOW(panelBottom), ID_BUTTON_REDO, "&Redo", false, false},
    // The calculator has a window of its own, over the game's.
    {"calculatorWindow", WINDOW(calculatorWindow), [](RungleFrame& f) -> wxWindow* { return &f; }, wxID_ANY,
     "Path Calculator", false, true},
    {"panelTop", WINDOW(panelTop), WINDOW(calculatorWindow), wxID_ANY, "", false, true},
    {"panelBottom", WINDOW(panelBottom), WINDOW(panel), wxID_ANY, "", false, true},
};

TEST_F(FrameTest, ControlsHaveTheirCaptionsIdentifiersParentsAndStates)
{
    quiet();
    const int boldWeight = wxFONTWEIGHT_BOLD;
    for (const ControlCase& c : controls) {
        SCOPED_TRACE(c.name);
        wxWindow* window = c.get(*frame);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetParent(), c.parent(*frame));
        if (c.id != wxID_ANY) {
            EXPECT_EQ(window->GetId(), c.id);
        }
        if (wxTextCtrl* text = dynamic_cast<wxTextCtrl*>(window)) {
            EXPECT_EQ(text->GetValue(), c.label);
        } else if (dynamic_cast<wxControl*>(window) && !dynamic_cast<wxStaticLine*>(window)) {
            EXPECT_EQ(window->GetLabel(), c.label);
        }
        if (dynamic_cast<wxStaticText*>(window)) {
            EXPECT_EQ(window->GetFont().GetWeight() == boldWeight, c.bold);
        }
        EXPECT_EQ(window->IsEnabled(), c.enabled);
    }
    EXPECT_EQ(Peer::panel(*frame)->GetParent(), frame);
}

TEST_F(FrameTest, DropDownIsEmptyAndTakesTyping)
{
    quiet();
    NextWordField* field = Peer::combo(*frame);
    EXPECT_TRUE(comboItems(field).empty());
    EXPECT_TRUE(field->entry()->IsEditable());
}

TEST_F(FrameTest, PathCalculatorStartsHiddenWithItsToolAndMenuOff)
{
    quiet();
    EXPECT_FALSE(Peer::panelTop(*frame)->IsShown());
    EXPECT_FALSE(Peer::calculatorWindow(*frame)->IsShown());
    EXPECT_TRUE(Peer::panelBottom(*frame)->IsShown());
    EXPECT_FALSE(frame->GetToolBar()->GetToolState(ID_PATH_CALCULATOR));
    EXPECT_EQ(Peer::menuBar(*frame)->GetLabel(ID_PATH_CALCULATOR), "Show &Path Calculator");
}

TEST_F(FrameTest, FindPathIsTheDefaultButtonWithItsToolTip)
{
    quiet();
    wxButton* button = Peer::buttonFindPath(*frame);
    EXPECT_EQ(Peer::calculatorWindow(*frame)->GetDefaultItem(), button);
    ASSERT_NE(button->GetToolTip(), nullptr);
    EXPECT_EQ(button->GetToolTip()->GetTip(), "Find Shortest Possible Path");
}

TEST_F(FrameTest, TextBoxesHandleReturnThemselves)
{
    quiet();
    EXPECT_TRUE(Peer::textBoxStartWord(*frame)->HasFlag(wxTE_PROCESS_ENTER));
    EXPECT_TRUE(Peer::textBoxEndWord(*frame)->HasFlag(wxTE_PROCESS_ENTER));
    EXPECT_FALSE(Peer::textBoxStartWord(*frame)->IsMultiLine());
    EXPECT_FALSE(Peer::textBoxEndWord(*frame)->IsMultiLine());
}

// A hidden text box holding the focus would swallow the player's keys.
TEST_F(FrameTest, NoHiddenWindowHoldsTheFocusAtStart)
{
    quiet();
    pumpFor(std::chrono::milliseconds(100));
    wxWindow* focus = wxWindow::FindFocus();
    if (focus) {
        EXPECT_TRUE(focus->IsShownOnScreen()) << "the hidden " << focus->GetName() << " has the focus";
    }
}

TEST_F(FrameTest, StatusBarHasOneEmptyField)
{
    quiet();
    wxStatusBar* bar = frame->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetFieldsCount(), 1);
    EXPECT_EQ(bar->GetId(), 0);
    EXPECT_EQ(statusText(), "");
}

// The picture, and the drawing at the sizes of a task switcher and of a
// high-density screen.
TEST_F(FrameTest, WindowIconIsSetAtEverySize)
{
    quiet();
    const wxIconBundle& icons = frame->GetIcons();
    ASSERT_EQ(icons.GetIconCount(), 4u);
    const int sizes[] = {48, 64, 128, 256};
    for (size_t i = 0; i < icons.GetIconCount(); ++i) {
        EXPECT_TRUE(icons.GetIconByIndex(i).IsOk());
        EXPECT_EQ(icons.GetIconByIndex(i).GetWidth(), sizes[i]);
    }
}

// The creation size only matters until the constructor sizes the window:
// it ends 480 pixels wide and with room for the ladder beyond what the
// game needs, the same whatever was asked.
TEST(WindowSize, Is480WideWithRoomForTheLadderWhateverSizeWasAsked)
{
    ModalInterceptor::instance().reset();
    WorkDir dir(fixtureWords());
    const wxSize sizes[] = {wxSize(450, 500), wxSize(1000, 700), wxSize(200, 300), wxDefaultSize, wxSize(100, 80),
                            wxSize(400, 1)};
    int fittedHeight = -1;
    int barsHeight = -1;
    for (const wxSize& size : sizes) {
        SCOPED_TRACE(testing::Message() << "created at " << size.x << " by " << size.y);
        RungleFrame* frame = makeFrame(size);
        frame->stopBackgroundWork();
        frame->Show(true);
        pumpFor(std::chrono::milliseconds(100));
        // Wider where large text needs it.
        EXPECT_EQ(frame->GetClientSize().GetWidth(), std::max(480, Peer::panel(*frame)->GetSizer()->GetMinSize().x));

        const int gameHeight = Peer::panel(*frame)->GetSizer()->GetMinSize().GetHeight();
        if (fittedHeight < 0) {
            fittedHeight = frame->GetSize().GetHeight();
            barsHeight = fittedHeight - frame->GetClientSize().GetHeight();
        }
        // A window created shorter than its menu, tool and status bars comes
        // out short by the difference: the toolkit cannot tell a hidden
        // frame's client height below zero, which the fitting relies on.
        if (size.GetHeight() < 0 || size.GetHeight() >= barsHeight) {
            EXPECT_EQ(frame->GetSize().GetHeight(), fittedHeight);
            EXPECT_GE(frame->GetClientSize().GetHeight(), gameHeight);
            // More than the least the game needs where the screen has room:
            // the rest is the ladder's.
            const wxRect screen = wxDisplay(wxDisplay::GetFromWindow(frame)).GetClientArea();
            if (screen.height >= 1000) {
                EXPECT_GE(frame->GetClientSize().GetHeight(), gameHeight + 2 * Peer::ladder(*frame)->rungHeight());
            }
        }
        destroyFrame(frame);
    }
    EXPECT_TRUE(ModalInterceptor::instance().dialogs().empty());
    EXPECT_TRUE(wxTopLevelWindows.IsEmpty());
}

// Every caption, word and button whole, and the window as large as what it
// holds, in the language and at the text size of the environment: ctest runs
// this again with GDK_DPI_SCALE=2 in German and in French, where captions
// were cut short ("Ending Word" to "Ending") and the status bar cut off.
class WindowFitTest : public FrameTest
{
protected:
    void SetUp() override
    {
        Translations::setUp(RUNGLE_BUILD_BIN_DIR, "/nonexistent");
        FrameTest::SetUp();
    }
    void TearDown() override
    {
        FrameTest::TearDown();
        wxTranslations::Set(nullptr);
    }
};

// The shown controls under the window that draw text, with their sizes.
void collectTextControls(wxWindow* window, std::vector<wxWindow*>& found)
{
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown() || child->IsTopLevel())
            continue;
        if (dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxButton*>(child) ||
            dynamic_cast<wxTextCtrl*>(child))
            found.push_back(child);
        collectTextControls(child, found);
    }
}

// Each text control shown is as large as its text, and the window holds
// what it shows.
void expectWhole(RungleFrame& frame)
{
    std::vector<wxWindow*> controls;
    collectTextControls(&frame, controls);
    ASSERT_FALSE(controls.empty());
    for (wxWindow* control : controls) {
        const wxSize size = control->GetSize();
        const wxSize best = control->GetBestSize();
        const wxString label = control->GetLabel();
        SCOPED_TRACE(testing::Message() << control->GetClassInfo()->GetClassName() << " \"" << label << "\" is "
                                        << size.x << " by " << size.y << ", best " << best.x << " by " << best.y);
        EXPECT_GE(size.y, best.y) << "cut short in height";
        // A text box scrolls its text sideways; a label that wraps
        // measures its best width before the wrap.
        const bool wraps = label.Contains("\n");
        wxTextCtrl* text = dynamic_cast<wxTextCtrl*>(control);
        if (!label.empty() && !wraps && !text) {
            EXPECT_GE(size.x, best.x) << "cut short in width";
        }
        // A hint shows whole, with the box's own margins around it.
        if (text && !text->GetHint().empty()) {
            EXPECT_GE(size.x, text->GetSizeFromTextSize(text->GetTextExtent(text->GetHint())).x)
                << "the hint \"" << text->GetHint() << "\" is cut short";
        }
    }

    const wxSize needed = Peer::panel(frame)->GetSizer()->GetMinSize();
    EXPECT_GE(frame.GetClientSize().x, needed.x);
    EXPECT_GE(frame.GetClientSize().y, needed.y);
    // Every field of the status bar shows a line of its text.
    wxStatusBar* bar = frame.GetStatusBar();
    for (int i = 0; i < bar->GetFieldsCount(); ++i) {
        wxRect field;
        ASSERT_TRUE(bar->GetFieldRect(i, field));
        EXPECT_GE(field.height, bar->GetCharHeight()) << "status bar field " << i;
        EXPECT_GE(field.width, bar->GetTextExtent(bar->GetStatusText(i)).x) << "status bar field " << i;
    }
}

TEST_F(WindowFitTest, EveryTextIsWholeAndTheWindowHoldsItsContents)
{
    quiet();
    {
        SCOPED_TRACE("before a game");
        expectWhole(*frame);
    }
    // All the window can show at once: a game with its distance, and the
    // path calculator.
    stockPair(wxT("cold warm"), 5);
    menuCommand(ID_NEW_GAME);
    menuCommand(ID_SHOW_DISTANCE);
    menuCommand(ID_PATH_CALCULATOR);
    pumpFor(std::chrono::milliseconds(200));
    SCOPED_TRACE("a game, its distance and the path calculator");
    expectWhole(*frame);
}

// The calculator opens beside the game's window, on the screen, and the
// game's window keeps its place and size.
TEST_F(FrameTest, CalculatorOpensOnTheScreenAndLeavesTheGamesWindowAlone)
{
    const wxRect area = wxDisplay(wxDisplay::GetFromWindow(frame)).GetClientArea();
    frame->Move(area.x, area.GetBottom() - frame->GetSize().y);
    pumpFor(std::chrono::milliseconds(100));
    const wxRect game = frame->GetRect();
    menuCommand(ID_PATH_CALCULATOR);
    pumpFor(std::chrono::milliseconds(200));
    ASSERT_TRUE(Peer::panelTop(*frame)->IsShown());
    const wxRect own = Peer::calculatorWindow(*frame)->GetRect();
    EXPECT_TRUE(area.Contains(own)) << own.x << "," << own.y << " " << own.width << "x" << own.height;
    EXPECT_EQ(frame->GetRect(), game);
    // Where the screen has room beside the game, nothing of the board is under it.
    if (area.GetRight() - game.GetRight() >= own.width) {
        EXPECT_FALSE(own.Intersects(game));
    }
}

} // namespace

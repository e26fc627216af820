// Games on the fixture dictionary, whose neighbours are:
//   cold: bold colt cord    cord: card cold cords    card: cord ward
//   ward: card warm         warm: ward               bold, colt: cold
//   cords: cord

#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "BoardTestSupport.h"
#include "GuiTestSupport.h"
#include "Match.h"
#include "WordListUtil.h"
#include "WordManager.h"

namespace {

using Words = std::vector<wxString>;

class GameFlowTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        quiet();
        pumpFor(std::chrono::milliseconds(50));
    }

    bool newGameEnabled()
    {
        const bool tool = frame->GetToolBar()->GetToolEnabled(ID_NEW_GAME);
        const bool item = Peer::menuBar(*frame)->IsEnabled(ID_NEW_GAME);
        EXPECT_EQ(tool, item) << "the New Game tool and menu item disagree";
        return tool && item;
    }

    // Undo and Redo are enabled, as buttons and as Edit menu items, only
    // while there is a step to take back or to make again: neither at the
    // start of a game.
    void expectPlaying(bool canUndo = false, bool canRedo = false)
    {
        EXPECT_EQ(Peer::labelWordListStatus(*frame)->GetLabel(), "Select Next Word");
        EXPECT_TRUE(Peer::combo(*frame)->IsEnabled());
        expectUndoRedo(canUndo, canRedo);
        EXPECT_TRUE(newGameEnabled());
        EXPECT_FALSE(Peer::waitingForPair(*frame));
    }

    void expectUndoRedo(bool canUndo, bool canRedo)
    {
        EXPECT_EQ(Peer::buttonUndo(*frame)->IsEnabled(), canUndo);
        EXPECT_EQ(Peer::buttonRedo(*frame)->IsEnabled(), canRedo);
        wxMenu* edit = frame->GetMenuBar()->GetMenu(1);
        edit->UpdateUI(frame);
        EXPECT_EQ(edit->IsEnabled(wxID_UNDO), canUndo);
        EXPECT_EQ(edit->IsEnabled(wxID_REDO), canRedo);
    }

    void expectWaiting()
    {
        EXPECT_EQ(Peer::startWord(*frame), "");
        EXPECT_EQ(Peer::endWord(*frame), "");
        EXPECT_EQ(Peer::chain(*frame), "");
        EXPECT_EQ(Peer::labelWordListStatus(*frame)->GetLabel(), "");
        EXPECT_FALSE(Peer::combo(*frame)->IsEnabled());
        EXPECT_FALSE(Peer::buttonUndo(*frame)->IsEnabled());
        EXPECT_FALSE(Peer::buttonRedo(*frame)->IsEnabled());
        EXPECT_FALSE(newGameEnabled());
        EXPECT_EQ(statusText(), "generating words...");
        EXPECT_TRUE(Peer::waitingForPair(*frame));
        // The choice is made: the board waits rather than offers another.
        EXPECT_FALSE(Peer::firstScreen(*frame)->IsShown());
    }
};

// Undo and Redo are both buttons and Edit menu items (with their shortcuts).
enum Action { NEW_GAME, PICK, UNDO, REDO, MENU_UNDO, MENU_REDO };

struct Step
{
    Action action;
    const char* word;  // for PICK
    const char* start;
    const char* end;
    const char* status;
    const char* chain;
    Words offered;
    bool canUndo;
    bool canRedo;
};

TEST_F(GameFlowTest, PicksUndoRedoAndNewGameUpdateTheDisplay)
{
    stockPair(wxT("cold warm"), 5);
    stockPair(wxT("ward card"), 3);
    const Step steps[] = {
        {NEW_GAME, "", "cold", "warm", "0 Words Used", "cold ", {"bold", "colt", "cord"}, false, false},
        // With only the starting word both are greyed, and the menu's
        // commands do nothing.
        {MENU_UNDO, "", "cold", "warm", "0 Words Used", "cold ", {"bold", "colt", "cord"}, false, false},
        {MENU_REDO, "", "cold", "warm", "0 Words Used", "cold ", {"bold", "colt", "cord"}, false, false},
        {PICK, "cord", "cold", "warm", "1 Word Used", "cold cord ", {"card", "cold", "cords"}, true, false},
        {PICK, "card", "cold", "warm", "2 Words Used", "cold cord card ", {"cord", "ward"}, true, false},
        {MENU_UNDO, "", "cold", "warm", "1 Word Used", "cold cord ", {"card", "cold", "cords"}, true, true},
        {MENU_REDO, "", "cold", "warm", "2 Words Used", "cold cord card ", {"cord", "ward"}, true, false},
        {MENU_REDO, "", "cold", "warm", "2 Words Used", "cold cord card ", {"cord", "ward"}, true, false},
        {UNDO, "", "cold", "warm", "1 Word Used", "cold cord ", {"card", "cold", "cords"}, true, true},
        // A pick instead of redo drops the word stepped over.
        {PICK, "cords", "cold", "warm", "2 Words Used", "cold cord cords ", {"cord"}, true, false},
        {MENU_REDO, "", "cold", "warm", "2 Words Used", "cold cord cords ", {"cord"}, true, false},
        {UNDO, "", "cold", "warm", "1 Word Used", "cold cord ", {"card", "cold", "cords"}, true, true},
        {UNDO, "", "cold", "warm", "0 Words Used", "cold ", {"bold", "colt", "cord"}, false, true},
        {REDO, "", "cold", "warm", "1 Word Used", "cold cord ", {"card", "cold", "cords"}, true, true},
        {REDO, "", "cold", "warm", "2 Words Used", "cold cord cords ", {"cord"}, true, false},
        // New Game leaves the game in progress once the player says so.
        {NEW_GAME, "", "ward", "card", "0 Words Used", "ward ", {"card", "warm"}, false, false},
        {PICK, "warm", "ward", "card", "1 Word Used", "ward warm ", {"ward"}, true, false},
    };
    ModalInterceptor::instance().messageBoxAnswer = wxID_YES;
    int stepNumber = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++stepNumber << " " << step.chain);
        switch (step.action) {
        case NEW_GAME: menuCommand(ID_NEW_GAME); break;
        case PICK: pick(step.word); break;
        case UNDO: click(Peer::buttonUndo(*frame)); break;
        case REDO: click(Peer::buttonRedo(*frame)); break;
        case MENU_UNDO: menuCommand(wxID_UNDO); break;
        case MENU_REDO: menuCommand(wxID_REDO); break;
        }
        EXPECT_EQ(Peer::startWord(*frame), step.start);
        EXPECT_EQ(Peer::endWord(*frame), step.end);
        EXPECT_EQ(statusText(), step.status);
        EXPECT_EQ(Peer::chain(*frame), step.chain);
        EXPECT_EQ(comboItems(Peer::combo(*frame)), step.offered);
        expectPlaying(step.canUndo, step.canRedo);
    }
    // The question before leaving, and nothing else.
    ASSERT_EQ(ModalInterceptor::instance().dialogs().size(), 1u);
    EXPECT_TRUE(ModalInterceptor::instance().dialogs()[0].message.StartsWith("Leave the game in play?"));
}

// The shortcuts go through the Edit menu's items: greyed, they do nothing.
TEST_F(GameFlowTest, UndoAndRedoShortcutsWorkOnlyWhenThereIsAStepToTakeBackOrMakeAgain)
{
    struct KeyStep
    {
        const char* name;
        Action action;  // PICK, UNDO (Ctrl+Z) or REDO (Ctrl+Shift+Z)
        const char* word;
        const char* chain;
        int undoCommands;  // the Edit menu's commands seen so far
        int redoCommands;
        bool canUndo;
        bool canRedo;
    };
    const KeyStep steps[] = {
        {"Ctrl+Z at the start", UNDO, "", "cold ", 0, 0, false, false},
        {"Ctrl+Shift+Z at the start", REDO, "", "cold ", 0, 0, false, false},
        {"a move", PICK, "cord", "cold cord ", 0, 0, true, false},
        {"Ctrl+Shift+Z at the newest word", REDO, "", "cold cord ", 0, 0, true, false},
        {"Ctrl+Z after the move", UNDO, "", "cold ", 1, 0, false, true},
        {"Ctrl+Z back at the start", UNDO, "", "cold ", 1, 0, false, true},
        {"Ctrl+Shift+Z after the undo", REDO, "", "cold cord ", 1, 1, true, false},
    };
    stockPair(wxT("cold warm"), 5);
    menuCommand(ID_NEW_GAME);
    pumpFor(std::chrono::milliseconds(100));
    if (!simulatedKeysArrive(frame, Peer::combo(*frame)))
        GTEST_SKIP() << "the simulated keys did not reach the window";
    int undoCommands = 0;
    int redoCommands = 0;
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent& event) {
        ++(event.GetId() == wxID_UNDO ? undoCommands : redoCommands);
        event.Skip();
    }, wxID_UNDO, wxID_REDO);
    for (const KeyStep& step : steps) {
        SCOPED_TRACE(step.name);
        Peer::combo(*frame)->SetFocus();
        pumpFor(std::chrono::milliseconds(50));
        wxUIActionSimulator simulator;
        if (step.action == PICK)
            pick(step.word);
        else if (step.action == UNDO)
            simulator.Char('z', wxMOD_CONTROL);
        else
            simulator.Char('z', wxMOD_CONTROL | wxMOD_SHIFT);
        pumpFor(std::chrono::milliseconds(200));
        EXPECT_EQ(Peer::chain(*frame), step.chain);
        EXPECT_EQ(undoCommands, step.undoCommands);
        EXPECT_EQ(redoCommands, step.redoCommands);
        expectUndoRedo(step.canUndo, step.canRedo);
    }
}

TEST_F(GameFlowTest, NewGameToolAndMenuItemBothStartAGame)
{
    struct Way
    {
        const char* name;
        bool tool;
    };
    for (const Way& way : {Way{"menu item", false}, Way{"tool", true}}) {
        SCOPED_TRACE(way.name);
        stockPair(wxT("cold warm"), 5);
        if (way.tool)
            toolClick(ID_NEW_GAME);
        else
            menuCommand(ID_NEW_GAME);
        EXPECT_EQ(Peer::startWord(*frame), "cold");
        EXPECT_EQ(statusText(), "0 Words Used");
        EXPECT_EQ(Peer::startEndPairQueue(*frame).size(), 0u);
        expectPlaying();
    }
}

struct WinCase
{
    const char* pair;
    int wordCount;
    std::vector<const char*> picks;
    const char* message;
    const char* status;
    const char* chain;
    Words offered;
};

TEST_F(GameFlowTest, ReachingTheEndingWordWins)
{
    const WinCase cases[] = {
        {"cold warm", 5, {"cord", "card", "ward", "warm"},
         "Congratulations! You found a match in 4 steps.\nThe shortest possible path has 4 steps.", "4 Words Used",
         "cold cord card ward warm ", {"ward"}},
        {"cold bold", 2, {"bold"},
         "Congratulations! You found a match in 1 steps.\nThe shortest possible path has 1 steps.", "1 Word Used",
         "cold bold ", {"cold"}},
        {"cold warm", 5, {"colt", "cold", "cord", "card", "ward", "warm"},
         "Congratulations! You found a match in 6 steps.\nThe shortest possible path has 4 steps.", "6 Words Used",
         "cold colt cold cord card ward warm ", {"ward"}},
        // Coming back to the starting word is no win.
        {"cold card", 3, {"cord", "cold", "cord", "card"},
         "Congratulations! You found a match in 4 steps.\nThe shortest possible path has 2 steps.", "4 Words Used",
         "cold cord cold cord card ", {"cord", "ward"}},
    };
    ModalInterceptor& boxes = ModalInterceptor::instance();
    for (const WinCase& c : cases) {
        SCOPED_TRACE(c.message);
        boxes.reset();
        wxString statusWhenShown;
        wxString promptWhenShown;
        boxes.onMessageBox = [&](const InterceptedDialog&) {
            statusWhenShown = statusText();
            promptWhenShown = Peer::labelWordListStatus(*frame)->GetLabel();
        };
        stockPair(c.pair, c.wordCount);
        menuCommand(ID_NEW_GAME);
        for (const char* word : c.picks)
            pick(word);

        const std::vector<InterceptedDialog> shown = boxes.messageBoxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].message, c.message);
        EXPECT_EQ(shown[0].caption, "Winner!");
        EXPECT_EQ(shown[0].style & (wxOK | wxCANCEL | wxYES_NO), wxOK);
        EXPECT_TRUE(shown[0].style & wxCENTRE);
        EXPECT_EQ(statusWhenShown, c.status);
        EXPECT_EQ(promptWhenShown, "Congratulations!");

        EXPECT_EQ(Peer::labelWordListStatus(*frame)->GetLabel(), "Congratulations!");
        EXPECT_EQ(statusText(), c.status);
        EXPECT_EQ(Peer::chain(*frame), c.chain);
        EXPECT_EQ(comboItems(Peer::combo(*frame)), c.offered);
        EXPECT_FALSE(Peer::combo(*frame)->IsEnabled());
        expectUndoRedo(false, false);
        EXPECT_TRUE(newGameEnabled());

        // Only New Game leads on.
        stockPair(wxT("ward card"), 3);
        menuCommand(ID_NEW_GAME);
        EXPECT_EQ(Peer::startWord(*frame), "ward");
        EXPECT_EQ(statusText(), "0 Words Used");
        expectPlaying();
        EXPECT_EQ(boxes.messageBoxes().size(), 1u);
    }
}

TEST_F(GameFlowTest, NewGameWithAnEmptyStockWaitsForTheNextPair)
{
    stockPair(wxT("cold warm"), 5);
    menuCommand(ID_NEW_GAME);
    pick(wxT("cord"));
    ASSERT_EQ(statusText(), "1 Word Used");
    drainWorkerJobs();

    ModalInterceptor::instance().messageBoxAnswer = wxID_YES;
    toolClick(ID_NEW_GAME);
    expectWaiting();
    EXPECT_EQ(Peer::wordManager(*frame)->getCurrentIndex(), 0u);

    // The disabled New Game command does nothing while the game waits.
    menuCommand(ID_NEW_GAME);
    expectWaiting();
    EXPECT_TRUE(drainWorkerJobs().empty());

    stockPair(wxT("bold cord"), 3);
    EXPECT_EQ(Peer::startWord(*frame), "bold");
    EXPECT_EQ(Peer::endWord(*frame), "cord");
    EXPECT_EQ(Peer::chain(*frame), "bold ");
    EXPECT_EQ(comboItems(Peer::combo(*frame)), Words{"cold"});
    EXPECT_EQ(statusText(), "0 Words Used");
    expectPlaying();
    EXPECT_EQ(drainWorkerJobs(), std::vector<ThreadJob::ThreadCommand>{ThreadJob::ID_THREAD_REQUEST_MORE});
}

TEST_F(GameFlowTest, StatusBarCountsWordsUsed)
{
    const std::pair<int, const char*> cases[] = {
        {-1, ""}, {0, "0 Words Used"}, {1, "1 Word Used"}, {2, "2 Words Used"}, {11, "11 Words Used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        frame->SetStatusText(wxT("something else"), 0);
        frame->SetStatusText(PlaySession::wordsUsed(c.first), 0);
        EXPECT_EQ(statusText(), c.second);
    }
}

// A ladder longer than the board scrolls inside it: the window keeps its size.
TEST_F(GameFlowTest, LongLadderScrollsAndTheWindowKeepsItsSize)
{
    stockPair(wxT("cold warm"), 5);
    menuCommand(ID_NEW_GAME);
    pumpFor(std::chrono::milliseconds(50));
    const wxSize before = frame->GetSize();
    wxString expected = wxT("cold ");
    for (int i = 0; i < 30; ++i) {
        const wxString word = i % 2 ? wxT("cold") : wxT("colt");
        pick(word);
        expected += word + wxT(" ");
    }
    pumpFor(std::chrono::milliseconds(100));

    EXPECT_EQ(Peer::chain(*frame).Trim(), wxString(expected).Trim());
    // The newest rung stays in sight however long the ladder grows.
    LadderView* ladder = Peer::ladder(*frame);
    wxStaticText* newest = ladder->rungLabel(ladder->rungCount() - 1);
    ASSERT_NE(newest, nullptr);
    const wxRect area = ladder->rungArea()->GetScreenRect();
    EXPECT_TRUE(area.Contains(newest->GetScreenRect().GetBottomLeft())) << "the newest rung scrolled out of sight";

    EXPECT_EQ(frame->GetSize(), before);
    EXPECT_GE(frame->GetClientSize().GetHeight(), Peer::panel(*frame)->GetSizer()->GetMinSize().GetHeight());
    EXPECT_EQ(statusText(), "30 Words Used");
}

// A word list that is not text: bytes that are not UTF-8, accented letters,
// a NUL or an "&" inside a word. Words that differ only there once showed as
// the same text, so that a game between two of them was won before the first
// pick, and a shown word read back as other bytes, so that the drop-down
// offered the neighbours of a word that was not in play.
class OddWordsGameTest : public GameFlowTest
{
protected:
    std::vector<std::string> words() const override
    {
        return {"\x80x", "\x81x", "x", "\xc3\xa9t", "\xc3\xa9", std::string("a\0bc", 4), std::string("a\0b", 3),
                "\xf4\x80\x82\x80z", "\xf4\x80\x82\x80", "r&dy", "r&d"};
    }
};

struct OddPair {
    std::string start;
    std::string end;
    bool endIsNext;  // whether the ending word is one pick away
};

TEST_F(OddWordsGameTest, DistinctWordsMakeAGameThatIsWonOnlyAtItsEnd)
{
    const OddPair pairs[] = {
        {"\x80x", "\x81x", false},
        {"\xc3\xa9t", "\xc3\xa9", true},
        {std::string("a\0bc", 4), std::string("a\0b", 3), true},
        {"\xf4\x80\x82\x80z", "\xf4\x80\x82\x80", true},
        {"r&dy", "r&d", true},
    };
    ModalInterceptor& boxes = ModalInterceptor::instance();
    const Dictionary& dictionary = Match::instance()->getDictionary();
    for (const OddPair& pair : pairs) {
        SCOPED_TRACE(testing::PrintToString(pair.start) + " to " + testing::PrintToString(pair.end));
        boxes.reset();
        const wxString start = WordListUtil::toWxString(pair.start);
        const wxString end = WordListUtil::toWxString(pair.end);
        stockPair(WordListUtil::toWxString(pair.start + " " + pair.end), 2);
        menuCommand(ID_NEW_GAME);

        EXPECT_TRUE(boxes.messageBoxes().empty());
        EXPECT_EQ(Peer::startWord(*frame), start);
        EXPECT_EQ(Peer::endWord(*frame), end);
        EXPECT_EQ(Peer::chain(*frame), start + " ");
        EXPECT_NE(start, end);
        expectPlaying();
        Words offered;
        for (const std::string& next : WordListUtil::nextWords(pair.start, dictionary))
            offered.push_back(WordListUtil::toWxString(next));
        EXPECT_FALSE(offered.empty());
        EXPECT_EQ(comboItems(Peer::combo(*frame)), offered);
        if (!pair.endIsNext)
            continue;

        pick(end);
        const std::vector<InterceptedDialog> shown = boxes.messageBoxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, "Winner!");
        EXPECT_EQ(statusText(), "1 Word Used");
        EXPECT_EQ(Peer::chain(*frame), start + " " + end + " ");
    }
}

} // namespace

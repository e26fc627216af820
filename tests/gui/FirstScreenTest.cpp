// What the board offers while no game is in play: New Game, the Daily
// Puzzle and the Game menu's choices, in place of the play controls.

#include <wx/tooltip.h>
#include <wx/uiaction.h>

#include "BoardTestSupport.h"
#include "GuiTestSupport.h"
#include "Match.h"

namespace {

using namespace std::chrono_literals;

class FirstScreenTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        quiet();
        pumpFor(100ms);
    }

    // The first screen instead of the play controls, or the other way round.
    void expectFirstScreen(bool shown)
    {
        EXPECT_EQ(Peer::firstScreen(*frame)->IsShown(), shown);
        for (wxWindow* play : std::vector<wxWindow*>{Peer::labelWordListStatus(*frame), Peer::field(*frame),
                                                     Peer::buttonUndo(*frame), Peer::buttonRedo(*frame)})
            EXPECT_NE(play->IsShown(), shown) << play->GetName();
    }

    // As the radio box does when the player picks one of its buttons.
    void choose(wxRadioBox* box, int item)
    {
        box->SetSelection(item);
        wxCommandEvent event(wxEVT_RADIOBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(item);
        box->ProcessWindowEvent(event);
    }

    // A pair as the generator reports it for the settings' number.
    void reportPairFor(const wxString& words, int wordCount, long settings)
    {
        wxThreadEvent event(wxEVT_THREAD, ThreadJob::ID_THREAD_PAIR_COMPLETE);
        event.SetString(words);
        event.SetInt(wordCount);
        event.SetExtraLong(settings);
        SilenceCout silence;
        frame->OnThread(event);
    }
};

TEST_F(FirstScreenTest, ShowsAtStartInPlaceOfThePlayControlsWithNewGameInFocus)
{
    expectFirstScreen(true);
    EXPECT_EQ(Peer::buttonNewGame(*frame)->GetLabel(), "&New Game");
    EXPECT_EQ(Peer::buttonDaily(*frame)->GetLabel(), "&Daily Puzzle");
    EXPECT_EQ(Peer::lengthChoice(*frame)->GetString(2), "Medium");
    wxToolTip* band = Peer::lengthChoice(*frame)->GetItemToolTip(2);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->GetTip(), wxString(L"Medium (6\u20139 steps)"));
    EXPECT_EQ(Peer::wordsChoice(*frame)->GetString(1), "Common Words");
    EXPECT_EQ(wxWindow::FindFocus(), Peer::buttonNewGame(*frame));
    // The whole board fits the window.
    const wxSize needed = Peer::panel(*frame)->GetSizer()->GetMinSize();
    EXPECT_GE(frame->GetClientSize().x, needed.x);
    EXPECT_GE(frame->GetClientSize().y, needed.y);
}

struct Choice
{
    const char* name;
    bool onScreen;  // or from the Game menu
    bool length;    // or the kind of words
    int item;
    Settings::Length expectedLength;
    Settings::Words expectedWords;
};

// The screen's choices are the Game menu's settings: chosen on either, shown
// on both.
TEST_F(FirstScreenTest, ItsChoicesAreTheGameMenusBothWays)
{
    const Choice choices[] = {
        {"Easy on the screen", true, true, Settings::EASY, Settings::EASY, Settings::ANY_WORD},
        {"Common Words on the screen", true, false, Settings::COMMON_WORDS, Settings::EASY, Settings::COMMON_WORDS},
        {"Hard from the menu", false, true, Settings::HARD, Settings::HARD, Settings::COMMON_WORDS},
        {"Any Word from the menu", false, false, Settings::ANY_WORD, Settings::HARD, Settings::ANY_WORD},
        {"Any Length on the screen", true, true, Settings::ANY_LENGTH, Settings::ANY_LENGTH, Settings::ANY_WORD},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.name);
        wxRadioBox* box = c.length ? Peer::lengthChoice(*frame) : Peer::wordsChoice(*frame);
        if (c.onScreen)
            choose(box, c.item);
        else
            menuCommand((c.length ? ID_LENGTH_ANY : ID_WORDS_ANY) + c.item);
        pumpFor(50ms);
        EXPECT_EQ(frame->getSettings().length, c.expectedLength);
        EXPECT_EQ(frame->getSettings().words, c.expectedWords);
        EXPECT_TRUE(Peer::menuBar(*frame)->IsChecked(ID_LENGTH_ANY + c.expectedLength));
        EXPECT_TRUE(Peer::menuBar(*frame)->IsChecked(ID_WORDS_ANY + c.expectedWords));
        EXPECT_EQ(Peer::lengthChoice(*frame)->GetSelection(), c.expectedLength);
        EXPECT_EQ(Peer::wordsChoice(*frame)->GetSelection(), c.expectedWords);
    }
    EXPECT_TRUE(ModalInterceptor::instance().dialogs().empty());
}

// Real key presses: from New Game back to the lengths, an arrow to Easy,
// Space to choose it, forward to New Game, Return to play.
TEST_F(FirstScreenTest, TheKeyboardAloneChoosesALengthAndStartsAGame)
{
    if (!simulatedKeysArrive(frame, Peer::buttonNewGame(*frame)))
        GTEST_SKIP() << "the simulated keys did not reach the window";
    wxUIActionSimulator simulator;
    auto press = [&simulator](int key, int modifiers = wxMOD_NONE) {
        simulator.Char(key, modifiers);
        pumpFor(100ms);
    };
    press(WXK_TAB, wxMOD_SHIFT);
    EXPECT_EQ(wxWindow::FindFocus(), Peer::wordsChoice(*frame));
    press(WXK_TAB, wxMOD_SHIFT);
    ASSERT_EQ(wxWindow::FindFocus(), Peer::lengthChoice(*frame));
    press(WXK_DOWN);
    press(WXK_SPACE);
    EXPECT_EQ(frame->getSettings().length, Settings::EASY);
    EXPECT_TRUE(Peer::menuBar(*frame)->IsChecked(ID_LENGTH_EASY));
    EXPECT_TRUE(Peer::firstScreen(*frame)->IsShown()) << "a choice started a game";

    // The first pair drawn for Easy.
    reportPairFor(wxT("cold bold"), 2, 1);
    press(WXK_TAB);
    press(WXK_TAB);
    ASSERT_EQ(wxWindow::FindFocus(), Peer::buttonNewGame(*frame));
    press(WXK_RETURN);
    EXPECT_EQ(Peer::startWord(*frame), "cold");
    EXPECT_EQ(Peer::game(*frame).getSettings().length, Settings::EASY);
    expectFirstScreen(false);
    EXPECT_EQ(wxWindow::FindFocus(), Peer::nextWordEntry(*frame));
}

// A win or the solution shown brings the screen back, with New Game in
// focus, under the ladder that was played; the window keeps its size.
TEST_F(FirstScreenTest, ComesBackWhenAGameEndsUntilTheNextBegins)
{
    // Show Solution searches the word graph.
    ASSERT_NE(Match::instance()->neighbourGraph(), nullptr);
    ModalInterceptor::instance().messageBoxAnswer = wxID_YES;
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "solution shown");
        stockPair(wxT("cold bold"), 2);
        click(Peer::buttonNewGame(*frame));
        expectFirstScreen(false);
        pumpFor(100ms);
        const wxSize playing = frame->GetSize();
        if (win) {
            pick(wxT("bold"));
        } else {
            pick(wxT("cord"));
            menuCommand(ID_SHOW_SOLUTION);
        }
        pumpFor(100ms);
        ASSERT_NE(Peer::game(*frame).getState(), Game::PLAYING);
        EXPECT_EQ(Peer::chain(*frame), win ? "cold bold " : "cold cord cold bold ");
        expectFirstScreen(true);
        EXPECT_EQ(wxWindow::FindFocus(), Peer::buttonNewGame(*frame));
        EXPECT_EQ(frame->GetSize(), playing);
    }
}

} // namespace

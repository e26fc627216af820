// What the board offers while no game is in play: New Game, the Daily
// Puzzle and the Game menu's choices, in place of the play controls.

#include <string>
#include <vector>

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

    // As GTK does when the player presses one of the toggle buttons: the
    // button changes state, then says so.
    void press(ChoiceButtons* choice, int item)
    {
        wxToggleButton* button = choice->button(item);
        button->SetValue(!button->GetValue());
        wxCommandEvent event(wxEVT_TOGGLEBUTTON, button->GetId());
        event.SetEventObject(button);
        event.SetInt(button->GetValue());
        button->ProcessWindowEvent(event);
    }

    // Which of the choice's buttons show pressed, as "0100".
    static std::string pressed(ChoiceButtons* choice)
    {
        std::string shown;
        for (int i = 0; i < choice->count(); ++i)
            shown += choice->button(i)->GetValue() ? '1' : '0';
        return shown;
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
    EXPECT_EQ(Peer::lengthChoice(*frame)->button(2)->GetLabel(), "Medium");
    wxToolTip* band = Peer::lengthChoice(*frame)->button(2)->GetToolTip();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->GetTip(), wxString(L"Medium (6\u20139 steps)"));
    EXPECT_EQ(Peer::wordsChoice(*frame)->button(1)->GetLabel(), "Common Words");
    // The settings' choices, one of each pressed.
    EXPECT_EQ(pressed(Peer::lengthChoice(*frame)), "1000");
    EXPECT_EQ(pressed(Peer::wordsChoice(*frame)), "10");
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
        // The chosen button pressed again stays pressed, as a radio button.
        {"Any Length again", true, true, Settings::ANY_LENGTH, Settings::ANY_LENGTH, Settings::ANY_WORD},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.name);
        ChoiceButtons* choice = c.length ? Peer::lengthChoice(*frame) : Peer::wordsChoice(*frame);
        if (c.onScreen)
            press(choice, c.item);
        else
            menuCommand((c.length ? ID_LENGTH_ANY : ID_WORDS_ANY) + c.item);
        pumpFor(50ms);
        EXPECT_EQ(frame->getSettings().length, c.expectedLength);
        EXPECT_EQ(frame->getSettings().words, c.expectedWords);
        EXPECT_TRUE(Peer::menuBar(*frame)->IsChecked(ID_LENGTH_ANY + c.expectedLength));
        EXPECT_TRUE(Peer::menuBar(*frame)->IsChecked(ID_WORDS_ANY + c.expectedWords));
        EXPECT_EQ(Peer::lengthChoice(*frame)->selection(), c.expectedLength);
        EXPECT_EQ(Peer::wordsChoice(*frame)->selection(), c.expectedWords);
        std::string lengths = "0000";
        lengths[static_cast<std::size_t>(c.expectedLength)] = '1';
        EXPECT_EQ(pressed(Peer::lengthChoice(*frame)), lengths);
        EXPECT_EQ(pressed(Peer::wordsChoice(*frame)), c.expectedWords == Settings::ANY_WORD ? "10" : "01");
    }
    EXPECT_TRUE(ModalInterceptor::instance().dialogs().empty());
}

// Real key presses: from New Game back through the choices to Easy, Space
// to choose it, forward to New Game, Return to play.
TEST_F(FirstScreenTest, TheKeyboardAloneChoosesALengthAndStartsAGame)
{
    if (!simulatedKeysArrive(frame, Peer::buttonNewGame(*frame)))
        GTEST_SKIP() << "the simulated keys did not reach the window";
    wxUIActionSimulator simulator;
    auto press = [&simulator](int key, int modifiers = wxMOD_NONE) {
        simulator.Char(key, modifiers);
        pumpFor(100ms);
    };
    ChoiceButtons* lengths = Peer::lengthChoice(*frame);
    ChoiceButtons* words = Peer::wordsChoice(*frame);
    // Backwards, in the order they read in.
    const std::vector<wxWindow*> backwards = {words->button(1), words->button(0), lengths->button(3),
                                              lengths->button(2), lengths->button(1)};
    for (wxWindow* expected : backwards) {
        press(WXK_TAB, wxMOD_SHIFT);
        ASSERT_EQ(wxWindow::FindFocus(), expected) << expected->GetLabel();
    }
    press(WXK_SPACE);
    EXPECT_EQ(frame->getSettings().length, Settings::EASY);
    EXPECT_TRUE(Peer::menuBar(*frame)->IsChecked(ID_LENGTH_EASY));
    EXPECT_EQ(pressed(lengths), "0100");
    EXPECT_TRUE(Peer::firstScreen(*frame)->IsShown()) << "a choice started a game";

    // The first pair drawn for Easy.
    reportPairFor(wxT("cold bold"), 2, 1);
    for (int i = 0; i < 5; ++i)
        press(WXK_TAB);
    ASSERT_EQ(wxWindow::FindFocus(), Peer::buttonNewGame(*frame));
    press(WXK_RETURN);
    EXPECT_EQ(Peer::startWord(*frame), "cold");
    EXPECT_EQ(Peer::game(*frame).getSettings().length, Settings::EASY);
    expectFirstScreen(false);
    EXPECT_EQ(wxWindow::FindFocus(), Peer::nextWordEntry(*frame));
}

// A win or the solution shown puts how the game went in the place of the
// play controls, New Game in focus, under the ladder that was played; the
// first screen stays away until a game is asked for again, and the window
// keeps its size.
TEST_F(FirstScreenTest, HowTheGameWentStandsInItsPlaceWhenAGameEnds)
{
    // Show Solution searches the word graph.
    ASSERT_NE(Match::instance()->neighbourGraph(), nullptr);
    ModalInterceptor::instance().messageBoxAnswer = wxID_YES;
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "solution shown");
        stockPair(wxT("cold bold"), 2);
        wxButton* newGame = Peer::endView(*frame) && Peer::endView(*frame)->IsShown() ? Peer::buttonEndNewGame(*frame)
                                                                                       : Peer::buttonNewGame(*frame);
        click(newGame);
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
        EXPECT_FALSE(Peer::firstScreen(*frame)->IsShown());
        ASSERT_NE(Peer::endView(*frame), nullptr);
        EXPECT_TRUE(Peer::endView(*frame)->IsShown());
        EXPECT_FALSE(Peer::field(*frame)->IsShown());
        EXPECT_EQ(wxWindow::FindFocus(), Peer::buttonEndNewGame(*frame));
        EXPECT_EQ(frame->GetSize(), playing);
    }
}

// Real Tab presses go round the screen as it reads: the lengths row by
// row, the kinds of words, New Game, the Daily Puzzle, and back to the
// first length, with no stop on the empty ladder or the blank meanings
// above; Shift+Tab goes round the other way.
TEST_F(FirstScreenTest, TabGoesRoundTheScreenInReadingOrder)
{
    if (!simulatedKeysArrive(frame, Peer::buttonNewGame(*frame)))
        GTEST_SKIP() << "the simulated keys did not reach the window";
    ChoiceButtons* lengths = Peer::lengthChoice(*frame);
    ChoiceButtons* words = Peer::wordsChoice(*frame);
    const std::vector<wxWindow*> reading = {lengths->button(0), lengths->button(1), lengths->button(2),
                                            lengths->button(3), words->button(0),   words->button(1),
                                            Peer::buttonNewGame(*frame), Peer::buttonDaily(*frame),
                                            Peer::buttonClueLadder(*frame)};
    wxUIActionSimulator simulator;
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
        std::size_t at = 6;  // New Game; twice round
        for (std::size_t pressed = 0; pressed < 2 * reading.size(); ++pressed) {
            at = (at + (forward ? 1 : reading.size() - 1)) % reading.size();
            simulator.Char(WXK_TAB, forward ? wxMOD_NONE : wxMOD_SHIFT);
            pumpFor(100ms);
            wxWindow* focus = wxWindow::FindFocus();
            ASSERT_EQ(focus, reading[at]) << "expected " << reading[at]->GetLabel() << ", got "
                                          << (focus ? focus->GetClassInfo()->GetClassName() : L"nothing");
        }
    }
}

} // namespace

// Hints, the solution, the distance, the statistics and the game kept for
// the next start, on the fixture dictionary, whose neighbours are:
//   cold: bold colt cord    cord: card cold cords    card: cord ward
//   ward: card warm         warm: ward               bold, colt: cold

#include <filesystem>

#include <wx/choice.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "GuiTestSupport.h"
#include "Match.h"
#include "SavedGameFile.h"
#include "StatisticsDialog.h"
#include "StatisticsFile.h"
#include "WinChart.h"

namespace {

using Words = std::vector<wxString>;

// Puzzles are put into the stock by hand and started with real menu commands, so each test knows
// the exact ladder it plays. The fixture's small graph makes the moves predictable: from cold the
// only way towards warm is cord, because bold and colt lead nowhere but back to cold.
class HintsAndRecordTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // With both threads ended and the stock empty, no generated pair can slip in ahead of the
        // one a test stocks.
        quiet();
        // The pair generator builds the word graph at start; the threads
        // may have been stopped before it was done.
        ASSERT_NE(Match::instance()->neighbourGraph(), nullptr);
    }

    // wordCount includes both ends of the ladder: cold cord card ward warm is 5 words, which the
    // game reports as 4 steps. The pair has to be in stock before the command is sent.
    void newGame(const wxString& pair, int wordCount)
    {
        stockPair(pair, wordCount);
        menuCommand(ID_NEW_GAME);
    }

    // Reads the tool and the menu item separately, as each has its own enabled state. If they
    // differ the test fails, but it carries on with false as the answer.
    bool hintEnabled()
    {
        const bool tool = frame->GetToolBar()->GetToolEnabled(ID_HINT);
        const bool item = Peer::menuBar(*frame)->IsEnabled(ID_HINT);
        EXPECT_EQ(tool, item) << "the Hint tool and menu item disagree";
        return tool && item;
    }

    // The distance has the second status field, which exists only while the option is on. The
    // placeholder text keeps a missing field apart from one that is there but empty, as it is
    // after a win.
    wxString distanceText()
    {
        wxStatusBar* bar = frame->GetStatusBar();
        return bar->GetFieldsCount() < 2 ? wxString("(no field)") : bar->GetStatusText(1);
    }

    wxString chain() { return Peer::chain(*frame); }
};

// One game from cold to warm: the picks are made first, then hints finish it. In the detour case
// colt costs one step and the five hints go cold, cord, card, ward, warm, giving 6 steps.
struct HintCase
{
    const char* what;
    std::vector<const char*> picks;  // before the hints
    int hints;                       // up to the win
    const char* message;
};

// The games follow one another in the same window, so the second case also shows that the hint
// count starts afresh: it expects 1 hint after a game that used 4. It covers the singular wording
// too.
TEST_F(HintsAndRecordTest, HintsToAWinAddTheirLineToTheMessage)
{
    const HintCase cases[] = {
        {"hints all the way", {}, 4,
         "Congratulations! You found a match in 4 steps.\nThe shortest possible path has 4 steps.\n"
         "You used 4 hints."},
        {"one hint for the last step", {"cord", "card", "ward"}, 1,
         "Congratulations! You found a match in 4 steps.\nThe shortest possible path has 4 steps.\n"
         "You used 1 hint."},
        {"a detour first", {"colt"}, 5,
         "Congratulations! You found a match in 6 steps.\nThe shortest possible path has 4 steps.\n"
         "You used 5 hints."},
    };
    ModalInterceptor& boxes = ModalInterceptor::instance();
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.reset();
        newGame(wxT("cold warm"), 5);
        for (const char* word : c.picks)
            pick(word);
        // Checking before each hint proves that the command stays available up to the last step;
        // after the win it must be disabled.
        for (int i = 0; i < c.hints; ++i) {
            ASSERT_TRUE(hintEnabled()) << "before hint " << i + 1;
            // The tool bar and the menu give the same command.
            if (i % 2)
                toolClick(ID_HINT);
            else
                menuCommand(ID_HINT);
        }
        // Exactly one box for the whole game means that the hints before the winning one brought
        // up none.
        const std::vector<InterceptedDialog> shown = boxes.messageBoxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, "Winner!");
        EXPECT_EQ(shown[0].message, c.message);
        EXPECT_EQ(Peer::labelWordListStatus(*frame)->GetLabel(), "Congratulations!");
        EXPECT_FALSE(hintEnabled());
        EXPECT_FALSE(Peer::menuBar(*frame)->IsEnabled(ID_SHOW_SOLUTION));
    }
    // Only the last case's ladder is still in the window. The detour through colt stays in it,
    // with cold appearing twice, since going back by a pick adds a rung and does not remove one.
    EXPECT_EQ(chain(), "cold colt cold cord card ward warm ");
}

// A hint must leave the game as a pick of cord would: one word counted, the list showing the
// neighbours of cord, cold among them although already used, and Undo able to take it back.
TEST_F(HintsAndRecordTest, AHintIsAPickThatTheDropDownFollows)
{
    newGame(wxT("cold warm"), 5);
    EXPECT_TRUE(hintEnabled());
    menuCommand(ID_HINT);
    EXPECT_EQ(chain(), "cold cord ");
    EXPECT_EQ(statusText(), "1 Word Used");
    EXPECT_EQ(comboItems(Peer::combo(*frame)), (Words{"card", "cold", "cords"}));
    EXPECT_TRUE(Peer::combo(*frame)->IsEnabled());
    click(Peer::buttonUndo(*frame));
    EXPECT_EQ(chain(), "cold ");
    EXPECT_TRUE(ModalInterceptor::instance().messageBoxes().empty());
}

// The solution is added to the player's own ladder and does not replace it. From colt it has to
// return through cold, so the expected chain holds seven words although the shortest ladder has
// five.
TEST_F(HintsAndRecordTest, ShowSolutionGivesTheGameUpAlongAShortestLadder)
{
    newGame(wxT("cold warm"), 5);
    pick(wxT("colt"));
    EXPECT_TRUE(Peer::menuBar(*frame)->IsEnabled(ID_SHOW_SOLUTION));
    // The interceptor answers OK unless told otherwise, so the Yes that gives the game up is set
    // before the command is sent.
    ModalInterceptor::instance().messageBoxAnswer = wxID_YES;
    menuCommand(ID_SHOW_SOLUTION);

    // The question before giving up, and no win message.
    ASSERT_EQ(ModalInterceptor::instance().messageBoxes().size(), 1u);
    EXPECT_TRUE(ModalInterceptor::instance().messageBoxes()[0].message.StartsWith("Show the solution?"));
    EXPECT_EQ(chain(), "cold colt cold cord card ward warm ");
    EXPECT_EQ(statusText(), "Solution shown");
    EXPECT_EQ(Peer::labelWordListStatus(*frame)->GetLabel(), "");
    EXPECT_FALSE(Peer::combo(*frame)->IsEnabled());
    EXPECT_FALSE(Peer::buttonUndo(*frame)->IsEnabled());
    EXPECT_FALSE(Peer::buttonRedo(*frame)->IsEnabled());
    EXPECT_FALSE(hintEnabled());
    EXPECT_FALSE(Peer::menuBar(*frame)->IsEnabled(ID_SHOW_SOLUTION));
    EXPECT_TRUE(frame->GetToolBar()->GetToolEnabled(ID_NEW_GAME));
    EXPECT_EQ(frame->getStatistics().total().givenUp, 1);
    // The path calculator's answer leaves the game's status as it was.
    report(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, wxT("cold cord"), 2);
    EXPECT_EQ(statusText(), "Solution shown");

    // Giving up locks only the game that was given up: the next one starts with its count at zero
    // and hints available.
    newGame(wxT("ward card"), 2);
    EXPECT_EQ(statusText(), "0 Words Used");
    EXPECT_TRUE(hintEnabled());
}

// Distances are counted from the newest rung, not from the start. At cold 4 steps remain; colt
// makes it 5, as the way on leads back through cold, and undoing it gives 4 again.
TEST_F(HintsAndRecordTest, TheDistanceFieldFollowsEveryStep)
{
    newGame(wxT("cold warm"), 5);
    EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 1) << "off at first";
    EXPECT_FALSE(Peer::menuBar(*frame)->IsChecked(ID_SHOW_DISTANCE));

    // One command has to change three things together: the check mark, the stored setting and the
    // status bar's second field. The word count in the first field must survive the change.
    menuCommand(ID_SHOW_DISTANCE);
    EXPECT_TRUE(Peer::menuBar(*frame)->IsChecked(ID_SHOW_DISTANCE));
    EXPECT_TRUE(frame->getSettings().showDistance);
    EXPECT_EQ(distanceText(), "4 steps to go at best");
    EXPECT_EQ(statusText(), "0 Words Used");

    const struct {
        const char* pick;  // or undo when null
        const char* distance;
    } steps[] = {
        {"colt", "5 steps to go at best"}, {nullptr, "4 steps to go at best"}, {"cord", "3 steps to go at best"},
        {"card", "2 steps to go at best"}, {"ward", "1 step to go at best"},
    };
    for (const auto& step : steps) {
        if (step.pick)
            pick(step.pick);
        else
            click(Peer::buttonUndo(*frame));
        EXPECT_EQ(distanceText(), step.distance) << (step.pick ? step.pick : "undo");
    }
    // From ward the hint picks warm and wins. The field stays in place but is emptied, and the
    // next game fills it again without the option being chosen anew.
    menuCommand(ID_HINT);
    EXPECT_EQ(distanceText(), "") << "the game is over";

    newGame(wxT("ward card"), 2);
    EXPECT_EQ(distanceText(), "1 step to go at best");
    menuCommand(ID_SHOW_DISTANCE);
    EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 1);
    EXPECT_EQ(statusText(), "0 Words Used");
    EXPECT_FALSE(frame->getSettings().showDistance);
}

// The dialog's value texts, by name.
wxString valueOf(wxDialog* dialog, const char* name)
{
    // The search is limited to this dialog's children. A missing name fails the test but yields an
    // empty text, so the remaining values are still compared.
    wxWindow* window = wxWindow::FindWindowByName(name, dialog);
    EXPECT_NE(window, nullptr) << name;
    return window ? window->GetLabel() : wxString();
}

// What the dialog should show for one group: either all games together, or 1 plus a length
// setting. Numbers are kept as text because the labels are compared as displayed.
struct Shown
{
    int group;
    const char* played;
    const char* won;
    const char* givenUp;
    const char* winRate;
    const char* streak;
    const char* bestStreak;
    const char* average;
    const char* hints;
    WinChart::Bars bars;
};

TEST_F(HintsAndRecordTest, StatisticsDialogCountsTwoGames)
{
    // Won two steps over the shortest, with a hint...
    newGame(wxT("cold warm"), 5);
    // The ladder becomes cold colt cold cord card ward warm, 6 steps against a shortest of 4.
    // Those 2 extra steps give the average of 2.0 and the win in the third bar.
    pick(wxT("colt"));
    pick(wxT("cold"));
    menuCommand(ID_HINT);
    for (const char* word : {"card", "ward", "warm"})
        pick(word);
    // ...then the daily puzzle, a Medium one, given up.
    menuCommand(ID_DAILY_PUZZLE);
    // The generator's thread is stopped, so its waiting jobs are thrown away and the daily pair is
    // reported by hand in its place.
    drainWorkerJobs();
    report(ThreadJob::ID_THREAD_DAILY_PAIR, wxT("cold card"), 3);
    ASSERT_EQ(Peer::endWord(*frame), "card");
    menuCommand(ID_SHOW_SOLUTION);

    // The average covers wins only: over all games it stays 2.0, not 1.0, despite the game given
    // up. That game ends the overall streak but not the one in the group of the first game. Groups
    // without a win or without any game show zeros.
    const Shown expected[] = {
        {StatisticsDialog::ALL, "2", "1", "1", "50%", "0", "1", "2.0", "1", {0, 0, 1, 0, 0}},
        {1 + Settings::ANY_LENGTH, "1", "1", "0", "100%", "1", "1", "2.0", "1", {0, 0, 1, 0, 0}},
        {1 + Settings::MEDIUM, "1", "0", "1", "0%", "0", "0", "0.0", "0", {0, 0, 0, 0, 0}},
        {1 + Settings::HARD, "0", "0", "0", "0%", "0", "0", "0.0", "0", {0, 0, 0, 0, 0}},
    };
    ModalInterceptor& boxes = ModalInterceptor::instance();
    boxes.reset();
    int examined = 0;
    // Runs while the dialog exists but is not on screen. A failed ASSERT leaves only this lambda,
    // so the counter, raised at its very end, shows whether every group was gone through.
    boxes.onDialog = [&](wxDialog* dialog) {
        StatisticsDialog* statistics = dynamic_cast<StatisticsDialog*>(dialog);
        ASSERT_NE(statistics, nullptr);
        EXPECT_EQ(statistics->GetTitle(), "Statistics");
        for (const Shown& s : expected) {
            SCOPED_TRACE(s.group);
            statistics->showGroup(s.group);
            EXPECT_EQ(valueOf(dialog, StatisticsDialog::PLAYED), s.played);
            EXPECT_EQ(valueOf(dialog, StatisticsDialog::WON), s.won);
            EXPECT_EQ(valueOf(dialog, StatisticsDialog::GIVEN_UP), s.givenUp);
            EXPECT_EQ(valueOf(dialog, StatisticsDialog::WIN_RATE), s.winRate);
            EXPECT_EQ(valueOf(dialog, StatisticsDialog::STREAK), s.streak);
            EXPECT_EQ(valueOf(dialog, StatisticsDialog::BEST_STREAK), s.bestStreak);
            EXPECT_EQ(valueOf(dialog, StatisticsDialog::AVERAGE_EXTRA_STEPS), s.average);
            EXPECT_EQ(valueOf(dialog, StatisticsDialog::HINTS), s.hints);
            WinChart* chart = dynamic_cast<WinChart*>(wxWindow::FindWindowByName(StatisticsDialog::CHART, dialog));
            ASSERT_NE(chart, nullptr);
            EXPECT_EQ(chart->getWins(), s.bars);
        }
        ++examined;
    };
    menuCommand(ID_STATISTICS);
    EXPECT_EQ(examined, 1);
}

TEST_F(HintsAndRecordTest, ResetAsksFirst)
{
    newGame(wxT("cold bold"), 2);
    pick(wxT("bold"));
    ASSERT_EQ(frame->getStatistics().total().won, 1);

    ModalInterceptor& boxes = ModalInterceptor::instance();
    // No comes first because it must leave the win in place for the Yes round to erase.
    for (int answer : {wxID_NO, wxID_YES}) {
        SCOPED_TRACE(answer == wxID_YES ? "yes" : "no");
        boxes.reset();
        boxes.messageBoxAnswer = answer;
        wxString wonAfter;
        boxes.onDialog = [&](wxDialog* dialog) {
            // The event is handled at once, including the question it raises, so the value read
            // next already reflects the answer. It is read here, while the dialog is certain to
            // exist.
            wxCommandEvent press(wxEVT_BUTTON, ID_STATISTICS_RESET);
            dialog->ProcessWindowEvent(press);
            wonAfter = valueOf(dialog, StatisticsDialog::WON);
        };
        menuCommand(ID_STATISTICS);
        const std::vector<InterceptedDialog> asked = boxes.messageBoxes();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].caption, "Reset Statistics");
        EXPECT_TRUE(asked[0].style & wxNO_DEFAULT);
        // The open dialog and the frame's own record are checked separately, as either could be
        // left behind by a reset.
        EXPECT_EQ(wonAfter, answer == wxID_YES ? "0" : "1");
        EXPECT_EQ(frame->getStatistics().total().won, answer == wxID_YES ? 0 : 1);
    }
}

// With its files, as the program has them: in the player's data folder.
class KeptGameTest : public HintsAndRecordTest
{
protected:
    // The base set-up comes first, since it makes the frame and the folder used here. The fixture
    // owns both file objects and lends them to the frame, and a restart hands the same ones to the
    // new window.
    void SetUp() override
    {
        HintsAndRecordTest::SetUp();
        data = dir->path() + "/data";
        savedGame.reset(new SavedGameFile(data + "/saved-game"));
        statisticsFile.reset(new StatisticsFile(data + "/statistics"));
        frame->useStatistics(statisticsFile.get());
        frame->useSavedGame(savedGame.get());
    }

    // As the program closes and starts again: the kept game shows before
    // the window's hidden parts would otherwise have been made.
    void restart()
    {
        frame->Close(true);
        destroyFrame(frame);
        frame = makeFrame(wxSize(450, 500), Building::AFTER_FIRST_PAINT);
        frame->Show(true);
        // The new window has threads and a stock of its own, so they must be quieted again. The
        // neighbour graph is checked before the kept game is handed over.
        quiet();
        ASSERT_NE(Match::instance()->neighbourGraph(), nullptr);
        frame->useStatistics(statisticsFile.get());
        frame->useSavedGame(savedGame.get());
    }

    std::string data;
    std::unique_ptr<SavedGameFile> savedGame;
    std::unique_ptr<StatisticsFile> statisticsFile;
};

// Play stops after an undo, so that the kept game has a detour, a used hint and an undone word to
// bring back. Four rungs remain, which count as 3 words used because the starting word is left
// out.
TEST_F(KeptGameTest, AGameInPlayComesBackAsItWasAndAGameOverDoesNot)
{
    newGame(wxT("cold warm"), 5);
    pick(wxT("colt"));
    pick(wxT("cold"));
    menuCommand(ID_HINT);
    pick(wxT("card"));
    click(Peer::buttonUndo(*frame));
    const wxString shownChain = chain();
    restart();

    EXPECT_EQ(Peer::startWord(*frame), "cold");
    EXPECT_EQ(Peer::endWord(*frame), "warm");
    EXPECT_EQ(chain(), shownChain);
    EXPECT_EQ(statusText(), "3 Words Used");
    EXPECT_EQ(comboItems(Peer::combo(*frame)), (Words{"card", "cold", "cords"}));
    EXPECT_EQ(Peer::labelWordListStatus(*frame)->GetLabel(), "Select Next Word");
    EXPECT_TRUE(Peer::combo(*frame)->IsEnabled());
    EXPECT_EQ(frame->getStatistics().total().played, 0) << "a kept game is not over";

    // The undone card was kept as well, so Redo still works in the new window.
    click(Peer::buttonRedo(*frame));
    EXPECT_EQ(chain(), "cold colt cold cord card ");
    pick(wxT("ward"));
    pick(wxT("warm"));
    const std::vector<InterceptedDialog> shown = ModalInterceptor::instance().messageBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(lines(shown[0].message).back(), "You used 1 hint.") << "the hint was kept with the game";
    EXPECT_FALSE(std::filesystem::exists(data + "/saved-game")) << "a game over is not kept";
    // A fresh object reads the file from disk, which proves that the win was written and not
    // merely held in memory.
    EXPECT_EQ(StatisticsFile(data + "/statistics").load().total().won, 1);

    // With no game kept, the second start shows an empty board, while the win comes back from the
    // statistics file.
    restart();
    EXPECT_EQ(Peer::startWord(*frame), "");
    EXPECT_EQ(statusText(), "");
    EXPECT_EQ(frame->getStatistics().total().won, 1);
}

} // namespace

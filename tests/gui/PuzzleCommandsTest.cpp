// Which puzzle is played and what becomes of the one in play: the question
// before a game with moves is left, the daily puzzle once a day, results to
// share, past dailies, puzzles from codes and the path calculator's answer.

#include <wx/clipbrd.h>
#include <wx/datectrl.h>
#include <wx/datetime.h>

#include "GuiTestSupport.h"
#include "PuzzleCode.h"
#include "PuzzleCommands.h"
#include "StatisticsDialog.h"

namespace {

// Plays the frame as a player would, through menu commands and picked words, and stands in for the
// worker by reporting its answers itself. A daily takes three steps in order: the menu command
// queues a job, the test takes that job off the queue, and a report delivers the pair. Random
// games draw on a pair stocked beforehand. Message boxes and dialogs go to one shared
// ModalInterceptor, which holds the prepared answer and records what was asked, so it is reset
// around each test and between the stages of some.
class PuzzleCommandsTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        quiet();
        // The interceptor is a single instance for the whole program, so an answer or a recorded
        // box from an earlier test would otherwise be met here.
        ModalInterceptor::instance().reset();
    }
    void TearDown() override
    {
        // Some tests hang a lambda on the interceptor that captures their locals by reference, and
        // those locals are gone by now.
        ModalInterceptor::instance().reset();
        FrameTest::TearDown();
    }

    // A random game from cold to ward, one move made.
    void playOneMove()
    {
        // Answered in advance because the frame may still hold a game with moves, as in the second
        // round of the New Game test, where this command has to leave it.
        ModalInterceptor::instance().messageBoxAnswer = wxID_YES;
        stockPair("cold ward", 4);
        menuCommand(ID_NEW_GAME);
        // A failed ASSERT returns from this helper only. The calling test carries on, without the
        // move and without the reset below.
        ASSERT_EQ(Peer::startWord(*frame), "cold");
        pick("cord");
        // Forgets a question asked on the way, so that a test counting message boxes starts from
        // none.
        ModalInterceptor::instance().reset();
    }

    // Today's puzzle from request to win. The queued job is discarded and answered by hand with
    // cold to ward, whose ladder cold, cord, card, ward has 4 words and so takes 3 picks.
    void dailyWon()
    {
        menuCommand(ID_DAILY_PUZZLE);
        // Emptying the queue here lets a later check for an empty queue prove that a second
        // request asked for nothing.
        drainWorkerJobs();
        report(ThreadJob::ID_THREAD_DAILY_PAIR, "cold ward", 4);
        for (const char* word : {"cord", "card", "ward"})
            pick(word);
        ASSERT_TRUE(Peer::game(*frame).isWon());
    }

    // The text is copied into a local object while the clipboard is open, so it can be read after
    // closing. If it cannot be opened, a marker text comes back and shows up in the failed
    // comparison.
    wxString clipboardText()
    {
        wxTextDataObject data;
        if (!wxTheClipboard->Open())
            return "(no clipboard)";
        wxTheClipboard->GetData(data);
        wxTheClipboard->Close();
        return data.GetText();
    }
};

struct LeaveCase
{
    int answer;
    const char* startWord; // of the game in play after New Game
    // 1 when the old game with cord is kept, 0 when a fresh one has begun.
    int wordsUsed;
};

TEST_F(PuzzleCommandsTest, NewGameMidGameAsksAndReturnKeepsTheGame)
{
    // No comes first, so the second round starts with the kept game still in play.
    const LeaveCase cases[] = {{wxID_NO, "cold", 1}, {wxID_YES, "bold", 0}};
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.startWord);
        playOneMove();
        stockPair("bold colt", 3);
        ModalInterceptor::instance().messageBoxAnswer = c.answer;
        menuCommand(ID_NEW_GAME);
        const std::vector<InterceptedDialog> boxes = ModalInterceptor::instance().messageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].message, "Leave the game in play? It will count as a game lost.");
        EXPECT_TRUE(boxes[0].style & wxYES_NO);
        EXPECT_TRUE(boxes[0].style & wxNO_DEFAULT) << "Return keeps the game";
        EXPECT_EQ(Peer::startWord(*frame), c.startWord);
        EXPECT_EQ(Peer::game(*frame).getWordsUsed(), c.wordsUsed);
        // After No the pair bold colt was not drawn. Left in stock, it could be dealt to the next
        // playOneMove, which expects cold.
        emptyStock();
    }
    // Three moments, two losses: No keeps the first game, playOneMove then leaves it with Yes, and
    // the second Yes leaves the game after it.
    EXPECT_EQ(frame->getStatistics().total().played, 2) << "each game left counts, the one kept does not";
}

TEST_F(PuzzleCommandsTest, AnUntouchedOrWonGameIsLeftWithoutAQuestion)
{
    stockPair("cold ward", 4);
    menuCommand(ID_NEW_GAME);
    stockPair("cold colt", 2);
    menuCommand(ID_NEW_GAME);
    EXPECT_EQ(Peer::endWord(*frame), "colt") << "untouched";
    pick("colt");
    ASSERT_TRUE(Peer::game(*frame).isWon());
    stockPair("cold ward", 4);
    menuCommand(ID_NEW_GAME);
    EXPECT_EQ(Peer::endWord(*frame), "ward") << "won";
    // Winning may bring a box of its own, so the check looks at how each message starts instead of
    // expecting no boxes.
    for (const InterceptedDialog& box : ModalInterceptor::instance().messageBoxes())
        EXPECT_FALSE(box.message.StartsWith("Leave")) << "only the win was told";
}

TEST_F(PuzzleCommandsTest, ShowSolutionMidGameAsksFirst)
{
    playOneMove();
    ModalInterceptor::instance().messageBoxAnswer = wxID_NO;
    menuCommand(ID_SHOW_SOLUTION);
    ASSERT_EQ(ModalInterceptor::instance().messageBoxes().size(), 1u);
    EXPECT_TRUE(Peer::game(*frame).isPlaying());
}

TEST_F(PuzzleCommandsTest, TheDailyIsPlayedOnceAndItsResultSharedWithoutItsWords)
{
    dailyWon();
    EXPECT_EQ(Peer::game(*frame).getKind(), GameKind::DAILY);
    frame->ProcessCommand(ID_SHARE_RESULT);
    const wxString shared = clipboardText();
    EXPECT_TRUE(shared.StartsWith("Word Rungle\n")) << shared;
    // Steps count the picks and not the words: cord, card and ward make 3, cold being given.
    EXPECT_TRUE(shared.Contains("Steps: 3")) << shared;
    for (const char* word : {"cold", "cord", "card", "ward"})
        EXPECT_FALSE(shared.Contains(word)) << shared;

    // Again the same day: shown as played, not asked for nor counted again.
    menuCommand(ID_DAILY_PUZZLE);
    EXPECT_TRUE(drainWorkerJobs().empty());
    EXPECT_EQ(statusText(), "Today's Daily Puzzle is played: solved in 3 steps");
    EXPECT_EQ(Peer::chain(*frame).Find("ward") != wxNOT_FOUND, true);
    EXPECT_EQ(frame->getStatistics().total().played, 1);
    EXPECT_EQ(frame->puzzleCommands().shareText(), shared);

    StatisticsDialog dialog(frame, frame->getStatistics(), [] {});
    const struct {
        std::string name;
        const char* shown;
    } values[] = {{StatisticsDialog::DAILY_STREAK, "1"},
                  {StatisticsDialog::BEST_DAILY_STREAK, "1"},
                  {StatisticsDialog::kindName(GameKind::DAILY), "1 played, 1 won"},
                  {StatisticsDialog::kindName(GameKind::RANDOM), "0 played, 0 won"}};
    for (const auto& value : values) {
        wxWindow* label = wxWindow::FindWindowByName(value.name, &dialog);
        ASSERT_NE(label, nullptr) << value.name;
        EXPECT_EQ(label->GetLabel(), value.shown) << value.name;
    }
}

struct PlayedDailyCase
{
    const char* name;
    std::vector<const char*> moves; // in the daily from cold to ward
    // Each word is followed by a space, the last one too.
    const char* ladder;             // shown when it is taken again
    const char* status;
};

// Taken again after another game, the daily shows its own words, not those
// of the game played in between.
TEST_F(PuzzleCommandsTest, APlayedDailyShowsItsOwnWordsAfterAnotherGame)
{
    const PlayedDailyCase cases[] = {
        {"won", {"cord", "card", "ward"}, "cold cord card ward ", "Today's Daily Puzzle is played: solved in 3 steps"},
        {"left", {"cord"}, "cold cord ", "Today's Daily Puzzle is played: left unfinished"},
    };
    for (const PlayedDailyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases play the daily of the same day, so the first result has to go before the
        // second can start afresh.
        Peer::resetStatistics(*frame);
        // Set before the moves because the daily of the second case is left after cord alone,
        // which brings up the question.
        ModalInterceptor::instance().messageBoxAnswer = wxID_YES;
        menuCommand(ID_DAILY_PUZZLE);
        drainWorkerJobs();
        report(ThreadJob::ID_THREAD_DAILY_PAIR, "cold ward", 4);
        for (const char* word : c.moves)
            pick(word);
        stockPair("bold colt", 3);
        menuCommand(ID_NEW_GAME);
        ASSERT_EQ(Peer::endWord(*frame), "colt");
        // Gives the game in between a ladder of its own, bold cold, which must not appear when the
        // daily is shown again.
        pick("cold");

        // Clears whatever the random game queued, so that a job found after the next command could
        // only come from the daily.
        drainWorkerJobs();
        menuCommand(ID_DAILY_PUZZLE);
        EXPECT_TRUE(drainWorkerJobs().empty()) << "shown, not drawn again";
        EXPECT_EQ(Peer::startWord(*frame), "cold");
        EXPECT_EQ(Peer::endWord(*frame), "ward");
        EXPECT_EQ(Peer::chain(*frame), c.ladder);
        EXPECT_EQ(statusText(), c.status);
        ModalInterceptor::instance().reset();
    }
}

TEST_F(PuzzleCommandsTest, ARandomGameHasNothingToShare)
{
    stockPair("cold colt", 2);
    menuCommand(ID_NEW_GAME);
    pick("colt");
    // Won first, so the empty text is due to the kind of game and not to an unfinished one.
    ASSERT_TRUE(Peer::game(*frame).isWon());
    EXPECT_TRUE(frame->puzzleCommands().shareText().empty());
}

TEST_F(PuzzleCommandsTest, APastDailyIsAskedForByItsDateAndCountsApart)
{
    const wxDateTime yesterday = wxDateTime::Today() - wxDateSpan::Day();
    ModalInterceptor::instance().onDialog = [&](wxDialog* dialog) {
        wxDatePickerCtrl* picker = nullptr;
        for (wxWindow* child : dialog->GetChildren())
            if (!picker)
                picker = dynamic_cast<wxDatePickerCtrl*>(child);
        // Returns from the lambda alone; the test itself goes on after the dialog.
        ASSERT_NE(picker, nullptr);
        wxDateTime latest;
        picker->GetRange(nullptr, &latest);
        // Compared as ISO dates, so a time of day in either value does not matter.
        EXPECT_EQ(latest.FormatISODate(), yesterday.FormatISODate()) << "no date after yesterday";
        // A fixed day makes the queued argument predictable: 2 January 2026 becomes 2026-01-02.
        picker->SetValue(wxDateTime(2, wxDateTime::Jan, 2026));
    };
    menuCommand(ID_PAST_DAILY);
    Queue* queue = Peer::workerQueue(*frame);
    // Exactly one job, so the one popped next is the one this command queued.
    ASSERT_EQ(queue->Stacksize(), 1);
    EXPECT_EQ(queue->Pop().arg, "2026-01-02 6 9");
    report(ThreadJob::ID_THREAD_DAILY_PAIR, "cold ward", 4);
    EXPECT_EQ(Peer::game(*frame).getKind(), GameKind::PAST_DAILY);
    EXPECT_EQ(frame->GetTitle(), "Word Rungle - Daily Puzzle of 2026-01-02");
}

TEST_F(PuzzleCommandsTest, ACodeOpensItsPuzzleAndABadOneChangesNothing)
{
    playOneMove();
    // The code is built from words of 4 and 5 letters, and opening it must fail with one message.
    EXPECT_FALSE(frame->puzzleCommands().openPuzzle(PuzzleCode::encode("cold", "zebra")));
    ASSERT_EQ(ModalInterceptor::instance().messageBoxes().size(), 1u);
    EXPECT_EQ(Peer::game(*frame).getWordsUsed(), 1) << "the game in play goes on";

    const std::string code = PuzzleCode::encode("bold", "warm");
    ASSERT_TRUE(frame->puzzleCommands().openPuzzle(code));
    EXPECT_EQ(Peer::startWord(*frame), "bold");
    EXPECT_EQ(Peer::endWord(*frame), "warm");
    EXPECT_EQ(Peer::game(*frame).getKind(), GameKind::SHARED);
    EXPECT_TRUE(frame->GetTitle().Contains(code));
}

TEST_F(PuzzleCommandsTest, ACalculatorAnswerToTheGameInPlayMarksItHelpedOnce)
{
    playOneMove();
    // The ladder starts at cord, where the game stands after its move, and ends at its target
    // ward.
    report(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "cord card ward", 3);
    EXPECT_TRUE(Peer::game(*frame).isHelped());
    const wxString told = statusText();
    EXPECT_NE(told, "1 Word Used");
    // The same answer again must leave the ordinary status text, which shows that the notice is
    // not repeated.
    report(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "cord card ward", 3);
    EXPECT_EQ(statusText(), "1 Word Used") << "told once";
}

// The calculator's ladder made into a puzzle by the button beside it, which
// is there only while a ladder of two words or more is shown.
TEST_F(PuzzleCommandsTest, TheCalculatorsLadderBecomesAPuzzleCode)
{
    menuCommand(ID_PATH_CALCULATOR);
    wxButton* button = Peer::buttonMakePuzzle(*frame);
    EXPECT_FALSE(button->IsEnabled()) << "no ladder yet";
    const struct {
        const char* ladder;
        int words;
        bool on;
    } answers[] = {{"cold", 1, false}, {"", 0, false}, {"cold cord card ward", 4, true}};
    for (const auto& answer : answers) {
        report(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, answer.ladder, answer.words);
        EXPECT_EQ(button->IsEnabled(), answer.on) << answer.ladder;
    }

    wxString shownCode;
    ModalInterceptor::instance().onDialog = [&](wxDialog* dialog) {
        if (wxTextEntryDialog* entry = dynamic_cast<wxTextEntryDialog*>(dialog))
            shownCode = entry->GetValue();
    };
    click(button);
    // Only the two ends go into the code; cord and card do not.
    EXPECT_EQ(shownCode, PuzzleCode::encode("cold", "ward"));
    ASSERT_TRUE(frame->puzzleCommands().openPuzzle(shownCode));
    EXPECT_EQ(Peer::startWord(*frame), "cold");
    EXPECT_EQ(Peer::endWord(*frame), "ward");

    // A new request takes the button away until its answer comes.
    Peer::textBoxStartWord(*frame)->ChangeValue("bold");
    // ChangeValue sends no text event, so the click below is what makes the new request.
    Peer::textBoxEndWord(*frame)->ChangeValue("zebra");
    click(Peer::buttonFindPath(*frame));
    EXPECT_FALSE(button->IsEnabled());
}

} // namespace

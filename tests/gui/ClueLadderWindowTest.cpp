// A clue ladder in the window: chosen on the first screen or from the Game
// menu (which asks before it leaves a game), its rungs to find with their
// clues and letters, solved with real keys, a wrong word refused with its
// reason, a hint's letter in place, the win counted as a clue ladder; the
// refusal without WordNet; and the puzzles File > Print Puzzle Sheet would
// print.

#include <chrono>
#include <cstdlib>

#include <wx/uiaction.h>

#include "AccessibleName.h"
#include "BoardTestSupport.h"
#include "ClueFinder.h"
#include "ClueRungs.h"
#include "GuiTestSupport.h"
#include "Meanings.h"
#include "PuzzleCommands.h"
#include "StatisticsDialog.h"
#include "WordListUtil.h"

namespace {

using namespace std::chrono_literals;

// bold - cold - cord - lord is the one shortest ladder of the two common
// words; bolt and ford are steps from its ends that no clue means. The
// fixture WordNet has cold and cord.
const std::vector<std::string> CLUE_WORDS{"bold", "bolt", "cold", "cord", "ford", "lord"};

class ClueLadderWindowTest : public FrameTest
{
protected:
    void SetUp() override
    {
        // Read where the window's WordNet is made, as the window is built.
        ::setenv("WNSEARCHDIR", wordNet().c_str(), 1);
        FrameTest::SetUp();
        ::unsetenv("WNSEARCHDIR");
        dir->writeFile("common_words.txt", "bold\nlord\n");
        menuCommand(ID_LENGTH_EASY);
    }

    std::vector<std::string> words() const override { return CLUE_WORDS; }
    virtual std::string wordNet() const { return RUNGLE_TEST_WORDNET; }

    // The clue ladder from the first screen, once the words are linked.
    void startFromFirstScreen()
    {
        ASSERT_TRUE(pumpUntil([this] { return Peer::graphReady(*frame); }));
        click(Peer::buttonClueLadder(*frame));
        ASSERT_TRUE(Peer::game(*frame).isClueLadder());
        ladder = Peer::game(*frame).getClueLadder().words();
    }

    const ClueRungs& rows() { return Peer::ladder(*frame)->clueRungs(); }

    // A pair drawn for the settings in force, Easy being the first change.
    void stockEasyPair(const wxString& words)
    {
        wxThreadEvent event(wxEVT_THREAD, ThreadJob::ID_THREAD_PAIR_COMPLETE);
        event.SetString(words);
        event.SetInt(3);
        event.SetExtraLong(1);
        frame->OnThread(event);
    }

    void typeAndReturn(const wxString& text)
    {
        Peer::nextWordEntry(*frame)->SetFocus();
        pumpFor(50ms);
        wxUIActionSimulator keys;
        keys.Text(text.utf8_str());
        pumpFor(150ms);
        keys.Char(WXK_RETURN);
        pumpFor(200ms);
    }

    std::vector<std::string> ladder;
    // The pair generator's lines.
    SilenceCout silence;
};

TEST_F(ClueLadderWindowTest, SolvedByTypingWithAWrongWordRefusedAndCountedAsAClueLadder)
{
    startFromFirstScreen();
    ASSERT_EQ(ladder.size(), 4u);
    const bool forward = ladder.front() == "bold";
    EXPECT_EQ(frame->GetTitle(), "Word Rungle - Clue Ladder");
    EXPECT_EQ(Peer::labelWordListStatus(*frame)->GetLabel(), "Type the word of the clue");
    EXPECT_FALSE(Peer::field(*frame)->dropButton()->IsShown()) << "no list of next words to pick from";

    // The two rungs to find, each its letters and its clue.
    const Meanings meanings(RUNGLE_TEST_WORDNET);
    ASSERT_EQ(rows().count(), 2u);
    for (std::size_t row = 0; row < 2; ++row) {
        EXPECT_EQ(rows().lettersLabel(row)->GetLabel(), "_ _ _ _");
        const std::string clue = ClueFinder::clueOf(meanings, ladder[row + 1]);
        ASSERT_FALSE(clue.empty()) << ladder[row + 1];
        wxString shown = rows().clueLabel(row)->GetLabelText();
        shown.Replace("\n", " ");
        EXPECT_EQ(shown, wxString::FromUTF8(clue.c_str()));
    }
    const bool accessible = !AccessibleName::get(rows().lettersLabel(0)).empty();
    if (accessible) {
        EXPECT_EQ(AccessibleName::get(rows().lettersLabel(0)), "Rung 1, 4 letters");
        EXPECT_EQ(AccessibleName::get(rows().clueLabel(1)),
                  "Clue: " + wxString::FromUTF8(ClueFinder::clueOf(meanings, ladder[2]).c_str()));
    }

    if (!simulatedKeysArrive(frame, Peer::nextWordEntry(*frame)))
        GTEST_SKIP() << "the simulated keys did not reach the window";
    const wxString wrong = forward ? "bolt" : "ford";
    typeAndReturn(wrong);
    EXPECT_EQ(Peer::field(*frame)->reasonText(), "\"" + wrong + "\" is a word, but not the one this clue means.");
    EXPECT_EQ(Peer::chain(*frame), WordListUtil::toWxString(ladder[0] + " "));

    // A hint shows the rung's first letter in its place.
    menuCommand(ID_HINT);
    const wxString first = WordListUtil::toWxString(ladder[1].substr(0, 1));
    EXPECT_EQ(rows().lettersLabel(0)->GetLabel(), first + " _ _ _");
    if (accessible) {
        EXPECT_EQ(AccessibleName::get(rows().lettersLabel(0)), "Rung 1, 4 letters, begins with " + first);
    }

    Peer::field(*frame)->entry()->Clear();
    typeAndReturn(WordListUtil::toWxString(ladder[1]));
    EXPECT_EQ(rows().count(), 1u) << "the rung found shows as a rung";
    EXPECT_EQ(Peer::chain(*frame), WordListUtil::toWxString(ladder[0] + " " + ladder[1] + " "));
    typeAndReturn(WordListUtil::toWxString(ladder[2]));
    EXPECT_TRUE(Peer::game(*frame).isWon());
    EXPECT_EQ(rows().count(), 0u);
    EXPECT_EQ(Peer::chain(*frame),
              WordListUtil::toWxString(ladder[0] + " " + ladder[1] + " " + ladder[2] + " " + ladder[3] + " "));

    const KindStatistics::Counts counted = frame->getStatistics().kinds().of(GameKind::CLUE_LADDER);
    EXPECT_EQ(counted.played, 1);
    EXPECT_EQ(counted.won, 1);
    int examined = 0;
    ModalInterceptor::instance().onDialog = [&](wxDialog* dialog) {
        const std::string name = StatisticsDialog::kindName(GameKind::CLUE_LADDER);
        wxWindow* value = wxWindow::FindWindowByName(name, dialog);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->GetLabel(), "1 played, 1 won");
        wxWindow* random = wxWindow::FindWindowByName(StatisticsDialog::kindName(GameKind::RANDOM), dialog);
        ASSERT_NE(random, nullptr);
        EXPECT_EQ(random->GetLabel(), "0 played, 0 won");
        ++examined;
    };
    menuCommand(ID_STATISTICS);
    EXPECT_EQ(examined, 1);
}

TEST_F(ClueLadderWindowTest, TheMenuItemAsksBeforeItLeavesAGame)
{
    ASSERT_TRUE(pumpUntil([this] { return Peer::graphReady(*frame); }));
    quiet();
    stockEasyPair(wxT("bold cord"));
    menuCommand(ID_NEW_GAME);
    pick(wxT("cold"));
    ASSERT_FALSE(Peer::game(*frame).isClueLadder());

    ModalInterceptor& boxes = ModalInterceptor::instance();
    boxes.messageBoxAnswer = wxID_NO;
    menuCommand(ID_CLUE_LADDER);
    ASSERT_EQ(boxes.messageBoxes().size(), 1u);
    EXPECT_EQ(boxes.messageBoxes()[0].message, "Leave the game in play? It will count as a game lost.");
    EXPECT_FALSE(Peer::game(*frame).isClueLadder()) << "kept playing";
    EXPECT_EQ(Peer::chain(*frame), "bold cold ");

    boxes.reset();
    boxes.messageBoxAnswer = wxID_YES;
    menuCommand(ID_CLUE_LADDER);
    EXPECT_EQ(boxes.messageBoxes().size(), 1u);
    EXPECT_TRUE(Peer::game(*frame).isClueLadder());
    EXPECT_EQ(frame->getStatistics().kinds().of(GameKind::RANDOM).played, 1) << "the game left counts as lost";
}

// What Print Puzzle Sheet prints, short of the print dialog: the clue
// ladder with its clues; a game of a pair with a shortest ladder; with
// none on the board, the pairs New Game would deal, from the stock.
TEST_F(ClueLadderWindowTest, ThePuzzlesOfThePrintedSheet)
{
    startFromFirstScreen();
    std::vector<SheetPuzzle> sheet = frame->puzzleCommands().sheetPuzzles();
    ASSERT_EQ(sheet.size(), 1u);
    EXPECT_EQ(sheet[0].start, ladder.front());
    EXPECT_EQ(sheet[0].goal, ladder.back());
    ASSERT_EQ(sheet[0].rungs.size(), 2u);
    for (std::size_t rung = 0; rung < 2; ++rung) {
        EXPECT_EQ(sheet[0].rungs[rung].word, ladder[rung + 1]);
        EXPECT_EQ(sheet[0].rungs[rung].clue, Peer::game(*frame).getClueLadder().clueAt(rung + 1));
        EXPECT_FALSE(sheet[0].rungs[rung].clue.empty());
    }

    quiet();
    stockEasyPair(wxT("bolt cord"));
    ModalInterceptor::instance().messageBoxAnswer = wxID_YES;
    menuCommand(ID_NEW_GAME);
    sheet = frame->puzzleCommands().sheetPuzzles();
    ASSERT_EQ(sheet.size(), 1u);
    EXPECT_EQ(sheet[0].start, "bolt");
    EXPECT_EQ(sheet[0].goal, "cord");
    ASSERT_EQ(sheet[0].rungs.size(), 2u);
    EXPECT_EQ(sheet[0].rungs[0].word, "bold");
    EXPECT_EQ(sheet[0].rungs[1].word, "cold");
    EXPECT_EQ(sheet[0].rungs[0].clue, "") << "no clues but a clue ladder's";
}

TEST_F(ClueLadderWindowTest, DrawnPuzzlesWhenNoGameIsOnTheBoard)
{
    ASSERT_TRUE(pumpUntil([this] { return Peer::graphReady(*frame); }));
    quiet();
    ModalInterceptor& boxes = ModalInterceptor::instance();
    menuCommand(ID_PRINT_SHEET);
    ASSERT_EQ(boxes.messageBoxes().size(), 1u) << "no pair is ready";
    EXPECT_EQ(boxes.messageBoxes()[0].message, "No puzzles are ready to print yet: try again in a moment.");

    for (const wxChar* pair : {wxT("bold lord"), wxT("ford bolt"), wxT("bold lord")})
        stockEasyPair(pair);
    const std::vector<SheetPuzzle> sheet = frame->puzzleCommands().sheetPuzzles();
    ASSERT_EQ(sheet.size(), 2u) << "each pair once";
    EXPECT_EQ(sheet[0].start + " " + sheet[0].goal, "bold lord");
    EXPECT_EQ(sheet[0].rungs.size(), 2u);
    EXPECT_EQ(sheet[1].start + " " + sheet[1].goal, "ford bolt");
    EXPECT_TRUE(Peer::startEndPairQueue(*frame).empty()) << "taken as New Game takes them";
}

class ClueLadderWithoutWordNetTest : public ClueLadderWindowTest
{
protected:
    std::string wordNet() const override { return "/nonexistent-wordnet"; }
};

TEST_F(ClueLadderWithoutWordNetTest, TheButtonSaysWhyAndTheBoardStays)
{
    ModalInterceptor& boxes = ModalInterceptor::instance();
    click(Peer::buttonClueLadder(*frame));
    ASSERT_EQ(boxes.messageBoxes().size(), 1u);
    EXPECT_NE(boxes.messageBoxes()[0].message.find("WordNet"), wxString::npos) << boxes.messageBoxes()[0].message;
    EXPECT_FALSE(Peer::game(*frame).hasGame());
    EXPECT_TRUE(Peer::firstScreen(*frame)->IsShown());
}

} // namespace

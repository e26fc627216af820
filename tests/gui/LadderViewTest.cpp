// The chain shown as a ladder: marks, a fixed size with the newest rung in
// sight, rebuilt only where it changed, and read as words.

#include <chrono>

#include <wx/uiaction.h>

#include "Accessibility.h"
#include "AccessibleName.h"
#include "BoardTestSupport.h"
#include "GuiTestSupport.h"
#include "LadderView.h"
#include "Meanings.h"

namespace {

using namespace std::chrono_literals;

// Twelve-letter words, each one letter from the one before, n of them.
std::vector<wxString> ladder(std::size_t n)
{
    std::vector<wxString> words;
    wxString word = "aaaaaaaaaaaa";
    for (std::size_t i = 0; i < n; ++i) {
        words.push_back(word);
        word[i % 12] = word[i % 12] == 'a' ? 'b' : 'a';
    }
    return words;
}

class LadderViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view = new LadderView(piece.panel());
        piece.hold(view);
    }

    // The rung's label lies wholly inside the part of the ladder on screen.
    bool inSight(std::size_t rung)
    {
        const wxStaticText* label = view->rungLabel(rung);
        return label && view->rungArea()->GetScreenRect().Contains(label->GetScreenRect());
    }

    // The toolkit places the labels when it next runs.
    bool cameIntoSight(std::size_t rung) { return pumpUntil([&] { return inSight(rung); }, 2s); }

    PieceFrame piece;
    LadderView* view = nullptr;
};

TEST_F(LadderViewTest, EachRungMarksItsEdit)
{
    const std::vector<wxString> chain = {"cold", "cord", "cords", "cord", "ord"};
    view->showLadder(chain, chain.size(), "warm");
    const wxString highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT).GetAsString(wxC2S_HTML_SYNTAX);
    const wxString caret = wxString::FromUTF8("\u2038");
    struct Expected
    {
        const char* before;
        const char* marked;  // "" for none, the caret for a deletion
        const char* after;
    };
    const Expected expected[] = {{"cold", "", ""}, {"co", "r", "d"}, {"cord", "s", ""}, {"cord", "^", ""},
                                 {"", "^", "ord"}};
    ASSERT_EQ(view->rungCount(), 5u);
    for (std::size_t rung = 0; rung < 5; ++rung) {
        SCOPED_TRACE(chain[rung]);
        const wxString markup = view->rungMarkup(rung);
        const wxString marked = wxString(expected[rung].marked) == "^" ? caret : wxString(expected[rung].marked);
        if (marked.empty()) {
            EXPECT_EQ(markup, chain[rung]);
            continue;
        }
        // Bold and in the theme's highlight colour, between the letters either side.
        EXPECT_TRUE(markup.StartsWith(expected[rung].before)) << markup;
        EXPECT_TRUE(markup.EndsWith(expected[rung].after)) << markup;
        EXPECT_NE(markup.Find("<b>" + marked + "</b>"), wxNOT_FOUND) << markup;
        EXPECT_NE(markup.Find(highlight), wxNOT_FOUND) << markup;
        // What the label shows, marks and all, is what the markup says.
        EXPECT_EQ(view->rungLabel(rung)->GetLabel(), wxString(expected[rung].before) + marked + expected[rung].after);
    }
    EXPECT_EQ(view->goalLabel()->GetLabel(), "warm");
}

TEST_F(LadderViewTest, AScreenReaderReadsEachRungAsItsWord)
{
    const std::vector<wxString> chain = {"cold", "cord", "cords", "cord"};
    view->showLadder(chain, chain.size(), "warm");
    if (AccessibleName::get(view->goalLabel()).empty())
        GTEST_SKIP() << "no accessibility library in this toolkit";
    // Each rung after the first says which letter changed, came or went.
    const char* spoken[] = {"cold", "cord: l changed to r", "cords: s added at the end", "cord: s deleted"};
    for (std::size_t rung = 0; rung < chain.size(); ++rung)
        EXPECT_EQ(AccessibleName::get(view->rungLabel(rung)), spoken[rung]);
    EXPECT_EQ(AccessibleName::get(view->goalLabel()), "warm");
}

// A rung a hint put there is marked apart, for the eye and for a screen
// reader; the same word typed in its place afterwards is not.
TEST_F(LadderViewTest, AHintsRungIsMarkedApart)
{
    const std::vector<wxString> chain = {"cold", "cord", "card"};
    view->showLadder(chain, chain.size(), "warm", {false, true, false});
    const wxString mark = "<i>" + LadderView::hintMark() + "</i>";
    EXPECT_EQ(view->rungMarkup(0).Find(mark), wxNOT_FOUND);
    EXPECT_NE(view->rungMarkup(1).Find(mark), wxNOT_FOUND) << view->rungMarkup(1);
    EXPECT_EQ(view->rungMarkup(2).Find(mark), wxNOT_FOUND);
    const bool readable = !AccessibleName::get(view->goalLabel()).empty();
    if (readable) {
        EXPECT_EQ(AccessibleName::get(view->rungLabel(1)), "cord, from a hint: l changed to r");
    }
    // Taken back and typed: the same word, no longer a hint's.
    view->showLadder(chain, chain.size(), "warm", {false, false, false});
    EXPECT_EQ(view->rungMarkup(1).Find(mark), wxNOT_FOUND) << view->rungMarkup(1);
    if (readable) {
        EXPECT_EQ(AccessibleName::get(view->rungLabel(1)), "cord: l changed to r");
    }
}

TEST_F(LadderViewTest, KeepsItsSizeWithThirtyRungsAndTheNewestInSight)
{
    const std::vector<wxString> chain = ladder(31);
    view->showLadder(chain, 1, chain.back());
    pumpFor(50ms);
    const wxSize frameSize = piece.frame()->GetSize();
    const wxSize viewSize = view->GetSize();
    for (std::size_t count = 2; count <= chain.size(); ++count) {
        view->showLadder(chain, count, chain.back());
        SCOPED_TRACE(count);
        ASSERT_TRUE(cameIntoSight(count - 1));
        ASSERT_EQ(piece.frame()->GetSize(), frameSize);
        ASSERT_EQ(view->GetSize(), viewSize);
    }
    // The ladder is longer than the view: the first rungs scrolled away.
    EXPECT_FALSE(inSight(1));
    // An undo brings the rung before into sight again.
    view->showLadder(chain, 20, chain.back());
    EXPECT_TRUE(cameIntoSight(19));
}

TEST_F(LadderViewTest, OnlyTheChangedEndOfTheLadderIsRebuilt)
{
    std::vector<wxString> chain = ladder(30);
    view->showLadder(chain, 30, "goal");
    std::vector<wxStaticText*> before;
    for (std::size_t rung = 0; rung < 30; ++rung)
        before.push_back(view->rungLabel(rung));

    // An undo takes only the last rung away; a redo brings back one rung.
    view->showLadder(chain, 29, "goal");
    EXPECT_EQ(view->rungCount(), 29u);
    for (std::size_t rung = 0; rung < 29; ++rung)
        ASSERT_EQ(view->rungLabel(rung), before[rung]) << rung;
    EXPECT_EQ(view->rungLabel(29), nullptr);
    view->showLadder(chain, 30, "goal");
    EXPECT_EQ(view->rungWord(29), chain[29]);

    // A pick after two undos replaces the last two rungs.
    chain.resize(28);
    chain.push_back("zzzzzzzzzzzz");
    view->showLadder(chain, 29, "goal");
    EXPECT_EQ(view->rungCount(), 29u);
    EXPECT_EQ(view->rungWord(28), "zzzzzzzzzzzz");
    for (std::size_t rung = 0; rung < 28; ++rung)
        ASSERT_EQ(view->rungLabel(rung), before[rung]) << rung;

    // Another game rebuilds everything, even on the same starting word.
    view->showLadder(chain, 2, "other");
    EXPECT_EQ(view->rungCount(), 2u);
    EXPECT_EQ(view->goalLabel()->GetLabel(), "other");

    view->clear();
    EXPECT_EQ(view->rungCount(), 0u);
    EXPECT_EQ(view->rungLabel(0), nullptr);
    EXPECT_EQ(view->goalLabel()->GetLabel(), "");
}

TEST_F(LadderViewTest, AVeryLongLadderKeepsOnlyItsLastRungsAsLabels)
{
    const std::size_t length = 20000;
    const std::size_t shown = LadderView::MAX_RUNGS_SHOWN;
    const std::vector<wxString> chain = ladder(length);
    view->showLadder(chain, length, "goal");
    // The line that counts the rungs left out and the last rungs; the
    // starting word stands above them.
    EXPECT_EQ(view->rungArea()->GetChildren().GetCount(), shown + 1);
    EXPECT_NE(view->rungLabel(0), nullptr);
    EXPECT_EQ(view->rungLabel(length - shown - 1), nullptr);
    EXPECT_NE(view->rungLabel(length - shown), nullptr);
    EXPECT_EQ(view->rungArea()->GetSizer()->GetItem(size_t(0))->GetWindow()->GetLabel(), wxString::Format("(%zu words not shown)", length - 1 - shown));
    EXPECT_TRUE(cameIntoSight(length - 1));

    // An undo shows one rung more of those left out.
    view->showLadder(chain, length - 1, "goal");
    EXPECT_NE(view->rungLabel(length - shown - 1), nullptr);
    EXPECT_EQ(view->rungArea()->GetChildren().GetCount(), shown + 1);
    // The line under the starting word counts the rungs left out.
    const wxWindow* gapLine = view->rungArea()->GetSizer()->GetItem(size_t(0))->GetWindow();
    ASSERT_NE(gapLine, nullptr);
    EXPECT_TRUE(gapLine->IsShown());
    EXPECT_EQ(gapLine->GetLabel(), wxString::Format("(%zu words not shown)", length - 2 - shown));
}

TEST_F(LadderViewTest, AClickOnARungOrTheGoalTellsWhichOne)
{
    const std::vector<wxString> chain = {"cold", "cord", "card"};
    view->showLadder(chain, chain.size(), "ward");
    std::vector<std::size_t> selected;
    view->onRungSelected([&selected](std::size_t rung) { selected.push_back(rung); });
    pumpFor(50ms);

    // The goal stands for the rung after the last.
    for (wxStaticText* label : {view->rungLabel(1), view->goalLabel(), view->rungLabel(0)}) {
        wxUIActionSimulator simulator;
        const std::size_t before = selected.size();
        simulator.MouseMove(label->GetScreenRect().GetPosition() + wxPoint(4, 4));
        pumpFor(50ms);
        simulator.MouseClick();
        pumpUntil([&] { return selected.size() > before; }, 2s);
        if (selected.empty())
            GTEST_SKIP() << "the simulated click did not reach the window";
    }
    EXPECT_EQ(selected, (std::vector<std::size_t>{1, 3, 0}));
    EXPECT_EQ(view->rungWord(3), "ward");
}

// Real keys: Tab reaches the ladder, and the arrows, Home and End move along
// the rungs and the goal, each move telling which rung it reached and
// framing it.
TEST_F(LadderViewTest, TheKeysMoveAlongTheRungsAndTheGoal)
{
    wxTextCtrl* before = new wxTextCtrl(piece.panel(), wxID_ANY);
    before->MoveBeforeInTabOrder(view);
    piece.panel()->GetSizer()->Insert(0, before, 0, wxEXPAND);
    piece.panel()->Layout();
    const std::vector<wxString> chain = {"cold", "cord", "card"};
    view->showLadder(chain, chain.size(), "ward");
    std::vector<std::size_t> selected;
    view->onRungSelected([&selected](std::size_t rung) { selected.push_back(rung); });
    if (!simulatedKeysArrive(piece.frame(), before))
        GTEST_SKIP() << "this X server takes no simulated keys";
    EXPECT_TRUE(view->focusFrame().IsEmpty());

    wxUIActionSimulator keys;
    keys.Char(WXK_TAB);
    ASSERT_TRUE(pumpUntil([&] { return view->keyTarget()->HasFocus(); }, 2s));
    // The keyboard arrives on the newest rung.
    EXPECT_EQ(selected, std::vector<std::size_t>{2});
    struct Move
    {
        int key;
        std::size_t rung;
    };
    // From the newest rung (2); the goal is 3; the ends hold.
    const Move moves[] = {{WXK_UP, 1}, {WXK_UP, 0}, {WXK_UP, 0}, {WXK_END, 3}, {WXK_DOWN, 3},
                          {WXK_UP, 2}, {WXK_HOME, 0}, {WXK_DOWN, 1}};
    for (const Move& move : moves) {
        const std::size_t count = selected.size();
        keys.Char(move.key);
        ASSERT_TRUE(pumpUntil([&] { return selected.size() > count; }, 2s)) << move.key;
        EXPECT_EQ(selected.back(), move.rung);
        EXPECT_EQ(view->currentRung(), move.rung);
        // The frame lies around that rung's label.
        wxStaticText* label = move.rung == 3 ? view->goalLabel() : view->rungLabel(move.rung);
        const wxRect frame = view->focusFrame();
        const wxRect drawn(label->GetParent()->ScreenToClient(label->GetScreenPosition()), label->GetSize());
        EXPECT_TRUE(frame.Contains(drawn)) << move.rung;
        EXPECT_FALSE(frame.Contains(wxRect(drawn).Inflate(4))) << move.rung;
    }
    // Tab leaves the ladder, and its frame goes.
    keys.Char(WXK_TAB, wxMOD_SHIFT);
    ASSERT_TRUE(pumpUntil([&] { return before->HasFocus(); }, 2s));
    EXPECT_TRUE(view->focusFrame().IsEmpty());
}

// A ladder longer than the view: each key brings its rung into sight, and
// the rungs left out of a very long one are passed over.
TEST_F(LadderViewTest, TheKeysBringTheirRungIntoSight)
{
    const std::size_t length = LadderView::MAX_RUNGS_SHOWN + 10;
    const std::vector<wxString> chain = ladder(length);
    view->showLadder(chain, length, "goal");
    ASSERT_TRUE(cameIntoSight(length - 1));
    if (!simulatedKeysArrive(piece.frame(), view->keyTarget()))
        GTEST_SKIP() << "this X server takes no simulated keys";
    wxUIActionSimulator keys;
    keys.Char(WXK_HOME);
    keys.Char(WXK_DOWN);
    const std::size_t firstShown = length - LadderView::MAX_RUNGS_SHOWN;
    ASSERT_TRUE(pumpUntil([&] { return view->currentRung() == firstShown; }, 2s));
    EXPECT_TRUE(cameIntoSight(firstShown));
    keys.Char(WXK_UP);
    ASSERT_TRUE(pumpUntil([&] { return view->currentRung() == 0; }, 2s));
    keys.Char(WXK_END);
    keys.Char(WXK_UP);
    ASSERT_TRUE(pumpUntil([&] { return view->currentRung() == length - 1; }, 2s));
    EXPECT_TRUE(cameIntoSight(length - 1));
}

// The focused ladder reads as the rung it is on, its move and its meaning.
TEST_F(LadderViewTest, TheFocusedLadderReadsItsRungAndMeaning)
{
    const Meanings meanings(RUNGLE_TEST_WORDNET);
    ASSERT_TRUE(meanings.isAvailable());
    view->useMeanings(&meanings);
    const std::vector<wxString> chain = {"cold", "cord", "card"};
    view->showLadder(chain, chain.size(), "warm");
    if (AccessibleName::get(view->goalLabel()).empty())
        GTEST_SKIP() << "no accessibility library in this toolkit";
    // The newest rung until a move: the test WordNet lacks card.
    EXPECT_EQ(Accessibility::focusPartName(view->keyTarget()), "card: o changed to a. Meaning: no meaning found");
    view->keyTarget()->SetFocus();
    wxKeyEvent up(wxEVT_KEY_DOWN);
    up.m_keyCode = WXK_UP;
    view->keyTarget()->ProcessWindowEvent(up);
    EXPECT_EQ(Accessibility::focusPartName(view->keyTarget()),
              "cord: l changed to r. Meaning: a line made of twisted fibers or threads");
    EXPECT_EQ(Accessibility::focusPartDescription(view->keyTarget()), "a line made of twisted fibers or threads");
    view->useMeanings(nullptr);
    EXPECT_EQ(Accessibility::focusPartName(view->keyTarget()), "cord: l changed to r");
    view->clear();
    EXPECT_EQ(Accessibility::focusPartName(view->keyTarget()), "Ladder");
}

} // namespace

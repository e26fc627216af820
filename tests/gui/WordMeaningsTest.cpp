// Meanings and common words in the window, on the fixture dictionary (see
// GameFlowTest.cpp) with the small WordNet of tests/data/wordnet, which
// knows cold, cord, ward and warm but not card, and a list that makes
// cold, card and ward common.

#include <cstdlib>

#include <wx/uiaction.h>

#include "AccessibleName.h"
#include "BoardTestSupport.h"
#include "GuiTestSupport.h"
#include "MeaningView.h"
#include "NextWordField.h"

namespace {

using namespace std::chrono_literals;

class WordMeaningsTest : public FrameTest
{
protected:
    void SetUp() override
    {
        // Both are read when the window is made.
        ASSERT_EQ(setenv("WNSEARCHDIR", wordNet(), 1), 0);
        ModalInterceptor::instance().reset();
        dir.reset(new WorkDir(words()));
        if (withCommonWords())
            dir->writeFile("common_words.txt", "card\ncold\nward\n");
        frame = makeFrame();
        frame->Show(true);
        quiet();
        pumpFor(50ms);
        stockPair(wxT("cold warm"), 5);
        menuCommand(ID_NEW_GAME);
    }

    void TearDown() override
    {
        FrameTest::TearDown();
        unsetenv("WNSEARCHDIR");
    }

    virtual const char* wordNet() const { return RUNGLE_TEST_WORDNET; }
    virtual bool withCommonWords() const { return true; }

    LadderView* ladder() { return Peer::ladder(*frame); }
    MeaningView* view() { return Peer::gamePanel(*frame)->meaningView(); }

    // A click on the rung's label, as the toolkit delivers it.
    void clickRung(std::size_t rung)
    {
        wxStaticText* label = ladder()->rungLabel(rung);
        ASSERT_NE(label, nullptr);
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetPosition(wxPoint(2, 2));
        press.SetEventObject(label);
        label->ProcessWindowEvent(press);
    }

    void win()
    {
        for (const char* word : {"cord", "card", "ward", "warm"})
            pick(word);
    }
};

TEST_F(WordMeaningsTest, ASelectedRungShowsWhatItsWordMeans)
{
    pick("cord");
    pick("cords");
    pick("cord");
    pick("card");
    ASSERT_EQ(Peer::chain(*frame), "cold cord cords cord card ");
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(view()->IsShown());
    EXPECT_EQ(view()->text(), "Click a word of the ladder to see what it means.\n");
    struct Case
    {
        std::size_t rung;
        const char* text;
    };
    const Case cases[] = {
        // The adjective, met more often than the noun, and its two senses.
        {0, "cold (adjective)\n1. having a low or inadequate temperature\n"
            "2. extended meanings; especially of psychological coldness\n"},
        {1, "cord (noun)\n1. a line made of twisted fibers or threads\n"},
        // An inflection names its base form.
        {2, "cords (noun)\ncords: see cord\n1. a line made of twisted fibers or threads\n"},
        {4, "card\nNo meaning found for this word.\n"},
    };
    for (const Case& c : cases) {
        clickRung(c.rung);
        EXPECT_EQ(view()->shownWord(), ladder()->rungWord(c.rung));
        EXPECT_EQ(view()->text(), c.text) << "rung " << c.rung;
    }
    // The goal too shows what it means.
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetPosition(wxPoint(2, 2));
    press.SetEventObject(ladder()->goalLabel());
    ladder()->goalLabel()->ProcessWindowEvent(press);
    EXPECT_EQ(view()->shownWord(), "warm");
    // A new game starts with the hint again.
    stockPair(wxT("ward card"), 3);
    ModalInterceptor::instance().messageBoxAnswer = wxID_YES;
    menuCommand(ID_NEW_GAME);
    EXPECT_EQ(view()->shownWord(), "");
    EXPECT_EQ(view()->text(), "Click a word of the ladder to see what it means.\n");
}

// With real keys on the ladder: the meaning follows the rung they move to.
TEST_F(WordMeaningsTest, TheMeaningFollowsTheKeysAlongTheLadder)
{
    pick("cord");
    if (!simulatedKeysArrive(frame, ladder()->keyTarget()))
        GTEST_SKIP() << "this X server takes no simulated keys";
    ASSERT_EQ(view()->shownWord(), "cord");
    wxUIActionSimulator keys;
    const std::pair<int, const char*> moves[] = {{WXK_UP, "cold"}, {WXK_END, "warm"}, {WXK_UP, "cord"}};
    for (const auto& move : moves) {
        keys.Char(move.first);
        EXPECT_TRUE(pumpUntil([&] { return view()->shownWord() == move.second; }, 2s)) << move.second;
    }
    EXPECT_EQ(view()->text(), "cord (noun)\n1. a line made of twisted fibers or threads\n");
    // Tab goes on to the field, not to the meanings, which have nothing to do.
    keys.Char(WXK_TAB);
    EXPECT_TRUE(pumpUntil([&] { return Peer::combo(*frame)->entry()->HasFocus(); }, 2s));
    EXPECT_FALSE(view()->HasFocus());
}

// With real keys: the word highlighted in the open list of next words
// shows its meaning while it is highlighted; when the list closes, the
// rung the player chose shows again.
TEST_F(WordMeaningsTest, TheHighlightedNextWordShowsItsMeaningWhileHighlighted)
{
    clickRung(0);
    ASSERT_EQ(view()->shownWord(), "cold");
    NextWordField* field = Peer::combo(*frame);
    if (!simulatedKeysArrive(frame, field->entry()))
        GTEST_SKIP() << "this X server takes no simulated keys";
    wxUIActionSimulator keys;
    keys.Char(WXK_DOWN);
    pumpFor(150ms);
    ASSERT_TRUE(field->isListShown());
    const wxString first = field->highlightedWord();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(view()->shownWord(), first);
    keys.Char(WXK_DOWN);
    pumpFor(150ms);
    ASSERT_NE(field->highlightedWord(), first);
    EXPECT_EQ(view()->shownWord(), field->highlightedWord());
    keys.Char(WXK_ESCAPE);
    pumpFor(150ms);
    EXPECT_FALSE(field->isListShown());
    EXPECT_EQ(view()->shownWord(), "cold");
    EXPECT_EQ(Peer::chain(*frame), "cold ");
}

// Before the first game there is no word to look up, and the view says
// nothing; the hint comes with the ladder.
TEST_F(WordMeaningsTest, TheHintShowsOnlyBesideALadder)
{
    destroyFrame(frame);
    frame = makeFrame();
    frame->Show(true);
    quiet();
    pumpFor(50ms);
    ASSERT_NE(view(), nullptr);
    const wxSize size = frame->GetSize();
    EXPECT_EQ(view()->text(), "");
    stockPair(wxT("cold warm"), 5);
    menuCommand(ID_NEW_GAME);
    EXPECT_EQ(view()->text(), "Click a word of the ladder to see what it means.\n");
    EXPECT_EQ(frame->GetSize(), size);
}

TEST_F(WordMeaningsTest, ShowingAMeaningKeepsTheWindowsSize)
{
    pick("cord");
    const wxSize before = frame->GetSize();
    const wxSize viewBefore = view()->GetSize();
    // The longest sense of the fixture, and a word without any.
    pick("card");
    pick("ward");
    for (std::size_t rung : {3u, 0u, 2u}) {
        clickRung(rung);
        pumpFor(20ms);
        EXPECT_EQ(frame->GetSize(), before) << "rung " << rung;
        EXPECT_EQ(view()->GetSize(), viewBefore) << "rung " << rung;
    }
}

TEST_F(WordMeaningsTest, ACommonWordsRungCarriesAMarkAScreenReaderReads)
{
    pick("cord");
    pick("card");
    const wxString star = LadderView::commonMark();
    struct Case
    {
        std::size_t rung;
        bool common;
        const char* spoken;
    };
    for (const Case& c : {Case{0, true, "cold, common word"}, Case{1, false, "cord: l changed to r"},
                          Case{2, true, "card, common word: o changed to a"}}) {
        const wxString word = ladder()->rungWord(c.rung);
        EXPECT_EQ(ladder()->rungMarkup(c.rung).Contains(star), c.common) << word;
        EXPECT_EQ(ladder()->rungLabel(c.rung)->GetLabelText().Contains(star), c.common) << word;
        EXPECT_EQ(AccessibleName::get(ladder()->rungLabel(c.rung)), c.spoken);
    }
    // The goal is no rung.
    EXPECT_FALSE(ladder()->goalLabel()->GetLabelText().Contains(star));
}

TEST_F(WordMeaningsTest, TheWinListsTheLadderWithMeanings)
{
    win();
    const std::vector<InterceptedDialog> shown = ModalInterceptor::instance().messageBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Winner!");
    EXPECT_EQ(shown[0].message, Peer::winMessage(4, Peer::shortestPath(*frame)));
    // Each word once, the longest sense cut short.
    EXPECT_EQ(shown[0].extendedMessage,
              wxString::FromUTF8("cold: having a low or inadequate temperature\n"
                                 "cord: a line made of twisted fibers or threads\n"
                                 "card: no meaning found\n"
                                 "ward: a person who is under the protection or in the custody of\u2026\n"
                                 "warm: having or producing a comfortable and agreeable degree of\u2026"));
}

// Without WordNet's data and the common list the game is as it was.
class WithoutWordDataTest : public WordMeaningsTest
{
protected:
    const char* wordNet() const override { return "/nonexistent/wordnet"; }
    bool withCommonWords() const override { return false; }
};

TEST_F(WithoutWordDataTest, NoMeaningsNoMarksAndTheGamePlays)
{
    EXPECT_EQ(view(), nullptr);
    clickRung(0);
    EXPECT_FALSE(ladder()->rungMarkup(0).Contains(LadderView::commonMark()));
    win();
    EXPECT_EQ(Peer::chain(*frame), "cold cord card ward warm ");
    const std::vector<InterceptedDialog> shown = ModalInterceptor::instance().messageBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, Peer::winMessage(4, Peer::shortestPath(*frame)));
    EXPECT_EQ(shown[0].extendedMessage, "");
}

} // namespace

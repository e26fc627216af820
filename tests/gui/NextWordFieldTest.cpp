// The next-word field: typed moves, picked moves, the reason for a typed
// word that is no move, the open list and the completion, the marks of the
// common words, the highlighted word, and its name for a screen reader.

#include <chrono>
#include <cstdio>
#include <fstream>

#include <wx/uiaction.h>

#include "AccessibleName.h"
#include "BoardTestSupport.h"
#include "CommonWords.h"
#include "GuiTestSupport.h"
#include "NextWordField.h"
#include "NextWordList.h"
#include "Translations.h"
#include "TypedMove.h"

namespace {

using namespace std::chrono_literals;

// cold: bold colt cord
const Dictionary dictionary = {"bold", "cold", "colt", "cord", "cords", "card", "ward", "warm"};
const std::set<std::string> nextFromCold = {"bold", "colt", "cord"};

// The words of the rows in the open list, top to bottom; none when closed.
std::vector<wxString> listed(const NextWordField* field)
{
    std::vector<wxString> words;
    if (field->isListShown())
        for (int i = 0; i < field->list()->count(); ++i)
            words.push_back(field->list()->row(i).word);
    return words;
}

class NextWordFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        field = new NextWordField(piece.panel(), wxID_ANY, dictionary);
        field->onMove([this](const wxString& word) { moves.push_back(word); });
        piece.hold(field);
        field->showStep("cold", nextFromCold);
    }

    // Gives the field the keyboard; false when this X server takes no
    // simulated keys.
    bool keysArrive()
    {
        if (!simulatedKeysArrive(piece.frame(), field->entry()))
            return false;
        field->entry()->ChangeValue(wxEmptyString);
        return true;
    }

    void press(std::initializer_list<int> keys)
    {
        wxUIActionSimulator simulator;
        for (int key : keys) {
            simulator.Char(key);
            pumpFor(60ms);
        }
        pumpFor(100ms);
    }

    void type(const wxString& text)
    {
        wxUIActionSimulator simulator;
        simulator.Text(text.utf8_str());
        pumpFor(150ms);
    }

    // Types text into the field with real keys and presses Return; false
    // when this X server takes no simulated keys.
    bool typeAndReturn(const wxString& text)
    {
        if (!keysArrive())
            return false;
        type(text);
        press({WXK_RETURN});
        return true;
    }

    PieceFrame piece;
    NextWordField* field = nullptr;
    std::vector<wxString> moves;
};

TEST_F(NextWordFieldTest, ReturnOnATypedNextWordMakesTheMove)
{
    if (!typeAndReturn("cord"))
        GTEST_SKIP() << "the simulated keys did not reach the window";
    EXPECT_EQ(moves, std::vector<wxString>{"cord"});
    EXPECT_EQ(field->reasonText(), "");
    EXPECT_FALSE(field->isListShown());
}

TEST_F(NextWordFieldTest, ReturnOnAnythingElseSaysWhyAndMakesNoMove)
{
    if (!typeAndReturn("card"))
        GTEST_SKIP() << "the simulated keys did not reach the window";
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(field->reasonText(), "\"card\" is not one edit from \"cold\".");
    wxString shown = field->reasonLabel()->GetLabel();
    shown.Replace("\n", " ");
    EXPECT_EQ(shown, field->reasonText());
    // Nothing else changed: the same word, the same list, the typed text kept.
    EXPECT_EQ(field->currentWord(), "cold");
    EXPECT_EQ(comboItems(field), (std::vector<wxString>{"bold", "colt", "cord"}));
    EXPECT_EQ(field->entry()->GetValue(), "card");

    // The next key takes the reason away.
    press({WXK_BACK});
    EXPECT_EQ(field->reasonText(), "");
    EXPECT_TRUE(moves.empty());
}

TEST_F(NextWordFieldTest, EachTypedTextGetsItsAnswer)
{
    const struct
    {
        const char* typed;
        const char* move;    // "" when none
        const char* reason;  // "" for a move
    } cases[] = {
        {"colt", "colt", ""},
        {" Bold ", "bold", ""},
        {"", "", "Type a word one edit from \"cold\"."},
        {"cold", "", "\"cold\" is the word you are on."},
        {"qzx", "", "\"qzx\" is not in the word list."},
        {"warm", "", "\"warm\" is not one edit from \"cold\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        moves.clear();
        field->entry()->ChangeValue(c.typed);
        field->enterTyped();
        EXPECT_EQ(moves, *c.move ? std::vector<wxString>{c.move} : std::vector<wxString>());
        EXPECT_EQ(field->reasonText(), c.reason);
    }
}

// A clue ladder's field: words typed only, judged by the judge given, with
// no list to open and the field as tall as before; an empty judge gives
// back the list and the field's own judgement.
TEST_F(NextWordFieldTest, TypedOnlyTheJudgeDecidesAndTheFieldKeepsItsHeight)
{
    const int height = field->entry()->GetSize().y;
    std::vector<wxString> judged;
    field->typeOnly([&judged](const wxString& typed) {
        judged.push_back(typed);
        return typed == "cord" ? TypedMove::notTheClue("cord") : TypedMove::check("cold", typed, nextFromCold, dictionary);
    });
    piece.panel()->Layout();
    pumpFor(100ms);
    EXPECT_FALSE(field->dropButton()->IsShown());
    EXPECT_EQ(field->entry()->GetHint(), "Type the word of the clue");
    EXPECT_EQ(field->entry()->GetSize().y, height);
    field->entry()->ChangeValue("cord");
    field->enterTyped();
    EXPECT_EQ(judged, std::vector<wxString>{"cord"});
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(field->reasonText(), "\"cord\" is a word, but not the one this clue means.");
    field->entry()->ChangeValue("colt");
    field->enterTyped();
    EXPECT_EQ(moves, std::vector<wxString>{"colt"});

    field->typeOnly(NextWordField::TypedJudge());
    EXPECT_TRUE(field->dropButton()->IsShown());
    field->entry()->ChangeValue("cord");
    field->enterTyped();
    EXPECT_EQ(judged.size(), 2u) << "the field's own judgement again";
    EXPECT_EQ(moves, (std::vector<wxString>{"colt", "cord"}));
}

TEST_F(NextWordFieldTest, TheArrowsOpenTheListAndReturnPicksAsTypingDoes)
{
    if (!keysArrive())
        GTEST_SKIP() << "the simulated keys did not reach the window";
    press({WXK_DOWN});
    ASSERT_TRUE(field->isListShown());
    EXPECT_EQ(listed(field), (std::vector<wxString>{"bold", "colt", "cord"}));
    EXPECT_EQ(field->highlightedWord(), "bold");
    EXPECT_TRUE(moves.empty());
    // Down and Up move through the list and stop at its ends.
    press({WXK_DOWN, WXK_DOWN, WXK_DOWN, WXK_UP});
    EXPECT_EQ(field->highlightedWord(), "colt");
    // The keyboard stays with the field.
    EXPECT_EQ(wxWindow::FindFocus(), field->entry());
    press({WXK_RETURN});
    EXPECT_EQ(moves, std::vector<wxString>{"colt"});
    EXPECT_FALSE(field->isListShown());
    EXPECT_EQ(field->reasonText(), "");
}

TEST_F(NextWordFieldTest, EscapeClosesTheListWithoutAMove)
{
    if (!keysArrive())
        GTEST_SKIP() << "the simulated keys did not reach the window";
    type("c");
    press({WXK_DOWN, WXK_DOWN});
    ASSERT_EQ(field->highlightedWord(), "cord");
    press({WXK_ESCAPE});
    EXPECT_FALSE(field->isListShown());
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(field->entry()->GetValue(), "c");
    EXPECT_EQ(field->reasonText(), "");
}

TEST_F(NextWordFieldTest, ANewStepOffersItsNextWordsAndForgetsTheLast)
{
    field->entry()->ChangeValue("qzx");
    field->enterTyped();
    ASSERT_NE(field->reasonText(), "");
    field->openList();
    ASSERT_TRUE(field->isListShown());

    field->showStep("cord", {"card", "cold", "cords"});
    EXPECT_EQ(comboItems(field), (std::vector<wxString>{"card", "cold", "cords"}));
    EXPECT_FALSE(field->isListShown());
    EXPECT_EQ(field->entry()->GetValue(), "");
    EXPECT_EQ(field->reasonText(), "");

    field->clearStep();
    EXPECT_TRUE(comboItems(field).empty());
    field->openList();
    EXPECT_FALSE(field->isListShown());
}

TEST_F(NextWordFieldTest, CompletionOffersOnlyNextWordsWithTheTypedStart)
{
    field->showStep("cold", {"bold", "cod", "coda", "colt", "cord"});
    const struct
    {
        const char* typed;
        std::vector<wxString> offered;  // none: the list stays closed
    } cases[] = {{"co", {"cod", "coda", "colt", "cord"}}, {"cod", {"cod", "coda"}}, {"B", {"bold"}},
                 {"ca", {}}, {"cold", {}}, {"", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field->entry()->SetValue(c.typed);
        EXPECT_EQ(listed(field), c.offered);
        // What is typed stays what Return takes until a row is chosen.
        EXPECT_EQ(field->highlightedWord(), "");
    }
    // The completion follows the field to its next step.
    field->showStep("cord", {"card", "cords"});
    field->entry()->SetValue("c");
    EXPECT_EQ(listed(field), (std::vector<wxString>{"card", "cords"}));
}

TEST_F(NextWordFieldTest, TypingCompletesAndTheArrowsPickFromTheCompletion)
{
    field->showStep("cold", {"bold", "cod", "coda", "colt", "cord"});
    if (!keysArrive())
        GTEST_SKIP() << "the simulated keys did not reach the window";
    type("cod");
    EXPECT_EQ(listed(field), (std::vector<wxString>{"cod", "coda"}));
    press({WXK_DOWN, WXK_DOWN});
    EXPECT_EQ(field->highlightedWord(), "coda");
    // A letter more completes anew, with nothing highlighted.
    type("a");
    EXPECT_EQ(listed(field), (std::vector<wxString>{"coda"}));
    EXPECT_EQ(field->highlightedWord(), "");
    press({WXK_BACK, WXK_BACK});
    EXPECT_EQ(listed(field), (std::vector<wxString>{"cod", "coda", "colt", "cord"}));
    press({WXK_DOWN, WXK_RETURN});
    EXPECT_EQ(moves, std::vector<wxString>{"cod"});
}

TEST_F(NextWordFieldTest, TheOpenListIsAtMostADozenRowsHighAndScrolls)
{
    // As many next words as "hat" has.
    std::set<std::string> many;
    for (char c = 'a'; many.size() < 37; ++c)
        for (const char* stem : {"ha", "hi"})
            if (many.size() < 37)
                many.insert(std::string(stem) + c + 't');
    field->showStep("hat", many);
    if (!keysArrive())
        GTEST_SKIP() << "the simulated keys did not reach the window";
    press({WXK_DOWN});
    ASSERT_TRUE(field->isListShown());
    NextWordList* list = field->list();
    EXPECT_EQ(list->count(), 37);
    const int rowHeight = list->rowHeight();
    ASSERT_GT(rowHeight, 0);
    const int rowsHigh = list->GetClientSize().y / rowHeight;
    EXPECT_GE(rowsHigh, 10);
    EXPECT_LE(rowsHigh, NextWordList::MOST_ROWS);
    EXPECT_LE(list->GetSize().y, (NextWordList::MOST_ROWS + 1) * rowHeight);
    wxDataViewListCtrl* rows = list->rowsControl();
    auto inSight = [rows](int n) {
        // A row out of sight has no rectangle at all.
        const wxRect rect = rows->GetItemRect(rows->RowToItem(n));
        return !rect.IsEmpty() && rect.y >= 0 && rect.GetBottom() < rows->GetClientSize().y;
    };
    EXPECT_TRUE(inSight(0));
    EXPECT_FALSE(inSight(30));

    // The highlight goes on past the rows in sight, and the list follows it.
    wxUIActionSimulator simulator;
    for (int i = 0; i < 30; ++i) {
        simulator.Char(WXK_DOWN);
        pumpFor(20ms);
    }
    // The list scrolls smoothly: it takes a moment to come to rest.
    pumpUntil([&] { return inSight(30); }, 2s);
    const wxString thirtieth = TypedMove::completions("", many)[30];
    EXPECT_EQ(field->highlightedWord(), thirtieth);
    EXPECT_TRUE(inSight(30));
    EXPECT_FALSE(inSight(0));
    press({WXK_PAGEUP});
    EXPECT_LT(list->highlighted(), 30);
    EXPECT_GE(list->highlighted(), 30 - NextWordList::MOST_ROWS);
    press({WXK_END});  // the field's own key: the list stays as it is
    EXPECT_TRUE(field->isListShown());
}

TEST_F(NextWordFieldTest, CommonWordsCarryTheirMarkInTheListAndTheCompletion)
{
    const std::string path = "common_words_field_test.txt";
    std::ofstream(path) << "colt\ncord\nward\n";
    CommonWords common;
    common.load(path);
    std::remove(path.c_str());
    ASSERT_EQ(common.size(), 3u);

    const struct
    {
        const char* name;
        const CommonWords* words;
        const char* typed;
        std::vector<wxString> marks;
    } cases[] = {
        {"no common words", nullptr, "", {"", "", ""}},
        {"the whole list", &common, "", {"", "common", "common"}},
        {"the completion", &common, "co", {"common", "common"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        field->useCommonWords(c.words);
        field->entry()->ChangeValue(c.typed);
        field->openList();
        ASSERT_TRUE(field->isListShown());
        std::vector<wxString> marks;
        for (int i = 0; i < field->list()->count(); ++i)
            marks.push_back(field->list()->row(i).mark);
        EXPECT_EQ(marks, c.marks);
        field->closeList();
    }
}

TEST_F(NextWordFieldTest, TheHighlightListenerHearsEachHighlightedWord)
{
    std::vector<wxString> heard;
    field->onHighlight([&heard](const wxString& word) { heard.push_back(word); });
    if (!keysArrive())
        GTEST_SKIP() << "the simulated keys did not reach the window";
    press({WXK_DOWN, WXK_DOWN, WXK_UP, WXK_UP, WXK_ESCAPE});
    type("c");
    press({WXK_DOWN, WXK_RETURN});
    EXPECT_EQ(heard, (std::vector<wxString>{"bold", "colt", "bold", "", "colt", ""}));
    EXPECT_EQ(moves, std::vector<wxString>{"colt"});
}

TEST_F(NextWordFieldTest, TheMouseOpensTheListAndPicksARow)
{
    if (!keysArrive())
        GTEST_SKIP() << "the simulated keys did not reach the window";
    std::vector<wxString> heard;
    field->onHighlight([&heard](const wxString& word) { heard.push_back(word); });
    wxUIActionSimulator mouse;
    const wxRect button = field->dropButton()->GetScreenRect();
    mouse.MouseMove(button.GetPosition() + button.GetSize() / 2);
    pumpFor(100ms);
    mouse.MouseClick();
    pumpFor(300ms);
    ASSERT_TRUE(field->isListShown());
    EXPECT_EQ(wxWindow::FindFocus(), field->entry());

    wxDataViewListCtrl* rows = field->list()->rowsControl();
    const wxRect cord = rows->GetItemRect(rows->RowToItem(2));
    const wxPoint onCord = rows->ClientToScreen(cord.GetPosition() + cord.GetSize() / 2);
    mouse.MouseMove(onCord - wxPoint(0, 3));
    pumpFor(100ms);
    mouse.MouseMove(onCord);
    pumpFor(200ms);
    EXPECT_EQ(field->highlightedWord(), "cord");
    mouse.MouseClick();
    pumpFor(300ms);
    EXPECT_EQ(moves, std::vector<wxString>{"cord"});
    EXPECT_FALSE(field->isListShown());
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "bold");
    EXPECT_NE(std::find(heard.begin(), heard.end(), "cord"), heard.end());
}

TEST_F(NextWordFieldTest, AClickElsewhereClosesTheListWithoutAMove)
{
    if (!keysArrive())
        GTEST_SKIP() << "the simulated keys did not reach the window";
    press({WXK_DOWN});
    ASSERT_TRUE(field->isListShown());
    // The corner of the panel around the field.
    wxUIActionSimulator mouse;
    mouse.MouseMove(piece.panel()->ClientToScreen(wxPoint(1, 1)));
    pumpFor(100ms);
    mouse.MouseClick();
    pumpFor(200ms);
    EXPECT_FALSE(field->isListShown());
    EXPECT_TRUE(moves.empty());
}

TEST_F(NextWordFieldTest, ADisabledFieldClosesItsList)
{
    field->openList();
    ASSERT_TRUE(field->isListShown());
    field->Enable(false);
    EXPECT_FALSE(field->isListShown());
    field->openList();
    EXPECT_FALSE(field->isListShown());
    field->Enable(true);
}

TEST_F(NextWordFieldTest, ItsNameForAScreenReaderFollowsTheCurrentWord)
{
    if (AccessibleName::get(field->entry()).empty())
        GTEST_SKIP() << "no accessibility library in this toolkit";
    EXPECT_EQ(AccessibleName::get(field->entry()), "Next word after cold");
    field->showStep("cord", {"card"});
    EXPECT_EQ(AccessibleName::get(field->entry()), "Next word after cord");
    field->clearStep();
    EXPECT_EQ(AccessibleName::get(field->entry()), "Next word");
    EXPECT_EQ(AccessibleName::get(field->dropButton()), "Show the next words");
    EXPECT_EQ(AccessibleName::get(field->list()->rowsControl()), "Next words");
}

// Real keys: Ctrl+Z takes back a run of typing at a time, Ctrl+Shift+Z
// makes it again, and new typing forgets what was taken back.
TEST_F(NextWordFieldTest, CtrlZTakesBackTheTypingARunAtATime)
{
    if (!keysArrive())
        GTEST_SKIP() << "the simulated keys did not reach the window";
    enum Key { TYPE, BACK, UNDO, REDO };
    const struct
    {
        const char* name;
        Key key;
        const char* typed;  // for TYPE
        const char* shown;  // the field's text after the key
    } steps[] = {
        {"a word typed", TYPE, "cord", "cord"},
        {"two letters taken away", BACK, "", "cor"},
        {"", BACK, "", "co"},
        {"the taking away taken back", UNDO, "", "cord"},
        {"the typing taken back", UNDO, "", ""},
        {"the typing made again", REDO, "", "cord"},
        {"the taking away made again", REDO, "", "co"},
        {"nothing more to make again", REDO, "", "co"},
        {"new typing after an undo", UNDO, "", "cord"},
        {"", TYPE, "s", "cords"},
        {"what was taken back is forgotten", REDO, "", "cords"},
        {"the new typing taken back", UNDO, "", "cord"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(*step.name ? step.name : step.shown);
        wxUIActionSimulator simulator;
        if (step.key == TYPE)
            type(step.typed);
        else if (step.key == BACK)
            press({WXK_BACK});
        else
            simulator.Char('z', step.key == UNDO ? wxMOD_CONTROL : wxMOD_CONTROL | wxMOD_SHIFT);
        pumpFor(150ms);
        EXPECT_EQ(field->entry()->GetValue(), step.shown);
        EXPECT_EQ(field->entry()->GetInsertionPoint(), field->entry()->GetLastPosition());
    }
    // The completion follows what the field holds again.
    EXPECT_EQ(listed(field), (std::vector<wxString>{"cord"}));
    EXPECT_TRUE(moves.empty());
    // A new step starts with no typing to take back.
    field->showStep("cord", {"card", "cold", "cords"});
    wxUIActionSimulator().Char('z', wxMOD_CONTROL);
    pumpFor(150ms);
    EXPECT_EQ(field->entry()->GetValue(), "");
}

// In the window, Ctrl+Z with typing in the field takes back the typing and
// leaves the game's move; on the empty field it is the Edit menu's Undo.
// The Undo button and the menu item undo the move, typing or none.
class FieldUndoInTheWindowTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        quiet();
        stockPair(wxT("cold warm"), 5);
        menuCommand(ID_NEW_GAME);
        pumpFor(100ms);
        pick(wxT("cord"));
        pumpFor(100ms);
        frame->Bind(
            wxEVT_MENU, [this](wxCommandEvent& event) {
                ++undoCommands;
                event.Skip();
            },
            wxID_UNDO);
    }

    int undoCommands = 0;
};

TEST_F(FieldUndoInTheWindowTest, CtrlZUndoesTheTypingFirstAndThenTheMove)
{
    wxTextCtrl* entry = Peer::nextWordEntry(*frame);
    if (!simulatedKeysArrive(frame, entry))
        GTEST_SKIP() << "the simulated keys did not reach the window";
    wxUIActionSimulator simulator;
    simulator.Text("ca");
    pumpFor(150ms);
    ASSERT_EQ(entry->GetValue(), "ca");
    simulator.Char('z', wxMOD_CONTROL);
    pumpFor(200ms);
    EXPECT_EQ(entry->GetValue(), "");
    EXPECT_EQ(Peer::chain(*frame), "cold cord ");
    EXPECT_EQ(undoCommands, 0);
    EXPECT_EQ(wxWindow::FindFocus(), entry);

    simulator.Char('z', wxMOD_CONTROL);
    pumpFor(200ms);
    EXPECT_EQ(Peer::chain(*frame), "cold ");
    EXPECT_EQ(undoCommands, 1);
}

TEST_F(FieldUndoInTheWindowTest, TheButtonAndTheMenuUndoTheMoveWhateverIsTyped)
{
    for (const bool button : {true, false}) {
        SCOPED_TRACE(button ? "the Undo button" : "the Edit menu");
        if (Peer::chain(*frame) != "cold cord ") {
            pick(wxT("cord"));
            pumpFor(100ms);
        }
        Peer::nextWordEntry(*frame)->SetValue("ca");
        if (button)
            click(Peer::buttonUndo(*frame));
        else
            menuCommand(wxID_UNDO);
        pumpFor(100ms);
        EXPECT_EQ(Peer::chain(*frame), "cold ");
        EXPECT_EQ(Peer::nextWordEntry(*frame)->GetValue(), "");
    }
}

} // namespace

namespace {

// The reasons, the field's name and the mark in German, from the built catalog.
TEST(NextWordFieldInGerman, ReasonsNameAndMarkAreTranslated)
{
    Translations::setUp(RUNGLE_BUILD_BIN_DIR, "/nonexistent", wxLANGUAGE_GERMAN);
    {
        const std::string path = "common_words_field_test.txt";
        std::ofstream(path) << "colt\n";
        CommonWords common;
        common.load(path);
        std::remove(path.c_str());

        PieceFrame piece;
        NextWordField* field = new NextWordField(piece.panel(), wxID_ANY, dictionary);
        piece.hold(field);
        field->useCommonWords(&common);
        field->showStep("cold", nextFromCold);
        field->entry()->ChangeValue("warm");
        field->enterTyped();
        EXPECT_EQ(field->reasonText(),
                  wxString::FromUTF8("„warm“ unterscheidet sich von „cold“ nicht um genau eine Änderung."));
        field->entry()->ChangeValue("qzx");
        field->enterTyped();
        EXPECT_EQ(field->reasonText(), wxString::FromUTF8("„qzx“ steht nicht in der Wortliste."));
        const wxString name = AccessibleName::get(field->entry());
        if (!name.empty()) {
            EXPECT_EQ(name, wxString::FromUTF8("Nächstes Wort nach cold"));
        }
        field->entry()->ChangeValue("col");
        field->openList();
        ASSERT_TRUE(field->isListShown());
        EXPECT_EQ(field->list()->row(0).mark, wxString::FromUTF8("häufig"));
    }
    wxTranslations::Set(nullptr);
}

} // namespace

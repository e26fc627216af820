// The next-word field: typed moves, picked moves, the reason for a typed
// word that is no move, the completions, and its name for a screen reader.

#include <chrono>

#include <wx/uiaction.h>

#include "AccessibleName.h"
#include "BoardTestSupport.h"
#include "GuiTestSupport.h"
#include "NextWordCompleter.h"
#include "NextWordField.h"
#include "Translations.h"

namespace {

using namespace std::chrono_literals;

// cold: bold colt cord
const Dictionary dictionary = {"bold", "cold", "colt", "cord", "cords", "card", "ward", "warm"};
const std::set<std::string> nextFromCold = {"bold", "colt", "cord"};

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

    std::vector<wxString> offered() { return comboItems(field->comboBox()); }

    // Types text into the field with real keys and presses Return; false
    // when this X server takes no simulated keys.
    bool typeAndReturn(const wxString& text)
    {
        if (!simulatedKeysArrive(piece.frame(), field->comboBox()))
            return false;
        field->comboBox()->ChangeValue(wxEmptyString);
        wxUIActionSimulator simulator;
        simulator.Text(text.utf8_str());
        pumpFor(100ms);
        simulator.Char(WXK_RETURN);
        pumpFor(150ms);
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
    EXPECT_EQ(offered(), (std::vector<wxString>{"bold", "colt", "cord"}));
    EXPECT_EQ(field->comboBox()->GetValue(), "card");

    // The next key takes the reason away.
    wxUIActionSimulator simulator;
    simulator.Char(WXK_BACK);
    pumpFor(100ms);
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
        field->comboBox()->ChangeValue(c.typed);
        field->enterTyped();
        EXPECT_EQ(moves, *c.move ? std::vector<wxString>{c.move} : std::vector<wxString>());
        EXPECT_EQ(field->reasonText(), c.reason);
    }
}

TEST_F(NextWordFieldTest, APickFromTheListMakesTheMoveAsTypingDoes)
{
    wxComboBox* combo = field->comboBox();
    const int n = combo->FindString("colt", true);
    ASSERT_NE(n, wxNOT_FOUND);
    combo->SetSelection(n);
    wxCommandEvent event(wxEVT_COMBOBOX, combo->GetId());
    event.SetEventObject(combo);
    event.SetInt(n);
    event.SetString("colt");
    combo->ProcessWindowEvent(event);
    EXPECT_EQ(moves, std::vector<wxString>{"colt"});
}

TEST_F(NextWordFieldTest, ANewStepOffersItsNextWordsAndForgetsTheLast)
{
    field->comboBox()->ChangeValue("qzx");
    field->enterTyped();
    ASSERT_NE(field->reasonText(), "");

    field->showStep("cord", {"card", "cold", "cords"});
    EXPECT_EQ(offered(), (std::vector<wxString>{"card", "cold", "cords"}));
    EXPECT_EQ(field->comboBox()->GetValue(), "");
    EXPECT_EQ(field->reasonText(), "");

    field->clearStep();
    EXPECT_TRUE(offered().empty());
}

TEST_F(NextWordFieldTest, CompletionOffersOnlyNextWordsWithTheTypedStart)
{
    field->showStep("cold", {"bold", "cod", "coda", "colt", "cord"});
    NextWordCompleter completer(field->nextWords());
    const struct
    {
        const char* typed;
        std::vector<wxString> offered;
    } cases[] = {{"co", {"cod", "coda", "colt", "cord"}}, {"cod", {"cod", "coda"}}, {"b", {"bold"}},
                 {"ca", {}}, {"cold", {}}};
    for (const auto& c : cases) {
        wxArrayString found;
        completer.GetCompletions(c.typed, found);
        EXPECT_EQ(std::vector<wxString>(found.begin(), found.end()), c.offered) << c.typed;
    }
    // The completer follows the field to its next step.
    field->showStep("cord", {"card", "cords"});
    wxArrayString found;
    completer.GetCompletions("c", found);
    EXPECT_EQ(std::vector<wxString>(found.begin(), found.end()), (std::vector<wxString>{"card", "cords"}));
}

TEST_F(NextWordFieldTest, ItsNameForAScreenReaderFollowsTheCurrentWord)
{
    if (AccessibleName::get(field->comboBox()).empty())
        GTEST_SKIP() << "no accessibility library in this toolkit";
    EXPECT_EQ(AccessibleName::get(field->comboBox()), "Next word after cold");
    field->showStep("cord", {"card"});
    EXPECT_EQ(AccessibleName::get(field->comboBox()), "Next word after cord");
    field->clearStep();
    EXPECT_EQ(AccessibleName::get(field->comboBox()), "Next word");
}

} // namespace

namespace {

// The reasons and the field's name in German, from the built catalog.
TEST(NextWordFieldInGerman, ReasonsAndNameAreTranslated)
{
    Translations::setUp(RUNGLE_BUILD_BIN_DIR, "/nonexistent", wxLANGUAGE_GERMAN);
    {
        PieceFrame piece;
        NextWordField* field = new NextWordField(piece.panel(), wxID_ANY, dictionary);
        piece.hold(field);
        field->showStep("cold", nextFromCold);
        field->comboBox()->ChangeValue("warm");
        field->enterTyped();
        EXPECT_EQ(field->reasonText(),
                  wxString::FromUTF8("„warm“ unterscheidet sich von „cold“ nicht um genau eine Änderung."));
        field->comboBox()->ChangeValue("qzx");
        field->enterTyped();
        EXPECT_EQ(field->reasonText(), wxString::FromUTF8("„qzx“ steht nicht in der Wortliste."));
        const wxString name = AccessibleName::get(field->comboBox());
        if (!name.empty()) {
            EXPECT_EQ(name, wxString::FromUTF8("Nächstes Wort nach cold"));
        }
    }
    wxTranslations::Set(nullptr);
}

} // namespace

#include "GamePanel.h"

#include <set>
#include <string>

#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include "Caption.h"
#include "ChainView.h"
#include "CommandIds.h"
#include "Game.h"
#include "WordListUtil.h"

namespace {

const int BORDER = 2;
const int EXPAND_ALL = wxEXPAND | wxALL;
const int CENTER_ALL = wxALL | wxCENTER;

} // namespace

GamePanel::GamePanel(wxWindow* parent, const Game& game) : wxPanel(parent, wxID_ANY), game(game)
{
    buildControls();
    buildSizers();
}

void GamePanel::buildControls()
{
    labelStartWordDescriptionBottom = makeCaption(this, _("Starting Word"));
    labelStartWord = new wxStaticText(this, wxID_ANY, wxEmptyString);
    labelEndWordDescriptionBottom = makeCaption(this, _("Ending Word"));
    labelEndWord = new wxStaticText(this, wxID_ANY, wxEmptyString);
    labelWordListDescription = makeCaption(this, _("Path"));
    labelWordList = new wxStaticText(this, wxID_ANY, wxEmptyString);
    labelWordListStatus = new wxStaticText(this, wxID_ANY, _("Select Next Word"));
    combo = new wxComboBox(this, ID_COMBO_BOX, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0);
    combo->SetEditable(false);
    // The arrow keys open the list instead of stepping through it: under GTK
    // each step would be a move.
    combo->Bind(wxEVT_KEY_DOWN, &GamePanel::OnComboKeyDown, this);
    buttonUndo = new wxButton(this, ID_BUTTON_UNDO, _("&Undo"));
    buttonRedo = new wxButton(this, ID_BUTTON_REDO, _("&Redo"));

    buttonUndo->Disable();
    buttonRedo->Disable();
}

// The two words side by side over the chain, the prompt, the drop-down and
// the Undo and Redo buttons.
void GamePanel::buildSizers()
{
    wxBoxSizer* sizerBottom = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizerBottom, false);

    wxBoxSizer* sizerWordsHorizontal = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* sizerStartVertical = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* sizerEndVertical = new wxBoxSizer(wxVERTICAL);
    sizerStartVertical->Add(labelStartWordDescriptionBottom, 0, EXPAND_ALL, BORDER);
    sizerStartVertical->Add(labelStartWord, 0, EXPAND_ALL, BORDER);
    sizerEndVertical->Add(labelEndWordDescriptionBottom, 0, EXPAND_ALL, BORDER);
    sizerEndVertical->Add(labelEndWord, 0, EXPAND_ALL, BORDER);
    sizerWordsHorizontal->Add(sizerStartVertical, 0, CENTER_ALL, BORDER);
    sizerWordsHorizontal->AddSpacer(30);
    sizerWordsHorizontal->Add(sizerEndVertical, 0, CENTER_ALL, BORDER);

    sizerBottom->Add(sizerWordsHorizontal, 0, CENTER_ALL, BORDER);
    sizerBottom->AddSpacer(10);
    sizerBottom->Add(labelWordListDescription, 0, EXPAND_ALL, BORDER);
    sizerBottom->Add(labelWordList, 0, EXPAND_ALL, BORDER);
    sizerBottom->AddSpacer(50);
    sizerBottom->Add(labelWordListStatus, 0, EXPAND_ALL, BORDER);
    sizerBottom->Add(combo, 0, EXPAND_ALL, BORDER);
    wxBoxSizer* sizerButtonsHorizontal = new wxBoxSizer(wxHORIZONTAL);
    sizerBottom->Add(sizerButtonsHorizontal, 0, CENTER_ALL, BORDER);
    sizerButtonsHorizontal->Add(buttonUndo, 0, CENTER_ALL, BORDER);
    sizerButtonsHorizontal->Add(buttonRedo, 0, CENTER_ALL, BORDER);
}

void GamePanel::clear()
{
    labelStartWord->SetLabel(wxEmptyString);
    labelEndWord->SetLabel(wxEmptyString);
    labelWordList->SetLabel(wxEmptyString);
    labelWordListStatus->SetLabel(wxEmptyString);
}

void GamePanel::showPair()
{
    // As text, not as a label with mnemonics: a word of another word list may
    // hold an "&".
    labelStartWord->SetLabelText(WordListUtil::toWxString(game.getStartWord()));
    labelEndWord->SetLabelText(WordListUtil::toWxString(game.getEndWord()));
    combo->Clear();
    combo->Append(game.getCurrentWord());
}

void GamePanel::showCurrentWord()
{
    combo->SetValue(game.getCurrentWord());
}

void GamePanel::showChain(const std::vector<wxString>& words, unsigned int count)
{
    labelWordList->SetLabelText(ChainView::text(words, count));
    labelWordList->Wrap(GetRect().GetWidth() - 5);
}

void GamePanel::showOutcome()
{
    if (game.isWon()) {
        labelWordListStatus->SetLabel(_("Congratulations!"));
        announceWin();
        enableControls(false);
    } else if (game.getState() == Game::GIVEN_UP) {
        labelWordListStatus->SetLabel(wxEmptyString);
        enableControls(false);
    } else {
        labelWordListStatus->SetLabel(_("Select Next Word"));
    }
    fillCombo();
}

void GamePanel::announceWin()
{
    wxString message = winMessage(game.getWordsUsed(), game.getShortestPath());
    const int hints = game.getHintsUsed();
    if (hints > 0)
        message += "\n" + wxString::Format(wxPLURAL("You used %d hint.", "You used %d hints.", hints), hints);
    wxMessageBox(message, _("Winner!"), wxOK | wxCENTRE, nullptr);
}

// Whole sentences, so that translators can word them their own way; English
// says "steps" for any count, as the game always has.
wxString GamePanel::winMessage(int steps, int shortest)
{
    return wxString::Format(wxPLURAL("Congratulations! You found a match in %d steps.",
                                     "Congratulations! You found a match in %d steps.", steps),
                            steps) +
           "\n" +
           wxString::Format(wxPLURAL("The shortest possible path has %d steps.",
                                     "The shortest possible path has %d steps.", shortest),
                            shortest);
}

void GamePanel::fillCombo()
{
    const std::set<std::string> nextWords = game.nextWords();
    combo->Clear();
    // One call for the whole list keeps a long refill quick.
    wxArrayString items;
    items.reserve(nextWords.size());
    for (const std::string& next : nextWords)
        items.Add(WordListUtil::toWxString(next));
    combo->Append(items);
}

void GamePanel::enableControls(bool on)
{
    combo->Enable(on);
    buttonUndo->Enable(on);
    buttonRedo->Enable(on);
}

bool GamePanel::canUndo() const
{
    return buttonUndo->IsEnabled();
}

bool GamePanel::canRedo() const
{
    return buttonRedo->IsEnabled();
}

wxString GamePanel::pickedWord() const
{
    return combo->GetValue();
}

void GamePanel::focusCombo()
{
    if (combo->IsEnabled())
        combo->SetFocus();
}

void GamePanel::OnComboKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const bool arrow = key == WXK_UP || key == WXK_DOWN || key == WXK_NUMPAD_UP || key == WXK_NUMPAD_DOWN;
    if (arrow && !event.HasAnyModifiers() && combo->GetCount() > 0) {
        combo->Popup();
        return;
    }
    event.Skip();
}

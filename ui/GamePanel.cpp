#include "GamePanel.h"

#include <set>
#include <string>

#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include "Caption.h"
#include "CommandIds.h"
#include "Game.h"
#include "LadderView.h"
#include "NextWordField.h"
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
    // Few rungs in sight, so that the window with the path calculator open
    // still fits a small screen; the rest scroll.
    ladder = new LadderView(this, wxID_ANY, 4);
    labelWordListStatus = new wxStaticText(this, wxID_ANY, _("Select Next Word"));
    field = new NextWordField(this, ID_COMBO_BOX, game.getDictionary());
    field->onMove([this](const wxString& word) { sendMove(word); });
    buttonUndo = new wxButton(this, ID_BUTTON_UNDO, _("&Undo"));
    buttonRedo = new wxButton(this, ID_BUTTON_REDO, _("&Redo"));
    labelStatus = new wxStaticText(this, wxID_ANY, wxEmptyString);
    // A line's room even while empty, so that the window keeps its height
    // when the first text comes.
    labelStatus->SetMinSize(wxSize(-1, labelStatus->GetCharHeight()));

    buttonUndo->Disable();
    buttonRedo->Disable();
}

// A move, typed or picked, reaches the frame as the drop-down's own pick
// does, so that every move takes one road.
void GamePanel::sendMove(const wxString& word)
{
    picked = word;
    wxCommandEvent event(wxEVT_COMBOBOX, ID_COMBO_BOX);
    event.SetString(word);
    event.SetEventObject(field->entry());
    ProcessWindowEvent(event);
}

// The ladder over the prompt, the next-word field, the Undo and Redo
// buttons and the status bar's texts.
void GamePanel::buildSizers()
{
    wxBoxSizer* sizerBottom = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizerBottom, false);
    sizerBottom->Add(ladder, 1, EXPAND_ALL, BORDER);
    sizerBottom->AddSpacer(10);
    sizerBottom->Add(labelWordListStatus, 0, EXPAND_ALL, BORDER);
    sizerBottom->Add(field, 0, EXPAND_ALL, BORDER);
    wxBoxSizer* sizerButtonsHorizontal = new wxBoxSizer(wxHORIZONTAL);
    sizerBottom->Add(sizerButtonsHorizontal, 0, CENTER_ALL, BORDER);
    sizerButtonsHorizontal->Add(buttonUndo, 0, CENTER_ALL, BORDER);
    sizerButtonsHorizontal->Add(buttonRedo, 0, CENTER_ALL, BORDER);
    sizerBottom->Add(labelStatus, 0, EXPAND_ALL, BORDER);
}

void GamePanel::clear()
{
    ladder->clear();
    field->clearStep();
    labelWordListStatus->SetLabel(wxEmptyString);
}

void GamePanel::showPair()
{
    ladder->clear();
}

void GamePanel::showChain(const std::vector<wxString>& words, unsigned int count)
{
    ladder->showLadder(words, count, WordListUtil::toWxString(game.getEndWord()));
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
    field->showStep(game.getCurrentWord(), game.nextWords());
}

void GamePanel::enableControls(bool on)
{
    field->Enable(on);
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
    return picked;
}

void GamePanel::focusCombo()
{
    if (field->IsEnabled())
        field->entry()->SetFocus();
}

#include "EndOfGameView.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/wrapsizer.h>

#include "CommandIds.h"
#include "WindowState.h"

namespace {

const int GAP = 4;
// The shortest ladders' words in sight at once; the rest scroll.
const int STEP_LINES = 3;

} // namespace

EndOfGameView::EndOfGameView(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    buildControls();
    buildSizers();
}

// Made in the order a screen reader and the Tab key go through them.
void EndOfGameView::buildControls()
{
    outcome = new wxStaticText(this, wxID_ANY, wxEmptyString);
    praise = new wxStaticText(this, wxID_ANY, wxEmptyString);
    hints = new wxStaticText(this, wxID_ANY, wxEmptyString);
    streak = new wxStaticText(this, wxID_ANY, wxEmptyString);
    // Made at its height: GTK complains of a scroll bar laid out in less
    // room than it needs.
    const wxSize room(12 * GetCharWidth(), GetCharHeight() * STEP_LINES + 4 * GAP);
    steps = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, room,
                           wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    steps->SetName(_("The shortest ladders, step by step"));
    steps->SetMinSize(room);
    buttonNewGame = new wxButton(this, wxID_ANY, _("&New Game"));
    buttonShare = new wxButton(this, wxID_ANY, _("Sha&re Result"));
    buttonStatistics = new wxButton(this, wxID_ANY, _("S&tatistics..."));
    buttonNewGame->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { sendCommand(ID_NEW_GAME); });
    buttonShare->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { sendCommand(ID_SHARE_RESULT); });
    buttonStatistics->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { sendCommand(ID_STATISTICS); });
}

// How it went beside the shortest ladders, over the buttons, so that the
// view takes little more of the ladder's height than the field did.
void EndOfGameView::buildSizers()
{
    wxBoxSizer* result = new wxBoxSizer(wxVERTICAL);
    result->Add(outcome, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, GAP);
    // The short lines side by side where they fit, so that the view takes
    // little more height than the field it stands in for.
    wxWrapSizer* notes = new wxWrapSizer(wxHORIZONTAL);
    for (wxWindow* line : std::initializer_list<wxWindow*>{praise, hints, streak})
        notes->Add(line, 0, wxRIGHT, 2 * GAP);
    result->Add(notes, 0, wxEXPAND | wxLEFT | wxRIGHT, GAP);
    wxBoxSizer* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(result, 1, wxEXPAND);
    columns->Add(steps, 1, wxEXPAND | wxALL, GAP);

    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(buttonNewGame, 0, wxALL, GAP);
    buttons->Add(buttonShare, 0, wxALL, GAP);
    buttons->Add(buttonStatistics, 0, wxALL, GAP);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(columns, 1, wxEXPAND);
    sizer->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL);
    SetSizer(sizer);
}

// Up through the board to the frame, as the menu item itself would send it.
void EndOfGameView::sendCommand(int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(this);
    ProcessWindowEvent(command);
}

// An empty line takes no room and is not read; a long one wraps within the
// board rather than widen the window.
void EndOfGameView::showLine(wxStaticText* label, const wxString& text, int width)
{
    label->SetLabel(text);
    if (width > 0)
        label->Wrap(width);
    label->Show(!text.empty());
}

void EndOfGameView::focusNewGame()
{
    buttonNewGame->SetFocus();
}

void EndOfGameView::show(const WindowState& state)
{
    if (buttonShare->IsEnabled() != state.commands.share)
        buttonShare->Enable(state.commands.share);
    if (state.end == shown)
        return;
    shown = state.end;
    // Each column takes half the board; its lines wrap within it.
    const int width = std::max(GetParent()->GetClientSize().x / 2 - 4 * GAP, 10 * GetCharWidth());
    showLine(outcome, shown.outcome, width);
    showLine(praise, shown.praise, 0);
    showLine(hints, shown.hints, 0);
    showLine(streak, shown.streak, 0);
    // How many shortest ladders there are heads their words.
    wxString lines = shown.ladders;
    for (const wxString& line : shown.steps)
        lines += (lines.empty() ? wxString() : wxString("\n")) + line;
    steps->ChangeValue(lines);
    steps->Show(!lines.empty());
    Layout();
}

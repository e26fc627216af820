#include "ChoiceButtons.h"

#include <wx/statbox.h>

ChoiceButtons::ChoiceButtons(wxWindow* parent, const wxString& caption, const wxArrayString& labels, int columns)
    : box(new wxStaticBoxSizer(wxVERTICAL, parent, caption))
{
    // Touching, as the parts of one control.
    wxGridSizer* grid = new wxGridSizer(columns, 0, 0);
    // The buttons are the box's children, so that a screen reader names
    // their group by the caption.
    wxStaticBox* group = box->GetStaticBox();
    for (const wxString& label : labels) {
        wxToggleButton* button = new wxToggleButton(group, wxID_ANY, label);
        button->Bind(wxEVT_TOGGLEBUTTON, &ChoiceButtons::OnToggle, this);
        grid->Add(button, 0, wxEXPAND);
        buttons.push_back(button);
    }
    box->Add(grid, 1, wxEXPAND);
}

int ChoiceButtons::selection() const
{
    for (int i = 0; i < count(); ++i) {
        if (button(i)->GetValue())
            return i;
    }
    return -1;
}

void ChoiceButtons::select(int item)
{
    for (int i = 0; i < count(); ++i) {
        if (button(i)->GetValue() != (i == item))
            button(i)->SetValue(i == item);
    }
}

// A press on the chosen button would let it up and leave nothing chosen:
// it stays pressed, as a radio button would.
void ChoiceButtons::OnToggle(wxCommandEvent& event)
{
    int pressed = -1;
    for (int i = 0; i < count(); ++i) {
        if (button(i) == event.GetEventObject())
            pressed = i;
    }
    if (pressed < 0)
        return;
    // The button has changed its state already: let up, it was the chosen one.
    const bool changed = button(pressed)->GetValue();
    select(pressed);
    if (changed && chooseHandler)
        chooseHandler(pressed);
}

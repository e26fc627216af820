#ifndef RUNGLE_CHOICEBUTTONS_H
#define RUNGLE_CHOICEBUTTONS_H

#include <functional>
#include <vector>

#include <wx/arrstr.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>

// One choice among a few, as a row of toggle buttons under a caption: the
// chosen one stays pressed, and pressing another moves the choice to it.
// Plain toggle buttons rather than radio buttons, whose theme marks cost
// the window's first showing more than all the rest of its first screen
// (pictures loaded and a round trip to the display for each kind of mark).
// Each button is a native widget that a screen reader reads by its label
// and state, and a stop of the Tab key; Space or Return chooses it.
class ChoiceButtons
{
public:
    ChoiceButtons(wxWindow* parent, const wxString& caption, const wxArrayString& labels, int columns);
    ChoiceButtons(const ChoiceButtons&) = delete;
    ChoiceButtons& operator=(const ChoiceButtons&) = delete;

    // The caption's box, with the buttons in it, for the parent's sizer.
    wxSizer* sizer() const { return box; }
    int count() const { return static_cast<int>(buttons.size()); }
    wxToggleButton* button(int item) const { return buttons[static_cast<std::size_t>(item)]; }
    // The pressed button's number, or -1 before any is.
    int selection() const;
    // Presses the item's button alone, without telling onChoose.
    void select(int item);
    // Called with the item the player pressed, once it shows as chosen.
    void onChoose(std::function<void(int)> handler) { chooseHandler = std::move(handler); }

private:
    void OnToggle(wxCommandEvent& event);

    wxStaticBoxSizer* box;
    std::vector<wxToggleButton*> buttons;
    std::function<void(int)> chooseHandler;
};

#endif

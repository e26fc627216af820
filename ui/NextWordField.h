#ifndef RUNGLE_NEXTWORDFIELD_H
#define RUNGLE_NEXTWORDFIELD_H

#include <functional>
#include <set>
#include <string>

#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "WordTypes.h"

// Where the player gives the next word: typed, with the next words that
// begin with the typed letters offered to complete it, or picked from the
// drop-down list of every next word. Return on a next word makes the move
// just as a pick does; Return on anything else makes none and says why
// under the field, until the next key.
class NextWordField : public wxPanel
{
public:
    typedef std::function<void(const wxString& word)> MoveListener;

    // comboId is the drop-down's identifier. The dictionary tells a word
    // that is not one edit away from one that is no word at all; it must
    // outlive the field.
    NextWordField(wxWindow* parent, wxWindowID comboId, const Dictionary& dictionary);

    // Called with the word of every move, typed or picked.
    void onMove(MoveListener listener) { moveListener = listener; }

    // The game at a word: its next words offered, the field empty, no
    // reason shown, and the field named after the word for a screen reader.
    void showStep(const wxString& current, const std::set<std::string>& nextWords);
    // No game: nothing offered, no name of a word.
    void clearStep();

    // What Return does: the move, or the reason there is none.
    void enterTyped();

    wxComboBox* comboBox() const { return combo; }
    wxStaticText* reasonLabel() const { return reason; }
    // The reason shown, before the label wraps it to the field's width.
    const wxString& reasonText() const { return reasonShown; }
    const wxString& currentWord() const { return current; }
    const std::set<std::string>& nextWords() const { return offered; }

private:
    void showReason(const wxString& text);
    void setAccessibleName();
    void OnPick(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    const Dictionary& dictionary;
    wxComboBox* combo;
    wxStaticText* reason;
    wxString reasonShown;
    wxString current;
    std::set<std::string> offered;
    MoveListener moveListener;
};

#endif

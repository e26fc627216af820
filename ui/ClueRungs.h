#ifndef RUNGLE_CLUERUNGS_H
#define RUNGLE_CLUERUNGS_H

#include <cstddef>
#include <vector>

#include <wx/font.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "WindowState.h"

// The rungs of a clue ladder still to find, under the rungs found: for each
// its letters as boxes, those a hint showed in their places ("c _ _ _"),
// and its clue under them, wrapped to the width it is given. Native labels,
// so that a screen reader reads each rung's number, its count of letters,
// the letters shown and its clue.
class ClueRungs
{
public:
    // The rows go into the sizer, their labels into the parent.
    ClueRungs(wxWindow* parent, wxBoxSizer* sizer, const wxFont& letterFont);

    // The places of the ladder from found on, the goal left out (it shows
    // as a word); none for another game. True when the rows changed.
    bool show(const std::vector<WindowState::ClueRung>& places, std::size_t found);
    // The clues wrapped to this width.
    void wrap(int width);
    // The width the clues would like, for a ladder of clues to be read.
    int widthWanted() const;

    std::size_t count() const { return rows.size(); }
    wxStaticText* lettersLabel(std::size_t row) const { return rows.at(row).letters; }
    wxStaticText* clueLabel(std::size_t row) const { return rows.at(row).clue; }

    // "c _ _ _": the letters shown, then an empty box for each other letter.
    static wxString boxes(const WindowState::ClueRung& rung);
    // What a screen reader says for the letters of the rung at place.
    static wxString lettersSpoken(const WindowState::ClueRung& rung, std::size_t place);
    static wxString clueSpoken(const WindowState::ClueRung& rung);

private:
    struct Row
    {
        wxStaticText* letters;
        wxStaticText* clue;
        // The clue unwrapped, as Wrap breaks the label's own text.
        wxString clueText;
    };

    void clear();

    wxWindow* parent;
    wxBoxSizer* sizer;
    wxFont letterFont;
    std::vector<Row> rows;
    std::vector<WindowState::ClueRung> shown;
    std::size_t shownFrom = 0;
    int wrapWidth = 0;
};

#endif

#include "ClueRungs.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/window.h>

#include "AccessibleName.h"
#include "StringConversion.h"
#include "WordMeaning.h"

namespace {

const int GAP = 2;
// WordNet's longest definitions run to hundreds of letters; a clue is read
// at a glance.
const std::size_t CLUE_LETTERS = 140;
// The width of a clue's line, in the letters of the system's font.
const int CLUE_LINE = 30;

bool same(const WindowState::ClueRung& a, const WindowState::ClueRung& b)
{
    return a.clue == b.clue && a.letters == b.letters && a.shownLetters == b.shownLetters;
}

} // namespace

ClueRungs::ClueRungs(wxWindow* parent, wxBoxSizer* sizer, const wxFont& letterFont)
    : parent(parent), sizer(sizer), letterFont(letterFont)
{
}

wxString ClueRungs::boxes(const WindowState::ClueRung& rung)
{
    wxString text;
    for (unsigned int letter = 0; letter < rung.letters; ++letter) {
        if (!text.empty())
            text += ' ';
        text += letter < rung.shownLetters.length() ? wxString(rung.shownLetters[letter]) : wxString('_');
    }
    return text;
}

wxString ClueRungs::lettersSpoken(const WindowState::ClueRung& rung, std::size_t place)
{
    const int letters = static_cast<int>(rung.letters);
    // TRANSLATORS: a rung's count of letters, which a screen reader says.
    const wxString count = wxString::Format(wxPLURAL("%d letter", "%d letters", letters), letters);
    // TRANSLATORS: what a screen reader says for a rung of a clue ladder still to find: its number, then its count of letters.
    const wxString said = wxString::Format(_("Rung %d, %s"), static_cast<int>(place), count);
    if (rung.shownLetters.empty())
        return said;
    // TRANSLATORS: after a rung's count of letters: the letters a hint showed, from the left.
    return said + ", " + wxString::Format(_("begins with %s"), rung.shownLetters);
}

wxString ClueRungs::clueSpoken(const WindowState::ClueRung& rung)
{
    // TRANSLATORS: what a screen reader says for a rung's clue, which is in English.
    return wxString::Format(_("Clue: %s"), rung.clue);
}

bool ClueRungs::show(const std::vector<WindowState::ClueRung>& places, std::size_t found)
{
    std::vector<WindowState::ClueRung> wanted;
    for (std::size_t place = found; place + 1 < places.size(); ++place)
        wanted.push_back(places[place]);
    const bool unchanged = found == shownFrom && wanted.size() == shown.size() &&
                           std::equal(wanted.begin(), wanted.end(), shown.begin(), same);
    if (unchanged)
        return false;
    // Made anew, after the rungs' own labels, so that a screen reader reads
    // the rows in the order they show.
    clear();
    shown = wanted;
    shownFrom = found;
    for (std::size_t row = 0; row < shown.size(); ++row) {
        const WindowState::ClueRung& rung = shown[row];
        Row made;
        made.letters = new wxStaticText(parent, wxID_ANY, boxes(rung));
        made.letters->SetFont(letterFont);
        AccessibleName::set(made.letters, lettersSpoken(rung, found + row));
        const std::string clue = StringConversion::toString(rung.clue);
        // As text: a clue may hold an "&".
        made.clueText = StringConversion::toWxString(WordMeaning::shortened(clue, CLUE_LETTERS));
        made.clue = new wxStaticText(parent, wxID_ANY, wxEmptyString);
        made.clue->SetLabelText(made.clueText);
        AccessibleName::set(made.clue, clueSpoken(rung));
        sizer->Add(made.letters, 0, wxLEFT | wxRIGHT | wxTOP, GAP);
        sizer->Add(made.clue, 0, wxLEFT | wxRIGHT | wxBOTTOM, 3 * GAP);
        rows.push_back(made);
    }
    if (wrapWidth > 0) {
        const int width = wrapWidth;
        wrapWidth = 0;
        wrap(width);
    }
    return true;
}

void ClueRungs::clear()
{
    for (const Row& row : rows) {
        row.letters->Destroy();
        row.clue->Destroy();
    }
    rows.clear();
    shown.clear();
}

void ClueRungs::wrap(int width)
{
    width = std::max(width - 6 * GAP, 1);
    if (width == wrapWidth)
        return;
    wrapWidth = width;
    for (const Row& row : rows) {
        row.clue->SetLabelText(row.clueText);
        row.clue->Wrap(width);
    }
}

int ClueRungs::widthWanted() const
{
    return rows.empty() ? 0 : CLUE_LINE * parent->GetCharWidth() + 6 * GAP;
}

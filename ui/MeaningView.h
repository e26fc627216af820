#ifndef RUNGLE_MEANINGVIEW_H
#define RUNGLE_MEANINGVIEW_H

#include <cstddef>

#include <wx/panel.h>
#include <wx/stattext.h>

#include "Meanings.h"

// What a word means, on the board: the word and its part of speech, the
// base form of an inflection, and its first senses from WordNet (English,
// as WordNet is). Native labels, so that a screen reader reads them. The
// view keeps one size whatever it shows: long senses wrap to a few lines
// and are cut short with an ellipsis, so that the window never changes
// height as the player looks words up.
class MeaningView : public wxPanel
{
public:
    static constexpr std::size_t SENSES = 2;

    // The meanings must outlive the view.
    MeaningView(wxWindow* parent, const Meanings& meanings);

    // Looks the word up and shows what it means, or that WordNet lacks it.
    void showWord(const wxString& word);
    // Only the hint that says how to look a word up.
    void clear();
    // Nothing at all, where there is no word to look up; the view keeps its
    // size.
    void blank();

    // The word shown; empty after clear.
    wxString shownWord() const { return word; }
    // All the view's lines as a screen reader reads them, one a line.
    wxString text() const;
    // "noun", "verb", "adjective", "adverb" in the player's language.
    static wxString partOfSpeechName(Meaning::PartOfSpeech partOfSpeech);

private:
    void setLine(wxStaticText* label, const wxString& text);
    static void limitLines(wxStaticText* label, int lines);

    const Meanings& meanings;
    wxString word;
    wxStaticText* heading;
    wxStaticText* baseForm;
    // The senses, numbered, a paragraph each.
    wxStaticText* senses;
};

#endif

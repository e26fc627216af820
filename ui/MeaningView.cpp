#include "MeaningView.h"

#include <gtk/gtk.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include "WordListUtil.h"
#include "WordMeaning.h"

namespace {

const int GAP = 2;
// The senses wrap to at most this many lines, as wide as the room the
// window leaves beside the ladder, at least MIN_CHARS characters.
const int SENSE_LINES = 6;
const int MIN_CHARS = 14;

} // namespace

MeaningView::MeaningView(wxWindow* parent, const Meanings& meanings) : wxPanel(parent, wxID_ANY), meanings(meanings)
{
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    heading = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    heading->SetFont(GetFont().Bold());
    baseForm = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    sizer->Add(heading, 0, wxEXPAND | wxALL, GAP);
    sizer->Add(baseForm, 0, wxEXPAND | wxALL, GAP);
    senses = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    limitLines(senses, SENSE_LINES);
    sizer->Add(senses, 0, wxEXPAND | wxALL, GAP);
    SetSizer(sizer);

    // Room for every line at its longest, taken before any text is shown, so
    // that no text changes the size.
    const int line = GetCharHeight();
    // A character to spare: GTK measures its characters a little wider.
    const int width = (MIN_CHARS + 1) * GetCharWidth();
    heading->SetMinSize(wxSize(width, line));
    baseForm->SetMinSize(wxSize(width, line));
    senses->SetMinSize(wxSize(width, SENSE_LINES * line));
    // The base form's line shows only for an inflection: the view keeps the
    // room of all its lines.
    SetMinSize(sizer->CalcMin());
    // Tab would stop here on nothing to do and nothing a screen reader
    // names: the keyboard reads a rung's meaning on the ladder itself. GTK,
    // not wxWidgets, moves the focus on Tab here.
    gtk_widget_set_can_focus(m_wxwindow, FALSE);
    clear();
}

// GTK wraps the label to the width it is given and cuts the last line
// short; it asks for no more than its least width, so that a long sense
// never widens the window.
void MeaningView::limitLines(wxStaticText* label, int lines)
{
    GtkLabel* native = GTK_LABEL(label->GetHandle());
    gtk_label_set_line_wrap(native, TRUE);
    gtk_label_set_line_wrap_mode(native, PANGO_WRAP_WORD_CHAR);
    gtk_label_set_lines(native, lines);
    gtk_label_set_ellipsize(native, PANGO_ELLIPSIZE_END);
    gtk_label_set_width_chars(native, MIN_CHARS);
    gtk_label_set_max_width_chars(native, MIN_CHARS);
    gtk_label_set_xalign(native, 0.0f);
    gtk_label_set_yalign(native, 0.0f);
}

void MeaningView::setLine(wxStaticText* label, const wxString& text)
{
    if (label == baseForm && baseForm->IsShown() == text.empty()) {
        baseForm->Show(!text.empty());
        Layout();
    }
    // As text: a word of the player's own list may hold an "&".
    label->SetLabelText(text);
    // The whole text, where the line cuts it short.
    if (text.empty())
        label->UnsetToolTip();
    else
        label->SetToolTip(text);
}

void MeaningView::blank()
{
    word.clear();
    setLine(heading, wxEmptyString);
    setLine(baseForm, wxEmptyString);
    setLine(senses, wxEmptyString);
}

void MeaningView::clear()
{
    word.clear();
    setLine(heading, wxEmptyString);
    setLine(baseForm, wxEmptyString);
    setLine(senses, _("Click a word of the ladder to see what it means."));
}

void MeaningView::showWord(const wxString& shown)
{
    word = shown;
    const WordMeaning meaning = WordMeaning::of(meanings, WordListUtil::toString(shown), SENSES);
    if (!meaning.found) {
        setLine(heading, shown);
        setLine(baseForm, wxEmptyString);
        setLine(senses, _("No meaning found for this word."));
        return;
    }
    // TRANSLATORS: a word, then its part of speech ("noun", "verb"...).
    setLine(heading, wxString::Format(_("%s (%s)"), shown, partOfSpeechName(meaning.partOfSpeech)));
    // TRANSLATORS: an inflected word, then the word it is a form of: "timed: see time".
    setLine(baseForm, meaning.baseForm.empty()
                          ? wxString()
                          : wxString::Format(_("%s: see %s"), shown, WordListUtil::toWxString(meaning.baseForm)));
    wxString numbered;
    for (std::size_t i = 0; i < meaning.glosses.size(); ++i)
        numbered += wxString::Format("%s%u. %s", i == 0 ? "" : "\n", static_cast<unsigned>(i + 1),
                                     WordListUtil::toWxString(meaning.glosses[i]));
    setLine(senses, numbered);
}

wxString MeaningView::text() const
{
    wxString all;
    for (const wxStaticText* label : {heading, baseForm, senses}) {
        if (!label->GetLabelText().empty())
            all += label->GetLabelText() + "\n";
    }
    return all;
}

wxString MeaningView::partOfSpeechName(Meaning::PartOfSpeech partOfSpeech)
{
    switch (partOfSpeech) {
    case Meaning::NOUN:
        return _("noun");
    case Meaning::VERB:
        return _("verb");
    case Meaning::ADJECTIVE:
        return _("adjective");
    case Meaning::ADVERB:
        return _("adverb");
    }
    return wxString();
}

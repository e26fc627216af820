/*
 * Makes a label in a bold copy of the default GUI font; the parent window deletes it.
 */
#include "Caption.h"

#include <wx/settings.h>

wxStaticText* makeCaption(wxWindow* parent, const wxString& text)
{
    wxFont bold = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    wxStaticText* label = new wxStaticText(parent, wxID_ANY, text);
    label->SetFont(bold);
    return label;
}

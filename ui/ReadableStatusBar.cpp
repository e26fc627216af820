#include "ReadableStatusBar.h"

#include <wx/stattext.h>

ReadableStatusBar::ReadableStatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name)
    : wxStatusBar(parent, id, style, name)
{
}

void ReadableStatusBar::mirrorTo(wxStaticText* label)
{
    mirror = label;
    updateMirror();
}

wxString ReadableStatusBar::readableText() const
{
    wxString text;
    for (int field = 0; field < GetFieldsCount(); ++field) {
        const wxString part = GetStatusText(field);
        if (part.empty())
            continue;
        // A dash reads as a pause, where a dot would be spoken.
        if (!text.empty())
            text += wxString::FromUTF8(" \u2014 ");
        text += part;
    }
    return text;
}

void ReadableStatusBar::DoUpdateStatusText(int field)
{
    wxStatusBar::DoUpdateStatusText(field);
    updateMirror();
}

void ReadableStatusBar::SetFieldsCount(int number, const int* widths)
{
    wxStatusBar::SetFieldsCount(number, widths);
    updateMirror();
}

void ReadableStatusBar::updateMirror()
{
    if (!mirror)
        return;
    const wxString text = readableText();
    // Unchanged text is not set again: a screen reader would repeat it.
    if (mirror->GetLabel() != text)
        mirror->SetLabel(text);
}

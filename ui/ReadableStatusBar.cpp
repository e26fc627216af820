#include "ReadableStatusBar.h"

#include <algorithm>
#include <vector>

#include <wx/stattext.h>

ReadableStatusBar::ReadableStatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name)
    : wxStatusBar(parent, id, style, name)
{
    label = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                             wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        placeLabel();
        event.Skip();
    });
}

// Over the whole bar but its size grip, the text where the fields' would be.
void ReadableStatusBar::placeLabel()
{
    const wxSize size = GetClientSize();
    const int grip = HasFlag(wxSTB_SIZEGRIP) ? size.y : 0;
    const int textHeight = label->GetCharHeight();
    label->SetSize(GetBorderX() + 2, std::max(0, (size.y - textHeight) / 2), std::max(0, size.x - grip - GetBorderX() - 4),
                   textHeight);
}

void ReadableStatusBar::DrawField(wxDC& WXUNUSED(dc), int WXUNUSED(field), int WXUNUSED(textHeight))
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
    shareWidth();
    updateMirror();
}

void ReadableStatusBar::SetFieldsCount(int number, const int* widths)
{
    wxStatusBar::SetFieldsCount(number, widths);
    shareWidth();
    updateMirror();
}

// Each field's share of the bar follows the length of its text, so that a
// long text in one field (a German count, a French distance, large text) is
// not cut short while the other has room to spare.
void ReadableStatusBar::shareWidth()
{
    const int count = GetFieldsCount();
    if (count < 2)
        return;
    const int margin = 2 * GetCharWidth();
    std::vector<int> widths(count);
    bool changed = false;
    for (int field = 0; field < count; ++field) {
        widths[field] = -(GetTextExtent(GetStatusText(field)).x + margin);
        changed = changed || widths[field] != GetStatusWidth(field);
    }
    if (changed)
        SetStatusWidths(count, widths.data());
    growToFit();
}

// Texts longer together than the bar is wide widen the window, which keeps
// its width afterwards: the window fits its content.
void ReadableStatusBar::growToFit()
{
    wxWindow* window = GetParent();
    if (!window || !IsShown())
        return;
    int missing = 0;
    for (int field = 0; field < GetFieldsCount(); ++field) {
        wxRect rect;
        if (GetFieldRect(field, rect))
            missing += std::max(0, GetTextExtent(GetStatusText(field)).x + GetCharWidth() - rect.width);
    }
    if (missing > 0)
        window->SetClientSize(window->GetClientSize().x + missing, window->GetClientSize().y);
}

void ReadableStatusBar::updateMirror()
{
    const wxString text = readableText();
    // Unchanged text is not set again: a screen reader would repeat it.
    if (label->GetLabel() != text)
        label->SetLabel(text);
    if (mirror && mirror->GetLabel() != text)
        mirror->SetLabel(text);
}

void ReadableStatusBar::showTexts(const std::vector<wxString>& texts, const int* widths)
{
    const int count = static_cast<int>(texts.size());
    if (GetFieldsCount() != count)
        SetFieldsCount(count, widths);
    for (int field = 0; field < count; ++field) {
        if (GetStatusText(field) != texts[field])
            SetStatusText(texts[field], field);
    }
}

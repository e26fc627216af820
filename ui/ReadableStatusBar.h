#ifndef RUNGLE_READABLESTATUSBAR_H
#define RUNGLE_READABLESTATUSBAR_H

#include <vector>

#include <wx/statusbr.h>

class wxStaticText;

// A status bar whose texts a screen reader can read: wxGTK draws a status
// bar's fields itself, which a screen reader cannot see, so the bar draws
// none and shows its texts in a native label of its own instead, where a
// sighted player reads them: the fields in order, the empty ones left out.
// Another label may repeat them (mirrorTo), for a window without the bar.
class ReadableStatusBar : public wxStatusBar
{
public:
    // The arguments are wxStatusBar's, so that a frame's OnCreateStatusBar
    // can pass on its own.
    explicit ReadableStatusBar(wxWindow* parent, wxWindowID id = wxID_ANY, long style = wxSTB_DEFAULT_STYLE,
                               const wxString& name = wxASCII_STR(wxStatusBarNameStr));

    // The label that repeats the texts; null to stop. It takes the current
    // texts at once.
    void mirrorTo(wxStaticText* label);
    // What the labels show.
    wxString readableText() const;
    // The bar's own label.
    wxStaticText* textLabel() const { return label; }

    void SetFieldsCount(int number = 1, const int* widths = nullptr) override;
    // One field for each text, of the widths given (see SetStatusWidths),
    // each written only when it changes.
    void showTexts(const std::vector<wxString>& texts, const int* widths);

protected:
    // Every change of a field's text, set, pushed or popped, passes here.
    void DoUpdateStatusText(int field) override;
    // The label shows the texts: the fields are drawn blank.
    void DrawField(wxDC& dc, int field, int textHeight) override;

private:
    void shareWidth();
    void growToFit();
    void updateMirror();
    void placeLabel();

    wxStaticText* mirror = nullptr;
    wxStaticText* label;
};

#endif

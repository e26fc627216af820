#ifndef RUNGLE_READABLESTATUSBAR_H
#define RUNGLE_READABLESTATUSBAR_H

#include <vector>

#include <wx/statusbr.h>

class wxStaticText;

// A status bar whose texts a screen reader can read: wxGTK draws its
// fields, so every text set in them is also shown by a label on the board,
// the texts of the fields in order, the empty ones left out.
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
    // What the label shows.
    wxString readableText() const;

    void SetFieldsCount(int number = 1, const int* widths = nullptr) override;
    // One field for each text, of the widths given (see SetStatusWidths),
    // each written only when it changes.
    void showTexts(const std::vector<wxString>& texts, const int* widths);

protected:
    // Every change of a field's text, set, pushed or popped, passes here.
    void DoUpdateStatusText(int field) override;

private:
    void shareWidth();
    void growToFit();
    void updateMirror();

    wxStaticText* mirror = nullptr;
};

#endif

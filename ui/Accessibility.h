#ifndef RUNGLE_ACCESSIBILITY_H
#define RUNGLE_ACCESSIBILITY_H

#include <wx/string.h>

class wxWindow;

// What a screen reader hears for a window the game draws itself: wxGTK gives
// such a window no accessible name, so it is set on GTK's own accessible
// object. Native controls need none of this: GTK names them from their text.
class Accessibility
{
public:
    // The name and role of a drawn chart.
    static void nameChart(wxWindow* window, const wxString& name);
    // The name and the whole text of a drawn page, read as a document.
    static void nameText(wxWindow* window, const wxString& name, const wxString& text);
    // The longer text read after the name, such as the chart's figures.
    static void describe(wxWindow* window, const wxString& description);

    // The name and description of the part of a window that takes the
    // focus: in wxGTK a scrolled window's inner area, not its frame.
    static void nameFocusPart(wxWindow* window, const wxString& name, const wxString& description);

    // What the screen reader is given, for the tests.
    static wxString name(wxWindow* window);
    static wxString description(wxWindow* window);
    static wxString focusPartName(wxWindow* window);
    static wxString focusPartDescription(wxWindow* window);

private:
    Accessibility() = delete;
};

#endif

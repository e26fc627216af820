#ifndef RUNGLE_ACCESSIBLENAME_H
#define RUNGLE_ACCESSIBLENAME_H

#include <wx/string.h>

class wxWindow;

// The name a screen reader gives a window. wxGTK has no call for it, so the
// toolkit's own accessibility library is asked directly, found at run time
// in the GTK the program already uses; without it nothing happens.
class AccessibleName
{
public:
    // False when the name could not be set.
    static bool set(wxWindow* window, const wxString& name);
    // The name a screen reader reads for the window; empty when unknown.
    static wxString get(wxWindow* window);

private:
    AccessibleName() = delete;
};

#endif

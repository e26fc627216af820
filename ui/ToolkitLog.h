#ifndef RUNGLE_TOOLKITLOG_H
#define RUNGLE_TOOLKITLOG_H

#include <wx/log.h>

// Where the toolkit's own complaints go: a configuration folder it cannot
// make, a translation catalog it cannot read, a picture it cannot load. Each
// is one line on standard error, never a message box of its own before or
// after the window; what the game has to tell the player it shows itself.
class ToolkitLog : public wxLog
{
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override;
};

#endif

#include "RungleApp.h"

#include "RungleFrame.h"

IMPLEMENT_APP(RungleApp)

bool RungleApp::OnInit()
{
    const wxString title = _("Word Rungle");
    RungleFrame* frame = new RungleFrame(title, wxDefaultPosition, wxSize(450, 500));
    frame->Show(true);
    SetTopWindow(frame);
    return true;
}

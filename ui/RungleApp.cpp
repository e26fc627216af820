#include "RungleApp.h"

#include "RungleFrame.h"
#include "StandardStreams.h"

wxIMPLEMENT_APP_NO_MAIN(RungleApp);

// Our own entry point, so that closed standard streams are mended before the
// toolkit opens its first file.
int main(int argc, char** argv)
{
    StandardStreams::reopenClosed();
    return wxEntry(argc, argv);
}

RungleApp::RungleApp() : exitStatus(0)
{
}

bool RungleApp::OnInit()
{
    const wxString title = _("Word Rungle");
    RungleFrame* frame = new RungleFrame(title, wxDefaultPosition, wxSize(450, 500));
    if (frame->failedToStart())
        exitStatus = 1;
    frame->Show(true);
    SetTopWindow(frame);
    return true;
}

int RungleApp::OnRun()
{
    const int status = wxApp::OnRun();
    return exitStatus != 0 ? exitStatus : status;
}

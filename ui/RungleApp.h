#ifndef RUNGLE_RUNGLEAPP_H
#define RUNGLE_RUNGLEAPP_H

#include <wx/app.h>

class RungleApp : public wxApp
{
public:
    RungleApp();
    bool OnInit() override;
    // The event loop's status, or a failure when the window could not start.
    int OnRun() override;

private:
    int exitStatus;
};

#endif

#ifndef RUNGLE_RUNGLEAPP_H
#define RUNGLE_RUNGLEAPP_H

#include <wx/app.h>

class RungleApp : public wxApp
{
public:
    bool OnInit() override;
};

#endif

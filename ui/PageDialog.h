#ifndef RUNGLE_PAGEDIALOG_H
#define RUNGLE_PAGEDIALOG_H

#include <wx/dialog.h>

// A small modal window that shows one of the game's pages (About, Help)
// at the size of its laid-out text, with a line and an OK button below.
class PageDialog : public wxDialog
{
public:
    // initialSize: the width the page is laid out at, and the view's
    // height before the page is loaded. page: the page's file name, looked
    // up in the working directory.
    PageDialog(wxWindow* parent, const wxString& title, const wxSize& initialSize, const wxString& page);
};

#endif

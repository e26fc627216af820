#ifndef RUNGLE_PAGEDIALOG_H
#define RUNGLE_PAGEDIALOG_H

#include <wx/dialog.h>

class PageView;

// A small modal window that shows one of the game's pages (Help) as native
// text a screen reader reads line by line, with a line and an OK button
// below. It is as tall as the page up to a share of the screen; a longer
// page scrolls.
class PageDialog : public wxDialog
{
public:
    // initialSize: the width the page is laid out at, and the view's
    // least height. page: the page's file name, looked up in the working
    // directory.
    PageDialog(wxWindow* parent, const wxString& title, const wxSize& initialSize, const wxString& page);

    PageView* view() const { return pageView; }

    // The share of the screen's height the dialog may take.
    static constexpr double MAX_SCREEN_SHARE = 0.8;

private:
    void fitToScreen(const wxSize& initialSize);

    PageView* pageView = nullptr;
};

#endif

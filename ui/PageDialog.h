#ifndef RUNGLE_PAGEDIALOG_H
#define RUNGLE_PAGEDIALOG_H

#include <wx/dialog.h>

class HtmlWindow;

// A small modal window that shows one of the game's pages (About, Help)
// at the size of its laid-out text, with a line and an OK button below.
// A page too tall for the screen scrolls instead, and a screen reader is
// given the page's text, which it cannot read from the drawn view.
class PageDialog : public wxDialog
{
public:
    // initialSize: the width the page is laid out at, and the view's
    // height before the page is loaded. page: the page's file name, looked
    // up in the working directory.
    PageDialog(wxWindow* parent, const wxString& title, const wxSize& initialSize, const wxString& page);

    // The share of the screen's height the dialog may take.
    static constexpr double MAX_SCREEN_SHARE = 0.8;

private:
    HtmlWindow* makeView(const wxSize& size, long style, const wxString& page);
    void scrollIfTooTall(HtmlWindow*& html, const wxString& page);
};

#endif

#ifndef RUNGLE_ABOUTBOX_H
#define RUNGLE_ABOUTBOX_H

#include <wx/aboutdlg.h>

class wxWindow;

// The desktop's own About window (GTK's), as GNOME's games show theirs:
// the icon, the version, the licence, the website and the credits, with
// the game's About page as its description.
class AboutBox
{
public:
    // Opens it over parent.
    static void show(wxWindow* parent);
    // What it shows; the About page is read afresh each time.
    static wxAboutDialogInfo info(wxWindow* parent);
    // The About page's text, in the player's language, without its markup.
    static wxString pageText(wxWindow* parent);

    static const char* const WEBSITE;

private:
    AboutBox() = delete;
};

#endif

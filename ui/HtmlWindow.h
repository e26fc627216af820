#ifndef RUNGLE_HTMLWINDOW_H
#define RUNGLE_HTMLWINDOW_H

#include <functional>
#include <string>

#include <wx/html/htmlwin.h>

// The page view of the About and Help dialogs: web links open in the
// player's browser, every other link is followed inside the view.
class HtmlWindow : public wxHtmlWindow
{
public:
    HtmlWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
               const wxString& name);

    void OnLinkClicked(const wxHtmlLinkInfo& link) override;
    // Loads the page in the player's language when there is one.
    bool LoadPage(const wxString& location) override;
    // The file of a page (help.htm) in a language (de): help.de.htm when it
    // exists, else the page itself.
    static wxString pageInLanguage(const wxString& page, const wxString& language);

    // Whether a link target belongs in the browser rather than in the view.
    static bool isWebLink(const wxString& href);

    // Puts the theme's colours in place of the names the pages use for
    // them (@WINDOW@, @TEXT@, @MUTED@, @ACCENT@, @BAND@, @MARK@), so that
    // the pages follow a dark theme as well as a light one.
    static void fillInThemeColours(wxString& page);
    // A page file's bytes as the game shows it: UTF-8 (else Latin-1), the
    // version and the theme's colours filled in.
    static wxString pageFromBytes(const std::string& bytes);

    // Opens a web address; the default launches the system's browser.
    // Replaceable so that tests can watch it without opening a browser.
    static std::function<bool(const wxString&)> openInBrowser;
};

#endif

#ifndef RUNGLE_PAGEVIEW_H
#define RUNGLE_PAGEVIEW_H

#include <vector>

#include <wx/textctrl.h>

#include "PageText.h"

// One of the game's pages (Help) in a native, read-only text view, which
// GTK gives a screen reader as text to read line by line: the page's
// headings, paragraphs and rows are its lines, in the theme's colours and
// the player's language. Its links are followed with a click, or with
// Return when the caret is on one: web links in the player's browser,
// every other link inside the view.
class PageView : public wxTextCtrl
{
public:
    PageView(wxWindow* parent, const wxSize& size, const wxString& name);

    // Shows the page's file, or its version in the player's language when
    // there is one, at the anchor after a #; false, and nothing shown, if
    // it cannot be read.
    bool load(const wxString& location);
    // Follows a link as a click on it does.
    void follow(const wxString& href);
    // The link at a position of the text; empty if none.
    wxString linkAt(long position) const;

    // The file shown, and where each of its lines and links starts.
    const wxString& openedPage() const { return page; }
    long lineStart(size_t line) const;
    long anchorStart(const wxString& anchor) const;
    struct Link
    {
        long from;
        long to;
        wxString href;
    };
    const std::vector<Link>& links() const { return linkRanges; }
    // The name a screen reader says before the text, and what it reads.
    void setReadName(const wxString& name);
    wxString readName() const;
    wxString readText() const;
    // The height the whole text takes at the view's width.
    int textHeight() const;

private:
    void show(const PageText& text);
    void addLine(const PageLine& line);
    void goTo(long position);
    void onLeftUp(wxMouseEvent& event);
    void onMotion(wxMouseEvent& event);
    void onKeyDown(wxKeyEvent& event);

    wxString page;
    PageText shown;
    std::vector<long> lineStarts;
    std::vector<Link> linkRanges;
};

#endif

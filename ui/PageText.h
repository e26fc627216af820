#ifndef RUNGLE_PAGETEXT_H
#define RUNGLE_PAGETEXT_H

#include <map>
#include <vector>

#include <wx/string.h>

// One of the game's HTML pages (Help) as lines of styled text, for a native
// text view that a screen reader reads line by line. Headings, paragraphs,
// table rows and list items each become a line; a row's cells are kept
// apart by a tab. Only the little HTML the game's own pages use is read:
// b, strong, i, em, font (size, color), a (href, name), h1 to h6, p, br,
// div, li and tables; every other tag is passed over, its text kept.
struct PageRun
{
    wxString text;
    bool bold = false;
    bool italic = false;
    wxString colour;  // as written in the page, #rrggbb; empty: the text's own
    wxString href;    // empty: not a link

    bool sameLook(const PageRun& other) const;
};

struct PageLine
{
    std::vector<PageRun> runs;
    bool heading = false;

    wxString text() const;
};

struct PageText
{
    std::vector<PageLine> lines;
    // Each <a name> of the page and the line it stands on.
    std::map<wxString, size_t> anchors;

    static PageText parse(const wxString& html);
    // The lines' text, one a line.
    wxString text() const;
};

#endif

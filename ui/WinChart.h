#ifndef RUNGLE_WINCHART_H
#define RUNGLE_WINCHART_H

#include <array>

#include <wx/window.h>

#include "Statistics.h"

// A bar chart of wins by the steps they took over the shortest ladder:
// 0, 1, 2, 3, and 4 or more, each bar with its count above it. A screen
// reader hears its name and, as its description, the figures in words;
// the focus shows as the theme's focus frame.
class WinChart : public wxWindow
{
public:
    typedef std::array<int, Statistics::BARS> Bars;

    WinChart(wxWindow* parent, wxWindowID id);

    void setWins(const Bars& wins);
    const Bars& getWins() const { return wins; }
    // The bar's label under it.
    static wxString label(int bar);
    // The chart in words, bar by bar, for those who cannot see it.
    static wxString describe(const Bars& wins);

private:
    void OnPaint(wxPaintEvent& event);
    void OnFocus(wxFocusEvent& event);
    void drawBar(wxDC& dc, int bar, const wxRect& slot, int tallest);

    Bars wins{};
};

#endif

#include "WinChart.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "Accessibility.h"

namespace {

const int GAP = 6;
const wxSize MIN_SIZE(260, 130);

} // namespace

WinChart::WinChart(wxWindow* parent, wxWindowID id) : wxWindow(parent, id, wxDefaultPosition, MIN_SIZE)
{
    SetMinSize(MIN_SIZE);
    // Painted whole on every paint, through a buffer, so it never flickers.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &WinChart::OnPaint, this);
    Bind(wxEVT_SET_FOCUS, &WinChart::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &WinChart::OnFocus, this);
    Accessibility::nameChart(this, _("Wins by steps over the shortest ladder"));
    Accessibility::describe(this, describe(wins));
}

void WinChart::setWins(const Bars& newWins)
{
    wins = newWins;
    Accessibility::describe(this, describe(wins));
    Refresh();
}

wxString WinChart::label(int bar)
{
    return bar == Statistics::BARS - 1 ? wxString::Format(_("%d+"), bar) : wxString::Format("%d", bar);
}

wxString WinChart::describe(const Bars& wins)
{
    wxString text;
    for (int bar = 0; bar < Statistics::BARS; ++bar) {
        if (bar > 0)
            text += _(", ");
        // TRANSLATORS: %s is a number of steps over the shortest ladder
        // ("0", "1", ... "4+"), %d the number of games won with it.
        text += wxString::Format(wxPLURAL("%s over: %d win", "%s over: %d wins", wins[bar]), label(bar), wins[bar]);
    }
    return text;
}

void WinChart::OnPaint(wxPaintEvent& WXUNUSED(event))
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    dc.SetFont(GetFont());
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    const wxSize size = GetClientSize();
    const int slotWidth = (size.x - GAP) / Statistics::BARS;
    const int tallest = std::max(1, *std::max_element(wins.begin(), wins.end()));
    for (int bar = 0; bar < Statistics::BARS; ++bar)
        drawBar(dc, bar, wxRect(GAP + bar * slotWidth, 0, slotWidth - GAP, size.y), tallest);
    if (HasFocus())
        wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(size).Deflate(1));
}

// The focus frame comes and goes with the focus.
void WinChart::OnFocus(wxFocusEvent& event)
{
    Refresh();
    event.Skip();
}

// The count sits on top of the bar and the label under it; the bars share
// the height between, the tallest filling it.
void WinChart::drawBar(wxDC& dc, int bar, const wxRect& slot, int tallest)
{
    const int lineHeight = dc.GetCharHeight();
    const int baseline = slot.GetBottom() - lineHeight - GAP;
    const int room = std::max(0, baseline - 2 * lineHeight);
    const int height = wins[bar] == 0 ? 0 : std::max(2, room * wins[bar] / tallest);
    const wxRect shape(slot.x, baseline - height, slot.width, height);

    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
    if (height > 0)
        dc.DrawRectangle(shape);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT)));
    dc.DrawLine(slot.x, baseline, slot.GetRight() + 1, baseline);

    const wxString count = wxString::Format("%d", wins[bar]);
    const wxString name = label(bar);
    dc.DrawText(count, slot.x + (slot.width - dc.GetTextExtent(count).x) / 2, shape.y - lineHeight - 2);
    dc.DrawText(name, slot.x + (slot.width - dc.GetTextExtent(name).x) / 2, baseline + GAP / 2);
}

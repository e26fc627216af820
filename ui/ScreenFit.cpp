#include "ScreenFit.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/sizer.h>

void keepOnScreen(wxTopLevelWindow* window)
{
    const int display = wxDisplay::GetFromWindow(window);
    if (display == wxNOT_FOUND)
        return;
    const wxRect area = wxDisplay(display).GetClientArea();
    const wxRect rect = window->GetRect();
    // With the area's bottom at 1000 and the window's at 1040, overflow is 40 and the window moves
    // up 40 pixels.
    const int overflow = rect.GetBottom() - area.GetBottom();
    if (overflow > 0)
        window->Move(rect.x, std::max(area.y, rect.y - overflow));
}

namespace {

int freeScreenHeight(const wxTopLevelWindow* window)
{
    const int display = wxDisplay::GetFromWindow(window);
    return display == wxNOT_FOUND ? 0 : wxDisplay(display).GetClientArea().height;
}

} // namespace

// The client size, not the outer size: a window manager's title bar would
// otherwise be taken out of the room the contents need.
void openWithRoom(wxTopLevelWindow* window, wxSizer* sizer, int width, int wanted)
{
    const wxSize least = sizer->GetMinSize();
    const int decorations = window->GetSize().y - window->GetClientSize().y;
    const int screen = freeScreenHeight(window);
    int height = std::max(least.y, wanted);
    // Some room left for the panels and the title bar a window manager adds.
    if (screen > 0)
        height = std::max(least.y, std::min(height, screen * 9 / 10 - decorations));
    window->SetClientSize(std::max(width, least.x), height);
    window->SetMinSize(window->ClientToWindowSize(least));
}

void makeRoom(wxTopLevelWindow* window, wxSizer* sizer, int extraHeight)
{
    const wxSize least = window->ClientToWindowSize(sizer->GetMinSize());
    if (window->GetMinSize() != least)
        window->SetMinSize(least);
    const wxSize now = window->GetSize();
    int height = std::max(now.y, least.y);
    const int screen = freeScreenHeight(window);
    if (extraHeight > 0)
        height = std::max(height, screen > 0 ? std::min(height + extraHeight, screen) : height + extraHeight);
    // A window taller than its screen is cut short by it: as tall as the
    // screen, if its contents allow.
    if (screen > 0 && height > screen)
        height = std::max(least.y, screen);
    const wxSize wanted(std::max(now.x, least.x), height);
    if (wanted != now)
        window->SetSize(wanted);
    keepOnScreen(window);
}

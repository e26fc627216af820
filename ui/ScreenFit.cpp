/*
 * Shifts a window up by however far its bottom edge passes its display's client area, keeping its
 * size and horizontal position.
 */
#include "ScreenFit.h"

#include <algorithm>

#include <wx/display.h>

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

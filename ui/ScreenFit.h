#ifndef RUNGLE_SCREENFIT_H
#define RUNGLE_SCREENFIT_H

#include <wx/toplevel.h>

// A window that grows downward, as the game's does when the path calculator
// opens, can pass the foot of its screen: a window manager leaves it where
// it stands. This moves it up as far as needed, never above the top of the
// screen's free area.
void keepOnScreen(wxTopLevelWindow* window);

#endif

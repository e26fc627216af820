#ifndef RUNGLE_SCREENFIT_H
#define RUNGLE_SCREENFIT_H

#include <wx/toplevel.h>

class wxSizer;

// A window that grows downward, as the game's does when the path calculator
// opens, can pass the foot of its screen: a window manager leaves it where
// it stands. This moves it up as far as needed, never above the top of the
// screen's free area.
void keepOnScreen(wxTopLevelWindow* window);

// Sizes a new window for its contents (the sizer's least size), at least
// width wide and height tall where the screen has room, and makes the
// contents' least size the window's.
void openWithRoom(wxTopLevelWindow* window, wxSizer* sizer, int width, int height);

// Makes the window at least as large as its contents need (the sizer's
// least size), extraHeight taller where its screen allows, and never
// smaller than it is unless it is taller than its screen: a player's
// chosen size stays. The contents' least size
// becomes the window's, so that it cannot be made too small to hold them.
void makeRoom(wxTopLevelWindow* window, wxSizer* sizer, int extraHeight = 0);

#endif

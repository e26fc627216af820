#ifndef RUNGLE_CAPTION_H
#define RUNGLE_CAPTION_H

#include <wx/stattext.h>

// A caption over a word or a box of the window: the system's font in bold.
wxStaticText* makeCaption(wxWindow* parent, const wxString& text);

#endif

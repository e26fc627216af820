#ifndef RUNGLE_TOOLIMAGES_H
#define RUNGLE_TOOLIMAGES_H

#include <wx/bmpbndl.h>
#include <wx/icon.h>
#include <wx/string.h>

#include <vector>

// The tool bar's pictures. Each is a drawing (SVG) read from the working
// folder, so that it stays sharp at any display scale and keeps soft edges on
// dark themes; a folder that only has the older GIF pictures still gets those.
// A picture the working folder lacks is looked for in the game's own folders,
// so that a folder holding only a word list still shows its tools.
class ToolImages
{
public:
    // Where a picture missing from the working folder is looked for next, in
    // this order (the folders the game was built or installed in).
    static void alsoLookIn(const std::vector<wxString>& folders);
    // The file as found: in the working folder, else in those folders; the
    // name itself when it is nowhere.
    static wxString find(const wxString& file);

    // The size of a tool's picture at the display's normal scale.
    static wxSize size();

    // The drawing in svgFile, or an empty bundle when the file is missing or
    // holds nothing to draw, without any error box.
    static wxBitmapBundle fromDrawing(const wxString& svgFile);

    // The window's PNG icon in pngFile, or an empty icon when the file is
    // missing or unreadable, without any error box or message.
    static wxIcon icon(const wxString& pngFile);

    // The drawing when it is there, else the GIF picture.
    static wxBitmapBundle load(const wxString& svgFile, const wxString& gifFile);
};

#endif

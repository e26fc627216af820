#include "ToolImages.h"

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

namespace {

std::vector<wxString> ownFolders;

// A file that is no SVG at all still parses, to an empty picture: only the
// drawn pixels tell.
bool drawsSomething(const wxBitmapBundle& bundle)
{
    const wxBitmap bitmap = bundle.GetBitmap(ToolImages::size());
    if (!bitmap.IsOk())
        return false;
    const wxImage image = bitmap.ConvertToImage();
    if (!image.HasAlpha())
        return true;
    const unsigned char* alpha = image.GetAlpha();
    const long pixels = static_cast<long>(image.GetWidth()) * image.GetHeight();
    for (long i = 0; i < pixels; ++i) {
        if (alpha[i] != 0)
            return true;
    }
    return false;
}

} // namespace

void ToolImages::alsoLookIn(const std::vector<wxString>& folders)
{
    ownFolders = folders;
}

wxString ToolImages::find(const wxString& file)
{
    if (wxFileName::IsFileReadable(file))
        return file;
    for (const wxString& folder : ownFolders) {
        const wxString there = wxFileName(folder, file).GetFullPath();
        if (wxFileName::IsFileReadable(there))
            return there;
    }
    return file;
}

wxSize ToolImages::size()
{
    return wxSize(24, 24);
}

wxBitmapBundle ToolImages::fromDrawing(const wxString& svgName)
{
    const wxString svgFile = find(svgName);
    // Checked first: reading a missing or unreadable file would put up the
    // toolkit's own error box.
    if (!wxFileName::IsFileReadable(svgFile))
        return wxBitmapBundle();
    const wxBitmapBundle drawing = wxBitmapBundle::FromSVGFile(svgFile, size());
    return drawsSomething(drawing) ? drawing : wxBitmapBundle();
}

wxIcon ToolImages::icon(const wxString& pngName)
{
    const wxString pngFile = find(pngName);
    if (!wxFileName::IsFileReadable(pngFile))
        return wxIcon();
    // A file that is there but no picture is still no reason to speak up.
    wxLogNull quiet;
    return wxIcon(pngFile, wxBITMAP_TYPE_PNG, -1, -1);
}

wxBitmapBundle ToolImages::load(const wxString& svgFile, const wxString& gifName)
{
    const wxBitmapBundle drawing = fromDrawing(svgFile);
    if (drawing.IsOk())
        return drawing;
    const wxString gifFile = find(gifName);
    // Without the pictures anywhere the tools have none.
    if (!wxFileName::IsFileReadable(gifFile))
        return wxBitmapBundle();
    wxLogNull quiet;
    return wxBitmapBundle(wxBitmap(gifFile, wxBITMAP_TYPE_GIF));
}

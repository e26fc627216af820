#include "HtmlWindow.h"

#include <wx/filesys.h>
#include <wx/html/htmlfilt.h>
#include <wx/utils.h>

#include "Version.h"

namespace {

// The desktop's MIME database may call a .htm file application/xhtml+xml,
// which the HTML window would show as plain source text. Pages are read as
// HTML by their file name instead.
class HtmlPageFilter : public wxHtmlFilter
{
public:
    bool CanRead(const wxFSFile& file) const override
    {
        const wxString location = file.GetLocation().BeforeFirst('#').Lower();
        return location.EndsWith(".htm") || location.EndsWith(".html") ||
               file.GetMimeType().Lower().Contains("html");
    }

    wxString ReadFile(const wxFSFile& file) const override
    {
        wxInputStream* stream = file.GetStream();
        if (!stream)
            return wxString();
        char buffer[4096];
        std::string bytes;
        while (!stream->Eof()) {
            stream->Read(buffer, sizeof(buffer));
            const size_t got = stream->LastRead();
            if (got == 0)
                break;
            bytes.append(buffer, got);
        }
        wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
        if (text.empty() && !bytes.empty())
            text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
        // The About page shows the version of the program reading it, which
        // is written only in the build.
        text.Replace(wxT("@RUNGLE_VERSION@"), wxT(RUNGLE_VERSION));
        return text;
    }
};

void addPageFilterOnce()
{
    static bool added = false;
    if (!added) {
        // The toolkit owns its filters and deletes them at exit.
        wxHtmlWindow::AddFilter(new HtmlPageFilter);
        added = true;
    }
}

} // namespace

std::function<bool(const wxString&)> HtmlWindow::openInBrowser = [](const wxString& url) {
    return wxLaunchDefaultBrowser(url, 0);
};

HtmlWindow::HtmlWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                       const wxString& name)
    : wxHtmlWindow(parent, id, pos, size, style, name)
{
    addPageFilterOnce();
}

bool HtmlWindow::isWebLink(const wxString& href)
{
    // The view cannot load secure pages, so https goes to the browser too.
    return href.StartsWith("http://") || href.StartsWith("https://");
}

void HtmlWindow::OnLinkClicked(const wxHtmlLinkInfo& link)
{
    const wxString href = link.GetHref();
    if (isWebLink(href))
        openInBrowser(href);
    else
        wxHtmlWindow::OnLinkClicked(link);
}

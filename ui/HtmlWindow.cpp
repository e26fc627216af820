#include "HtmlWindow.h"

#include <wx/filesys.h>
#include <wx/filename.h>
#include <wx/html/htmlfilt.h>
#include <wx/translation.h>
#include <wx/settings.h>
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
        return HtmlWindow::pageFromBytes(bytes);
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
    // The theme's colours, not white, around and behind the page.
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
}

namespace {

wxColour blend(const wxColour& a, const wxColour& b, double towardsB)
{
    const auto mix = [towardsB](unsigned char x, unsigned char y) {
        return static_cast<unsigned char>(x + (y - x) * towardsB + 0.5);
    };
    return wxColour(mix(a.Red(), b.Red()), mix(a.Green(), b.Green()), mix(a.Blue(), b.Blue()));
}

} // namespace

wxString HtmlWindow::pageFromBytes(const std::string& bytes)
{
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (text.empty() && !bytes.empty())
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    // The About page shows the version of the program reading it, which
    // is written only in the build.
    text.Replace(wxT("@RUNGLE_VERSION@"), wxT(RUNGLE_VERSION));
    fillInThemeColours(text);
    return text;
}

void HtmlWindow::fillInThemeColours(wxString& page)
{
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    // The accents keep their hue, lighter on a dark theme so that they
    // stay readable.
    const bool dark = window.GetLuminance() < 0.5;
    const wxColour accent = dark ? wxColour(0x8a, 0xb8, 0xf0) : wxColour(0x1d, 0x4f, 0x85);
    const wxColour mark = dark ? wxColour(0xff, 0xb0, 0x60) : wxColour(0xc0, 0x60, 0x00);
    const struct {
        const char* name;
        wxColour colour;
    } colours[] = {{"@WINDOW@", window},
                   {"@TEXT@", text},
                   {"@MUTED@", blend(text, window, 0.35)},
                   {"@ACCENT@", accent},
                   {"@BAND@", blend(window, accent, 0.12)},
                   {"@MARK@", mark}};
    for (const auto& colour : colours)
        page.Replace(colour.name, colour.colour.GetAsString(wxC2S_HTML_SYNTAX));
}

wxString HtmlWindow::pageInLanguage(const wxString& page, const wxString& language)
{
    // help.htm in German is help.de.htm, when there is one.
    const wxString code = language.BeforeFirst('_').BeforeFirst('@');
    if (code.empty() || code == "en" || code == "C" || !page.EndsWith(".htm"))
        return page;
    const wxString translated = page.BeforeLast('.') + "." + code + ".htm";
    return wxFileName::FileExists(translated) ? translated : page;
}

bool HtmlWindow::LoadPage(const wxString& location)
{
    wxTranslations* translations = wxTranslations::Get();
    const wxString language = translations ? translations->GetBestTranslation("rungle") : wxString();
    return wxHtmlWindow::LoadPage(pageInLanguage(location, language));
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

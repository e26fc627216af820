#include "HtmlWindow.h"

#include <wx/utils.h>

std::function<bool(const wxString&)> HtmlWindow::openInBrowser = [](const wxString& url) {
    return wxLaunchDefaultBrowser(url, 0);
};

HtmlWindow::HtmlWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                       const wxString& name)
    : wxHtmlWindow(parent, id, pos, size, style, name)
{
}

bool HtmlWindow::isWebLink(const wxString& href)
{
    // The view cannot load secure pages, so https goes to the browser too.
    return href.StartsWith(_("http://")) || href.StartsWith(_("https://"));
}

void HtmlWindow::OnLinkClicked(const wxHtmlLinkInfo& link)
{
    const wxString href = link.GetHref();
    if (isWebLink(href))
        openInBrowser(href);
    else
        wxHtmlWindow::OnLinkClicked(link);
}

#include "PageDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "Accessibility.h"
#include "HtmlWindow.h"

PageDialog::PageDialog(wxWindow* parent, const wxString& title, const wxSize& initialSize, const wxString& page)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    HtmlWindow* html = makeView(initialSize, wxHW_SCROLLBAR_NEVER, page);
    // The laid-out page's size becomes the view's minimum size, which the
    // sizer gives it.
    const wxHtmlContainerCell* cell = html->GetInternalRepresentation();
    html->SetInitialSize(wxSize(cell->GetWidth(), cell->GetHeight()));

    wxButton* button = new wxButton(this, wxID_OK, _("OK"));
    button->SetDefault();
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    sizer->Add(html, 1, wxALL, 10);
    sizer->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL,
                                wxT("staticLine")),
               0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    sizer->Add(button, 0, wxALL | wxALIGN_RIGHT, 15);
    Fit();
    scrollIfTooTall(html, page);
    // The whole page, not only what the view shows, for a screen reader.
    Accessibility::nameText(html, title, html->ToText());
}

HtmlWindow* PageDialog::makeView(const wxSize& size, long style, const wxString& page)
{
    HtmlWindow* html = new HtmlWindow(this, wxID_ANY, wxDefaultPosition, size, style, "htmlWindow");
    html->SetBorders(0);
    html->LoadPage(page);
    return html;
}

// A page taller than the screen allows would push the OK button off it:
// the view keeps the page's width and takes the height there is room for,
// with a scroll bar.
void PageDialog::scrollIfTooTall(HtmlWindow*& html, const wxString& page)
{
    const int room = static_cast<int>(wxDisplay(this).GetClientArea().GetHeight() * MAX_SCREEN_SHARE);
    const int excess = GetSize().GetHeight() - room;
    if (excess <= 0)
        return;
    const wxSize pageSize = html->GetSize();
    const int scrollBar = std::max(0, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this));
    const wxSize viewSize(pageSize.GetWidth() + scrollBar, std::max(pageSize.GetHeight() - excess, 1));
    HtmlWindow* scrolling = makeView(viewSize, wxHW_SCROLLBAR_AUTO, page);
    scrolling->SetInitialSize(viewSize);
    GetSizer()->Replace(html, scrolling);
    html->Destroy();
    html = scrolling;
    // In the old view's place, first in the keyboard's order.
    html->MoveBeforeInTabOrder(FindWindow(wxID_OK));
    Fit();
}

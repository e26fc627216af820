#include "PageDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "PageView.h"

PageDialog::PageDialog(wxWindow* parent, const wxString& title, const wxSize& initialSize, const wxString& page)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    // Wide enough for the page's width and a scroll bar beside it.
    const int scrollBar = std::max(0, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this));
    pageView = new PageView(this, wxSize(initialSize.GetWidth() + scrollBar, initialSize.GetHeight()), "pageView");
    pageView->load(page);
    pageView->setReadName(title);

    wxButton* button = new wxButton(this, wxID_OK, _("OK"));
    button->SetDefault();
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    sizer->Add(pageView, 1, wxALL | wxEXPAND, 10);
    sizer->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL,
                                wxT("staticLine")),
               0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    sizer->Add(button, 0, wxALL | wxALIGN_RIGHT, 15);
    fitToScreen(initialSize);
    pageView->SetFocus();
}

// As tall as the whole text, so that a short page shows without a scroll
// bar, but never so tall that the OK button is pushed off the screen.
void PageDialog::fitToScreen(const wxSize& initialSize)
{
    Fit();
    const int room = static_cast<int>(wxDisplay(this).GetClientArea().GetHeight() * MAX_SCREEN_SHARE);
    const int around = GetSize().GetHeight() - pageView->GetSize().GetHeight();
    const int height = std::max(initialSize.GetHeight(), std::min(pageView->textHeight(), room - around));
    pageView->SetInitialSize(wxSize(pageView->GetSize().GetWidth(), std::max(height, 1)));
    Fit();
}

#include "PageDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "HtmlWindow.h"

PageDialog::PageDialog(wxWindow* parent, const wxString& title, const wxSize& initialSize, const wxString& page)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    HtmlWindow* html =
        new HtmlWindow(this, wxID_ANY, wxDefaultPosition, initialSize, wxHW_SCROLLBAR_NEVER, "htmlWindow");
    html->SetBorders(0);
    html->LoadPage(page);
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
}

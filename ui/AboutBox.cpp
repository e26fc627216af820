#include "AboutBox.h"

#include <wx/iconbndl.h>

#include "HtmlWindow.h"
#include "ToolImages.h"
#include "Version.h"

const char* const AboutBox::WEBSITE = "https://www.wordrungle.org/";

namespace {

const int ICON_SIZE = 128;

wxIcon logo()
{
    const wxBitmapBundle drawing = ToolImages::fromDrawing(wxT("org.wordrungle.Rungle.svg"));
    if (drawing.IsOk())
        return drawing.GetIcon(wxSize(ICON_SIZE, ICON_SIZE));
    return ToolImages::icon(wxT("10073.wn_nav.png"));
}

} // namespace

void AboutBox::show(wxWindow* parent)
{
    wxAboutBox(info(parent), parent);
}

wxAboutDialogInfo AboutBox::info(wxWindow* parent)
{
    wxAboutDialogInfo info;
    // Said outright: the toolkit would otherwise take the application's
    // name, which is its desktop id.
    info.SetName(_("Word Rungle"));
    info.SetVersion(wxT(RUNGLE_VERSION));
    info.SetDescription(pageText(parent));
    info.SetCopyright(_("Copyright (c) 2026 The Word Rungle developers"));
    info.SetLicence(_("Word Rungle is free software under the MIT licence: anyone may use, copy, change and "
                      "share it, keeping its copyright and licence notice. It comes without any warranty. "
                      "The full text is in the file LICENSE that comes with it.\n\n"
                      "The word lists are SCOWL by Kevin Atkinson; their licence notices are in "
                      "word_list.COPYRIGHT and common_words.COPYRIGHT, beside the program."));
    info.SetWebSite(WEBSITE, _("Word Rungle's website"));
    info.AddDeveloper(_("The Word Rungle developers"));
    info.AddArtist(_("The Word Rungle developers"));
    info.AddTranslator(_("The Word Rungle developers"));
    const wxIcon icon = logo();
    if (icon.IsOk())
        info.SetIcon(icon);
    return info;
}

// Laid out by the same view as the Help page, so that the version, the
// language and the page's own file name come out as they always have.
wxString AboutBox::pageText(wxWindow* parent)
{
    HtmlWindow* view = new HtmlWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(380, 120),
                                      wxHW_SCROLLBAR_NEVER, wxT("aboutPageText"));
    view->Hide();
    view->LoadPage(wxT("about.htm"));
    wxString text = view->ToText();
    view->Destroy();
    text.Trim(true).Trim(false);
    return text;
}

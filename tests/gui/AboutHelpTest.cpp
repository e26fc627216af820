// The About and Help dialogs and where their links lead.

#include <gtk/gtk.h>

#include <wx/display.h>
#include <wx/html/htmlcell.h>
#include <wx/toolbar.h>

#include "AboutBox.h"
#include "Accessibility.h"
#include "GuiTestSupport.h"
#include "HtmlWindow.h"
#include "PageDialog.h"
#include "Translations.h"
#include "Version.h"

namespace {

// What a dialog held when it was about to be shown.
struct DialogLook
{
    int count = 0;
    wxString title;
    wxWindow* parent = nullptr;
    bool hasView = false;
    wxPoint viewPosition;
    wxSize viewSize;
    wxSize pageSize;
    bool neverScrolls = false;
    bool scrollBars = true;
    wxString page;
    wxString readName;
    wxString readText;
    wxString viewText;
    wxSize dialogSize;
    bool hasLine = false;
    wxString okLabel;
    wxRect okRect;
    bool okIsDefault = false;
    wxSize clientSize;
};

DialogLook look(wxDialog* dialog)
{
    DialogLook seen;
    seen.count = 1;
    seen.title = dialog->GetTitle();
    seen.parent = dialog->GetParent();
    seen.clientSize = dialog->GetClientSize();
    HtmlWindow* view = dynamic_cast<HtmlWindow*>(dialog->FindWindow(wxT("htmlWindow")));
    if (view) {
        seen.hasView = true;
        seen.viewPosition = view->GetPosition();
        seen.viewSize = view->GetSize();
        const wxHtmlContainerCell* root = view->GetInternalRepresentation();
        if (root)
            seen.pageSize = wxSize(root->GetWidth(), root->GetHeight());
        seen.neverScrolls = view->HasFlag(wxHW_SCROLLBAR_NEVER);
        seen.scrollBars = view->HasScrollbar(wxHORIZONTAL) || view->HasScrollbar(wxVERTICAL);
        seen.page = view->GetOpenedPage();
        seen.readName = Accessibility::name(view);
        seen.readText = Accessibility::description(view);
        seen.viewText = view->ToText();
    }
    seen.dialogSize = dialog->GetSize();
    seen.hasLine = dynamic_cast<wxStaticLine*>(dialog->FindWindow(wxT("staticLine"))) != nullptr;
    wxWindow* ok = dialog->FindWindow(wxID_OK);
    if (ok) {
        seen.okLabel = ok->GetLabel();
        seen.okRect = ok->GetRect();
        seen.okIsDefault = dialog->GetDefaultItem() == ok;
    }
    return seen;
}

class AboutHelpTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        quiet();
        ModalInterceptor::instance().onDialog = [this](wxDialog* dialog) {
            const int count = seen.count;
            seen = look(dialog);
            seen.count += count;
        };
    }

    void open(bool withTool, int id)
    {
        withTool ? toolClick(id) : menuCommand(id);
    }

    DialogLook seen;
};

struct OpenCase
{
    const char* name;
    bool withTool;
    int id;
    const char* title;
    const char* page;
};

const OpenCase openCases[] = {
    {"Help menu item", false, ID_HELP, "Help", "help.htm"},
    {"Help tool", true, ID_HELP, "Help", "help.htm"},
};

int screenRoom()
{
    return static_cast<int>(wxDisplay(0u).GetClientArea().GetHeight() * PageDialog::MAX_SCREEN_SHARE);
}

// The shipped Help page is taller than the screen allows: the dialog stops
// at its share of the screen, the page scrolls, and the OK button stays in
// sight. A screen reader gets the whole page.
TEST_F(AboutHelpTest, EachCommandOpensHelpWithinTheScreen)
{
    for (const OpenCase& c : openCases) {
        SCOPED_TRACE(c.name);
        seen = DialogLook();
        ModalInterceptor::instance().reset();
        ModalInterceptor::instance().onDialog = [this](wxDialog* dialog) { seen = look(dialog); };
        open(c.withTool, c.id);

        ASSERT_EQ(ModalInterceptor::instance().dialogs().size(), 1u);
        EXPECT_FALSE(ModalInterceptor::instance().dialogs()[0].messageBox);
        ASSERT_EQ(seen.count, 1);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.parent, frame);
        ASSERT_TRUE(seen.hasView) << "no HtmlWindow named htmlWindow";
        EXPECT_TRUE(seen.page.EndsWith(c.page)) << seen.page;
        // Laid out at 380 pixels, as wide as its widest content; taller
        // than the room, so it scrolls.
        EXPECT_GE(seen.pageSize.GetWidth(), 380);
        EXPECT_GT(seen.pageSize.GetHeight(), seen.viewSize.GetHeight());
        EXPECT_FALSE(seen.neverScrolls);
        EXPECT_LE(seen.dialogSize.GetHeight(), screenRoom());
        EXPECT_TRUE(seen.hasLine);
        EXPECT_EQ(seen.okLabel, "OK");
        EXPECT_TRUE(seen.okIsDefault);
        // The 10-pixel border around the view, the OK button 15 pixels from
        // the right and bottom edges, inside the dialog.
        EXPECT_EQ(seen.viewPosition, wxPoint(10, 10));
        EXPECT_EQ(seen.clientSize.GetWidth(), seen.viewSize.GetWidth() + 20);
        EXPECT_EQ(seen.okRect.GetRight() + 1, seen.clientSize.GetWidth() - 15);
        EXPECT_EQ(seen.okRect.GetBottom() + 1, seen.clientSize.GetHeight() - 15);
        EXPECT_GT(seen.okRect.GetTop(), seen.viewPosition.y + seen.viewSize.GetHeight());
        EXPECT_EQ(seen.readName, c.title);
        EXPECT_EQ(seen.readText, seen.viewText);
        EXPECT_NE(seen.readText.find("ladder"), wxString::npos) << seen.readText;
    }
}

struct PageCase
{
    const char* name;
    std::string content;  // empty: no page file at all
    bool scrolls;
};

std::string longPage()
{
    std::string page = "<html><body>";
    for (int i = 0; i < 60; ++i)
        page += "<p>Paragraph " + std::to_string(i) + " of a page much taller than the view's first height.</p>";
    return page + "</body></html>";
}

// A page that fits is shown whole without scroll bars, laid out exactly
// 380 pixels wide; a longer one stops at the screen's room and scrolls.
TEST_F(AboutHelpTest, ViewFollowsThePageHeightUpToTheScreensRoom)
{
    const PageCase cases[] = {
        {"one line", "<html><body>Word Rungle</body></html>", false},
        {"a long page", longPage(), true},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        seen = DialogLook();
        dir->writeFile("help.htm", c.content);
        menuCommand(ID_HELP);
        ASSERT_EQ(seen.count, 1);
        EXPECT_EQ(seen.pageSize.GetWidth(), 380);
        EXPECT_LE(seen.dialogSize.GetHeight(), screenRoom());
        if (c.scrolls) {
            EXPECT_GT(seen.pageSize.GetHeight(), seen.viewSize.GetHeight());
            EXPECT_FALSE(seen.neverScrolls);
        } else {
            EXPECT_EQ(seen.viewSize, seen.pageSize);
            EXPECT_TRUE(seen.neverScrolls);
            EXPECT_FALSE(seen.scrollBars);
        }
        EXPECT_GE(seen.clientSize.GetHeight(), seen.viewSize.GetHeight() + 20);
        EXPECT_NE(seen.readText.find(c.scrolls ? "Paragraph 59" : "Word Rungle"), wxString::npos);
    }
}

// ------------------------------------------------------------ About

// GTK's own About window, which the toolkit shows without a modal loop.
GtkAboutDialog* openAboutWindow()
{
    GtkAboutDialog* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* at = windows; at; at = at->next)
        if (GTK_IS_ABOUT_DIALOG(at->data))
            found = GTK_ABOUT_DIALOG(at->data);
    g_list_free(windows);
    return found;
}

wxString utf8(const gchar* text)
{
    return text ? wxString::FromUTF8(text) : wxString();
}

class AboutBoxTest : public AboutHelpTest
{
protected:
    void TearDown() override
    {
        if (GtkAboutDialog* about = openAboutWindow())
            gtk_dialog_response(GTK_DIALOG(about), GTK_RESPONSE_DELETE_EVENT);
        pumpOnce();
        wxTranslations::Set(nullptr);
        AboutHelpTest::TearDown();
    }
};

TEST_F(AboutBoxTest, AboutOpensTheDesktopsAboutWindowWithThePage)
{
    ModalInterceptor::instance().reset();
    menuCommand(ID_ABOUT);
    for (const InterceptedDialog& d : ModalInterceptor::instance().dialogs())
        ADD_FAILURE() << "a modal dialog: " << d.caption;
    GtkAboutDialog* about = openAboutWindow();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(utf8(gtk_about_dialog_get_program_name(about)), "Word Rungle");
    EXPECT_EQ(utf8(gtk_about_dialog_get_version(about)), RUNGLE_VERSION);
    EXPECT_EQ(utf8(gtk_about_dialog_get_website(about)), AboutBox::WEBSITE);
    EXPECT_NE(gtk_about_dialog_get_logo(about), nullptr);
    EXPECT_NE(utf8(gtk_about_dialog_get_license(about)).find("MIT"), wxString::npos);
    const gchar* const* authors = gtk_about_dialog_get_authors(about);
    ASSERT_NE(authors, nullptr);
    EXPECT_NE(authors[0], nullptr);
    // The About page itself, its version filled in.
    const wxString comments = utf8(gtk_about_dialog_get_comments(about));
    EXPECT_NE(comments.find("A word-ladder game"), wxString::npos) << comments;
    EXPECT_NE(comments.find(wxString("Version ") + RUNGLE_VERSION), wxString::npos) << comments;
    EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(about)), GTK_WINDOW(frame->GetHandle()));
}

struct AboutPageCase
{
    const char* name;
    std::string page;  // empty: no page file
    wxLanguage language;
    const char* text;  // in the description; empty: the description is empty
};

TEST_F(AboutBoxTest, TheDescriptionIsThePageReadEachTime)
{
    const AboutPageCase cases[] = {
        {"a page of its own", "<html><body><p>Climb the <b>ladder</b>.</p></body></html>", wxLANGUAGE_ENGLISH,
         "Climb the ladder."},
        {"no page", "", wxLANGUAGE_ENGLISH, ""},
        {"the German page", "<html><body>English</body></html>", wxLANGUAGE_GERMAN, "Wortleiter"},
    };
    dir->writeFile("about.de.htm", "<html><body>Eine Wortleiter</body></html>");
    for (const AboutPageCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.page.empty())
            dir->removeFile("about.htm");
        else
            dir->writeFile("about.htm", c.page);
        if (c.language != wxLANGUAGE_ENGLISH)
            Translations::setUp(RUNGLE_BUILD_BIN_DIR, "/nonexistent", c.language);
        const wxAboutDialogInfo info = AboutBox::info(frame);
        EXPECT_EQ(info.GetName(), wxGetTranslation("Word Rungle"));
        if (*c.text)
            EXPECT_NE(info.GetDescription().find(wxString::FromUTF8(c.text)), wxString::npos)
                << info.GetDescription();
        else
            EXPECT_TRUE(info.GetDescription().empty()) << info.GetDescription();
        // No page view is left behind in the window.
        EXPECT_EQ(frame->FindWindow(wxT("aboutPageText")), nullptr);
        wxTranslations::Set(nullptr);
    }
}

TEST_F(AboutHelpTest, MissingPageStillOpensTheDialog)
{
    dir->removeFile("help.htm");
    menuCommand(ID_HELP);
    ASSERT_EQ(seen.count, 1);
    EXPECT_EQ(seen.title, "Help");
    EXPECT_TRUE(seen.hasView);
    EXPECT_TRUE(seen.okIsDefault);
    EXPECT_TRUE(ModalInterceptor::instance().messageBoxes().empty());
}

// ------------------------------------------------------------ links

class LinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir.reset(new WorkDir(fixtureWords()));
        dir->writeFile("links.htm",
                       "<html><body><a name=\"top\"></a><p>Links</p>"
                       "<a href=\"other.htm\">other</a></body></html>");
        dir->writeFile("other.htm", "<html><body><p>Another page</p></body></html>");
        savedBrowser = HtmlWindow::openInBrowser;
        HtmlWindow::openInBrowser = [this](const wxString& url) {
            opened.push_back(url);
            return true;
        };
        owner = new wxFrame(NULL, wxID_ANY, wxT("links"));
        view = new HtmlWindow(owner, wxID_ANY, wxDefaultPosition, wxSize(380, 200), wxHW_SCROLLBAR_NEVER,
                              wxT("htmlWindow"));
    }

    void TearDown() override
    {
        HtmlWindow::openInBrowser = savedBrowser;
        owner->Destroy();
        pumpOnce();
        dir.reset();
    }

    std::unique_ptr<WorkDir> dir;
    std::function<bool(const wxString&)> savedBrowser;
    std::vector<wxString> opened;
    wxFrame* owner = nullptr;
    HtmlWindow* view = nullptr;
};

struct LinkCase
{
    const char* href;
    bool toBrowser;
    const char* pageAfter;
    const char* anchorAfter;
};

TEST_F(LinkTest, WebLinksGoToTheBrowserAndEveryOtherLinkStaysInTheView)
{
    const LinkCase cases[] = {
        {"http://www.example.org/rungle", true, "links.htm", ""},
        {"https://www.wxwidgets.org/", true, "links.htm", ""},
        {"other.htm", false, "other.htm", ""},
        {"#top", false, "links.htm", "top"},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.href);
        opened.clear();
        ASSERT_TRUE(view->LoadPage(wxT("links.htm")));
        view->OnLinkClicked(wxHtmlLinkInfo(c.href));
        if (c.toBrowser) {
            EXPECT_EQ(opened, std::vector<wxString>{c.href});
        } else {
            EXPECT_TRUE(opened.empty());
        }
        EXPECT_TRUE(view->GetOpenedPage().EndsWith(c.pageAfter)) << view->GetOpenedPage();
        EXPECT_EQ(view->GetOpenedAnchor(), c.anchorAfter);
    }
}

} // namespace

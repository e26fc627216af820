// The About and Help dialogs and where their links lead.

#include <wx/html/htmlcell.h>
#include <wx/toolbar.h>

#include "GuiTestSupport.h"
#include "HtmlWindow.h"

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
    }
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
    {"About menu item", false, ID_ABOUT, "About", "about.htm"},
    {"Help menu item", false, ID_HELP, "Help", "help.htm"},
    {"Help tool", true, ID_HELP, "Help", "help.htm"},
};

TEST_F(AboutHelpTest, EachCommandOpensItsPageSizedToItsContent)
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
        // Laid out at 380 pixels, as wide as its widest content, and exactly
        // as tall as the page.
        EXPECT_GE(seen.pageSize.GetWidth(), 380);
        EXPECT_GT(seen.pageSize.GetHeight(), 0);
        EXPECT_EQ(seen.viewSize, seen.pageSize);
        EXPECT_TRUE(seen.neverScrolls);
        EXPECT_FALSE(seen.scrollBars);
        EXPECT_TRUE(seen.hasLine);
        EXPECT_EQ(seen.okLabel, "OK");
        EXPECT_TRUE(seen.okIsDefault);
        // The dialog is fitted around the page with its 10-pixel border, and
        // the OK button keeps 15 pixels from the right and bottom edges.
        EXPECT_EQ(seen.viewPosition, wxPoint(10, 10));
        EXPECT_EQ(seen.clientSize.GetWidth(), seen.viewSize.GetWidth() + 20);
        EXPECT_GE(seen.clientSize.GetHeight(), seen.viewSize.GetHeight() + 20);
        EXPECT_EQ(seen.okRect.GetRight() + 1, seen.clientSize.GetWidth() - 15);
        EXPECT_EQ(seen.okRect.GetBottom() + 1, seen.clientSize.GetHeight() - 15);
        EXPECT_GT(seen.okRect.GetTop(), seen.viewPosition.y + seen.viewSize.GetHeight());
    }
}

struct PageCase
{
    const char* name;
    std::string content;  // empty: no page file at all
    int minHeight;
};

std::string longPage()
{
    std::string page = "<html><body>";
    for (int i = 0; i < 60; ++i)
        page += "<p>Paragraph " + std::to_string(i) + " of a page much taller than the view's first height.</p>";
    return page + "</body></html>";
}

// A page of plain text is laid out exactly 380 pixels wide, and the view
// grows with the page instead of scrolling.
TEST_F(AboutHelpTest, ViewFollowsThePageHeight)
{
    const PageCase cases[] = {
        {"one line", "<html><body>Word Rungle</body></html>", 1},
        {"a long page", longPage(), 1000},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        seen = DialogLook();
        dir->writeFile("about.htm", c.content);
        menuCommand(ID_ABOUT);
        ASSERT_EQ(seen.count, 1);
        EXPECT_EQ(seen.pageSize.GetWidth(), 380);
        EXPECT_GE(seen.pageSize.GetHeight(), c.minHeight);
        EXPECT_EQ(seen.viewSize, seen.pageSize);
        EXPECT_FALSE(seen.scrollBars);
        EXPECT_GE(seen.clientSize.GetHeight(), seen.viewSize.GetHeight() + 20);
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

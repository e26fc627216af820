// The About and Help dialogs and where their links lead.

#include <algorithm>
#include <fstream>
#include <iterator>

#include <gtk/gtk.h>

#include <wx/display.h>
#include <wx/html/htmlcell.h>
#include <wx/toolbar.h>

#include "AboutBox.h"
#include "Accessibility.h"
#include "GuiTestSupport.h"
#include "HtmlWindow.h"
#include "PageDialog.h"
#include "PageView.h"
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
    int textHeight = 0;
    wxString page;
    wxString readName;
    wxString readText;
    wxString viewText;
    std::vector<wxString> links;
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
    PageView* view = dynamic_cast<PageView*>(dialog->FindWindow(wxT("pageView")));
    if (view) {
        seen.hasView = true;
        seen.viewPosition = view->GetPosition();
        seen.viewSize = view->GetSize();
        seen.textHeight = view->textHeight();
        seen.page = view->openedPage();
        seen.readName = view->readName();
        seen.readText = view->readText();
        seen.viewText = view->GetValue();
        for (const PageView::Link& link : view->links())
            seen.links.push_back(view->GetRange(link.from, link.to));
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

// The text's lines without the blank ones between sections.
std::vector<wxString> linesOf(const wxString& text)
{
    std::vector<wxString> lines;
    for (const wxString& line : wxSplit(text, '\n', '\0'))
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

bool contains(const std::vector<wxString>& lines, const wxString& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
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
// sight. A screen reader reads the page's lines as the view's text.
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
        ASSERT_TRUE(seen.hasView) << "no PageView named pageView";
        EXPECT_TRUE(seen.page.EndsWith(c.page)) << seen.page;
        // At least 380 pixels wide; taller than the room, so it scrolls.
        EXPECT_GE(seen.viewSize.GetWidth(), 380);
        EXPECT_GT(seen.textHeight, seen.viewSize.GetHeight());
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
        const std::vector<wxString> lines = linesOf(seen.readText);
        EXPECT_TRUE(contains(lines, "How to play")) << seen.readText;
        EXPECT_TRUE(contains(lines, wxString::FromUTF8("Change a letter\tcat \u2192 cot"))) << seen.readText;
        EXPECT_NE(seen.readText.find("ladder"), wxString::npos) << seen.readText;
        EXPECT_TRUE(contains(seen.links, "How to play"));
        EXPECT_TRUE(contains(seen.links, "WordNet"));
    }
}

// The page the player reads is the one in their language, its links too.
TEST_F(AboutHelpTest, HelpIsReadInThePlayersLanguage)
{
    const struct
    {
        wxLanguage language;
        const char* file;
        const char* title;
        const char* heading;
        const char* link;
    } cases[] = {
        {wxLANGUAGE_GERMAN, "help.de.htm", "Hilfe", "So wird gespielt", "H\u00e4ufige W\u00f6rter und Bedeutungen"},
        {wxLANGUAGE_FRENCH, "help.fr.htm", "Aide", "Comment jouer", "Bloqu\u00e9 ?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::ifstream shipped(std::string(RUNGLE_DATA_DIR) + "/" + c.file);
        dir->writeFile(c.file, std::string(std::istreambuf_iterator<char>(shipped), {}));
        Translations::setUp(RUNGLE_BUILD_BIN_DIR, "/nonexistent", c.language);
        seen = DialogLook();
        menuCommand(ID_HELP);
        wxTranslations::Set(nullptr);
        ASSERT_EQ(seen.count, 1);
        EXPECT_EQ(seen.title, wxString::FromUTF8(c.title));
        EXPECT_TRUE(seen.page.EndsWith(c.file)) << seen.page;
        EXPECT_EQ(seen.readName, seen.title);
        const std::vector<wxString> lines = linesOf(seen.readText);
        EXPECT_GT(lines.size(), 20u);
        EXPECT_TRUE(contains(lines, wxString::FromUTF8(c.heading))) << seen.readText;
        EXPECT_TRUE(contains(seen.links, wxString::FromUTF8(c.link)));
        EXPECT_TRUE(contains(seen.links, "WordNet"));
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

// A page that fits is shown whole, and the dialog no taller than it needs;
// a longer one stops at the screen's room and scrolls.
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
        EXPECT_GE(seen.viewSize.GetWidth(), 380);
        EXPECT_LE(seen.dialogSize.GetHeight(), screenRoom());
        if (c.scrolls) {
            EXPECT_GT(seen.textHeight, seen.viewSize.GetHeight());
        } else {
            EXPECT_GE(seen.viewSize.GetHeight(), seen.textHeight);
            EXPECT_LT(seen.viewSize.GetHeight(), screenRoom() / 2);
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

// ------------------------------------------------------------ the page's links

class PageViewTest : public LinkTest
{
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        std::string filler;
        for (int i = 0; i < 40; ++i)
            filler += "<p>Line " + std::to_string(i) + " of a page longer than the view.</p>";
        dir->writeFile("page.htm", "<html><body><p>Top</p><p><a href=\"#end\">to the end</a> "
                                   "<a href=\"other.htm\">other</a> <a href=\"https://www.example.org/\">web</a></p>" +
                                       filler + "<a name=\"end\"></a><p>The end</p></body></html>");
        page = new PageView(owner, wxSize(380, 120), wxT("pageView"));
        owner->Show();
        ASSERT_TRUE(page->load(wxT("page.htm")));
        pumpOnce();
    }

    long linkStart(const char* href) const
    {
        for (const PageView::Link& link : page->links())
            if (link.href == href)
                return link.from;
        ADD_FAILURE() << "no link to " << href;
        return 0;
    }

    // Return pressed in the view; whether the view kept the key.
    bool pressReturn()
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = WXK_RETURN;
        key.SetEventObject(page);
        return page->GetEventHandler()->ProcessEvent(key) && !key.GetSkipped();
    }

    PageView* page = nullptr;
};

TEST_F(PageViewTest, ReturnOnALinkFollowsItAndElsewhereLeavesTheKeyToTheDialog)
{
    const struct
    {
        const char* href;
        bool toBrowser;
        const char* pageAfter;
        const char* lineAtCaret;
    } cases[] = {
        {"#end", false, "page.htm", "The end"},
        {"https://www.example.org/", true, "page.htm", nullptr},
        {"other.htm", false, "other.htm", "Another page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.href);
        opened.clear();
        ASSERT_TRUE(page->load(wxT("page.htm")));
        page->SetInsertionPoint(linkStart(c.href) + 1);
        EXPECT_TRUE(pressReturn());
        EXPECT_EQ(opened, c.toBrowser ? std::vector<wxString>{c.href} : std::vector<wxString>());
        EXPECT_TRUE(page->openedPage().EndsWith(c.pageAfter)) << page->openedPage();
        long column = 0;
        long row = 0;
        ASSERT_TRUE(page->PositionToXY(page->GetInsertionPoint(), &column, &row));
        if (c.lineAtCaret)
            EXPECT_EQ(page->GetLineText(row), c.lineAtCaret);
        else
            EXPECT_EQ(page->GetInsertionPoint(), linkStart(c.href) + 1);
    }
    // Off the links Return is the dialog's, which closes on it.
    ASSERT_TRUE(page->load(wxT("page.htm")));
    page->SetInsertionPoint(1);
    EXPECT_FALSE(pressReturn());
    EXPECT_EQ(page->GetInsertionPoint(), 1);
}

TEST_F(PageViewTest, AClickOnALinkFollowsIt)
{
    wxPoint where = page->PositionToCoords(linkStart("https://www.example.org/") + 1);
    ASSERT_NE(where, wxDefaultPosition);
    where.y += page->GetCharHeight() / 2;
    wxMouseEvent click(wxEVT_LEFT_UP);
    click.SetPosition(where);
    click.SetEventObject(page);
    page->GetEventHandler()->ProcessEvent(click);
    pumpOnce();
    EXPECT_EQ(opened, std::vector<wxString>{"https://www.example.org/"});
}

TEST_F(PageViewTest, APageThatCannotBeReadShowsNothing)
{
    EXPECT_FALSE(page->load(wxT("missing.htm")));
    EXPECT_TRUE(page->GetValue().empty());
    EXPECT_TRUE(page->links().empty());
    EXPECT_TRUE(page->openedPage().empty());
}

} // namespace

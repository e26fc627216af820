// The About page shows the version the build was made with.

#include <string>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "GuiTestSupport.h"
#include "HtmlWindow.h"
#include "Version.h"

namespace {

struct VersionCase
{
    const char* name;
    std::string page;  // empty: the About page as shipped
    std::string shown;
};

// Loads each page through a real HtmlWindow and searches its plain text, so the version is checked
// as a reader would see it.
TEST(AboutVersion, ThePlaceholderBecomesTheBuildsVersion)
{
    const std::string version = RUNGLE_VERSION;
    const VersionCase cases[] = {
        {"the shipped page", "", "Version " + version},
        {"twice on one page", "<html><body>@RUNGLE_VERSION@ and @RUNGLE_VERSION@</body></html>",
         version + " and " + version},
        {"a page without it", "<html><body>Version 0.9</body></html>", "Version 0.9"},
    };
    WorkDir dir(fixtureWords());
    wxFrame* owner = new wxFrame(NULL, wxID_ANY, wxT("about"));
    HtmlWindow* view = new HtmlWindow(owner, wxID_ANY, wxDefaultPosition, wxSize(380, 200), wxHW_SCROLLBAR_NEVER,
                                      wxT("htmlWindow"));
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The shipped page has to be the first case: once a case writes about.htm, the shipped
        // text is gone from the folder for the rest of the loop.
        if (!c.page.empty())
            dir.writeFile("about.htm", c.page);
        ASSERT_TRUE(view->LoadPage(wxT("about.htm")));
        const std::string text = view->ToText().ToStdString();
        EXPECT_NE(text.find(c.shown), std::string::npos) << text;
        // Finding the version once is not enough; a second placeholder left on the page would show
        // here.
        EXPECT_EQ(text.find("@RUNGLE_VERSION@"), std::string::npos) << text;
    }
    owner->Destroy();
    pumpOnce();
}

} // namespace

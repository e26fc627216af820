// One of the game's pages read into lines of styled text for the Help view.

#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "PageText.h"

namespace {

struct ParseCase
{
    const char* name;
    const char* html;
    std::vector<const char*> lines;  // in UTF-8
    std::vector<bool> headings;      // empty: none is a heading
};

TEST(PageTextTest, BlocksBecomeLinesAndTheirTextIsReadAsABrowserReadsIt)
{
    const ParseCase cases[] = {
        {"headings and paragraphs",
         "<font size=\"+1\" color=\"#1d4f85\"><b>How to play</b></font>\n<p>\n  Climb  the\n ladder.\n</p><p>Again</p>",
         {"How to play", "Climb the ladder.", "Again"},
         {true, false, false}},
        {"a table row, its empty spacer cells left out",
         "<table><tr><td width=\"16\"></td><td><b>Change</b> a letter</td><td width=16></td>"
         "<td>cat &rarr; c<font color=\"#c06000\"><b>o</b></font>t</td></tr>\n<tr><td></td><td>Add</td></tr></table>",
         {"Change a letter\tcat \u2192 cot", "Add"},
         {}},
        {"entities, and what is no entity kept as written",
         "<p>File&nbsp;&gt;&nbsp;New &ldquo;x&rdquo; &#9733; &#x41; &bdquo;y&ldquo; &bogus; a & b</p>",
         {"File\u00a0>\u00a0New \u201cx\u201d \u2605 A \u201ey\u201c &bogus; a & b"},
         {}},
        {"the head, the title and comments are not shown",
         "<html><head><title>Help</title></head><body bgcolor=\"#ffffff\"><!-- <p>no</p> --><p>Body</p></body></html>",
         {"Body"},
         {}},
        {"breaks and list items", "<p>one<br>two</p><ul><li>three</li><li>four</li></ul>",
         {"one", "two", "\u2022 three", "\u2022 four"},
         {}},
        {"an unfinished page keeps what it has", "<p>left <b>open", {"left open"}, {}},
        {"a tag never closed", "text <p unfinished", {"text"}, {}},
        {"nothing at all", "", {}, {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PageText page = PageText::parse(wxString::FromUTF8(c.html));
        std::vector<wxString> expected;
        for (const char* line : c.lines)
            expected.push_back(wxString::FromUTF8(line));
        std::vector<wxString> got;
        std::vector<bool> headings;
        for (const PageLine& line : page.lines) {
            got.push_back(line.text());
            headings.push_back(line.heading);
        }
        EXPECT_EQ(got, expected);
        EXPECT_EQ(headings, c.headings.empty() ? std::vector<bool>(got.size(), false) : c.headings);
    }
}

TEST(PageTextTest, RunsKeepTheirLookLinksAndAnchors)
{
    const PageText page = PageText::parse(
        "<a name=\"top\"></a><p>Go <a href=\"#end\">down</a> or <i>read <b>on</b></i></p>"
        "<p><font color=\"#c06000\">marked</font></p><a name=\"end\"></a><p><a href='other.htm'>other</a></p>");
    ASSERT_EQ(page.lines.size(), 3u);
    const std::vector<PageRun>& runs = page.lines[0].runs;
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "Go ");
    EXPECT_EQ(runs[1].text, "down");
    EXPECT_EQ(runs[1].href, "#end");
    EXPECT_EQ(runs[2].text, " or ");
    EXPECT_TRUE(runs[2].href.empty());
    EXPECT_EQ(runs[3].text, "read ");
    EXPECT_TRUE(runs[3].italic && !runs[3].bold);
    EXPECT_EQ(runs[4].text, "on");
    EXPECT_TRUE(runs[4].italic && runs[4].bold);
    EXPECT_EQ(page.lines[1].runs[0].colour, "#c06000");
    EXPECT_EQ(page.lines[2].runs[0].href, "other.htm");
    const std::map<wxString, size_t> anchors{{"top", 0}, {"end", 2}};
    EXPECT_EQ(page.anchors, anchors);
}

} // namespace

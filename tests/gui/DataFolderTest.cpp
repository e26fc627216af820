// Which folder the game works in, and where an install's prefix is.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "DataFolder.h"

namespace fs = std::filesystem;

namespace {

// Three folders standing for the working folder, the program's folder in a
// build tree and an installed data folder, each stocked per case.
class DataFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the folder's real name over the X characters, so this must be a writable
        // array, not a string literal.
        char pattern[] = "/tmp/rungle-data-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        empty();
    }

    // Removes and remakes the three folders, so each starts without files.
    void empty() const
    {
        for (const char* name : {"working", "bin", "share"}) {
            fs::remove_all(root / name);
            fs::create_directory(root / name);
        }
    }

    // The overload with an error code does not throw, so a failed removal cannot turn a passed
    // test into a failed one.
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // files: "" for none, "list", "pages", "list-folder" for a folder
    // named like the list, or "both".
    void stock(const char* folder, const std::string& files) const
    {
        const fs::path at = root / folder;
        if (files == "list" || files == "both")
            std::ofstream(at / "word_list.txt") << "cold\ncord\n";
        // The right name but the wrong kind: a directory where the game expects a file.
        if (files == "list-folder")
            fs::create_directory(at / "word_list.txt");
        if (files == "pages" || files == "both") {
            std::ofstream(at / "about.htm") << "<html></html>";
            std::ofstream(at / "help.htm") << "<html></html>";
        }
    }

    wxString path(const char* folder) const { return wxString((root / folder).string()); }

    fs::path root;
};

// The first three texts after the name say how to stock each folder, in the words stock() knows;
// chosen is the folder that must win.
struct ChooseCase
{
    const char* name;
    const char* working;
    const char* bin;
    const char* share;
    const char* chosen;
};

// The cases fix an order: a working folder holding any of the files wins, then the first candidate
// with a list, then one with pages, and last the working folder itself. With pages in bin and both
// in share, share wins although bin comes first.
TEST_F(DataFolderTest, ChoosesTheFolderHoldingTheGamesFiles)
{
    const ChooseCase cases[] = {
        {"the working folder's own list wins", "list", "both", "both", "working"},
        {"a prepared folder missing only its list", "pages", "both", "both", "working"},
        {"a folder where the list should be", "list-folder", "both", "both", "working"},
        {"started elsewhere in a build tree", "", "both", "", "bin"},
        {"started elsewhere when installed", "", "", "both", "share"},
        {"a list beats a folder with only pages", "", "pages", "both", "share"},
        {"no list anywhere: where the pages are", "", "", "pages", "share"},
        {"nothing anywhere: stays", "", "", "", "working"},
    };
    for (const ChooseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Files from the case before would otherwise count in this one.
        empty();
        stock("working", c.working);
        stock("bin", c.bin);
        stock("share", c.share);
        EXPECT_EQ(DataFolder::choose(path("working"), {path("bin"), path("share")}), path(c.chosen));
    }
}

// The working folder is empty here, so the search has to move on; an empty path and a folder that
// does not exist are passed over without ending it.
TEST_F(DataFolderTest, SkipsCandidatesThatAreMissingOrUnknown)
{
    stock("share", "both");
    const std::vector<wxString> candidates = {wxString(), path("no-such-folder"), path("share")};
    EXPECT_EQ(DataFolder::choose(path("working"), candidates), path("share"));
}

struct PrefixCase
{
    const char* program;
    // Relative to the folder the program is in, not to the program itself: from
    // /opt/x/libexec/rungle, going up by ../.. gives /opt/x.
    const char* prefixFromProgram;
    const char* prefix;
};

// The test creates none of these paths. An unknown program path, given as an empty string, must
// give an empty prefix and not a relative one.
TEST(InstallPrefix, IsFoundFromTheProgramsPlace)
{
    const PrefixCase cases[] = {
        {"/opt/rungle/bin/rungle", "..", "/opt/rungle"},
        {"/home/me/moved/bin/rungle", "..", "/home/me/moved"},
        {"/usr/games/rungle", "..", "/usr"},
        {"/opt/x/libexec/rungle/rungle", "../..", "/opt/x"},
        {"/opt/flat/rungle", ".", "/opt/flat"},
        {"", "..", ""},
    };
    for (const PrefixCase& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(DataFolder::installPrefix(c.program, c.prefixFromProgram), c.prefix);
    }
}

} // namespace

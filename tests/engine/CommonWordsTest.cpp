// Telling the common words apart: a list of one's own, a missing or damaged
// one (named with what is wrong with it), and the shipped one.

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "CommonWords.h"
#include "TestSupport.h"

namespace {

using rungle_test::WordListTest;

class CommonWordsTest : public WordListTest
{
};

TEST_F(CommonWordsTest, OnlyTheListsWordsAreCommon)
{
    writeFile("cat\ndog  Cow\n", "common_words.txt");
    CommonWords common;
    EXPECT_EQ(common.load().status, WordListLoad::LOADED);
    EXPECT_EQ(common.size(), 3u);
    for (const char* word : {"cat", "dog", "Cow"})
        EXPECT_TRUE(common.isCommon(word)) << word;
    // Compared exactly, as the word list's words are.
    for (const char* word : {"cot", "cow", "Cat", "", "cat dog"})
        EXPECT_FALSE(common.isCommon(word)) << word;
}

TEST_F(CommonWordsTest, AListThatCannotBeReadLeavesNoneCommon)
{
    CommonWords common;
    writeFile("cat\n", "common_words.txt");
    ASSERT_EQ(common.load().status, WordListLoad::LOADED);
    // A second load replaces the first, even when it fails.
    const WordListLoad missing = common.load((directory() / "missing.txt").string());
    EXPECT_EQ(missing.status, WordListLoad::MISSING);
    EXPECT_FALSE(missing.problem().empty());
    EXPECT_EQ(common.size(), 0u);
    EXPECT_FALSE(common.isCommon("cat"));
}

// Another language's common words are made, not read: they replace a list
// read before, and a damaged file's problem with it.
TEST_F(CommonWordsTest, AnotherListsWordsReplaceTheFilesAndItsProblem)
{
    CommonWords common;
    ASSERT_EQ(common.load((directory() / "missing.txt").string()).status, WordListLoad::MISSING);
    ASSERT_NE(common.problemTemplate(), nullptr);
    common.use({"stra\xC3\x9F" "e", "haus"});
    EXPECT_EQ(common.size(), 2u);
    EXPECT_TRUE(common.isCommon("stra\xC3\x9F" "e"));
    EXPECT_TRUE(common.isCommon("haus"));
    EXPECT_FALSE(common.isCommon("strasse")) << "compared exactly, as the list's words are";
    EXPECT_EQ(common.problemTemplate(), nullptr);
    EXPECT_TRUE(common.problem().empty());
}

struct DamagedCase
{
    const char* name;
    // Makes common_words.txt in the directory given.
    std::function<void(const std::filesystem::path&)> make;
    const char* says;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedCommonWordsTest : public WordListTest, public ::testing::WithParamInterface<DamagedCase>
{
};

void write(const std::filesystem::path& dir, const std::string& contents)
{
    std::FILE* out = std::fopen((dir / "common_words.txt").c_str(), "wb");
    ASSERT_TRUE(out);
    std::fwrite(contents.data(), 1, contents.size(), out);
    std::fclose(out);
}

const DamagedCase damagedCases[] = {
    {"Missing", [](const std::filesystem::path&) {}, "does not exist."},
    {"Empty", [](const std::filesystem::path& dir) { write(dir, ""); }, "holds no words."},
    {"OnlyBlanks", [](const std::filesystem::path& dir) { write(dir, " \n\r\n\t\n"); }, "holds no words."},
    {"Fifo", [](const std::filesystem::path& dir) { ASSERT_EQ(mkfifo((dir / "common_words.txt").c_str(), 0600), 0); },
     "is not a regular file."},
    {"Folder", [](const std::filesystem::path& dir) { std::filesystem::create_directory(dir / "common_words.txt"); },
     "is not a regular file."},
    {"Image", [](const std::filesystem::path& dir) { write(dir, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)); },
     "is not a text file."},
    // One damaged byte among good words is enough: the file is no list.
    {"NulAmongWords", [](const std::filesystem::path& dir) { write(dir, std::string("cat\ndo\0g\nwarm\n", 13)); },
     "is not a text file."},
    {"EscapeCharacter", [](const std::filesystem::path& dir) { write(dir, "cat\n\x1b[1mdog\n"); }, "is not a text file."},
    {"Delete", [](const std::filesystem::path& dir) { write(dir, "cat\x7f\n"); }, "is not a text file."},
};

TEST_P(DamagedCommonWordsTest, NamesTheFileAndWhatIsWrong)
{
    GetParam().make(directory());
    CommonWords common;
    common.load();
    EXPECT_EQ(common.size(), 0u);
    EXPECT_FALSE(common.isCommon("cat"));
    const std::string file = (directory() / "common_words.txt").string();
    EXPECT_EQ(common.problem(), std::string("The list of common words ") + file + " " + GetParam().says);
    ASSERT_NE(common.problemTemplate(), nullptr);
    EXPECT_EQ(common.problemFile(), file);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedCommonWordsTest, ::testing::ValuesIn(damagedCases),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(CommonWordsTest, WordsOfAnyEncodingAndLineEndAreText)
{
    CommonWords common;
    EXPECT_TRUE(common.problem().empty()) << "nothing is wrong before the list is read";
    // Latin-1 and UTF-8 letters, Windows line ends, tabs and form feeds.
    writeFile("caf\xe9\r\nh\xc3\xa4user\tcat\f\vdog\r\n", "common_words.txt");
    common.load();
    EXPECT_EQ(common.size(), 4u);
    EXPECT_EQ(common.problemTemplate(), nullptr);
    EXPECT_EQ(common.problem(), "");
    EXPECT_TRUE(common.isCommon("caf\xe9"));
}

TEST(ShippedCommonWordsTest, TheShippedListIsRead)
{
    const std::filesystem::path data =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";
    CommonWords common;
    ASSERT_EQ(common.load((data / "common_words.txt").string()).status, WordListLoad::LOADED);
    EXPECT_GT(common.size(), 10000u);
    EXPECT_EQ(common.problem(), "");
    EXPECT_TRUE(common.isCommon("warm"));
    EXPECT_FALSE(common.isCommon("yammered"));
    // The letter plural that a game once dealt is no longer a word at all.
    EXPECT_FALSE(common.isCommon("cs"));
}

} // namespace

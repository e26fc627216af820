// Telling the common words apart: a list of one's own, a missing one, and
// the shipped one.

#include <filesystem>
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

TEST(ShippedCommonWordsTest, TheShippedListIsRead)
{
    const std::filesystem::path data =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";
    CommonWords common;
    ASSERT_EQ(common.load((data / "common_words.txt").string()).status, WordListLoad::LOADED);
    EXPECT_GT(common.size(), 10000u);
    EXPECT_TRUE(common.isCommon("warm"));
    EXPECT_FALSE(common.isCommon("yammered"));
    // The letter plural that a game once dealt is no longer a word at all.
    EXPECT_FALSE(common.isCommon("cs"));
}

} // namespace

// Finding a line by its first field in a sorted file, on the disk: every
// line of files of several shapes, and keys that are not there; whole lines
// at an offset; the longest line and the budget that bound the reading.

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "ReadBudget.h"
#include "SortedTextFile.h"
#include "TestSupport.h"

namespace {

using rungle_test::WordListTest;

struct FileShape {
    const char* name;
    int lines;
    // Every this many lines one is longer than a read of the search (0: none).
    int longEvery;
    bool finalNewline;
};

void PrintTo(const FileShape& shape, std::ostream* os) { *os << shape.name; }

class SortedTextFileTest : public WordListTest, public ::testing::WithParamInterface<FileShape>
{
protected:
    // Writes the file of the shape: a header that sorts first, as WordNet's
    // files have, then lines "kNNNNN field..." in order. Returns the lines by key.
    std::map<std::string, std::string> writeSorted(const FileShape& shape, std::string& path)
    {
        std::map<std::string, std::string> lines;
        std::string text = "  1 a header line, as in WordNet's index files\n";
        for (int i = 0; i < shape.lines; ++i) {
            char key[16];
            std::snprintf(key, sizeof(key), "k%05d", i * 2);
            std::string line = std::string(key) + " n 1 0 " + std::to_string(i);
            if (shape.longEvery && i % shape.longEvery == 0)
                line += " " + std::string(i % 2 ? 700 : 9000, 'x');
            lines[key] = line;
            text += line;
            if (i + 1 < shape.lines || shape.finalNewline)
                text += "\n";
        }
        writeFile(text, "sorted.txt");
        path = (directory() / "sorted.txt").string();
        return lines;
    }
};

TEST_P(SortedTextFileTest, EveryLineIsFoundByItsKeyAndNothingElse)
{
    std::string path;
    const std::map<std::string, std::string> lines = writeSorted(GetParam(), path);
    const SortedTextFile file(path);
    ASSERT_TRUE(file.isOpen());
    for (const auto& entry : lines)
        ASSERT_EQ(file.findLine(entry.first), entry.second) << entry.first;
    // Before the first key, after the last, between two, a key's beginning,
    // one that only the header's blank could match, and none at all.
    for (const char* absent : {"a", "k", "k00001", "k0000", "k000000", "zzz", " ", ""})
        EXPECT_EQ(file.findLine(absent), "") << absent;
    EXPECT_EQ(file.findLine("k" + std::to_string(GetParam().lines * 2 + 10)), "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SortedTextFileTest,
                         ::testing::Values(FileShape{"OneLine", 1, 0, true},
                                           FileShape{"ReadWhole", 40, 0, true},
                                           FileShape{"Searched", 5000, 0, true},
                                           FileShape{"LongLines", 3000, 7, true},
                                           FileShape{"NoFinalNewline", 5000, 0, false},
                                           FileShape{"LongLastLine", 49, 1, false}),
                         [](const ::testing::TestParamInfo<FileShape>& info) { return std::string(info.param.name); });

class SortedTextFileEdgeTest : public WordListTest
{
protected:
    std::string path(const std::string& name) const { return (directory() / name).string(); }
};

TEST_F(SortedTextFileEdgeTest, LineAtReadsFromAnOffsetToTheLineEnd)
{
    writeFile("00000000 first | one\n00000022 second | two", "data.txt");
    const SortedTextFile file(path("data.txt"));
    EXPECT_EQ(file.lineAt(0), "00000000 first | one");
    EXPECT_EQ(file.lineAt(21), "00000022 second | two");
    EXPECT_EQ(file.lineAt(30), "second | two");
    EXPECT_EQ(file.lineAt(42), "");
    EXPECT_EQ(file.lineAt(1u << 30), "");
}

TEST_F(SortedTextFileEdgeTest, WhatIsNotARegularFileFindsNothing)
{
    writeFile("", "empty.txt");
    std::filesystem::create_directory(directory() / "folder");
    for (const char* name : {"missing.txt", "folder", "empty.txt"}) {
        const SortedTextFile file(path(name));
        EXPECT_EQ(file.isOpen(), std::string(name) == "empty.txt") << name;
        EXPECT_EQ(file.findLine("cat"), "") << name;
        EXPECT_EQ(file.lineAt(0), "") << name;
    }
}

TEST_F(SortedTextFileEdgeTest, AWholeLineStartsAtItsOffsetAndEndsInALineEnd)
{
    writeFile("00000000 first | one\n00000021 second | two\n00000043 last", "data.txt");
    const SortedTextFile file(path("data.txt"));
    const struct {
        std::uint64_t offset;
        const char* line;
    } cases[] = {
        {0, "00000000 first | one"},
        {21, "00000021 second | two"},
        // The middle of a line, its line end, the last line that the file's
        // end cuts off, and past the end.
        {30, ""},
        {42, ""},
        {43, ""},
        {1u << 30, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(file.wholeLineAt(c.offset), c.line) << c.offset;
}

TEST_F(SortedTextFileEdgeTest, ALineLongerThanTheLongestIsNotReturned)
{
    writeFile("a 123456789\nb 12345678\nc 1\n", "sorted.txt");
    const SortedTextFile file(path("sorted.txt"), 10);
    EXPECT_EQ(file.findLine("a"), "");
    EXPECT_EQ(file.lineAt(0), "");
    EXPECT_EQ(file.wholeLineAt(0), "");
    EXPECT_EQ(file.findLine("b"), "b 12345678");
    EXPECT_EQ(file.wholeLineAt(12), "b 12345678");
    EXPECT_EQ(file.findLine("c"), "c 1");
}

TEST_F(SortedTextFileEdgeTest, ASpentBudgetStopsEveryLaterRead)
{
    writeFile("00000000 first | one\n00000021 second | two\n", "data.txt");
    ReadBudget budget(30, std::chrono::hours(1));
    const SortedTextFile file(path("data.txt"), SortedTextFile::DEFAULT_LONGEST_LINE, &budget);
    // The first read takes the whole file, which does not fit: nothing is
    // taken, and from then on even a read that would fit is refused.
    EXPECT_EQ(file.lineAt(0), "");
    EXPECT_TRUE(budget.exhausted());
    EXPECT_EQ(file.wholeLineAt(21), "");
    EXPECT_EQ(budget.bytesSpent(), 0u);

    ReadBudget enough(1000, std::chrono::hours(1));
    const SortedTextFile paid(path("data.txt"), SortedTextFile::DEFAULT_LONGEST_LINE, &enough);
    EXPECT_EQ(paid.wholeLineAt(21), "00000021 second | two");
    EXPECT_FALSE(enough.exhausted());
    // The byte before the line, then the rest of the file from it.
    EXPECT_EQ(enough.bytesSpent(), 1u + 22u);
}

} // namespace

// The text shared by the player's data files: a header line, then one
// "key=value" line each; anything else is refused whole.

#include <cerrno>
#include <cstdio>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "DataFile.h"
#include "PlayTestSupport.h"

namespace {

const char* const HEADER = "rungle test 1";

struct ValuesCase
{
    const char* name;
    std::string text;
    bool parsed;
    DataFile::Values values;
};

// A failure names its case rather than dumping its bytes.
void PrintTo(const ValuesCase& valuesCase, std::ostream* out)
{
    *out << valuesCase.name;
}

class DataFileValuesTest : public ::testing::TestWithParam<ValuesCase>
{
};

TEST_P(DataFileValuesTest, SplitsOrRefuses)
{
    // Left from an earlier file: none of it may come through.
    DataFile::Values values{{"stale", "1"}};
    const bool parsed = DataFile::parseValues(GetParam().text, HEADER, values);
    ASSERT_EQ(parsed, GetParam().parsed) << ::testing::PrintToString(GetParam().text);
    if (parsed) {
        EXPECT_EQ(values, GetParam().values);
    }
}

const DataFile::Values CAT_TO_DOG{{"start", "cat"}, {"end", "dog"}};

INSTANTIATE_TEST_SUITE_P(
    Texts, DataFileValuesTest,
    ::testing::Values(
        ValuesCase{"KeysAndValues", "rungle test 1\nstart=cat\nend=dog\n", true, CAT_TO_DOG},
        ValuesCase{"LastLineWithoutNewline", "rungle test 1\nstart=cat\nend=dog", true, CAT_TO_DOG},
        ValuesCase{"HeaderOnly", "rungle test 1\n", true, {}},
        ValuesCase{"HeaderWithoutNewline", "rungle test 1", true, {}},
        // A game that is not a daily puzzle is written with "daily=".
        ValuesCase{"EmptyValue", "rungle test 1\ndaily=\n", true, {{"daily", ""}}},
        ValuesCase{"ValueHoldingEquals", "rungle test 1\nnote=a=b\n", true, {{"note", "a=b"}}},
        ValuesCase{"EmptyText", "", false, {}},
        ValuesCase{"OtherVersion", "rungle test 2\nstart=cat\n", false, {}},
        ValuesCase{"WindowsLineEnds", "rungle test 1\r\nstart=cat\r\n", false, {}},
        ValuesCase{"HeaderNotFirst", "\nrungle test 1\nstart=cat\n", false, {}},
        ValuesCase{"LineWithoutEquals", "rungle test 1\nstart=cat\nend\n", false, {}},
        ValuesCase{"BlankLineBetween", "rungle test 1\nstart=cat\n\nend=dog\n", false, {}},
        ValuesCase{"BlankLineAtTheEnd", "rungle test 1\nstart=cat\n\n", false, {}},
        ValuesCase{"KeyTwiceWithTheSameValue", "rungle test 1\nstart=cat\nstart=cat\n", false, {}}),
    [](const ::testing::TestParamInfo<ValuesCase>& info) { return std::string(info.param.name); });

// A damaged file that cannot be moved aside may be all that is left of the
// player's data: nothing replaces or removes it until it is moved.
TEST(DataFileTest, ADamagedFileLeftInPlaceIsNeverWrittenOverOrRemoved)
{
    TempFolder folder;
    folder.write("statistics", "garbage\n");
    bool asideWorks = false;
    DataFile file(folder.file("statistics"), [&asideWorks](const char* from, const char* to) {
        if (!asideWorks && std::string(to).find(".damaged") != std::string::npos) {
            errno = EACCES;
            return -1;
        }
        return std::rename(from, to);
    });
    EXPECT_EQ(file.setAside(), "");
    EXPECT_TRUE(file.damagedInPlace());
    EXPECT_FALSE(file.write("new\n"));
    EXPECT_FALSE(file.remove());
    EXPECT_EQ(folder.read("statistics"), "garbage\n");

    asideWorks = true;
    EXPECT_TRUE(file.write("new\n"));
    EXPECT_FALSE(file.damagedInPlace());
    EXPECT_EQ(folder.read("statistics"), "new\n");
    EXPECT_EQ(folder.read("statistics.damaged"), "garbage\n");
}

// Two holders of one file's lock: the second cannot have it while the
// first lives, and gives up rather than wait for ever.
TEST(DataFileLockTest, IsHeldByOneHolderAtATime)
{
    TempFolder folder;
    const DataFile file(folder.file("deep/statistics"));
    {
        const DataFile::Lock first(file);
        ASSERT_TRUE(first.held());
        const DataFile::Lock second(file);
        EXPECT_FALSE(second.held());
    }
    const DataFile::Lock again(file);
    EXPECT_TRUE(again.held()) << "the lock outlived its holder";
}

TEST(DataFileLockTest, WhereNoLockCanBeMadeHoldsNothing)
{
    TempFolder folder;
    folder.write("plain", "a file, not a folder\n");
    const DataFile::Lock lock(DataFile(folder.file("plain/statistics")));
    EXPECT_FALSE(lock.held());
}

} // namespace

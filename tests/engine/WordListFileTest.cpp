// Reading a word list from a file: what is refused before it can hang or
// exhaust the program, and how each refusal is described.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "WordListFile.h"

namespace {

using rungle_test::WordListTest;

// The fixture makes its directory the working one, so a test can name the same file in full
// through path() or by its bare name.
class WordListFileTest : public WordListTest
{
protected:
    std::string path(const std::string& name) const { return (directory() / name).string(); }
};

// One row of the refusal table: make() prepares the path, then the load result is compared with
// status and the closing words of the message.
struct FileCase {
    const char* name;
    // Makes the file (or what stands in its place) at the given path.
    void (*make)(const std::string& path);
    WordListLoad::Status status;
    // What follows the file name in the message. An empty string marks the row that must load, and
    // the test branches on it.
    const char* problemEnd;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

// Leaves the path absent, which is the whole setup of the Missing row.
void nothing(const std::string&) {}
void folder(const std::string& path) { std::filesystem::create_directory(path); }
// ASSERT_EQ returns from this helper only, so after a failed mkfifo the test body still goes on to
// load the path.
void fifo(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }
// The fixture's remove_all deletes the link itself and does not follow it to the device.
void linkToZeroes(const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }
// Sparse: takes no room on the disk.
void overLimit(const std::string& path)
{
    // resize_file fails on a path that does not exist, so an empty file is created first.
    std::ofstream(path).close();
    // One byte over the limit is the smallest size that must be refused.
    std::filesystem::resize_file(path, WordListFile::MAX_BYTES + 1);
}
// The file has bytes but no word, so a check for zero size alone would not give EMPTY.
void blank(const std::string& path) { std::ofstream(path) << " \n\t\n"; }
void words(const std::string& path) { std::ofstream(path) << "cat\ncot\n"; }

// The rows hold functions rather than ready files because the temporary directory exists only
// while a test runs.
const FileCase fileCases[] = {
    {"Missing", nothing, WordListLoad::MISSING, " does not exist."},
    {"Directory", folder, WordListLoad::NOT_REGULAR, " is not a regular file."},
    // A FIFO would block the opening, and /dev/zero never ends.
    {"Fifo", fifo, WordListLoad::NOT_REGULAR, " is not a regular file."},
    {"LinkToAnEndlessDevice", linkToZeroes, WordListLoad::NOT_REGULAR, " is not a regular file."},
    {"OverTheSizeLimit", overLimit, WordListLoad::TOO_LARGE, " is larger than 256 MiB."},
    {"OnlyBlanks", blank, WordListLoad::EMPTY, " holds no words."},
    {"Words", words, WordListLoad::LOADED, ""},
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class WordListFileCaseTest : public WordListFileTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(WordListFileCaseTest, RefusesWhatIsNotAReadableListAndSaysWhy)
{
    const std::string file = path("list");
    GetParam().make(file);
    Dictionary dictionary;
    const WordListLoad load = WordListFile::load(file, dictionary);
    EXPECT_EQ(load.status, GetParam().status);
    const std::string problemEnd = GetParam().problemEnd;
    if (problemEnd.empty()) {
        EXPECT_EQ(load.problem(), "");
        EXPECT_EQ(dictionary.size(), 2u);
    } else {
        EXPECT_EQ(load.problem(), "The word list " + file + problemEnd);
        // A refused file must leave nothing behind in the caller's dictionary.
        EXPECT_TRUE(dictionary.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Files, WordListFileCaseTest, ::testing::ValuesIn(fileCases),
                         [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST_F(WordListFileTest, RelativePathIsNamedInFullAndLongPathsKeepTheirEnd)
{
    Dictionary dictionary;
    const WordListLoad load = WordListFile::load("absent.txt", dictionary);
    EXPECT_EQ(load.problem(), "The word list " + path("absent.txt") + " does not exist.");
    // The limit of 11 is exactly the length of "/absent.txt"; the ellipsis put before the kept end
    // is not counted in it.
    EXPECT_EQ(load.problem(11), "The word list \xE2\x80\xA6/absent.txt does not exist.");
}

TEST_F(WordListFileTest, ConversionsInTheFileNameAreNamedAsTheyStand)
{
    // The sentence is a template the file name is put into, never one it is part of.
    const std::string file = path("%s%n%d.txt");
    Dictionary dictionary;
    const WordListLoad load = WordListFile::load(file, dictionary);
    EXPECT_EQ(load.problem(), "The word list " + file + " does not exist.");
    // The template keeps its single %s and the name travels separately in problemFile(), so the
    // conversions inside the name are never interpreted.
    EXPECT_STREQ(load.problemTemplate(), "The word list %s does not exist.");
    EXPECT_EQ(load.problemFile(), file);
}

struct WordsCase {
    const char* name;
    std::string text;
    Dictionary expected;
    // How many words addWords must report as left out for their length, not the length of a word.
    std::size_t tooLong;
};

void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.name; }

// The literals are split after \xBF because the c of cat or the d of dog would otherwise be read
// as more hex digits. In the last row 65 and 100000 letters both exceed 64, giving a count of 2
// and leaving only cat.
const WordsCase wordsCases[] = {
    {"ByteOrderMarkSkipped", "\xEF\xBB\xBF" "cat\ndog\n", Dictionary{"cat", "dog"}, 0},
    // Only a mark at the very start is one; elsewhere its bytes are a word's.
    {"MarkInsideKept", "cat \xEF\xBB\xBF" "dog", Dictionary{"cat", "\xEF\xBB\xBF" "dog"}, 0},
    {"OnlyAMark", "\xEF\xBB\xBF", Dictionary{}, 0},
    {"LongestWordKept", std::string(64, 'a') + " cat", Dictionary{std::string(64, 'a'), "cat"}, 0},
    {"LongerWordsLeftOut", std::string(65, 'a') + "\ncat\n" + std::string(100000, 'b'), Dictionary{"cat"}, 2},
};

// addWords works on text in memory, so these cases need no temporary directory.
class AddWordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(AddWordsTest, ReadsTheWordsOfAText)
{
    Dictionary dictionary;
    EXPECT_EQ(WordListFile::addWords(GetParam().text, dictionary), GetParam().tooLong);
    EXPECT_EQ(dictionary, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, AddWordsTest, ::testing::ValuesIn(wordsCases),
                         [](const ::testing::TestParamInfo<WordsCase>& info) { return std::string(info.param.name); });

TEST_F(WordListFileTest, TheGameSaysOnceHowManyLongWordsItLeftOut)
{
    writeFile(std::string(70, 'x') + "\ncat\n" + std::string(70, 'y') + "\ncot\n");
    ::testing::internal::CaptureStderr();
    // The first engine() call creates the singleton and reads the file, so the capture of standard
    // error must already be running here.
    const Dictionary& loaded = engine().getDictionary();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(loaded, (Dictionary{"cat", "cot"}));
    // Comparing the whole output also rules out a separate line for each of the two words.
    EXPECT_EQ(errors, "word_list.txt: left out 2 words longer than 64 bytes\n");
}

} // namespace

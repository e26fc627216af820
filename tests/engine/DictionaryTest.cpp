// Loading the word list, the Match singleton, the random word and the two
// text helpers every typed word goes through.

#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Match.h"
#include "TestSupport.h"

namespace {

using rungle_test::WordListTest;

class MatchTest : public WordListTest {};

Dictionary dictionaryOf(std::initializer_list<std::string> words)
{
    return Dictionary(words.begin(), words.end());
}

// ---------------------------------------------------------------------------
// Loading

struct LoadCase {
    const char* name;
    std::string contents;
    Dictionary expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

const LoadCase loadCases[] = {
    // Windows line ends and runs of blanks; the repeated cat is one entry and
    // the capital one stays distinct.
    {"CrLfRepeatsAndCapitals", "cat\r\nCat  cat  dog\r\n", dictionaryOf({"cat", "Cat", "dog"})},
    {"EverySeparator", "\tant\vbee\fcow\rdog \n\n\n  eel\t\r\n", dictionaryOf({"ant", "bee", "cow", "dog", "eel"})},
    {"LastLineWithoutLineFeed", "ant\nbee", dictionaryOf({"ant", "bee"})},
    // Tokens are kept as written, whatever characters they hold.
    {"TokensAsWritten", "x-ray don't caf\xc3\xa9 MiXeD 42\n", dictionaryOf({"x-ray", "don't", "caf\xc3\xa9", "MiXeD", "42"})},
    {"EmptyFile", "", Dictionary()},
    {"OnlyWhiteSpace", " \t\r\n\v\f\n", Dictionary()},
};

class LoadTest : public WordListTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadTest, SingletonLoadsTheWordListOfTheWorkingDirectory)
{
    writeFile(GetParam().contents);
    ::testing::internal::CaptureStderr();
    const Dictionary& loaded = engine().getDictionary();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(loaded, GetParam().expected);
    // A readable file is silent even when it holds no word.
    EXPECT_EQ(errors, "");
}

TEST_P(LoadTest, LoadDictionaryFileReadsAnyPath)
{
    writeFile(GetParam().contents, "other list.txt");
    Dictionary loaded;
    ASSERT_TRUE(Match::loadDictionaryFile((directory() / "other list.txt").string(), loaded));
    EXPECT_EQ(loaded, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadTest, ::testing::ValuesIn(loadCases),
                         [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST_F(MatchTest, MissingWordListGivesOneErrorLineAndAnEmptyDictionary)
{
    ::testing::internal::CaptureStderr();
    const Dictionary& loaded = engine().getDictionary();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "word_list.txt could not be opened for reading!\n");
    EXPECT_TRUE(loaded.empty());
}

TEST_F(MatchTest, LoadDictionaryFileOfAMissingFileFailsAndLeavesTheSetAlone)
{
    Dictionary dictionary = dictionaryOf({"cat"});
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Match::loadDictionaryFile((directory() / "absent.txt").string(), dictionary));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(dictionary, dictionaryOf({"cat"}));
}

// ---------------------------------------------------------------------------
// The singleton

TEST_F(MatchTest, InstanceLoadsOnceUntilItIsDeleted)
{
    writeWords({"cat", "dog"});
    Match* first = &engine();
    // A changed file is not read again while the instance lives.
    writeWords({"emu"});
    EXPECT_EQ(&engine(), first);
    EXPECT_EQ(engine().getDictionary(), dictionaryOf({"cat", "dog"}));

    // Ending the singleton makes the next call build and load a new one.
    endEngine();
    EXPECT_EQ(engine().getDictionary(), dictionaryOf({"emu"}));
}

// The window reads the list on a thread of its own while its frame, which
// asks for the instance too, is made: a caller that comes during the first
// load waits for it and gets the same, whole instance.
TEST_F(MatchTest, InstanceCalledFromManyThreadsAtOnceLoadsOnce)
{
    std::vector<std::string> words;
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b)
            for (char c = 'a'; c <= 'z'; ++c)
                words.push_back(std::string{a, b, c});
    writeWords(words);

    std::vector<Match*> seen(8, nullptr);
    std::vector<std::size_t> sizes(seen.size(), 0);
    std::vector<std::thread> callers;
    for (std::size_t i = 0; i < seen.size(); ++i)
        callers.emplace_back([&seen, &sizes, i] {
            seen[i] = Match::instance();
            sizes[i] = seen[i]->getDictionary().size();
        });
    for (std::thread& caller : callers)
        caller.join();

    // Through the fixture, which ends the singleton afterwards.
    Match* first = &engine();
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], first) << "caller " << i;
        EXPECT_EQ(sizes[i], words.size()) << "caller " << i;
    }
}

TEST_F(MatchTest, InstanceFromFileLoadsTheGivenListOnlyWhenFirst)
{
    writeWords({"cat"});
    writeFile("emu\ngnu\n", "other.txt");
    EXPECT_EQ(engineFromFile((directory() / "other.txt").string()).getDictionary(), dictionaryOf({"emu", "gnu"}));
    // Later calls of either kind get the instance that exists.
    EXPECT_EQ(&engine(), &engineFromFile((directory() / "other.txt").string()));
    EXPECT_EQ(engine().getDictionary(), dictionaryOf({"emu", "gnu"}));

    endEngine();
    EXPECT_EQ(engine().getDictionary(), dictionaryOf({"cat"}));
    EXPECT_EQ(engineFromFile((directory() / "other.txt").string()).getDictionary(), dictionaryOf({"cat"}));
}

TEST_F(MatchTest, InstanceFromAMissingFileHasAnEmptyDictionary)
{
    writeWords({"cat"});
    EXPECT_TRUE(engineFromFile((directory() / "absent.txt").string()).getDictionary().empty());
}

// ---------------------------------------------------------------------------
// The random word

TEST_F(MatchTest, RandomWordOfAOneWordDictionaryIsAlwaysThatWord)
{
    writeWords({"solo"});
    for (int draw = 0; draw < 100; ++draw)
        ASSERT_EQ(engine().getRandomWordFromDictionary(), "solo");
}

TEST_F(MatchTest, RandomWordsCoverTheWholeDictionaryAndNothingElse)
{
    const std::vector<std::string> words = {"ant", "bee", "cat", "dog", "eel", "fox", "gnu"};
    writeWords(words);
    std::map<std::string, int> seen;
    // Each word is missed by 3000 draws with a chance of (6/7)^3000: never.
    for (int draw = 0; draw < 3000; ++draw)
        ++seen[engine().getRandomWordFromDictionary()];

    for (const std::string& word : words)
        EXPECT_GT(seen[word], 0) << word << " was never drawn";
    EXPECT_EQ(seen.size(), words.size()) << "a draw returned a word outside the dictionary";
}

TEST_F(MatchTest, RandomWordOfAnEmptyDictionaryIsEmpty)
{
    writeFile("");
    EXPECT_EQ(engine().getRandomWordFromDictionary(), "");
    EXPECT_EQ(engine().getRandomWordFromDictionary(), "");
}

// ---------------------------------------------------------------------------
// Trimming and lower-casing

struct TextCase {
    std::string input;
    std::string expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.input); }

class TrimWordTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TrimWordTest, RemovesOnlyOuterBlanksAndTabs)
{
    EXPECT_EQ(Match::trimWord(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, TrimWordTest,
                         ::testing::Values(TextCase{" \tab c\t ", "ab c"},
                                           TextCase{"cat", "cat"},
                                           TextCase{"", ""},
                                           TextCase{" \t \t", ""},
                                           // Other white space stops the trimming.
                                           TextCase{"cat\n", "cat\n"},
                                           TextCase{"\ncat\n", "\ncat\n"},
                                           TextCase{"\r cat", "\r cat"},
                                           TextCase{" \vcat\f ", "\vcat\f"},
                                           TextCase{"\t\tx", "x"}));

class ConvertToLowerCaseTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ConvertToLowerCaseTest, LowersOnlyCapitals)
{
    std::string word = GetParam().input;
    Match::convertToLowerCase(word);
    EXPECT_EQ(word, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, ConvertToLowerCaseTest,
                         ::testing::Values(TextCase{"MiXeD-42", "mixed-42"},
                                           TextCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"},
                                           TextCase{"", ""},
                                           // The neighbours of A and Z in ASCII stay.
                                           TextCase{"@[`{", "@[`{"},
                                           // A capital in UTF-8 is lowered whole; bytes that
                                           // are no UTF-8, as in Latin-1 text, stay.
                                           TextCase{"CAF\xc3\x89 \xc9\xff\x80", "caf\xc3\xa9 \xc9\xff\x80"}));

} // namespace

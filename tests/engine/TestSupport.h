#ifndef RUNGLE_TESTS_ENGINE_TESTSUPPORT_H
#define RUNGLE_TESTS_ENGINE_TESTSUPPORT_H

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Match.h"

// Match keeps its joining of two search frontiers to itself; this peer
// reaches it.
struct MatchTestPeer {
    static std::vector<std::string> match(const Match& engine, const SearchFrontier& fromStart,
                                          const SearchFrontier& fromEnd)
    {
        return engine.match(fromStart, fromEnd);
    }
    static std::vector<std::string> keyVectorFromMap(const Match& engine, const SearchFrontier& frontier)
    {
        return engine.keyVectorFromMap(frontier);
    }
};

namespace rungle_test {

// The engine reads "word_list.txt" from the working directory and keeps it in
// a singleton, so a test that goes through Match needs a directory of its own
// and must not inherit the words another test loaded. The fixture runs each
// test inside a fresh temporary directory and ends the singleton afterwards.
class WordListTest : public ::testing::Test
{
protected:
    WordListTest();
    ~WordListTest() override;

    // Writes "word_list.txt" (or another file of the directory) exactly as given.
    void writeFile(const std::string& contents, const std::string& name = "word_list.txt") const;
    // Writes "word_list.txt" with one word a line.
    void writeWords(const std::vector<std::string>& words) const;
    void removeWordList() const;

    // Match::instance(), remembering that the test brought the singleton to
    // life so that the fixture ends it.
    Match& engine();
    // Match::instanceFromFile(path), likewise remembered.
    Match& engineFromFile(const std::string& path);
    // Ends the singleton now: the next engine() call loads the file again.
    void endEngine();

    const std::filesystem::path& directory() const { return dir; }

private:
    std::filesystem::path previousDir;
    std::filesystem::path dir;
    bool engineStarted = false;
};

// True when b is one deletion, one letter change or one letter insertion away
// from a. Written from the definition of an edit, independently of the engine.
bool isOneEdit(const std::string& a, const std::string& b);

// About 270 words of one to four letters over a, b, c, e and o, drawn by a
// fixed generator so that every run sees the same list, plus three long words
// of other letters that form two groups no other word reaches: zzzzzz with
// zzzzzzz, and qqqqqqq alone.
std::vector<std::string> smallWordList();

// The words joined by blanks, for readable failure messages.
std::string joined(const std::vector<std::string>& words);

} // namespace rungle_test

#endif

#include "TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

namespace rungle_test {

WordListTest::WordListTest()
    : previousDir(std::filesystem::current_path())
{
    std::string pattern = (std::filesystem::temp_directory_path() / "rungle-engine-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory from " + pattern);
    dir = pattern;
    std::filesystem::current_path(dir);
}

WordListTest::~WordListTest()
{
    endEngine();
    std::error_code ignored;
    std::filesystem::current_path(previousDir, ignored);
    std::filesystem::remove_all(dir, ignored);
}

void WordListTest::writeFile(const std::string& contents, const std::string& name) const
{
    // Binary, so that the carriage returns of a test file reach the engine as written.
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out << contents;
    if (!out)
        throw std::runtime_error("cannot write " + (dir / name).string());
}

void WordListTest::writeWords(const std::vector<std::string>& words) const
{
    std::string contents;
    for (const std::string& word : words)
        contents += word + "\n";
    writeFile(contents);
}

void WordListTest::removeWordList() const
{
    std::filesystem::remove(dir / "word_list.txt");
}

Match& WordListTest::engine()
{
    engineStarted = true;
    return *Match::instance();
}

Match& WordListTest::engineFromFile(const std::string& path)
{
    engineStarted = true;
    return *Match::instanceFromFile(path);
}

void WordListTest::endEngine()
{
    // Only a singleton this test started: asking for one here would load a
    // file just to throw it away, and complain on standard error when the
    // directory holds none.
    if (engineStarted)
        delete Match::instance();
    engineStarted = false;
}

bool isOneEdit(const std::string& a, const std::string& b)
{
    const std::string& shorter = a.size() <= b.size() ? a : b;
    const std::string& longer = a.size() <= b.size() ? b : a;
    if (longer.size() - shorter.size() > 1)
        return false;

    if (longer.size() == shorter.size()) {
        int differences = 0;
        for (std::string::size_type i = 0; i < a.size(); ++i)
            differences += a[i] != b[i];
        return differences == 1;
    }

    // Lengths differ by one: skipping a single character of the longer word
    // must leave the shorter one.
    std::string::size_type i = 0;
    while (i < shorter.size() && shorter[i] == longer[i])
        ++i;
    return shorter.compare(i, std::string::npos, longer, i + 1, std::string::npos) == 0;
}

std::vector<std::string> smallWordList()
{
    static const std::string alphabet = "abceo";
    // minstd_rand's sequence is fixed by the C++ standard, and taking its raw
    // values (no distribution) keeps the list the same on every library.
    std::minstd_rand random(20240611);
    std::vector<std::string> words;
    std::vector<std::string> shorter = {""};
    for (int length = 1; length <= 4; ++length) {
        std::vector<std::string> longer;
        for (const std::string& stem : shorter)
            for (char letter : alphabet)
                longer.push_back(stem + letter);
        for (const std::string& word : longer)
            if (random() % 100 < 35)
                words.push_back(word);
        shorter = longer;
    }
    words.insert(words.end(), {"zzzzzz", "zzzzzzz", "qqqqqqq"});
    return words;
}

std::string joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return "[" + text + "]";
}

} // namespace rungle_test

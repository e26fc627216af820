#include "WordLine.h"

#include <utility>

#include "WordListFile.h"

namespace {

// The blanks that separate the words of a word list, so no word holds one.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

bool WordLine::isWord(const std::string& text)
{
    if (text.empty() || text.size() > WordListFile::MAX_WORD_LENGTH)
        return false;
    for (char c : text)
        if (isBlank(c))
            return false;
    return true;
}

bool WordLine::canKeep(const std::vector<std::string>& words)
{
    if (words.size() > MAX_WORDS)
        return false;
    for (const std::string& word : words)
        if (!isWord(word))
            return false;
    return true;
}

bool WordLine::parse(const std::string& text, std::vector<std::string>& words)
{
    words.clear();
    if (text.empty())
        return true;
    for (std::size_t start = 0;;) {
        const std::size_t space = text.find(' ', start);
        const std::size_t end = space == std::string::npos ? text.size() : space;
        // An over-long run is not copied out only to be refused.
        std::string word = end - start <= WordListFile::MAX_WORD_LENGTH ? text.substr(start, end - start) : "";
        if (words.size() == MAX_WORDS || !isWord(word)) {
            words.clear();
            return false;
        }
        words.push_back(std::move(word));
        if (space == std::string::npos)
            return true;
        start = space + 1;
    }
}

std::string WordLine::join(const std::vector<std::string>& words)
{
    std::string line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i)
            line += ' ';
        line += words[i];
    }
    return line;
}

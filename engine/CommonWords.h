#ifndef RUNGLE_COMMONWORDS_H
#define RUNGLE_COMMONWORDS_H

#include <cstddef>
#include <string>

#include "WordListFile.h"
#include "WordTypes.h"

// The words most players know (common_words.txt beside the word list), for
// telling them apart from the rest wherever words are shown. Read once,
// when load is called; read-only afterwards, so any thread may ask.
class CommonWords
{
public:
    // Reads the list at path; one that cannot be read leaves no word common,
    // and the result says why.
    WordListLoad load(const std::string& path = "common_words.txt");
    bool isCommon(const std::string& word) const { return words.count(word) != 0; }
    std::size_t size() const { return words.size(); }

private:
    Dictionary words;
};

#endif

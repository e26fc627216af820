#ifndef RUNGLE_COMMONWORDS_H
#define RUNGLE_COMMONWORDS_H

#include <cstddef>
#include <string>
#include <vector>

#include "WordListFile.h"
#include "WordTypes.h"

// The words most players know (common_words.txt beside the word list), for
// telling them apart from the rest wherever words are shown and for making
// the daily puzzle. Read once, when load is called; read-only afterwards, so
// any thread may ask.
class CommonWords
{
public:
    // Reads the list at path and says how reading the file went. A list that
    // cannot be read, and one that is not text (a NUL or another control
    // character in it, as in a program or an image), leaves no word common;
    // problem() says why.
    WordListLoad load(const std::string& path = "common_words.txt");
    // Another word list's common words, made rather than read: no file and
    // no problem to tell.
    void use(const std::vector<std::string>& list);
    bool isCommon(const std::string& word) const { return words.count(word) != 0; }
    std::size_t size() const { return words.size(); }

    // One sentence naming the file and what is wrong with it, as a word
    // list's own problems are told (WordListLoad); empty when the list gave
    // words or was never loaded. A path longer than maxPathBytes keeps its end.
    std::string problem(std::size_t maxPathBytes = std::string::npos) const;
    // problem() in parts, for a caller that shows it translated: the
    // template, marked for the translators, with a %s for the file and
    // another for the detail (null when there is no problem); the file; the
    // detail (the system's reason, or the size limit in MiB).
    const char* problemTemplate() const;
    std::string problemFile(std::size_t maxPathBytes = std::string::npos) const;
    std::string problemDetail() const { return read.problemDetail(); }

private:
    Dictionary words;
    WordListLoad read;
    bool loaded = false;
    bool notText = false;
};

#endif

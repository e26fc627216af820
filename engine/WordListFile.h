#ifndef RUNGLE_WORDLISTFILE_H
#define RUNGLE_WORDLISTFILE_H

#include <cstddef>
#include <string>

#include "WordTypes.h"

// How reading a word list went: the outcome, and what the player is told.
struct WordListLoad
{
    enum Status { LOADED, MISSING, NOT_REGULAR, UNREADABLE, TOO_LARGE, EMPTY };

    Status status = LOADED;
    std::string path;
    // The system's reason when the file could not be read.
    std::string systemError;
    std::size_t longWordsLeftOut = 0;

    // Whether the file's contents were read (an empty list included).
    bool opened() const { return status == LOADED || status == EMPTY; }
    // One sentence naming the file and what is wrong with it; empty when
    // the list loaded with words. A path longer than maxPathBytes keeps its
    // end, where the file's own name is, behind an ellipsis.
    std::string problem(std::size_t maxPathBytes = std::string::npos) const;
    // A problem's sentence with its file and its detail in place.
    static std::string filled(const char* sentence, const std::string& file, const std::string& detail);
    // problem() in parts, for a caller that shows the sentence translated:
    // its template, marked for the translators, with a %s for the file and
    // another for the detail; the file, shortened as above; the detail (the
    // system's reason, or the size limit in MiB). The template is null when
    // the list loaded with words.
    const char* problemTemplate() const;
    std::string problemFile(std::size_t maxPathBytes = std::string::npos) const;
    std::string problemDetail() const;
    // The line that says how many over-long words were left out; empty when none.
    std::string leftOutNote() const;
};

// Reads white-space-separated words from a file into a dictionary, refusing
// what could hang or exhaust the program: only regular files, up to
// MAX_BYTES, are read, and words longer than MAX_WORD_LENGTH bytes are left
// out (listing the one-edit neighbours of a word costs the square of its
// length). A UTF-8 byte-order mark at the start is skipped.
class WordListFile
{
public:
    static constexpr std::size_t MAX_BYTES = std::size_t(256) << 20;
    static constexpr std::size_t MAX_WORD_LENGTH = 64;

    static WordListLoad load(const std::string& path, Dictionary& dictionary);
    // The words of text, as load would add them; returns how many were too long.
    static std::size_t addWords(const std::string& text, Dictionary& dictionary);

private:
    WordListFile() = delete;
};

#endif

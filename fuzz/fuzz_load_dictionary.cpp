// Word lists are files a player can swap or edit: whatever bytes one holds,
// loading it must not crash, and every entry must be a whole word, cut at
// the six separators and at nothing else, no longer than the game plays.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Match.h"
#include "WordListFile.h"
#include "WordTypes.h"

namespace {

bool isSeparator(std::uint8_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

void keep(Dictionary& words, std::string& word)
{
    if (word.size() <= WordListFile::MAX_WORD_LENGTH)
        words.insert(word);
    word.clear();
}

// The words between separators, found byte by byte rather than the way the
// engine scans: a UTF-8 byte-order mark at the very start is no word's, and
// words longer than the longest the game plays are left out.
Dictionary wordsBetweenSeparators(const std::uint8_t* data, std::size_t size)
{
    Dictionary words;
    std::string word;
    const bool mark = size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF;
    for (std::size_t i = mark ? 3 : 0; i < size; ++i) {
        if (!isSeparator(data[i]))
            word.push_back(static_cast<char>(data[i]));
        else if (!word.empty())
            keep(words, word);
    }
    if (!word.empty())
        keep(words, word);
    return words;
}

const rungle_fuzz::ScratchDir& scratch()
{
    static const rungle_fuzz::ScratchDir dir("rungle-fuzz-load");
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Dictionary dictionary;
    FUZZ_CHECK(!Match::loadDictionaryFile(scratch().file("missing.txt"), dictionary),
               "a missing file is reported");
    FUZZ_CHECK(dictionary.empty(), "a missing file adds no word");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = scratch().file("word_list.txt");
    rungle_fuzz::writeFile(path, data, size);

    Dictionary dictionary;
    FUZZ_CHECK(Match::loadDictionaryFile(path, dictionary), "a readable file loads");
    for (const std::string& word : dictionary) {
        FUZZ_CHECK(!word.empty(), "no entry is empty");
        FUZZ_CHECK(word.size() <= WordListFile::MAX_WORD_LENGTH, "no entry is longer than the game plays");
        for (char c : word)
            FUZZ_CHECK(!isSeparator(static_cast<std::uint8_t>(c)), "no entry holds a separator");
    }
    FUZZ_CHECK(dictionary == wordsBetweenSeparators(data, size),
               "the entries are exactly the words between separators");
    return 0;
}

// A German or French list made from whatever bytes its word list and its
// frequency model hold (a damaged or foreign file in a package's place):
// making it must not crash, and what it gives must be what the game can
// play: sorted words, each once, lower-case UTF-8 of the language's letters
// (checked here letter by letter from their definition), and common words
// that are words of the list, at most LanguageWordList::COMMON_WORDS.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "LanguageWordList.h"

namespace {

const rungle_fuzz::ScratchDir& scratch()
{
    static const rungle_fuzz::ScratchDir dir("rungle-fuzz-language");
    return dir;
}

// The letters of German and French as UTF-8 sequences, lower-case.
bool isLetterAt(const std::string& code, const std::string& word, std::size_t& at)
{
    if (word[at] >= 'a' && word[at] <= 'z') {
        ++at;
        return true;
    }
    static const char* const GERMAN[] = {"\u00e4", "\u00f6", "\u00fc", "\u00df"};
    static const char* const FRENCH[] = {"\u00e0", "\u00e2", "\u00e6", "\u00e7", "\u00e9", "\u00e8",
                                         "\u00ea", "\u00eb", "\u00ee", "\u00ef", "\u00f4", "\u0153",
                                         "\u00f9", "\u00fb", "\u00fc", "\u00ff"};
    const auto matches = [&](const char* letter) {
        const std::string l(letter);
        if (word.compare(at, l.size(), l) != 0)
            return false;
        at += l.size();
        return true;
    };
    if (code == "de")
        return std::any_of(std::begin(GERMAN), std::end(GERMAN), matches);
    return std::any_of(std::begin(FRENCH), std::end(FRENCH), matches);
}

bool madeOfLetters(const std::string& code, const std::string& word)
{
    for (std::size_t at = 0; at < word.size();)
        if (!isLetterAt(code, word, at))
            return false;
    return !word.empty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string code = size > 0 && data[0] % 2 ? "fr" : "de";
    const std::pair<std::string, std::string> parts =
        size > 0 ? rungle_fuzz::splitInput(data + 1, size - 1) : std::make_pair(std::string(), std::string());
    LanguageSources sources;
    sources.wordList = scratch().file("list");
    sources.frequencyModel = scratch().file("model");
    sources.blockList = scratch().file("blocked");
    rungle_fuzz::writeFile(sources.wordList, parts.first.data(), parts.first.size());
    rungle_fuzz::writeFile(sources.frequencyModel, parts.second.data(), parts.second.size());
    rungle_fuzz::writeFile(sources.blockList, "", 0);

    const LanguageWords made = LanguageWordList::make(code, sources);
    FUZZ_CHECK(made.status == LanguageWords::MADE, "small regular files are always read");
    FUZZ_CHECK(std::adjacent_find(made.words.begin(), made.words.end(),
                                  [](const std::string& a, const std::string& b) { return !(a < b); }) ==
                   made.words.end(),
               "the words are sorted, each once");
    for (const std::string& word : made.words)
        FUZZ_CHECK(madeOfLetters(code, word), "every word is lower-case, of the language's letters");
    FUZZ_CHECK(made.commonWords.size() <= LanguageWordList::COMMON_WORDS, "at most the common words kept");
    for (const std::string& word : made.commonWords)
        FUZZ_CHECK(std::binary_search(made.words.begin(), made.words.end(), word), "a common word is a word");
    return 0;
}

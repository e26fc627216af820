// The two words typed into the path calculator can be anything. The check
// must let a pair through exactly when both words, trimmed and lower-cased,
// are in the dictionary, and otherwise answer with one of its own messages.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Match.h"

namespace {

using rungle_fuzz::normalised;

std::vector<std::string> wordList()
{
    // A capitalised entry is in the list but can never be typed: typed
    // words are lower-cased before the look-up.
    std::vector<std::string> words = rungle_fuzz::fixedWords();
    words.push_back("Zed");
    words.push_back("\xC3\x84rger");
    return words;
}

const Match& engine()
{
    static const Match& m = rungle_fuzz::engineWithWords(wordList());
    return m;
}

bool inDictionary(const std::string& word)
{
    return engine().getDictionary().count(word) != 0;
}

// Letters of any script (UnicodeLetters' table, tested on its own), with no
// capital left.
bool onlyLowerCaseLetters(const std::string& word)
{
    return UnicodeLetters::allLetters(word) && rungle_fuzz::loweredByTable(word) == word;
}

// The messages that name no word, and the two that quote the word not found.
// A word of letters is UTF-8: its first 30 characters, then an ellipsis.
std::string quoted(const std::string& word)
{
    const std::u32string characters = rungle_fuzz::charactersOf(word);
    if (characters.size() <= 30)
        return word;
    std::string kept;
    for (std::size_t k = 0; k < 30; ++k)
        Utf8::append(characters[k], kept);
    return kept + "\xE2\x80\xA6";
}

bool isKnownProblem(const std::string& problem, const std::string& start, const std::string& end)
{
    static const char* const fixed[] = {
        "Please enter starting word.",
        "Please enter ending word.",
        "More than one word entered for starting word.",
        "More than one word entered for ending word.",
        "Your starting word contains non-letter characters.",
        "Your ending word contains non-letter characters.",
    };
    for (const char* message : fixed)
        if (problem == message)
            return true;
    // A quoted word is the one typed, trimmed and lower-cased, made only of
    // letters (the letter checks come first) and really missing; past 30
    // letters only its first 30 are quoted, then an ellipsis.
    if (problem == "Your starting word, \"" + quoted(start) + "\", is not in the dictionary.")
        return onlyLowerCaseLetters(start) && !start.empty() && !inDictionary(start);
    if (problem == "Your ending word, \"" + quoted(end) + "\", is not in the dictionary.")
        return onlyLowerCaseLetters(end) && !end.empty() && !inDictionary(end);
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto typed = rungle_fuzz::splitInput(data, size);
    const std::string problem = engine().validateInput(typed.first, typed.second);

    const std::string start = normalised(typed.first);
    const std::string end = normalised(typed.second);
    const bool bothKnown = inDictionary(start) && inDictionary(end);
    if (problem.empty())
        FUZZ_CHECK(bothKnown, "an accepted pair is two dictionary words once trimmed and lower-cased");
    else
        FUZZ_CHECK(!bothKnown && isKnownProblem(problem, start, end),
                   "a refused pair is not two dictionary words, and the answer is a known message");
    return 0;
}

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

bool onlyLowerCaseLetters(const std::string& word)
{
    for (char c : word)
        if (c < 'a' || c > 'z')
            return false;
    return true;
}

// The messages that name no word, and the two that quote the word not found.
// Letters are one byte each, so the first 30 characters are the first 30 bytes.
std::string quoted(const std::string& word)
{
    return word.size() <= 30 ? word : word.substr(0, 30) + "\xE2\x80\xA6";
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

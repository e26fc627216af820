#include "ClueFinder.h"

#include <algorithm>
#include <cctype>

#include "WordMeaning.h"

namespace {

// The phrases of a definition that only points elsewhere.
const char* const REFERENCES[] = {
    "plural of",          "see also",          "see",
    "past tense of",      "past participle of", "present participle of",
    "third person of",    "singular of",        "alternative spelling of",
    "alternative form of", "variant of",        "variant spelling of",
    "same as",            "another name for",   "abbreviation for",
    "abbreviation of",    "form of",            "short for",
    "obsolete form of",   "archaic form of",    "comparative of",
    "superlative of",
};
const char* const ARTICLES[] = {"a", "an", "the"};
// A reference names a word or two ("see ox", "plural of genus"); a sense
// that goes on past this many words is a definition of its own.
const std::size_t REFERENCE_WORDS = 3;

bool isLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

char lower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// The runs of letters, in small letters: a hyphen or an apostrophe splits.
std::vector<std::string> tokensOf(const std::string& text)
{
    std::vector<std::string> tokens;
    std::string token;
    for (char c : text) {
        if (isLetter(c)) {
            token += lower(c);
        } else if (!token.empty()) {
            tokens.push_back(token);
            token.clear();
        }
    }
    if (!token.empty())
        tokens.push_back(token);
    return tokens;
}

std::size_t commonPrefix(const std::string& a, const std::string& b)
{
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

// What a clue of the sense must not hold: the word, and the base form the
// sense belongs to when that is a single word.
std::vector<std::string> keysOf(const std::string& word, const Meaning& sense)
{
    std::vector<std::string> keys = tokensOf(word);
    for (const std::string& part : tokensOf(sense.lemma))
        if (std::find(keys.begin(), keys.end(), part) == keys.end())
            keys.push_back(part);
    return keys;
}

// WordNet often follows a definition with more about the thing after a
// semicolon ("a metal pot for stewing or boiling; usually has a lid"), which
// names the word more often than the definition does ("...; all the planets
// rotate around the sun"). The definition alone is the clue.
std::string firstClause(const std::string& text)
{
    int depth = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '(')
            ++depth;
        else if (text[at] == ')')
            depth = std::max(depth - 1, 0);
        else if (text[at] == ';' && depth == 0)
            return text.substr(0, text.find_last_not_of(' ', at == 0 ? 0 : at - 1) + 1);
    }
    return text;
}

} // namespace

bool ClueFinder::sharesStem(const std::string& token, const std::string& key)
{
    if (key.empty())
        return false;
    const std::size_t shared = commonPrefix(token, key);
    if (key.size() <= 4)
        return shared == key.size();
    const bool keyBeginsWithToken = shared == token.size() && token.size() >= 4;
    return keyBeginsWithToken || shared >= std::max<std::size_t>(4, key.size() - 2);
}

bool ClueFinder::givesAway(const std::string& text, const std::string& key)
{
    const std::vector<std::string> keyTokens = tokensOf(key);
    for (const std::string& token : tokensOf(text))
        for (const std::string& part : keyTokens)
            if (sharesStem(token, part))
                return true;
    return false;
}

bool ClueFinder::isCrossReference(const std::string& text)
{
    std::vector<std::string> words = tokensOf(text);
    if (!words.empty() && std::find(std::begin(ARTICLES), std::end(ARTICLES), words.front()) != std::end(ARTICLES))
        words.erase(words.begin());
    for (const char* reference : REFERENCES) {
        const std::vector<std::string> phrase = tokensOf(reference);
        if (words.size() < phrase.size() || !std::equal(phrase.begin(), phrase.end(), words.begin()))
            continue;
        if (words.size() - phrase.size() <= REFERENCE_WORDS)
            return true;
    }
    return false;
}

std::string ClueFinder::clueOf(const std::string& word, const std::vector<Meaning>& senses)
{
    for (const Meaning& sense : senses) {
        const std::string clue = firstClause(WordMeaning::plainText(sense.gloss));
        if (clue.empty() || isCrossReference(clue))
            continue;
        const std::vector<std::string> keys = keysOf(word, sense);
        if (std::none_of(keys.begin(), keys.end(), [&clue](const std::string& key) { return givesAway(clue, key); }))
            return clue;
    }
    return std::string();
}

std::string ClueFinder::clueOf(const Meanings& meanings, const std::string& word)
{
    return clueOf(word, meanings.meaningsOf(word));
}

#include "WordMeaning.h"

#include <algorithm>
#include <cctype>

namespace {

const char* const ELLIPSIS = "\xE2\x80\xA6";

bool continues(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where the character count reaches letters: a byte offset into text.
std::size_t byteOffset(const std::string& text, std::size_t letters)
{
    std::size_t at = 0;
    for (std::size_t counted = 0; at < text.size() && counted < letters; ++counted) {
        ++at;
        while (at < text.size() && continues(text[at]))
            ++at;
    }
    return at;
}

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isSeparator(char c)
{
    return c == ';' || c == ':' || c == ',';
}

// WordNet writes a collocation's words joined by underscores.
std::string spaced(std::string lemma)
{
    std::replace(lemma.begin(), lemma.end(), '_', ' ');
    return lemma;
}

// Where the quoted examples of use begin, at the separator before them:
// WordNet puts them after the definition, mostly after "; " but also after a
// colon, a comma, a closing parenthesis or nothing at all. A phrase quoted
// within the definition ("as in "carrot and stick"") is part of it.
std::size_t exampleAt(const std::string& gloss)
{
    int depth = 0;
    for (std::size_t at = 0; at < gloss.size(); ++at) {
        if (gloss[at] == '(') {
            ++depth;
        } else if (gloss[at] == ')') {
            depth = std::max(depth - 1, 0);
        } else if (gloss[at] == '"') {
            const std::size_t before = at == 0 ? std::string::npos : gloss.find_last_not_of(' ', at - 1);
            if (before == std::string::npos)
                return 0;
            if (depth == 0 && isSeparator(gloss[before]))
                return before;
            if (depth == 0 && gloss[before] == ')')
                return before + 1;
            at = gloss.find('"', at + 1);
            if (at == std::string::npos)
                break;
        }
    }
    return std::string::npos;
}

// Whether the text holds a word at all, not only blanks and punctuation.
bool saysSomething(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c >= 0x80; });
}

// A quote without its pair: mostly the end of an example whose opening
// quote WordNet lacks ("close in; darkness enclosed him""), cut off from the
// semicolon before it; else a slip. A semicolon within a quoted phrase
// starts no example.
void dropStrayQuote(std::string& gloss)
{
    if (std::count(gloss.begin(), gloss.end(), '"') % 2 == 0)
        return;
    const std::size_t stray = gloss.rfind('"');
    const std::size_t paired = stray == 0 ? std::string::npos : gloss.rfind('"', stray - 1);
    const std::size_t separator = gloss.rfind(';', stray);
    const bool outsideQuotes = separator != std::string::npos && (paired == std::string::npos || separator > paired);
    if (stray + 1 == gloss.size() && outsideQuotes && saysSomething(gloss.substr(0, separator)))
        gloss.erase(separator);
    else
        gloss.erase(stray, 1);
}

// The gloss as the player reads it: the definition alone, never only
// punctuation; empty for a sense that has none, such as one given only by
// examples.
std::string plainGloss(const std::string& gloss)
{
    std::string plain = gloss.substr(0, exampleAt(gloss));
    dropStrayQuote(plain);
    // WordNet opens a quotation within a gloss with a backquote.
    std::replace(plain.begin(), plain.end(), '`', '\'');
    while (!plain.empty() && (plain.back() == ' ' || isSeparator(plain.back())))
        plain.pop_back();
    std::size_t start = 0;
    while (start < plain.size() && (plain[start] == ' ' || isSeparator(plain[start])))
        ++start;
    plain.erase(0, start);
    return saysSomething(plain) ? plain : std::string();
}

// Whether the sense is of the word's own entry rather than an inflection's.
bool isOwnEntry(const Meaning& sense, const std::string& word)
{
    return lowered(sense.lemma) == lowered(word);
}

bool allOwnAndPlain(const std::vector<Meaning>& senses, const std::string& word)
{
    return std::all_of(senses.begin(), senses.end(), [&word](const Meaning& sense) {
        return isOwnEntry(sense, word) && !plainGloss(sense.gloss).empty();
    });
}

// The first sense of the entry shown: the word's own likeliest entry before
// any inflection's ("seed" is a seed, "seen" a form of "see"), and only an
// entry with a sense to show. Null when there is none.
const Meaning* chosenEntry(const std::vector<Meaning>& senses, const std::string& word)
{
    const Meaning* likeliest = nullptr;
    for (const Meaning& sense : senses) {
        if (plainGloss(sense.gloss).empty())
            continue;
        if (isOwnEntry(sense, word))
            return &sense;
        if (!likeliest)
            likeliest = &sense;
    }
    return likeliest;
}

} // namespace

WordMeaning WordMeaning::of(const Meanings& meanings, const std::string& word, std::size_t most)
{
    WordMeaning meaning;
    meaning.word = word;
    if (most == 0)
        return meaning;
    // Most words are their own likeliest entry, and their first senses then
    // tell all; otherwise the word's own entry may come after an
    // inflection's ("seed" after "see" + "d"), so every sense is needed.
    std::vector<Meaning> senses = meanings.meaningsOf(word, most);
    if (senses.size() == most && !allOwnAndPlain(senses, word))
        senses = meanings.meaningsOf(word);
    const Meaning* first = chosenEntry(senses, word);
    if (!first)
        return meaning;
    meaning.found = true;
    meaning.partOfSpeech = first->partOfSpeech;
    if (!isOwnEntry(*first, word))
        meaning.baseForm = spaced(first->lemma);
    for (const Meaning& sense : senses) {
        const std::string gloss = plainGloss(sense.gloss);
        if (meaning.glosses.size() < most && sense.partOfSpeech == first->partOfSpeech &&
            sense.lemma == first->lemma && !gloss.empty())
            meaning.glosses.push_back(gloss);
    }
    return meaning;
}

std::string WordMeaning::shortened(const std::string& text, std::size_t letters)
{
    if (byteOffset(text, letters) >= text.size())
        return text;
    if (letters == 0)
        return std::string();
    // Room for the ellipsis.
    const std::size_t cut = byteOffset(text, letters - 1);
    std::size_t blank = text.rfind(' ', cut);
    if (blank == std::string::npos || blank == 0)
        blank = cut;
    std::string head = text.substr(0, blank);
    while (!head.empty() && (head.back() == ' ' || head.back() == ',' || head.back() == ';'))
        head.pop_back();
    return head + ELLIPSIS;
}

std::string WordMeaning::plainText(const std::string& gloss)
{
    return plainGloss(gloss);
}

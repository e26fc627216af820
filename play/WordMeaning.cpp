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

} // namespace

WordMeaning WordMeaning::of(const Meanings& meanings, const std::string& word, std::size_t most)
{
    WordMeaning meaning;
    meaning.word = word;
    const std::vector<Meaning> senses = meanings.meaningsOf(word, most);
    if (senses.empty() || most == 0)
        return meaning;
    const Meaning& first = senses.front();
    meaning.found = true;
    meaning.partOfSpeech = first.partOfSpeech;
    if (lowered(first.lemma) != lowered(word))
        meaning.baseForm = first.lemma;
    for (const Meaning& sense : senses) {
        if (sense.partOfSpeech == first.partOfSpeech && sense.lemma == first.lemma)
            meaning.glosses.push_back(sense.gloss);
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

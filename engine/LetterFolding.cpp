#include "LetterFolding.h"

#include "Utf8.h"

namespace {

// The letter without its accent, for the Latin letters French and Spanish
// words are written with; 0 for any other character.
char plainLetter(char32_t c)
{
    switch (c) {
    case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: case 0xE5:
        return 'a';
    case 0xE7:
        return 'c';
    case 0xE8: case 0xE9: case 0xEA: case 0xEB:
        return 'e';
    case 0xEC: case 0xED: case 0xEE: case 0xEF:
        return 'i';
    case 0xF1:
        return 'n';
    case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF6:
        return 'o';
    case 0xF9: case 0xFA: case 0xFB: case 0xFC:
        return 'u';
    case 0xFD: case 0xFF:
        return 'y';
    default:
        return 0;
    }
}

bool isSpanishAccentedVowel(char32_t c)
{
    return c == 0xE1 || c == 0xE9 || c == 0xED || c == 0xF3 || c == 0xFA || c == 0xFC;
}

} // namespace

LetterFolding LetterFolding::forLanguage(std::string_view code)
{
    if (code == "fr")
        return LetterFolding(FRENCH);
    if (code == "es")
        return LetterFolding(SPANISH);
    if (code == "de")
        return LetterFolding(GERMAN);
    return LetterFolding(NONE);
}

void LetterFolding::appendFolded(char32_t c, std::string& key) const
{
    switch (rule) {
    case NONE:
        break;
    case FRENCH:
        if (c == 0x153 || c == 0xE6) {
            key += c == 0x153 ? "oe" : "ae";
            return;
        }
        if (const char plain = plainLetter(c)) {
            key.push_back(plain);
            return;
        }
        break;
    case SPANISH:
        if (isSpanishAccentedVowel(c)) {
            key.push_back(plainLetter(c));
            return;
        }
        break;
    case GERMAN:
        if (c == 0xE4 || c == 0xF6 || c == 0xFC) {
            key.push_back(plainLetter(c));
            key.push_back('e');
            return;
        }
        if (c == 0xDF) {
            key += "ss";
            return;
        }
        break;
    }
    Utf8::append(c, key);
}

std::string LetterFolding::key(std::string_view word) const
{
    if (rule == NONE)
        return std::string(word);
    std::string folded;
    folded.reserve(word.size());
    for (std::size_t at = 0; at < word.size();) {
        char32_t c = 0;
        const std::size_t length = Utf8::decode(word, at, c);
        if (length == 0) {
            folded.push_back(word[at++]);
            continue;
        }
        appendFolded(c, folded);
        at += length;
    }
    return folded;
}

bool LetterFolding::shownBefore(const std::string& a, const std::string& b, const Frequency& frequency)
{
    if (frequency) {
        const std::uint64_t fa = frequency(a);
        const std::uint64_t fb = frequency(b);
        if (fa != fb)
            return fa > fb;
    }
    return a < b;
}

std::string LetterFolding::meantAmong(const std::string& typed, const std::set<std::string>& words,
                                      const Frequency& frequency) const
{
    if (words.count(typed) != 0)
        return typed;
    if (rule == NONE)
        return std::string();
    const std::string wanted = key(typed);
    std::string best;
    for (const std::string& word : words)
        if (key(word) == wanted && (best.empty() || shownBefore(word, best, frequency)))
            best = word;
    return best;
}

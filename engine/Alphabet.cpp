/*
 * Builds the unit table of a word list and converts words to units and back. A Collector gathers
 * the non-ASCII characters of the words, and finish sorts them, so that a character's place in
 * beyondAscii is its unit less 0x80. From then on the const methods only read that table: unitOf
 * searches it, toWord indexes it, and isStep compares decoded characters without needing the words
 * to be in the list. When byBytes is set the table stays empty and bytes pass through unchanged.
 */
#include "Alphabet.h"

#include <algorithm>

#include "UnicodeLetters.h"
#include "Utf8.h"

namespace {

bool isAscii(std::string_view word)
{
    // ORs the bytes together, so one high bit anywhere shows in the result; an empty word counts
    // as ASCII.
    unsigned char any = 0;
    for (char c : word)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

// Calls visit(c) for every character of word, a byte that is no UTF-8 as
// raw plus the byte.
template <typename Visit>
void forEachCharacter(std::string_view word, char32_t raw, Visit visit)
{
    for (std::size_t at = 0; at < word.size();) {
        char32_t c = 0;
        std::size_t length = Utf8::decode(word, at, c);
        if (length == 0) {
            // Moving on by one byte after a failed decode keeps the loop going forward and lets
            // the next byte start a character.
            c = raw + static_cast<unsigned char>(word[at]);
            length = 1;
        }
        visit(c);
        at += length;
    }
}

} // namespace

Alphabet::Alphabet()
{
    for (unsigned char c = 'a'; c <= 'z'; ++c) {
        letter[c] = true;
        stepLetters.push_back(c);
    }
}

Alphabet Alphabet::of(const Dictionary& words)
{
    Collector collector;
    for (std::size_t k = 0; k < words.size(); ++k)
        collector.add(words.wordAt(k));
    return collector.finish();
}

Alphabet Alphabet::of(const std::vector<char>& letters, const std::vector<std::uint32_t>& start)
{
    // Most lists are ASCII: one pass over their bytes says so.
    if (isAscii(std::string_view(letters.data(), letters.size())))
        return Alphabet();
    Collector collector;
    // start has one entry more than there are words: {0, 3, 7} gives a word of 3 bytes and one of
    // 4.
    for (std::size_t k = 0; k + 1 < start.size(); ++k)
        collector.add(std::string_view(letters.data() + start[k], start[k + 1] - start[k]));
    return collector.finish();
}

void Alphabet::Collector::add(std::string_view word)
{
    if (isAscii(word))
        return;
    forEachCharacter(word, RAW, [this](char32_t c) {
        if (c >= 0x80)
            found.push_back(c);
    });
    // Each word adds a few: the few distinct ones are kept small.
    if (found.size() > 4096) {
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
}

Alphabet Alphabet::Collector::finish()
{
    Alphabet alphabet;
    // RAW lies above the last code point, 0x10FFFF, so stray bytes sort after all real characters.
    // With only é (0xE9) and ñ (0xF1) found, é becomes unit 0x80 and ñ 0x81.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    // At most 127 characters fit, the last as 0xFE, which keeps 0xFF free for FOREIGN.
    if (found.size() > MOST_BEYOND_ASCII) {
        alphabet.byBytes = true;
        return alphabet;
    }
    alphabet.beyondAscii = found;
    for (std::size_t k = 0; k < found.size(); ++k) {
        if (found[k] >= RAW || !UnicodeLetters::isSmallLetter(found[k]))
            continue;
        const unsigned char unit = static_cast<unsigned char>(0x80 + k);
        alphabet.letter[unit] = true;
        alphabet.stepLetters.push_back(unit);
    }
    return alphabet;
}

int Alphabet::unitOf(char32_t c) const
{
    if (c < 0x80)
        return static_cast<int>(c);
    const auto at = std::lower_bound(beyondAscii.begin(), beyondAscii.end(), c);
    if (at == beyondAscii.end() || *at != c)
        return FOREIGN;
    return static_cast<int>(0x80 + (at - beyondAscii.begin()));
}

bool Alphabet::toUnits(std::string_view word, std::string& units) const
{
    if (byBytes || isAscii(word)) {
        units.append(word.data(), word.size());
        return true;
    }
    bool known = true;
    forEachCharacter(word, RAW, [&](char32_t c) {
        const int unit = unitOf(c);
        // The loop runs on after an unknown character, so units still receives one unit for each
        // character.
        known = known && unit != FOREIGN;
        units.push_back(static_cast<char>(unit));
    });
    return known;
}

bool Alphabet::toWord(std::string_view units, std::string& word) const
{
    if (byBytes) {
        word.append(units.data(), units.size());
        return true;
    }
    for (char u : units) {
        const unsigned char unit = static_cast<unsigned char>(u);
        if (unit < 0x80) {
            word.push_back(u);
            continue;
        }
        // FOREIGN fails here too: 0xFF less 0x80 is 127, and the table never holds more than 127
        // entries. The units before it have already been appended to word.
        if (unit - 0x80u >= beyondAscii.size())
            return false;
        const char32_t c = beyondAscii[unit - 0x80];
        if (c >= RAW)
            word.push_back(static_cast<char>(c - RAW));
        else
            Utf8::append(c, word);
    }
    return true;
}

std::u32string Alphabet::charactersOf(std::string_view word) const
{
    std::u32string characters;
    if (byBytes) {
        for (char c : word) {
            const unsigned char byte = static_cast<unsigned char>(c);
            characters.push_back(byte < 0x80 ? byte : RAW + byte);
        }
        return characters;
    }
    forEachCharacter(word, RAW, [&characters](char32_t c) { characters.push_back(c); });
    return characters;
}

bool Alphabet::isStepLetter(char32_t c) const
{
    const int unit = unitOf(c);
    return unit != FOREIGN && letter[static_cast<unsigned char>(unit)];
}

bool Alphabet::isStep(std::string_view fromWord, std::string_view toWord) const
{
    const std::u32string from = charactersOf(fromWord);
    const std::u32string to = charactersOf(toWord);
    if (from.size() == to.size()) {
        std::size_t differ = 0;
        std::size_t at = 0;
        for (std::size_t k = 0; k < from.size(); ++k)
            if (from[k] != to[k]) {
                ++differ;
                at = k;
            }
        // Equal words differ in no place and so are not a step.
        return differ == 1 && isStepLetter(to[at]);
    }
    const bool deletion = from.size() == to.size() + 1;
    if (!deletion && to.size() != from.size() + 1)
        return false;
    const std::u32string& shorter = deletion ? to : from;
    const std::u32string& longer = deletion ? from : to;
    std::size_t at = 0;
    while (at < shorter.size() && shorter[at] == longer[at])
        ++at;
    // Past the common prefix, the longer word without its character at that place must match the
    // rest of the shorter. For cat to cart, at is 2, t equals t, and the r put in must be a step
    // letter; a deletion needs no such check.
    return shorter.compare(at, std::u32string::npos, longer, at + 1, std::u32string::npos) == 0 &&
           (deletion || isStepLetter(longer[at]));
}

std::size_t Alphabet::memoryBytes() const
{
    // Counts the heap storage reserved by the two vectors, not the object itself with its letter
    // array.
    return beyondAscii.capacity() * sizeof(char32_t) + stepLetters.capacity();
}

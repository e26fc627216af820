#ifndef RUNGLE_ALPHABET_H
#define RUNGLE_ALPHABET_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "WordTypes.h"

// The letters of a word list, each one unit (a byte) inside the word graph,
// so that a step changes, puts in or takes out a whole letter, never a
// byte of one.
//
// ASCII stands for itself, so an English word is its own units and every
// result on an English list is what it was before lists had alphabets of
// their own. Each other character the words use, in the order of its code
// point, gets one of the units 0x80 to 0xFE; a byte that is no UTF-8 counts
// as a character of its own. A word outside the list may hold characters no
// list word has: each becomes FOREIGN, which no list word holds, so that
// none of its candidates that keep one can be a word.
//
// A step may put in a to z (as always) and the list's other small letters
// (UnicodeLetters::isSmallLetter); capitals, digits and marks can only be
// taken out. A list with more characters beyond ASCII than there are units
// is taken byte by byte, as every list was before: its steps put in a to z
// only.
class Alphabet
{
public:
    static constexpr unsigned char FOREIGN = 0xFF;

    // The alphabet of an English list: ASCII, and a to z for the steps.
    Alphabet();
    static Alphabet of(const Dictionary& words);
    // The same of words stored one after the other: word k runs from
    // start[k] to start[k + 1].
    static Alphabet of(const std::vector<char>& letters, const std::vector<std::uint32_t>& start);

    // Whether units are bytes: true for a list of ASCII words and for one
    // taken byte by byte.
    bool unitsAreBytes() const { return beyondAscii.empty(); }
    // Whether a step may put in this unit.
    bool isLetter(unsigned char unit) const { return letter[unit]; }
    // The units a step may put in, ascending.
    const std::vector<unsigned char>& letters() const { return stepLetters; }

    // The units of word, appended; false when the word holds a character
    // that no list word has (FOREIGN stands in for each).
    bool toUnits(std::string_view word, std::string& units) const;
    // The word of units, appended; false when they hold FOREIGN, a
    // character no list word has, so that they can spell no list word.
    bool toWord(std::string_view units, std::string& word) const;
    // Whether one step leads from one word to the other, character by
    // character: for words that need not be in the list.
    bool isStep(std::string_view from, std::string_view to) const;

    std::size_t memoryBytes() const;

private:
    // A character, or a byte that is no UTF-8 as RAW plus the byte; in a
    // list taken byte by byte, every byte above 0x7F is RAW.
    static constexpr char32_t RAW = 0x110000;
    static constexpr std::size_t MOST_BEYOND_ASCII = 0x7F;
    // Collects the characters beyond ASCII of one word after another.
    struct Collector {
        std::vector<char32_t> found;
        void add(std::string_view word);
        Alphabet finish();
    };
    std::u32string charactersOf(std::string_view word) const;
    bool isStepLetter(char32_t c) const;
    int unitOf(char32_t c) const;

    bool byBytes = false;
    // The character of unit 0x80 + k, ascending.
    std::vector<char32_t> beyondAscii;
    std::array<bool, 256> letter{};
    std::vector<unsigned char> stepLetters;
};

#endif

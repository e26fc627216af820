#ifndef RUNGLE_UNICODELETTERS_H
#define RUNGLE_UNICODELETTERS_H

#include <string>

// Which characters are letters, and their small forms, without the C
// library: its answers follow the locale the window takes from the
// environment (a Turkish locale lowers 'I' to a dotless i, a single-byte
// locale lowers bytes of UTF-8 one at a time). The tables cover the scripts
// word lists are written in: Latin with its extensions, Greek, Cyrillic and
// Armenian case in full; for the other scripts, everything outside their
// digits, punctuation and symbols is a letter without case.
class UnicodeLetters
{
public:
    // A letter of any script, or a combining mark (part of the letter before
    // it). Not a digit, punctuation, a symbol, a space or a control.
    static bool isLetter(char32_t c);
    // The small letter of a capital (simple case mapping: İ gives i, ẞ gives
    // ß); any other character unchanged.
    static char32_t toLower(char32_t c);
    // A letter that lower-casing leaves as it is, the only kind a typed word
    // holds: a step may put one into a word.
    static bool isSmallLetter(char32_t c);

    // The UTF-8 text with every capital lowered; bytes that are not UTF-8
    // are kept as they are.
    static std::string lowered(const std::string& text);
    // Whether every character of the UTF-8 text is a letter (an empty text
    // is); a byte that is not UTF-8 is none.
    static bool allLetters(const std::string& text);

private:
    UnicodeLetters() = delete;
};

#endif

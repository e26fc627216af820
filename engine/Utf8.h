#ifndef RUNGLE_UTF8_H
#define RUNGLE_UTF8_H

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 read and written one character at a time, strictly: an overlong
// form, a surrogate, a value past U+10FFFF or a sequence cut short is no
// character, so that every character has one spelling and a word list's
// stray bytes never pass for letters.
class Utf8
{
public:
    // The character whose sequence starts at text[at], and its length in
    // bytes; 0 when no well-formed sequence starts there.
    static std::size_t decode(std::string_view text, std::size_t at, char32_t& c);
    static void append(char32_t c, std::string& text);
    static bool isValid(std::string_view text);

private:
    Utf8() = delete;
};

#endif

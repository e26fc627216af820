#ifndef RUNGLE_STRINGCONVERSION_H
#define RUNGLE_STRINGCONVERSION_H

#include <cstddef>
#include <string>

#include <wx/string.h>

// Between the engine's narrow strings, which hold a word list's bytes as
// they are, and the toolkit's strings, which the window shows and the
// threads' messages carry.
class StringConversion
{
public:
    // Decoded as UTF-8. A NUL byte or a byte that is not UTF-8 becomes a
    // private-use character of plane 16 (U+100000 plus the byte), so that
    // distinct words never convert to the same text.
    static wxString toWxString(const std::string& s);
    // The inverse of toWxString: toString(toWxString(s)) == s for any bytes.
    // Other text is encoded as UTF-8; a NUL, a surrogate half or a value past
    // U+10FFFF comes out as '?', which the input validation refuses.
    static std::string toString(const wxString& w);

    // At most maxChars characters of s, then "…" when some were cut off, so
    // that a long word cannot stretch a message past the screen. Never cuts
    // a UTF-8 sequence in two.
    static std::string shortenForDisplay(const std::string& s, std::size_t maxChars = DISPLAY_WORD_LENGTH);
    static constexpr std::size_t DISPLAY_WORD_LENGTH = 30;

private:
    StringConversion() = delete;
};

#endif

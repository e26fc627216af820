#ifndef RUNGLE_INVISIBLECHARACTERS_H
#define RUNGLE_INVISIBLECHARACTERS_H

#include <string>

// The characters a player cannot see in what is typed or pasted: Unicode's
// format characters (general category Cf: zero-width spaces and joiners,
// the marks and embeddings that steer the direction of a line, the
// byte-order mark, the soft hyphen, ...; not the tags that spell out a flag
// emoji) and its white space (the White_Space
// property: blanks of every width, tabs, line and paragraph breaks). Mail and
// chat programs put them in text without saying so. Tables of Unicode 15.0.
class InvisibleCharacters
{
public:
    static bool isFormat(char32_t c);
    static bool isWhiteSpace(char32_t c);

    // The UTF-8 text without its format characters, none of them left even
    // where the bytes around one removed come together as another. Bytes
    // that are not UTF-8 are kept as they are, so nothing the word list could
    // hold is lost.
    static std::string withoutFormat(const std::string& text);
    // The same without its white space too.
    static std::string withoutFormatOrWhiteSpace(const std::string& text);

private:
    InvisibleCharacters() = delete;
};

#endif

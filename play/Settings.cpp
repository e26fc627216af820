#include "Settings.h"

#include <climits>

namespace {

const char* const LENGTH_NAMES[] = {"any", "easy", "medium", "hard"};
const char* const WORDS_NAMES[] = {"any", "common"};
const char* const LANGUAGE_NAMES[] = {"en", "de", "fr", "es"};

template <typename Choice, std::size_t N>
bool parseName(const std::string& text, const char* const (&names)[N], Choice& choice)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (text == names[i]) {
            choice = static_cast<Choice>(i);
            return true;
        }
    }
    return false;
}

} // namespace

Settings::Band Settings::band(Length length)
{
    switch (length) {
    case EASY:
        return {2, 5};
    case MEDIUM:
        return {6, 9};
    case HARD:
        return {10, 14};
    case ANY_LENGTH:
        break;
    }
    return {1, INT_MAX};
}

std::string Settings::name(Length length)
{
    return LENGTH_NAMES[length];
}

std::string Settings::name(Words words)
{
    return WORDS_NAMES[words];
}

bool Settings::parse(const std::string& text, Length& length)
{
    return parseName(text, LENGTH_NAMES, length);
}

bool Settings::parse(const std::string& text, Words& words)
{
    return parseName(text, WORDS_NAMES, words);
}

bool Settings::parseLanguage(const std::string& text, std::string& language)
{
    for (const char* name : LANGUAGE_NAMES) {
        if (text == name) {
            language = text;
            return true;
        }
    }
    return false;
}

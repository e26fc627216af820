#include "InvisibleCharacters.h"

#include <algorithm>
#include <iterator>

#include "Utf8.h"

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// General category Cf without the tags of plane 14 (U+E0001, U+E0020 to
// U+E007F): those spell out the flag emoji they follow, which the player
// sees, so a word with one is a word with an emoji in it.
const Range FORMAT[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}};

const Range WHITE_SPACE[] = {{0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0},
                             {0x1680, 0x1680}, {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F},
                             {0x205F, 0x205F}, {0x3000, 0x3000}};

template <std::size_t N>
bool inRanges(const Range (&ranges)[N], char32_t c)
{
    const Range* after =
        std::upper_bound(std::begin(ranges), std::end(ranges), c, [](char32_t v, const Range& r) { return v < r.first; });
    return after != std::begin(ranges) && c <= (after - 1)->last;
}

template <typename Drop>
std::string without(const std::string& text, Drop drop)
{
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t length = Utf8::decode(text, at, c);
        if (length == 0) {
            kept.push_back(text[at++]);
            continue;
        }
        if (!drop(c))
            kept.append(text, at, length);
        at += length;
    }
    return kept;
}

} // namespace

bool InvisibleCharacters::isFormat(char32_t c)
{
    return inRanges(FORMAT, c);
}

bool InvisibleCharacters::isWhiteSpace(char32_t c)
{
    return inRanges(WHITE_SPACE, c);
}

// Bytes that are not UTF-8 on both sides of a removed character come
// together, and may then make one of the characters removed ("\xE2\x80",
// a zero-width space, "\xAE" leaves a right-to-left override): the removal
// goes on until nothing more is removed.
template <typename Drop>
std::string withoutAny(std::string text, Drop drop)
{
    for (;;) {
        std::string kept = without(text, drop);
        if (kept.size() == text.size())
            return kept;
        text.swap(kept);
    }
}

std::string InvisibleCharacters::withoutFormat(const std::string& text)
{
    return withoutAny(text, isFormat);
}

std::string InvisibleCharacters::withoutFormatOrWhiteSpace(const std::string& text)
{
    return withoutAny(text, [](char32_t c) { return isFormat(c) || isWhiteSpace(c); });
}

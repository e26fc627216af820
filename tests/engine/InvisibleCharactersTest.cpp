// The characters no one sees in typed or pasted text, and their removal from
// UTF-8 text that may also hold bytes that are not UTF-8.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "InvisibleCharacters.h"

namespace {

struct CharacterCase
{
    char32_t c;
    bool format;
    bool whiteSpace;
};

void PrintTo(const CharacterCase& c, std::ostream* os) { *os << "U+" << std::hex << static_cast<unsigned long>(c.c); }

class InvisibleCharacterTest : public ::testing::TestWithParam<CharacterCase>
{
};

TEST_P(InvisibleCharacterTest, IsFormatOrWhiteSpaceAsUnicodeSays)
{
    EXPECT_EQ(InvisibleCharacters::isFormat(GetParam().c), GetParam().format);
    EXPECT_EQ(InvisibleCharacters::isWhiteSpace(GetParam().c), GetParam().whiteSpace);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, InvisibleCharacterTest,
    ::testing::Values(
        // Format characters, the first and last of their ranges among them.
        CharacterCase{0x00AD, true, false}, CharacterCase{0x061C, true, false}, CharacterCase{0x200B, true, false},
        CharacterCase{0x200E, true, false}, CharacterCase{0x200F, true, false}, CharacterCase{0x202A, true, false},
        CharacterCase{0x202E, true, false}, CharacterCase{0x2060, true, false}, CharacterCase{0x2066, true, false},
        CharacterCase{0x2069, true, false}, CharacterCase{0xFEFF, true, false}, CharacterCase{0x1343F, true, false},
        // The tags of a flag emoji are part of the emoji, which is seen.
        CharacterCase{0xE0001, false, false}, CharacterCase{0xE007F, false, false},
        // White space.
        CharacterCase{'\t', false, true}, CharacterCase{'\n', false, true}, CharacterCase{'\r', false, true},
        CharacterCase{' ', false, true}, CharacterCase{0x0085, false, true}, CharacterCase{0x00A0, false, true},
        CharacterCase{0x2000, false, true}, CharacterCase{0x200A, false, true}, CharacterCase{0x2028, false, true},
        CharacterCase{0x2029, false, true}, CharacterCase{0x202F, false, true}, CharacterCase{0x3000, false, true},
        // Neighbours of the ranges, and what can be seen.
        CharacterCase{0x00AC, false, false}, CharacterCase{0x200C, true, false}, CharacterCase{0x2010, false, false},
        CharacterCase{0x2065, false, false}, CharacterCase{0x2070, false, false}, CharacterCase{0xE0000, false, false},
        CharacterCase{0xE0080, false, false}, CharacterCase{'a', false, false}, CharacterCase{'-', false, false},
        CharacterCase{0, false, false}, CharacterCase{0x10FFFF, false, false}));

struct TextCase
{
    const char* name;
    std::string text;
    std::string withoutFormat;
    std::string withoutEither;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class InvisibleTextTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(InvisibleTextTest, RemovesOnlyWhatCannotBeSeen)
{
    EXPECT_EQ(InvisibleCharacters::withoutFormat(GetParam().text), GetParam().withoutFormat);
    EXPECT_EQ(InvisibleCharacters::withoutFormatOrWhiteSpace(GetParam().text), GetParam().withoutEither);
}

const TextCase textCases[] = {
    {"Plain", "cord", "cord", "cord"},
    {"Empty", "", "", ""},
    {"ZeroWidthSpaceInside", "co\xE2\x80\x8Brd", "cord", "cord"},
    {"DirectionMarksAround", "\xE2\x80\x8F" "cord\xE2\x80\x8E", "cord", "cord"},
    {"EmbeddingAndIsolate", "\xE2\x80\xAE" "cord\xE2\x81\xA9", "cord", "cord"},
    {"SoftHyphenAndByteOrderMark", "\xEF\xBB\xBF" "co\xC2\xADrd", "cord", "cord"},
    {"FlagEmojiKeptWhole", "\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xBF", "\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xBF",
     "\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xBF"},
    {"WhiteSpaceKeptByTheFirst", " c\xC2\xA0o\r\nrd\xE2\x80\xA8", " c\xC2\xA0o\r\nrd\xE2\x80\xA8", "cord"},
    {"LettersOfOtherScriptsKept", "h\xC3\xA4user \xD7\xA9", "h\xC3\xA4user \xD7\xA9", "h\xC3\xA4user\xD7\xA9"},
    // Bytes that are not UTF-8 stay, even where they look like part of a
    // format character: a word list may hold them.
    {"Latin1ByteKept", "caf\xE9", "caf\xE9", "caf\xE9"},
    {"StrayContinuationBytesKept", "\x80\x8B", "\x80\x8B", "\x80\x8B"},
    {"CutShortSequenceKept", "cord\xE2\x80", "cord\xE2\x80", "cord\xE2\x80"},
    {"OverlongZeroWidthSpaceKept", "\xF0\x82\x80\x8B", "\xF0\x82\x80\x8B", "\xF0\x82\x80\x8B"},
    {"SurrogateKept", "\xED\xA0\x80", "\xED\xA0\x80", "\xED\xA0\x80"},
    {"NulKept", std::string("a\0b", 3), std::string("a\0b", 3), std::string("a\0b", 3)},
    // Stray bytes brought together by a removal that spell another mark:
    // a zero-width space, and a right-to-left override.
    {"MarkMadeByTheRemoval", "co\xE2\x80\xE2\x80\x8B\x8Brd", "cord", "cord"},
    {"OverrideMadeByTheRemoval", "c\xE2\x80\xE2\x80\x8B\xAEord", "cord", "cord"},
    {"BlankMadeByTheRemoval", "co\xC2\xE2\x80\x8B\xA0rd", "co\xC2\xA0rd", "cord"},
};

INSTANTIATE_TEST_SUITE_P(Texts, InvisibleTextTest, ::testing::ValuesIn(textCases),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

} // namespace

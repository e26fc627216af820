// The conversions between the engine's narrow strings and the toolkit's
// strings, and the shortening of a word for a message.

#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/string.h>

#include "Match.h"
#include "StringConversion.h"
#include "TestSupport.h"

namespace {

class RoundTripTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RoundTripTest, LowerCaseWordsSurviveBothConversions)
{
    const std::string& word = GetParam();
    const wxString wide = StringConversion::toWxString(word);
    EXPECT_EQ(wide, wxString::FromAscii(word.c_str()));
    EXPECT_EQ(StringConversion::toString(wide), word);
}

INSTANTIATE_TEST_SUITE_P(Words, RoundTripTest,
                         ::testing::Values("", "a", "cat", "yammering", "abcdefghijklmnopqrstuvwxyz"));

wxString wide(std::initializer_list<wxUint32> characters)
{
    wxString text;
    for (wxUint32 c : characters)
        text += wxUniChar(c);
    return text;
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    wxString expected;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class ToWxStringTest : public ::testing::TestWithParam<DecodeCase> {};

// Whatever the bytes, the text shows something for each of them, holds no
// NUL, and converts back to exactly those bytes.
TEST_P(ToWxStringTest, DecodesUtf8AndKeepsEveryOtherByte)
{
    const wxString shown = StringConversion::toWxString(GetParam().bytes);
    EXPECT_TRUE(shown == GetParam().expected) << shown.utf8_str().data();
    EXPECT_EQ(shown.find(wxUniChar(0)), wxString::npos);
    EXPECT_EQ(StringConversion::toString(shown), GetParam().bytes);
}

// A word list need not be UTF-8: its odd words must still show as something,
// never as blank, and two of them never as the same text.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ToWxStringTest,
    ::testing::Values(
        DecodeCase{"TwoByteSequence", "caf\xc3\xa9", wxString(L"caf\u00e9")},
        DecodeCase{"ThreeByteSequence", "\xe4\xb8\xad", wxString(L"\u4e2d")},
        DecodeCase{"FourByteSequence", "\xf0\x9f\x90\x88", wide({0x1F408})},
        DecodeCase{"ControlCharacter", "a\x01z", wide({'a', 1, 'z'})},
        DecodeCase{"Latin1Byte", "caf\xe9", wide({'c', 'a', 'f', 0x1000E9})},
        DecodeCase{"OnlyABadByte", "\xff", wide({0x1000FF})},
        DecodeCase{"TruncatedSequence", "ab\xc3", wide({'a', 'b', 0x1000C3})},
        DecodeCase{"LoneContinuation", "\x80x", wide({0x100080, 'x'})},
        DecodeCase{"OverlongSlash", "\xc0\xaf", wide({0x1000C0, 0x1000AF})},
        DecodeCase{"EncodedSurrogate", "\xed\xa0\x80", wide({0x1000ED, 0x1000A0, 0x100080})},
        DecodeCase{"PastTheLastCharacter", "\xf4\x90\x80\x80", wide({0x1000F4, 0x100090, 0x100080, 0x100080})},
        DecodeCase{"EmbeddedNul", std::string("ca\0t", 4), wide({'c', 'a', 0x100000, 't'})},
        // A stand-in character written out in the list is kept as its bytes,
        // or it would read back as the single byte it stands for.
        DecodeCase{"StandInInTheText", "\xf4\x80\x82\x80", wide({0x1000F4, 0x100080, 0x100082, 0x100080})},
        DecodeCase{"PrivateUseBeyondTheStandIns", "\xf4\x80\x84\x80", wide({0x100100})}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

// Every one- and two-byte word, and a sample of longer ones, converts to a
// text of its own and back: a random word list cannot make two words of a
// game look alike.
TEST(ByteWordsTest, DistinctWordsStayDistinct)
{
    std::vector<std::string> words;
    for (int a = 0; a < 256; ++a) {
        words.push_back(std::string(1, static_cast<char>(a)));
        for (int b = 0; b < 256; ++b)
            words.push_back(std::string{static_cast<char>(a), static_cast<char>(b)});
    }
    for (int n = 0; n < 20000; ++n) {
        std::string word;
        for (int k = 0; k < 3 + n % 4; ++k)
            word.push_back(static_cast<char>((n * 2654435761u >> (k * 5)) & 0xFF));
        words.push_back(word);
    }
    std::set<std::wstring> seen;
    for (const std::string& word : words) {
        const wxString shown = StringConversion::toWxString(word);
        ASSERT_EQ(StringConversion::toString(shown), word);
        seen.insert(shown.ToStdWstring());
    }
    std::set<std::string> distinct(words.begin(), words.end());
    EXPECT_EQ(seen.size(), distinct.size());
}

struct UnencodableCase {
    const char* name;
    wxString text;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const UnencodableCase& c, std::ostream* os) { *os << c.name; }

// Text the player may type that is not plain ASCII. Whatever toString makes
// of it must reach the validation as something that is refused, never as a
// shorter dictionary word.
class UnencodableTest : public rungle_test::WordListTest,
                        public ::testing::WithParamInterface<UnencodableCase> {};

TEST_P(UnencodableTest, ConvertsWithoutCrashingAndIsRefused)
{
    writeWords({"ca", "caf", "cafe", "cat", "t", "ct", "dog"});
    const std::string narrow = StringConversion::toString(GetParam().text);
    EXPECT_FALSE(narrow.empty());
    EXPECT_EQ(engine().validateInput(narrow, "dog"), "Your starting word contains non-letter characters.");
    EXPECT_EQ(engine().validateInput("dog", narrow), "Your ending word contains non-letter characters.");
}

// Letters beyond a to z are letters: the word reaches the dictionary whole,
// never as a shorter dictionary word.
class LettersBeyondAsciiTest : public UnencodableTest {};

TEST_P(LettersBeyondAsciiTest, AreLookedUpWhole)
{
    writeWords({"ca", "caf", "cafe", "cat", "t", "ct", "dog"});
    const std::string narrow = StringConversion::toString(GetParam().text);
    EXPECT_EQ(engine().validateInput(narrow, "dog"), "Your starting word, \"" + narrow + "\", is not in the dictionary.");
    EXPECT_EQ(engine().validateInput("dog", narrow), "Your ending word, \"" + narrow + "\", is not in the dictionary.");
}

INSTANTIATE_TEST_SUITE_P(Texts, LettersBeyondAsciiTest,
                         ::testing::Values(UnencodableCase{"AccentedLetter", wxString(L"caf\u00e9")},
                                           UnencodableCase{"AccentInside", wxString(L"c\u00e0t")},
                                           UnencodableCase{"NonLatinScript", wxString(L"\u4e2d\u6587")}),
                         [](const ::testing::TestParamInfo<UnencodableCase>& info) { return info.param.name; });

wxString withCharacter(const wchar_t* before, wchar_t c, const wchar_t* after)
{
    wxString text(before);
    text += wxUniChar(static_cast<wxUint32>(c));
    text += after;
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnencodableTest,
    ::testing::Values(UnencodableCase{"LoneSurrogate", withCharacter(L"ca", static_cast<wchar_t>(0xD800), L"t")},
                      UnencodableCase{"EmbeddedNul", wxString(L"ca\0t", 4)},
                      UnencodableCase{"OnlyNul", wxString(L"\0", 1)},
                      // Stand-ins that toWxString never makes must not pass as letters.
                      UnencodableCase{"StandInForALetter", withCharacter(L"c", static_cast<wchar_t>(0x100061), L"t")},
                      UnencodableCase{"PastTheLastCharacter", withCharacter(L"ca", static_cast<wchar_t>(0x110000), L"t")}),
    [](const ::testing::TestParamInfo<UnencodableCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Shortening for display

struct ShortenCase {
    const char* name;
    std::string text;
    std::string expected;
};

void PrintTo(const ShortenCase& c, std::ostream* os) { *os << c.name; }

const std::string ellipsis = "\xE2\x80\xA6";

const ShortenCase shortenCases[] = {
    {"Empty", "", ""},
    {"AtTheLimit", std::string(30, 'a'), std::string(30, 'a')},
    {"OneOver", std::string(31, 'a'), std::string(30, 'a') + ellipsis},
    // Characters, not bytes: é is two bytes and is never cut in two.
    {"TwoByteCharacters", std::string(40, 'a').replace(0, 0, "\xC3\xA9"), "\xC3\xA9" + std::string(29, 'a') + ellipsis},
    {"BrokenBytesCountOneEach", std::string(31, '\xFF'), std::string(30, '\xFF') + ellipsis},
};

class ShortenTest : public ::testing::TestWithParam<ShortenCase> {};

TEST_P(ShortenTest, KeepsTheFirstThirtyCharacters)
{
    EXPECT_EQ(StringConversion::shortenForDisplay(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, ShortenTest, ::testing::ValuesIn(shortenCases),
                         [](const ::testing::TestParamInfo<ShortenCase>& info) { return std::string(info.param.name); });

} // namespace

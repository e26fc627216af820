// Text from the window's fields reaches the engine through toString: any
// wide characters at all (NUL, surrogate halves, values past U+10FFFF or
// negative ones) must convert without fault, and nothing but plain ASCII
// letters, blanks and tabs may come out as something the validation accepts.
//
// The whole input, read as the bytes of a word, must also come back from
// toWxString and toString unchanged.
//
// Input layout: the first byte picks the locale (its low three bits) and
// where the text is cut into start and end word (the rest); then each
// character is
//   a byte below 0x80: that ASCII character, NUL included;
//   0x80 to 0xBF and two more bytes: a value below 0x10000 (surrogates too);
//   0xC0 to 0xDF and three more bytes: their low 21 bits, so every plane and
//     the values just past U+10FFFF;
//   0xE0 to 0xFF and four more bytes: any wchar_t, negative ones included.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <wx/string.h>

#include "FuzzSupport.h"
#include "Match.h"
#include "WordListUtil.h"

namespace {

const Match& engine()
{
    static const Match& m = rungle_fuzz::engineWithWords(rungle_fuzz::fixedWords());
    return m;
}

std::vector<wchar_t> decode(const std::uint8_t* data, std::size_t size)
{
    std::vector<wchar_t> text;
    std::size_t i = 0;
    while (i < size) {
        const std::uint8_t tag = data[i++];
        if (tag < 0x80) {
            text.push_back(static_cast<wchar_t>(tag));
        } else if (tag < 0xC0) {
            if (size - i < 2)
                break;
            text.push_back(static_cast<wchar_t>(data[i] << 8 | data[i + 1]));
            i += 2;
        } else if (tag < 0xE0) {
            if (size - i < 3)
                break;
            text.push_back(static_cast<wchar_t>((data[i] << 16 | data[i + 1] << 8 | data[i + 2]) & 0x1FFFFF));
            i += 3;
        } else {
            if (size - i < sizeof(wchar_t))
                break;
            wchar_t value;
            std::memcpy(&value, data + i, sizeof value);
            text.push_back(value);
            i += sizeof value;
        }
    }
    return text;
}

bool isLetterBlankOrTab(long c)
{
    return rungle_fuzz::isAsciiLetter(static_cast<unsigned>(c)) || c == ' ' || c == '\t';
}

// Converts one field and checks what came out against what went in.
std::string convert(const std::vector<wchar_t>& wide)
{
    const wxString field(wide.data(), wide.size());
    const std::string narrow = WordListUtil::toString(field);

    // Other characters come out as bytes above 0x7F, as a NUL, or as '?',
    // whatever the locale, but never as letters, blanks or tabs: those in the
    // result are exactly those typed, in order.
    std::string typedPlain;
    bool allAscii = true;
    for (wchar_t c : wide) {
        if (isLetterBlankOrTab(c))
            typedPlain.push_back(static_cast<char>(c));
        allAscii = allAscii && c > 0 && c < 0x80;
    }
    std::string gotPlain;
    for (char c : narrow)
        if (isLetterBlankOrTab(static_cast<unsigned char>(c)))
            gotPlain.push_back(c);
    FUZZ_CHECK(gotPlain == typedPlain, "letters, blanks and tabs pass through unchanged, and no others appear");

    if (allAscii)
        FUZZ_CHECK(narrow == std::string(wide.begin(), wide.end()), "ASCII text converts to itself");
    return narrow;
}

bool onlyLettersBlanksTabs(const std::vector<wchar_t>& wide)
{
    for (wchar_t c : wide)
        if (!isLetterBlankOrTab(c))
            return false;
    return true;
}

bool inDictionaryAsTyped(const std::vector<wchar_t>& wide)
{
    return engine().getDictionary().count(rungle_fuzz::normalised(std::string(wide.begin(), wide.end()))) != 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine();
    rungle_fuzz::availableLocales();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    rungle_fuzz::useLocale(data[0] & 7);
    // Any bytes at all, as a word of an odd word list: shown and read back,
    // they are the same bytes.
    const std::string raw(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(WordListUtil::toString(WordListUtil::toWxString(raw)) == raw, "a word comes back from the window as it went in");
    const std::vector<wchar_t> text = decode(data + 1, size - 1);
    const std::size_t cut = (data[0] >> 3) % (text.size() + 1);
    const std::vector<wchar_t> startWide(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(cut));
    const std::vector<wchar_t> endWide(text.begin() + static_cast<std::ptrdiff_t>(cut), text.end());

    const std::string start = convert(startWide);
    const std::string end = convert(endWide);
    const bool plainDictionaryWords = onlyLettersBlanksTabs(startWide) && onlyLettersBlanksTabs(endWide) &&
                                      inDictionaryAsTyped(startWide) && inDictionaryAsTyped(endWide);
    if (engine().validateInput(start, end).empty())
        FUZZ_CHECK(plainDictionaryWords,
                   "only ASCII letters, blanks and tabs around dictionary words are accepted");
    else
        FUZZ_CHECK(!plainDictionaryWords, "dictionary words typed in any case are accepted in every locale");
    return 0;
}

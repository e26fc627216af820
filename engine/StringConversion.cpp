#include "StringConversion.h"

#include <algorithm>

namespace {

// Bytes that cannot be shown as themselves (a NUL, a byte that is not
// UTF-8) are shown as characters of the private-use plane at this base plus
// the byte's value, so that no two words of a word list look alike to the
// window and each converts back to its own bytes.
const wxUint32 RAW_BYTE_BASE = 0x100000;
const wxUint32 RAW_BYTE_LAST = RAW_BYTE_BASE + 0xFF;

bool isContinuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF)
{
    return c >= low && c <= high;
}

// The length of the well-formed UTF-8 sequence at s[i], or 0 when there is
// none (overlong forms and surrogates included).
std::size_t sequenceLength(const std::string& s, std::size_t i)
{
    const std::size_t left = s.size() - i;
    const auto at = [&s, i](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return left >= 2 && isContinuation(at(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return left >= 3 && isContinuation(at(1), low, high) && isContinuation(at(2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return left >= 4 && isContinuation(at(1), low, high) && isContinuation(at(2)) && isContinuation(at(3))
                   ? 4
                   : 0;
    }
    return 0;
}

wxUint32 decodeSequence(const std::string& s, std::size_t i, std::size_t length)
{
    static const unsigned char leadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    wxUint32 value = static_cast<unsigned char>(s[i]) & leadMask[length];
    for (std::size_t k = 1; k < length; ++k)
        value = value << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return value;
}

void appendRawBytes(const std::string& s, std::size_t i, std::size_t length, wxString& out)
{
    for (std::size_t k = 0; k < length; ++k)
        out += wxUniChar(RAW_BYTE_BASE + static_cast<unsigned char>(s[i + k]));
}

void appendUtf8(wxUint32 value, std::string& out)
{
    if (value < 0x800) {
        out.push_back(static_cast<char>(0xC0 | value >> 6));
    } else if (value < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | value >> 12));
        out.push_back(static_cast<char>(0x80 | (value >> 6 & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | value >> 18));
        out.push_back(static_cast<char>(0x80 | (value >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (value >> 6 & 0x3F)));
    }
    out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
}

// One character back to the bytes it stands for. A NUL, a surrogate half and
// what lies past U+10FFFF have no bytes and come out as '?'; the stand-ins for
// ASCII bytes other than NUL are never made, so they are encoded like any
// other character and cannot pass as letters.
void appendConverted(wxUint32 value, std::string& out)
{
    const bool rawByte = value == RAW_BYTE_BASE || (value >= RAW_BYTE_BASE + 0x80 && value <= RAW_BYTE_LAST);
    if (rawByte)
        out.push_back(static_cast<char>(value - RAW_BYTE_BASE));
    else if (value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        out.push_back('?');
    else if (value < 0x80)
        out.push_back(static_cast<char>(value));
    else
        appendUtf8(value, out);
}

} // namespace

wxString StringConversion::toWxString(const std::string& s)
{
    wxString out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t length = sequenceLength(s, i);
        if (length == 0) {
            appendRawBytes(s, i, 1, out);
            ++i;
            continue;
        }
        const wxUint32 value = decodeSequence(s, i, length);
        // A NUL would cut the text short in the window, and a stand-in that
        // is in the text itself would read back as the byte it stands for.
        if (value == 0 || (value >= RAW_BYTE_BASE && value <= RAW_BYTE_LAST))
            appendRawBytes(s, i, length, out);
        else
            out += wxUniChar(value);
        i += length;
    }
    return out;
}

std::string StringConversion::toString(const wxString& w)
{
    // One character at a time, each to its own bytes, so that nothing the
    // player types can crash the program or pass as a word, and every word
    // of the word list comes back from the window as it went in.
    std::string out;
    for (wxString::const_iterator it = w.begin(); it != w.end(); ++it)
        appendConverted((*it).GetValue(), out);
    return out;
}

std::string StringConversion::shortenForDisplay(const std::string& s, std::size_t maxChars)
{
    std::size_t end = 0;
    for (std::size_t chars = 0; end < s.size(); ++chars) {
        if (chars == maxChars)
            return s.substr(0, end) + "\xE2\x80\xA6"; // the ellipsis, in UTF-8
        end += std::max<std::size_t>(sequenceLength(s, end), 1);
    }
    return s;
}

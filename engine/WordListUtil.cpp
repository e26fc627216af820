#include "WordListUtil.h"

#include <wx/strconv.h>

namespace {

// Where the lenient UTF-8 conversion puts a byte that is not UTF-8: the
// private-use plane, at this base plus the byte's value.
const wxUint32 INVALID_BYTE_BASE = 0x100000;

template <typename Generate>
std::vector<std::string> collect(const std::string& word, Generate generate)
{
    std::vector<std::string> candidates;
    std::string buffer;
    auto keep = [&candidates](const std::string& candidate) { candidates.push_back(candidate); };
    generate(word, buffer, keep);
    return candidates;
}

// One character through the C library's conversion, or '?' when it has no
// narrow form in the current locale.
void appendConverted(wxUniChar c, std::string& out)
{
    if (c.GetValue() == 0) {
        out.push_back('?');
        return;
    }
    if (c.IsAscii()) {
        out.push_back(static_cast<char>(c.GetValue()));
        return;
    }
    const wchar_t wide[2] = {static_cast<wchar_t>(c.GetValue()), L'\0'};
    size_t length = 0;
    const wxCharBuffer narrow = wxConvLibc.cWC2MB(wide, 1, &length);
    if (!narrow.data() || length == 0 || length == wxCONV_FAILED) {
        out.push_back('?');
        return;
    }
    out.append(narrow.data(), length);
}

} // namespace

std::vector<std::string> WordListUtil::deleteLetter(const std::string& word)
{
    return collect(word, [](const std::string& w, std::string& b, auto& v) { forEachDeletion(w, b, v); });
}

std::vector<std::string> WordListUtil::changeLetter(const std::string& word)
{
    return collect(word, [](const std::string& w, std::string& b, auto& v) { forEachChange(w, b, v); });
}

std::vector<std::string> WordListUtil::addLetter(const std::string& word)
{
    return collect(word, [](const std::string& w, std::string& b, auto& v) { forEachAddition(w, b, v); });
}

std::set<std::string> WordListUtil::nextWords(const std::string& word, const Dictionary& dictionary)
{
    std::set<std::string> nextWordsSet;
    std::string buffer;
    forEachCandidate(word, buffer, [&](const std::string& candidate) {
        if (candidate != word && dictionary.find(candidate) != dictionary.end())
            nextWordsSet.insert(candidate);
    });
    return nextWordsSet;
}

wxString WordListUtil::toWxString(const std::string& s)
{
    const wxString strict(s.data(), wxConvUTF8, s.size());
    if (!strict.empty() || s.empty())
        return strict;

    // The strict conversion gives nothing at all for bytes that are not
    // UTF-8, which would show a word from an odd word list as blank (and two
    // such words as equal). Show each bad byte as the replacement character.
    static const wxMBConvUTF8 lenient(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    wxString shown(s.data(), lenient, s.size());
    for (wxString::iterator it = shown.begin(); it != shown.end(); ++it) {
        const wxUint32 value = (*it).GetValue();
        if (value >= INVALID_BYTE_BASE && value < INVALID_BYTE_BASE + 0x100)
            *it = wxUniChar(0xFFFD);
    }
    return shown;
}

std::string WordListUtil::toString(const wxString& w)
{
    // Convert what can be converted and mark the rest, so that nothing the
    // player types can crash the program or pass as a word. One character at
    // a time: in the C locale glibc encodes the tag characters of flag emoji
    // as nothing, so a whole-text conversion let "cat" with one of them pass
    // as "cat", and aborted on a run of them with nothing else to convert.
    std::string out;
    for (wxString::const_iterator it = w.begin(); it != w.end(); ++it)
        appendConverted(*it, out);
    return out;
}

std::string WordListUtil::firstWord(const std::string& s)
{
    return s.substr(0, s.find(' '));
}

std::string WordListUtil::secondWord(const std::string& s)
{
    const std::string::size_type pos = s.find(' ');
    return pos == std::string::npos ? s : s.substr(pos + 1);
}

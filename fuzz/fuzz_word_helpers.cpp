// The small text helpers every typed or stored word goes through: the split
// of a "start end" message at its first blank, the trim of blanks and tabs,
// and the lower-casing of any script, under each locale the machine has (the first byte
// picks it; the rest is the text).

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Match.h"
#include "WordListUtil.h"

namespace {

using rungle_fuzz::isBlankOrTab;

void checkSplit(const std::string& s)
{
    const std::string first = WordListUtil::firstWord(s);
    const std::string second = WordListUtil::secondWord(s);
    if (s.find(' ') != std::string::npos) {
        FUZZ_CHECK(first + " " + second == s, "the two halves and the blank between make the text");
        FUZZ_CHECK(first.find(' ') == std::string::npos, "the split is at the first blank");
    } else {
        FUZZ_CHECK(first == s && second == s, "a text without a blank is both its words");
    }
}

void checkTrim(const std::string& s)
{
    const std::string trimmed = Match::trimWord(s);
    if (trimmed.empty()) {
        for (char c : s)
            FUZZ_CHECK(isBlankOrTab(c), "only a text of blanks and tabs trims to nothing");
        return;
    }
    FUZZ_CHECK(!isBlankOrTab(trimmed.front()) && !isBlankOrTab(trimmed.back()),
               "a trimmed word has no blank or tab at either end");
    const std::string::size_type at = s.find(trimmed);
    FUZZ_CHECK(at != std::string::npos, "a trimmed word is part of the text");
    // Only blanks and tabs are cut: what lies around the word is nothing else.
    const std::string::size_type after = s.find_first_not_of(" \t");
    FUZZ_CHECK(after == at && s.compare(after, trimmed.size(), trimmed) == 0,
               "trimming cuts blanks and tabs from the front and nothing more");
    for (std::string::size_type i = after + trimmed.size(); i < s.size(); ++i)
        FUZZ_CHECK(isBlankOrTab(s[i]), "trimming cuts blanks and tabs from the back and nothing more");
    FUZZ_CHECK(Match::trimWord(trimmed) == trimmed, "trimming twice changes nothing");
}

// Capitals of every script lowered by the engine's own table, whatever the
// locale, and nothing else touched: bytes that are no UTF-8 stay.
void checkLowerCase(const std::string& s)
{
    std::string lowered = s;
    Match::convertToLowerCase(lowered);
    FUZZ_CHECK(lowered == rungle_fuzz::loweredByTable(s), "lower-casing lowers each capital and nothing else");
    for (char c : lowered)
        FUZZ_CHECK(c < 'A' || c > 'Z', "no capital A to Z is left");
    std::string twice = lowered;
    Match::convertToLowerCase(twice);
    FUZZ_CHECK(twice == lowered, "lower-casing twice changes nothing");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    rungle_fuzz::availableLocales();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    rungle_fuzz::useLocale(data[0]);
    const std::string s(reinterpret_cast<const char*>(data + 1), size - 1);
    checkSplit(s);
    checkTrim(s);
    checkLowerCase(s);
    return 0;
}

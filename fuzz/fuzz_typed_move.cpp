// The next word the player types can be anything, pasted or typed: the
// verdict must agree with the word it names, a reason must come with every
// refusal and never carry a mark that turns its line around, and what no one
// sees must change nothing. The first byte picks the word the player is on;
// the rest is what is typed, as bytes of any kind.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include <wx/string.h>

#include "FuzzSupport.h"
#include "StringConversion.h"
#include "TypedMove.h"
#include "WordListUtil.h"

namespace {

const Dictionary& dictionary()
{
    static const Dictionary words(rungle_fuzz::fixedWords().begin(), rungle_fuzz::fixedWords().end());
    return words;
}

// The controls of a line's direction, listed from their definition: a reason
// quoting one would be shown reversed.
bool isDirectionControl(wxUniChar c)
{
    const wxUint32 v = c.GetValue();
    return v == 0x061C || v == 0x200E || v == 0x200F || (v >= 0x202A && v <= 0x202E) || (v >= 0x2066 && v <= 0x2069);
}

// The characters the input may slip into what is typed; none can be seen.
const wchar_t INVISIBLE[] = {0x200B, 0x200C, 0x200D, 0x200E, 0x200F, 0x202A, 0x202B, 0x202C,
                             0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069, 0xFEFF, 0x00AD};

wxString withInvisible(const wxString& typed, std::uint8_t pick)
{
    wxString out = typed;
    const std::size_t at = typed.empty() ? 0 : pick % (typed.length() + 1);
    out.insert(at, wxString(INVISIBLE[pick % (sizeof(INVISIBLE) / sizeof(INVISIBLE[0]))]));
    return out;
}

void checkVerdict(const std::string& current, const std::set<std::string>& next, const TypedMove::Result& r)
{
    const std::string word = StringConversion::toString(r.word);
    switch (r.verdict) {
    case TypedMove::MOVE:
        FUZZ_CHECK(next.count(word) == 1, "a move is to a next word");
        FUZZ_CHECK(rungle_fuzz::isOneEdit(current, word), "a move is one edit");
        break;
    case TypedMove::EMPTY:
        FUZZ_CHECK(word.empty(), "only nothing typed is empty");
        break;
    case TypedMove::SAME_WORD:
        FUZZ_CHECK(word == current, "the same word is the current one");
        break;
    case TypedMove::NOT_A_WORD:
        FUZZ_CHECK(!word.empty() && dictionary().count(word) == 0, "a word refused as unknown is not in the list");
        break;
    case TypedMove::NOT_ONE_EDIT:
        FUZZ_CHECK(dictionary().count(word) == 1 && word != current && !rungle_fuzz::isOneEdit(current, word),
                   "a word refused as too far is a list word more than one edit away");
        break;
    case TypedMove::NOT_THE_CLUE:
        FUZZ_CHECK(false, "only a clue ladder refuses a word for not being its clue's, and none is played here");
        break;
    }
    FUZZ_CHECK(r.isMove() == r.reason.empty(), "every refusal, and only a refusal, has its reason");
    for (wxUniChar c : r.reason)
        FUZZ_CHECK(!isDirectionControl(c), "a reason never holds a mark that turns its line around");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string& current = rungle_fuzz::fixedWords()[data[0] % rungle_fuzz::fixedWords().size()];
    const std::set<std::string> next = WordListUtil::nextWords(current, dictionary());
    const std::uint8_t pick = data[1];
    const wxString typed = StringConversion::toWxString(std::string(reinterpret_cast<const char*>(data + 2), size - 2));

    const TypedMove::Result r = TypedMove::check(StringConversion::toWxString(current), typed, next, dictionary());
    checkVerdict(current, next, r);

    const TypedMove::Result hidden =
        TypedMove::check(StringConversion::toWxString(current), withInvisible(typed, pick), next, dictionary());
    FUZZ_CHECK(hidden.verdict == r.verdict && hidden.word == r.word && hidden.reason == r.reason,
               "a character no one sees changes nothing");

    const std::string prefix = TypedMove::normalise(typed);
    for (const wxString& offered : TypedMove::completions(typed, next)) {
        const std::string word = StringConversion::toString(offered);
        FUZZ_CHECK(next.count(word) == 1 && word.compare(0, prefix.size(), prefix) == 0,
                   "a completion is a next word that begins with what is typed");
    }
    return 0;
}

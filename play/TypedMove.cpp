#include "TypedMove.h"

#include <wx/intl.h>

#include "InvisibleCharacters.h"
#include "StringConversion.h"
#include "UnicodeLetters.h"
#include "WordListUtil.h"

// The invisible characters are dropped rather than named in the reason: the
// player sees the word without them and could not find them in the field to
// delete them, and a direction mark quoted in the reason would turn its line
// around. No word list a player reads holds one inside a word.
std::string TypedMove::normalise(const wxString& typed)
{
    wxString text;
    text.reserve(typed.length());
    for (wxUniChar c : typed)
        if (!InvisibleCharacters::isFormat(static_cast<char32_t>(c.GetValue())))
            text += c;
    text.Trim(true).Trim(false);
    // Bytes that are not UTF-8 come back as they were, and those around a
    // character taken out may now spell one. Lowered by the engine's own
    // tables: the toolkit's follow the locale.
    return InvisibleCharacters::withoutFormat(UnicodeLetters::lowered(WordListUtil::toString(text)));
}

TypedMove::Result TypedMove::check(const wxString& current, const wxString& typed,
                                   const std::set<std::string>& nextWords, const Dictionary& dictionary,
                                   const LetterFolding& folding)
{
    const std::string asTyped = normalise(typed);
    const std::string meant = nextWords.count(asTyped) > 0 || folding.getRule() == LetterFolding::NONE
                                  ? std::string()
                                  : folding.meantAmong(asTyped, nextWords);
    const std::string& word = meant.empty() ? asTyped : meant;
    const std::string from = WordListUtil::toString(current);
    Result result;
    result.word = WordListUtil::toWxString(word);
    if (word.empty())
        result.verdict = EMPTY;
    else if (nextWords.count(word) > 0)
        result.verdict = MOVE;
    else if (word == from)
        result.verdict = SAME_WORD;
    else if (dictionary.find(word) == dictionary.end())
        result.verdict = NOT_A_WORD;
    else
        result.verdict = NOT_ONE_EDIT;
    result.reason = reasonFor(result.verdict, from, word);
    return result;
}

std::vector<wxString> TypedMove::completions(const wxString& typed, const std::set<std::string>& nextWords)
{
    const std::string prefix = normalise(typed);
    std::vector<wxString> found;
    // The set is in byte order, so the words with the prefix stand together.
    for (auto it = nextWords.lower_bound(prefix); it != nextWords.end() && it->compare(0, prefix.size(), prefix) == 0;
         ++it)
        found.push_back(WordListUtil::toWxString(*it));
    return found;
}

// A word as messages quote it: shortened, so that a pasted page cannot
// stretch the window.
wxString TypedMove::quoted(const std::string& word)
{
    return WordListUtil::toWxString(StringConversion::shortenForDisplay(word));
}

wxString TypedMove::reasonFor(Verdict verdict, const std::string& current, const std::string& typed)
{
    switch (verdict) {
    case MOVE:
        return wxString();
    case EMPTY:
        return wxString::Format(_("Type a word one edit from \"%s\"."), quoted(current));
    case SAME_WORD:
        return wxString::Format(_("\"%s\" is the word you are on."), quoted(typed));
    case NOT_A_WORD:
        return wxString::Format(_("\"%s\" is not in the word list."), quoted(typed));
    case NOT_ONE_EDIT:
        // TRANSLATORS: the typed word, then the word the player is on.
        return wxString::Format(_("\"%s\" is not one edit from \"%s\"."), quoted(typed), quoted(current));
    case NOT_THE_CLUE:
        return wxString::Format(_("\"%s\" is a word, but not the one this clue means."), quoted(typed));
    }
    return wxString();
}

TypedMove::Result TypedMove::notTheClue(const wxString& word)
{
    Result refused;
    refused.verdict = NOT_THE_CLUE;
    refused.word = word;
    refused.reason = reasonFor(NOT_THE_CLUE, std::string(), WordListUtil::toString(word));
    return refused;
}

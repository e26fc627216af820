#ifndef RUNGLE_LETTERFOLDING_H
#define RUNGLE_LETTERFOLDING_H

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

// Which typed letters count as one, the way each language's players expect
// to type their words: a word typed is taken for the list word it folds
// together with. The list keeps every word in its own spelling, and the
// board shows that spelling.
//
// English folds nothing. French ignores accents (and types œ and æ as oe
// and ae): "ete" is "été". Spanish folds the accented vowels and keeps ñ a
// letter of its own: "cancion" is "canción", "ano" is never "año". German
// keeps ä, ö, ü and ß letters and takes "ae", "oe", "ue" and "ss" typed for
// them: "strasse" is "straße", "schoen" is "schön", "schon" stays "schon".
// A word the list holds as typed is always itself.
class LetterFolding
{
public:
    enum Rule { NONE, FRENCH, SPANISH, GERMAN };

    // How often a word is used, higher the more; 0 when not known.
    typedef std::function<std::uint64_t(const std::string& word)> Frequency;

    explicit LetterFolding(Rule rule = NONE) : rule(rule) {}
    // The rule of a language, by its ISO 639-1 code ("de", "fr", "es");
    // NONE for English and any other.
    static LetterFolding forLanguage(std::string_view code);

    Rule getRule() const { return rule; }
    // The spelling under which typed and list words meet: two words fold
    // together when their keys are the same. Takes small letters, as the
    // list and a typed word (Match::typedWord) hold them.
    std::string key(std::string_view word) const;

    // Of words that fold together, the one shown: the most frequent when a
    // frequency is given, else (and between equals) the first in byte order.
    static bool shownBefore(const std::string& a, const std::string& b, const Frequency& frequency);

    // The word among words that typed means: typed itself when it is one,
    // else the word shown of those that fold together with it; empty when
    // none does. For a few words, such as the next words of a step.
    std::string meantAmong(const std::string& typed, const std::set<std::string>& words,
                           const Frequency& frequency = Frequency()) const;

private:
    void appendFolded(char32_t c, std::string& key) const;

    Rule rule;
};

#endif

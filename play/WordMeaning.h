#ifndef RUNGLE_WORDMEANING_H
#define RUNGLE_WORDMEANING_H

#include <cstddef>
#include <string>
#include <vector>

#include "Meanings.h"

// What the board tells of one word: the part of speech of its entry, the
// base form when the word is an inflection of another ("seen": see "see"),
// and the first senses of that entry. The word's own entry comes before any
// inflection's ("seed" is a seed, not "see" + "d"), the likeliest first
// among several. The texts are WordNet's own, in English, as plain text:
// without its quoted examples of use, and never an empty sense; the window
// words the rest in the player's language.
struct WordMeaning
{
    static constexpr std::size_t SENSES_SHOWN = 2;

    std::string word;
    // False for a word WordNet lacks, or has no sense of to show: nothing
    // below holds. When true, glosses holds at least one.
    bool found = false;
    Meaning::PartOfSpeech partOfSpeech = Meaning::NOUN;
    // Empty when the word is its own entry; a collocation's words apart.
    std::string baseForm;
    std::vector<std::string> glosses;

    // Only senses of the first entry, so that every gloss fits the part of
    // speech shown with them.
    static WordMeaning of(const Meanings& meanings, const std::string& word, std::size_t most = SENSES_SHOWN);
    // text cut to at most `letters` characters at a blank, an ellipsis
    // marking the cut; UTF-8 characters are never split.
    static std::string shortened(const std::string& text, std::size_t letters);
    // A gloss as the board shows it: the definition without its examples of
    // use; empty for a sense that has none.
    static std::string plainText(const std::string& gloss);
};

#endif

#ifndef RUNGLE_WORDMEANING_H
#define RUNGLE_WORDMEANING_H

#include <cstddef>
#include <string>
#include <vector>

#include "Meanings.h"

// What the board tells of one word: its likeliest entry's part of speech,
// the base form when the word is an inflection of another ("timed": see
// "time"), and the first senses of that entry. The texts are WordNet's own,
// in English; the window words the rest in the player's language.
struct WordMeaning
{
    static constexpr std::size_t SENSES_SHOWN = 2;

    std::string word;
    // False for a word WordNet lacks: nothing below holds.
    bool found = false;
    Meaning::PartOfSpeech partOfSpeech = Meaning::NOUN;
    // Empty when the word is its own entry.
    std::string baseForm;
    std::vector<std::string> glosses;

    // Only senses of the first entry, so that every gloss fits the part of
    // speech shown with them.
    static WordMeaning of(const Meanings& meanings, const std::string& word, std::size_t most = SENSES_SHOWN);
    // text cut to at most `letters` characters at a blank, an ellipsis
    // marking the cut; UTF-8 characters are never split.
    static std::string shortened(const std::string& text, std::size_t letters);
};

#endif

#ifndef RUNGLE_CLUEFINDER_H
#define RUNGLE_CLUEFINDER_H

#include <string>
#include <vector>

#include "Meanings.h"

// The clue of a rung in a clue ladder: the first of the word's senses, the
// likeliest first, whose definition does not give the word away and says
// more than where to look. A definition gives the word away when one of its
// words is the word itself or the sense's base form, or shares their stem
// (see sharesStem): "absence: the state of being absent" does, through
// "absent". A bare cross-reference ("plural of ox", "see also cattle") is
// no clue. The clue is the definition alone: without WordNet's examples of
// use and without what follows it after a semicolon. The texts are
// WordNet's, in English, as plain text.
class ClueFinder
{
public:
    // The clue of word among its senses, as Meanings gives them; empty when
    // no sense makes one.
    static std::string clueOf(const std::string& word, const std::vector<Meaning>& senses);
    // The same, the senses read from WordNet.
    static std::string clueOf(const Meanings& meanings, const std::string& word);

    // Whether a word of text (a run of letters, capitals read as small
    // letters) is key or shares its stem; for a key of several words (a
    // collocation's base form), any of them.
    static bool givesAway(const std::string& text, const std::string& key);
    // Whether token and key share a stem: for a key of at most four letters,
    // the token begins with the whole key ("cat": "cat", "cats", "catty");
    // for a longer one, either the key begins with a token of four letters
    // or more ("coldness": "cold"), or the two share their first letters up
    // to all but the key's last two, never fewer than four ("absence":
    // "absent", through "absen"). "war" is no stem of "warm", nor "bolt" of
    // "bold". It errs towards giving away: a clue refused costs only the
    // next sense.
    static bool sharesStem(const std::string& token, const std::string& key);
    // Whether the definition only sends the reader to another word: it
    // begins with a phrase such as "plural of", "see" or "past tense of"
    // (after an article, if any) and names no more than a few words after it.
    static bool isCrossReference(const std::string& text);

private:
    ClueFinder() = delete;
};

#endif

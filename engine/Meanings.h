#ifndef RUNGLE_MEANINGS_H
#define RUNGLE_MEANINGS_H

#include <cstddef>
#include <string>
#include <vector>

// One sense of a word, as WordNet gives it.
struct Meaning
{
    enum PartOfSpeech { NOUN, VERB, ADJECTIVE, ADVERB };

    PartOfSpeech partOfSpeech = NOUN;
    // The word of WordNet's entry: the base form of an inflected word
    // ("time" for "timed").
    std::string lemma;
    // The definition, without WordNet's examples of use.
    std::string gloss;

    // "noun", "verb", "adjective" or "adverb": English, as the glosses are.
    static const char* nameOf(PartOfSpeech partOfSpeech);
};

// What words mean, read from WordNet's data files (Debian's wordnet-base).
// Nothing is read until the first look-up, and nothing is kept after one:
// each look-up searches the sorted index files where they lie and reads the
// one line of each sense. An inflected word finds its base form through
// WordNet's lists of irregular forms and its rules for regular endings.
// Without the files every look-up finds nothing and isAvailable says so.
// A look-up only reads files, so any number may run at once.
class Meanings
{
public:
    static const char* const DEFAULT_FOLDER;
    static constexpr std::size_t ALL = static_cast<std::size_t>(-1);

    // The folder named by WNSEARCHDIR, as for WordNet's own tools, else
    // DEFAULT_FOLDER, where Debian installs the files.
    static std::string defaultFolder();

    explicit Meanings(const std::string& folder = defaultFolder());

    // Whether WordNet's index and data files are there to be read.
    bool isAvailable() const;
    // The senses of word (letters of any case), at most `most`: those of the
    // word's likeliest entry first (WordNet's counts of how often each was
    // met in its texts), each entry's senses in WordNet's order. Empty for a
    // word WordNet does not know, and without the files.
    std::vector<Meaning> meaningsOf(const std::string& word, std::size_t most = ALL) const;
    // The base forms of word that WordNet has an entry for, as a part of
    // speech, the word itself first when it has one.
    std::vector<std::string> baseFormsOf(const std::string& word, Meaning::PartOfSpeech partOfSpeech) const;

private:
    struct Entry;

    std::vector<Entry> entriesOf(const std::string& word) const;
    std::string path(const char* name, Meaning::PartOfSpeech partOfSpeech) const;

    std::string folder;
};

#endif

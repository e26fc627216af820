#ifndef RUNGLE_MEANINGS_H
#define RUNGLE_MEANINGS_H

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ReadBudget;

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
// A look-up only reads files, so any number may run at once, and its work is
// bounded (see Limits) so that it may run on the window's thread whatever
// the files hold.
class Meanings
{
public:
    static const char* const DEFAULT_FOLDER;
    static constexpr std::size_t ALL = static_cast<std::size_t>(-1);

    // What one look-up may do before it gives up with what it has found.
    // The defaults are well above what WordNet 3.0 needs and well below a
    // frame of the window's time.
    struct Limits
    {
        // Data lines read, over all the entries of the word. A real entry has
        // at most 59 senses (the verb "break"), and an inflected word meets a
        // few entries: "breaks" follows 75 senses.
        std::size_t senses = 150;
        // An index or exception line longer than this is damage: WordNet's
        // longest index line has 567 bytes, its longest exception line 46.
        std::size_t indexLine = 4096;
        // A data line longer than this is damage: WordNet's longest, the city
        // synset with its hundreds of links, has 12972 bytes.
        std::size_t dataLine = 16384;
        // All the bytes read, searches of the index and exception files
        // included. The most a word of the game's list needs is 133 KB
        // ("carries"); 1 MiB read from the page cache takes one to two
        // milliseconds.
        std::uint64_t bytes = 1 << 20;
        // For files that answer slowly (a network folder, a disk spinning
        // up): a look-up that takes more is cut short rather than hold the
        // window, which draws a frame every 16 ms. One from the page cache
        // takes well under a millisecond.
        std::chrono::milliseconds time{10};
    };

    // The outcome of one look-up, with what it cost.
    struct LookUp
    {
        std::vector<Meaning> meanings;
        std::size_t sensesFollowed = 0;
        std::uint64_t bytesRead = 0;
        // False when a limit cut the look-up short: the meanings are those
        // found before.
        bool complete = true;
    };

    // The folder named by WNSEARCHDIR, as for WordNet's own tools, else
    // DEFAULT_FOLDER, where Debian installs the files.
    static std::string defaultFolder();

    explicit Meanings(const std::string& folder = defaultFolder());
    Meanings(const std::string& folder, const Limits& limits);

    // Whether WordNet's index and data files are there to be read.
    bool isAvailable() const;
    // The senses of word (letters of any case), at most `most`: those of the
    // word's likeliest entry first (WordNet's counts of how often each was
    // met in its texts), each entry's senses in WordNet's order. Empty for a
    // word WordNet does not know, and without the files.
    std::vector<Meaning> meaningsOf(const std::string& word, std::size_t most = ALL) const;
    // The same look-up, with its cost.
    LookUp lookUp(const std::string& word, std::size_t most = ALL) const;
    // The base forms of word that WordNet has an entry for, as a part of
    // speech, the word itself first when it has one.
    std::vector<std::string> baseFormsOf(const std::string& word, Meaning::PartOfSpeech partOfSpeech) const;

private:
    struct Entry;

    std::vector<Entry> entriesOf(const std::string& word, ReadBudget& budget) const;
    std::string path(const char* name, Meaning::PartOfSpeech partOfSpeech) const;
    ReadBudget budget() const;

    std::string folder;
    Limits limits;
};

#endif

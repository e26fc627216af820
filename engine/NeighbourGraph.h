#ifndef RUNGLE_NEIGHBOURGRAPH_H
#define RUNGLE_NEIGHBOURGRAPH_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Alphabet.h"
#include "WordStore.h"
#include "WordTypes.h"

// The dictionary as an immutable graph of one-edit steps between word ids,
// built once, so that a search walks flat arrays instead of building and
// looking up every candidate string of every word it meets.
//
// A step leads from a word to another by deleting any one character, or by
// changing one character to, or inserting, one of the list's small letters
// (a to z always; Alphabet says which others). Inside, the graph is built
// and searched over each word's units, one a character, and it speaks UTF-8
// at its edges: the words given and those it gives back are the list's own
// spelling. The step back is not always a step ("caT" to "cat" is one, "cat"
// to "caT" is not), which is why the graph keeps the words a step comes from
// as well as those it leads to.
//
// Read-only once built: any number of threads may use one graph at once.
// Words are taken exactly as given; trimming and lower-casing are the
// caller's. The words together must stay under 4 GiB.
class NeighbourGraph
{
public:
    typedef std::uint32_t WordId;
    static constexpr WordId NO_WORD = 0xFFFFFFFF;

    // Ids of the graph, in ascending byte order of their words.
    struct Ids {
        const WordId* first;
        const WordId* last;
        const WordId* begin() const { return first; }
        const WordId* end() const { return last; }
        std::size_t size() const { return static_cast<std::size_t>(last - first); }
        bool empty() const { return first == last; }
    };

    // Made by NeighbourGraphBuilder, and then only read.
    NeighbourGraph(NeighbourGraph&&) = default;
    NeighbourGraph& operator=(NeighbourGraph&&) = default;

    std::size_t size() const { return words->size(); }
    // Ids follow the byte order of the words, so sorting ids sorts words.
    WordId idOf(std::string_view word) const;
    std::string_view wordOf(WordId id) const;

    // The words one step away from the word of id.
    Ids neighbours(WordId id) const;
    // The words from which one step leads to the word of id.
    Ids predecessors(WordId id) const;
    // The same for any word, in the dictionary or not, in ascending order.
    // A word outside the dictionary is looked up through its candidates;
    // the result is empty when stop is set meanwhile.
    std::vector<WordId> neighboursOf(std::string_view word, const std::atomic<bool>* stop = nullptr) const;
    std::vector<WordId> predecessorsOf(std::string_view word, const std::atomic<bool>* stop = nullptr) const;
    // Every dictionary word one step away from word, as the drop-down shows them.
    std::set<std::string> nextWords(std::string_view word) const;

    // Words joined by steps in either direction share a component; there is
    // no ladder between words of different components, either way round.
    std::uint32_t componentOf(WordId id) const { return components[id]; }

    // A shortest ladder from start to end: each word one step from the one
    // before it, every word between the two a dictionary word. One word when
    // the two are equal; empty when there is none, or when stop is set
    // before the search ends.
    std::vector<std::string> shortestPath(const std::string& start, const std::string& end,
                                          const std::atomic<bool>* stop = nullptr) const;

    // What the graph holds on the heap, its store of words included, which
    // it may share with the dictionary it was built on.
    std::size_t memoryBytes() const;

protected:
    // What a graph is made of, for NeighbourGraphBuilder, the graph under
    // construction, to fill: once built, a graph is only read.
    NeighbourGraph() = default;

    static constexpr std::uint64_t EMPTY_SLOT = WordStore::EMPTY_SLOT;

    // Only these units may a step put into a word.
    bool isLetter(unsigned char unit) const { return alphabet.isLetter(unit); }
    static std::size_t onlyDifference(std::string_view a, std::string_view b);

    std::size_t presenceBit(std::uint64_t h) const;
    // The units of the word of id; buffer holds them unless the word is its
    // own units.
    std::string_view unitsOf(WordId id, std::string& buffer) const;
    // The units of a word given, buffer holding them when they are not the
    // word itself; false when it holds a character no list word has.
    bool unitsOfGiven(std::string_view word, std::string& buffer, std::string_view& units) const;
    template <typename Equals>
    WordId find(std::uint64_t hash, std::size_t length, Equals equals) const;
    WordId idOfUnits(std::string_view units) const;
    WordId findDeletion(std::string_view word, const std::vector<std::uint64_t>& prefix, std::size_t at) const;
    WordId findChange(std::string_view word, const std::vector<std::uint64_t>& prefix, std::size_t at,
                      unsigned char byte) const;
    WordId findInsertion(std::string_view word, const std::vector<std::uint64_t>& prefix, std::size_t at,
                         unsigned char byte) const;

    std::vector<WordId> oneEditFrom(std::string_view word, const std::vector<unsigned char>& bytes,
                                    bool ownLettersOnly, const std::atomic<bool>* stop) const;
    std::vector<WordId> rootsFrom(std::string_view word, WordId id, bool forward,
                                  const std::atomic<bool>* stop) const;
    bool shareComponent(const std::vector<WordId>& forward, const std::vector<WordId>& backward) const;
    std::vector<WordId> searchIds(std::vector<WordId> forward, std::vector<WordId> backward,
                                  const std::atomic<bool>* stop) const;
    WordId expand(std::vector<WordId>& frontier, std::vector<WordId>& next, std::vector<WordId>& mine,
                  const std::vector<WordId>& theirs, bool forward, const std::atomic<bool>* stop) const;

    // From a word's units to its id: the store's own table when the units
    // are the bytes.
    const std::vector<std::uint64_t>& table() const { return unitSlots.empty() ? words->table() : unitSlots; }

    Alphabet alphabet;
    // The words in byte order, word i of id i: the dictionary's own store
    // when its words came in that order, else a sorted copy. A word's units
    // are made from its bytes when they are not the bytes themselves.
    std::shared_ptr<const WordStore> words = std::make_shared<WordStore>();
    // In bytes, which no word has fewer of than units.
    std::size_t longest = 0;
    // The distinct units of all words: a word outside the dictionary only
    // needs these tried where a step from a dictionary word may hold any unit.
    std::vector<unsigned char> unitsUsed;
    // Open addressing from a word's units' hash to its id, the hash's upper
    // half kept beside the id so that most misses never touch the words;
    // empty when the units are the bytes, whose table the store holds.
    std::vector<std::uint64_t> unitSlots;
    // One bit for every hash value a word has, checked before the table.
    std::vector<std::uint64_t> present;
    std::vector<std::uint64_t> powers;

    std::vector<std::uint32_t> neighbourStart;
    std::vector<WordId> neighbourIds;
    // Left empty when every step can be taken back, as in a list of a to z
    // words: the predecessors are then the neighbours.
    std::vector<std::uint32_t> predecessorStart;
    std::vector<WordId> predecessorIds;
    std::vector<std::uint32_t> components;
};

#endif

#ifndef RUNGLE_WORDSTORE_H
#define RUNGLE_WORDSTORE_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Words kept once: their bytes one after the other in one buffer, where
// each begins, and an open-addressing table from a word to its index.
//
// The table hashes as the word graph does (WordHash over the bytes), and
// its slots are the graph's (the hash's upper half beside the index), so
// that a graph of words in byte order whose units are their bytes takes the
// store as it is, words and table, instead of a copy of its own: the
// dictionary and its graph then hold each word once.
//
// The words together must stay under 4 GiB and their number under
// 2^32 - 1: a word beyond that is refused.
class WordStore
{
public:
    static constexpr std::uint32_t NO_WORD = 0xFFFFFFFF;
    static constexpr std::uint64_t EMPTY_SLOT = ~0ULL;

    WordStore() = default;

    std::size_t size() const { return start.size() - 1; }
    std::size_t byteCount() const { return bytes.size(); }
    // The word of index k, k below size(), in the order they were added.
    std::string_view wordAt(std::size_t k) const
    {
        return std::string_view(bytes.data() + start[k], start[k + 1] - start[k]);
    }
    // Whether every word sorts after the one before it, bytewise.
    bool inByteOrder() const { return byteOrder; }

    // The index of word, or NO_WORD.
    std::uint32_t indexOf(std::string_view word) const;
    // The index of word, added unless it is there; new says which. NO_WORD
    // when it is refused for the limits above.
    std::uint32_t add(std::string_view word, bool& isNew);
    // Room for this many words in all, and this many bytes of them.
    void reserve(std::size_t words, std::size_t wordBytes);
    void shrinkToFit();

    // For the graph that takes the table as its own.
    const std::vector<std::uint64_t>& table() const { return slots; }
    const std::vector<std::uint32_t>& starts() const { return start; }
    const std::vector<char>& allBytes() const { return bytes; }

    std::size_t memoryBytes() const;

private:
    static std::uint64_t slotHashOf(std::string_view word);
    std::size_t slotOf(std::string_view word, std::uint64_t h) const;
    void growTable(std::size_t words);

    std::vector<char> bytes;
    // Word k runs from start[k] to start[k + 1].
    std::vector<std::uint32_t> start{0};
    std::vector<std::uint64_t> slots;
    bool byteOrder = true;
};

#endif

#include "WordStore.h"

#include <algorithm>

#include "WordHash.h"

namespace {

// At most half full, as the word graph's own table: a probe seldom meets
// more than one other word.
const std::size_t SLOTS_PER_WORD = 2;
const std::size_t FEWEST_SLOTS = 16;

} // namespace

std::uint64_t WordStore::slotHashOf(std::string_view word)
{
    std::uint64_t hash = 0;
    for (std::size_t k = 0; k < word.size(); ++k)
        hash = hash * WordHash::BASE + WordHash::byteAt(word, k) + 1;
    return WordHash::slotHash(hash, word.size());
}

// The slot that holds word, or the empty one where it would go.
std::size_t WordStore::slotOf(std::string_view word, std::uint64_t h) const
{
    const std::size_t mask = slots.size() - 1;
    const std::uint64_t tag = h & WordHash::HIGH_HALF;
    for (std::size_t at = h & mask;; at = (at + 1) & mask) {
        const std::uint64_t slot = slots[at];
        if (slot == EMPTY_SLOT || ((slot & WordHash::HIGH_HALF) == tag && wordAt(slot & ~WordHash::HIGH_HALF) == word))
            return at;
    }
}

std::uint32_t WordStore::indexOf(std::string_view word) const
{
    if (slots.empty())
        return NO_WORD;
    const std::uint64_t slot = slots[slotOf(word, slotHashOf(word))];
    return slot == EMPTY_SLOT ? NO_WORD : static_cast<std::uint32_t>(slot);
}

std::uint32_t WordStore::add(std::string_view word, bool& isNew)
{
    isNew = false;
    if (size() + 1 >= NO_WORD || bytes.size() + word.size() >= NO_WORD)
        return NO_WORD;
    if (slots.size() < SLOTS_PER_WORD * (size() + 1))
        growTable(size() + 1);
    const std::uint64_t h = slotHashOf(word);
    const std::size_t at = slotOf(word, h);
    if (slots[at] != EMPTY_SLOT)
        return static_cast<std::uint32_t>(slots[at]);
    const std::uint32_t index = static_cast<std::uint32_t>(size());
    byteOrder = byteOrder && (index == 0 || wordAt(index - 1) < word);
    slots[at] = (h & WordHash::HIGH_HALF) | index;
    bytes.insert(bytes.end(), word.begin(), word.end());
    start.push_back(static_cast<std::uint32_t>(bytes.size()));
    isNew = true;
    return index;
}

// A table for this many words, those already in placed again.
void WordStore::growTable(std::size_t words)
{
    std::size_t capacity = FEWEST_SLOTS;
    while (capacity < SLOTS_PER_WORD * words)
        capacity <<= 1;
    if (capacity <= slots.size())
        return;
    std::vector<std::uint64_t>(capacity, EMPTY_SLOT).swap(slots);
    const std::size_t mask = capacity - 1;
    for (std::size_t k = 0; k < size(); ++k) {
        const std::uint64_t h = slotHashOf(wordAt(k));
        std::size_t at = h & mask;
        while (slots[at] != EMPTY_SLOT)
            at = (at + 1) & mask;
        slots[at] = (h & WordHash::HIGH_HALF) | k;
    }
}

void WordStore::reserve(std::size_t words, std::size_t wordBytes)
{
    start.reserve(words + 1);
    bytes.reserve(wordBytes);
    growTable(words);
}

void WordStore::shrinkToFit()
{
    bytes.shrink_to_fit();
    start.shrink_to_fit();
}

std::size_t WordStore::memoryBytes() const
{
    return bytes.capacity() + start.capacity() * sizeof(std::uint32_t) + slots.capacity() * sizeof(std::uint64_t);
}

#include "Dictionary.h"

#include <algorithm>
#include <functional>

namespace {

const std::uint64_t HIGH_HALF = 0xFFFFFFFF00000000ULL;
const std::uint64_t LOW_HALF = 0x00000000FFFFFFFFULL;
// Below half full, a probe seldom meets more than one other word.
const std::size_t SLOTS_PER_WORD = 2;

} // namespace

std::uint64_t Dictionary::hashOf(std::string_view word)
{
    return std::hash<std::string_view>()(word);
}

// The slot that holds word, or the empty one where it would go.
std::size_t Dictionary::slotOf(std::string_view word, std::uint64_t hash) const
{
    const std::size_t mask = slots.size() - 1;
    const std::uint64_t tag = hash & HIGH_HALF;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const std::uint64_t slot = slots[at];
        if (slot == EMPTY)
            return at;
        if ((slot & HIGH_HALF) == tag && wordAt(slot & LOW_HALF) == word)
            return at;
    }
}

Dictionary::const_iterator Dictionary::find(std::string_view word) const
{
    if (slots.empty())
        return end();
    const std::uint64_t slot = slots[slotOf(word, hashOf(word))];
    return slot == EMPTY ? end() : const_iterator(this, slot & LOW_HALF);
}

std::pair<Dictionary::const_iterator, bool> Dictionary::insert(std::string_view word)
{
    if (size() + 1 >= NO_WORD || bytes.size() + word.size() > NO_WORD)
        return {end(), false};
    if (slots.size() < SLOTS_PER_WORD * (size() + 1))
        growTable(std::max<std::size_t>(16, 2 * size()));
    const std::uint64_t hash = hashOf(word);
    const std::size_t at = slotOf(word, hash);
    if (slots[at] != EMPTY)
        return {const_iterator(this, slots[at] & LOW_HALF), false};
    const std::size_t id = size();
    slots[at] = (hash & HIGH_HALF) | id;
    bytes.insert(bytes.end(), word.begin(), word.end());
    start.push_back(static_cast<std::uint32_t>(bytes.size()));
    return {const_iterator(this, id), true};
}

// A table for this many words, the words already in placed again.
void Dictionary::growTable(std::size_t words)
{
    std::size_t capacity = 16;
    while (capacity < SLOTS_PER_WORD * words)
        capacity <<= 1;
    if (capacity <= slots.size())
        return;
    std::vector<std::uint64_t>(capacity, EMPTY).swap(slots);
    const std::size_t mask = capacity - 1;
    for (std::size_t id = 0; id < size(); ++id) {
        const std::uint64_t hash = hashOf(wordAt(id));
        std::size_t at = hash & mask;
        while (slots[at] != EMPTY)
            at = (at + 1) & mask;
        slots[at] = (hash & HIGH_HALF) | id;
    }
}

void Dictionary::reserve(std::size_t words, std::size_t wordBytes)
{
    start.reserve(words + 1);
    bytes.reserve(wordBytes);
    growTable(words);
}

void Dictionary::shrinkToFit()
{
    bytes.shrink_to_fit();
    start.shrink_to_fit();
}

void Dictionary::clear()
{
    Dictionary().swap(*this);
}

void Dictionary::swap(Dictionary& other) noexcept
{
    bytes.swap(other.bytes);
    start.swap(other.start);
    slots.swap(other.slots);
}

bool Dictionary::operator==(const Dictionary& other) const
{
    if (size() != other.size())
        return false;
    for (std::size_t k = 0; k < size(); ++k)
        if (other.find(wordAt(k)) == other.end())
            return false;
    return true;
}

std::size_t Dictionary::memoryBytes() const
{
    return bytes.capacity() + start.capacity() * sizeof(std::uint32_t) + slots.capacity() * sizeof(std::uint64_t);
}

#include "NeighbourGraph.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "StopFlag.h"
#include "WordHash.h"

namespace {

typedef NeighbourGraph::WordId WordId;

// Marks of the search's parent arrays: a word not reached yet, and a word
// its side started from.
const WordId UNSEEN = 0xFFFFFFFF;
const WordId ROOT = 0xFFFFFFFE;

// memcmp with a length of zero may still not be handed a null pointer.
bool sameBytes(const char* a, const char* b, std::size_t count)
{
    return count == 0 || std::memcmp(a, b, count) == 0;
}

void sortAndDrop(std::vector<WordId>& ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

bool hasByteBeyondAscii(std::string_view word)
{
    for (char c : word)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

void keep(WordId id, std::vector<WordId>& ids)
{
    if (id != NeighbourGraph::NO_WORD)
        ids.push_back(id);
}

std::vector<WordId> joinedPath(WordId meeting, const std::vector<WordId>& fromStart,
                               const std::vector<WordId>& fromEnd)
{
    std::vector<WordId> path;
    for (WordId id = meeting; id != ROOT; id = fromStart[id])
        path.push_back(id);
    std::reverse(path.begin(), path.end());
    for (WordId id = fromEnd[meeting]; id != ROOT; id = fromEnd[id])
        path.push_back(id);
    return path;
}

template <typename T>
std::size_t heapBytes(const std::vector<T>& array)
{
    return array.capacity() * sizeof(T);
}

} // namespace

// The one position where two words of the same length differ, or npos when
// they differ in none or in more than one.
std::size_t NeighbourGraph::onlyDifference(std::string_view a, std::string_view b)
{
    std::size_t at = std::string_view::npos;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k] == b[k])
            continue;
        if (at != std::string_view::npos)
            return std::string_view::npos;
        at = k;
    }
    return at;
}

// ---------------------------------------------------------------------------
// Looking words up

template <typename Equals>
NeighbourGraph::WordId NeighbourGraph::find(std::uint64_t hash, std::size_t length, Equals equals) const
{
    const std::uint64_t h = WordHash::slotHash(hash, length);
    const std::size_t bit = presenceBit(h);
    if ((present[bit / 64] >> bit % 64 & 1) == 0)
        return NO_WORD;
    const std::vector<std::uint64_t>& slots = table();
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = h & mask;; at = (at + 1) & mask) {
        const std::uint64_t slot = slots[at];
        if (slot == EMPTY_SLOT)
            return NO_WORD;
        const WordId id = static_cast<WordId>(slot);
        if ((slot & WordHash::HIGH_HALF) != (h & WordHash::HIGH_HALF))
            continue;
        if (alphabet.unitsAreBytes()) {
            const std::string_view word = words->wordAt(id);
            if (word.size() == length && equals(word.data()))
                return id;
            continue;
        }
        std::string buffer;
        const std::string_view units = unitsOf(id, buffer);
        if (units.size() == length && equals(units.data()))
            return id;
    }
}

std::string_view NeighbourGraph::unitsOf(WordId id, std::string& buffer) const
{
    if (alphabet.unitsAreBytes())
        return wordOf(id);
    buffer.clear();
    alphabet.toUnits(wordOf(id), buffer);
    return buffer;
}

bool NeighbourGraph::unitsOfGiven(std::string_view word, std::string& buffer, std::string_view& units) const
{
    if (alphabet.unitsAreBytes() && !hasByteBeyondAscii(word)) {
        units = word;
        return true;
    }
    buffer.clear();
    const bool known = alphabet.toUnits(word, buffer);
    units = buffer;
    return known;
}

NeighbourGraph::WordId NeighbourGraph::idOf(std::string_view word) const
{
    if (word.size() > longest)
        return NO_WORD;
    // A list of ASCII words holds no word with another byte: such a word is
    // simply not found.
    if (alphabet.unitsAreBytes())
        return idOfUnits(word);
    std::string buffer;
    std::string_view units;
    return unitsOfGiven(word, buffer, units) ? idOfUnits(units) : NO_WORD;
}

NeighbourGraph::WordId NeighbourGraph::idOfUnits(std::string_view units) const
{
    std::uint64_t hash = 0;
    for (std::size_t k = 0; k < units.size(); ++k)
        hash = hash * WordHash::BASE + WordHash::byteAt(units, k) + 1;
    return find(hash, units.size(), [units](const char* w) { return sameBytes(w, units.data(), units.size()); });
}

std::string_view NeighbourGraph::wordOf(WordId id) const
{
    return words->wordAt(id);
}

NeighbourGraph::WordId NeighbourGraph::findDeletion(std::string_view word, const std::vector<std::uint64_t>& prefix,
                                                    std::size_t at) const
{
    const std::size_t tail = word.size() - 1 - at;
    const std::uint64_t hash = prefix[at] * powers[tail] + (prefix.back() - prefix[at + 1] * powers[tail]);
    return find(hash, word.size() - 1, [word, at, tail](const char* w) {
        return sameBytes(w, word.data(), at) && sameBytes(w + at, word.data() + at + 1, tail);
    });
}

NeighbourGraph::WordId NeighbourGraph::findChange(std::string_view word, const std::vector<std::uint64_t>& prefix,
                                                  std::size_t at, unsigned char byte) const
{
    const std::size_t tail = word.size() - 1 - at;
    const std::uint64_t hash =
        prefix.back() + (static_cast<std::uint64_t>(byte) - WordHash::byteAt(word, at)) * powers[tail];
    return find(hash, word.size(), [word, at, tail, byte](const char* w) {
        return static_cast<unsigned char>(w[at]) == byte && sameBytes(w, word.data(), at) &&
               sameBytes(w + at + 1, word.data() + at + 1, tail);
    });
}

NeighbourGraph::WordId NeighbourGraph::findInsertion(std::string_view word, const std::vector<std::uint64_t>& prefix,
                                                     std::size_t at, unsigned char byte) const
{
    const std::size_t tail = word.size() - at;
    const std::uint64_t hash =
        (prefix[at] * WordHash::BASE + byte + 1) * powers[tail] + (prefix.back() - prefix[at] * powers[tail]);
    return find(hash, word.size() + 1, [word, at, tail, byte](const char* w) {
        return static_cast<unsigned char>(w[at]) == byte && sameBytes(w, word.data(), at) &&
               sameBytes(w + at + 1, word.data() + at, tail);
    });
}

// ---------------------------------------------------------------------------
// Neighbours

NeighbourGraph::Ids NeighbourGraph::neighbours(WordId id) const
{
    const WordId* ids = neighbourIds.data();
    return Ids{ids + neighbourStart[id], ids + neighbourStart[id + 1]};
}

NeighbourGraph::Ids NeighbourGraph::predecessors(WordId id) const
{
    if (predecessorStart.empty())
        return neighbours(id);
    const WordId* ids = predecessorIds.data();
    return Ids{ids + predecessorStart[id], ids + predecessorStart[id + 1]};
}

// A word outside the dictionary tries its candidates, 53n + 26 on a list of
// a to z; one more than a unit longer than the longest word can have none.
// A character no list word has is FOREIGN among its units: the candidates
// that keep one find nothing, those that take it out or change it may.
std::vector<NeighbourGraph::WordId> NeighbourGraph::neighboursOf(std::string_view word,
                                                                 const std::atomic<bool>* stop) const
{
    const WordId id = idOf(word);
    if (id != NO_WORD) {
        const Ids ids = neighbours(id);
        return std::vector<WordId>(ids.begin(), ids.end());
    }
    std::string buffer;
    std::string_view units;
    unitsOfGiven(word, buffer, units);
    return oneEditFrom(units, alphabet.letters(), false, stop);
}

// The mirror image: a step into the word inserts or changes to one of its
// letters, or deletes a unit that any dictionary word may hold.
std::vector<NeighbourGraph::WordId> NeighbourGraph::predecessorsOf(std::string_view word,
                                                                   const std::atomic<bool>* stop) const
{
    const WordId id = idOf(word);
    if (id != NO_WORD) {
        const Ids ids = predecessors(id);
        return std::vector<WordId>(ids.begin(), ids.end());
    }
    std::string buffer;
    std::string_view units;
    unitsOfGiven(word, buffer, units);
    return oneEditFrom(units, unitsUsed, true, stop);
}

// The dictionary words that hold one of the given units where the units of
// the word have none (inserted) or another unit (changed), or that lack one
// of its units. Towards the word, a step can only make a letter: with
// ownLettersOnly, a position whose unit is no letter is neither changed nor
// deleted.
std::vector<NeighbourGraph::WordId> NeighbourGraph::oneEditFrom(std::string_view word,
                                                                const std::vector<unsigned char>& bytes,
                                                                bool ownLettersOnly,
                                                                const std::atomic<bool>* stop) const
{
    std::vector<WordId> found;
    if (word.size() > longest + 1)
        return found;
    std::vector<std::uint64_t> prefix;
    WordHash::prefixHashes(word, prefix);
    for (std::size_t at = 0; at <= word.size(); ++at) {
        if (stopped(stop))
            return std::vector<WordId>();
        for (unsigned char byte : bytes)
            keep(findInsertion(word, prefix, at, byte), found);
        if (at == word.size() || (ownLettersOnly && !isLetter(WordHash::byteAt(word, at))))
            continue;
        if (at == 0 || word[at] != word[at - 1])
            keep(findDeletion(word, prefix, at), found);
        for (unsigned char byte : bytes)
            if (byte != WordHash::byteAt(word, at))
                keep(findChange(word, prefix, at, byte), found);
    }
    sortAndDrop(found);
    return found;
}

std::set<std::string> NeighbourGraph::nextWords(std::string_view word) const
{
    std::set<std::string> words;
    const WordId id = idOf(word);
    const std::vector<WordId> outside = id == NO_WORD ? neighboursOf(word) : std::vector<WordId>();
    const Ids ids = id == NO_WORD ? Ids{outside.data(), outside.data() + outside.size()} : neighbours(id);
    // Ids come in the order of the words, so every word goes in at the end.
    for (WordId next : ids)
        words.emplace_hint(words.end(), wordOf(next));
    return words;
}

// The bits above those that pick a slot, so that words sharing a stretch of
// the table still spread over the bits.
std::size_t NeighbourGraph::presenceBit(std::uint64_t h) const
{
    return (h >> 24 ^ h >> 40) & (present.size() * 64 - 1);
}

std::size_t NeighbourGraph::memoryBytes() const
{
    return words->memoryBytes() + heapBytes(unitsUsed) + heapBytes(unitSlots) + heapBytes(present) +
           heapBytes(powers) + heapBytes(neighbourStart) + heapBytes(neighbourIds) + heapBytes(predecessorStart) +
           heapBytes(predecessorIds) + heapBytes(components) + alphabet.memoryBytes();
}

// ---------------------------------------------------------------------------
// Shortest path

std::vector<std::string> NeighbourGraph::shortestPath(const std::string& start, const std::string& end,
                                                      const std::atomic<bool>* stop) const
{
    if (start == end)
        return std::vector<std::string>{start};
    const WordId first = idOf(start);
    const WordId last = idOf(end);
    // Two words outside the dictionary have no word between them to find.
    if (first == NO_WORD && last == NO_WORD && alphabet.isStep(start, end))
        return stopped(stop) ? std::vector<std::string>() : std::vector<std::string>{start, end};
    std::vector<WordId> forward = rootsFrom(start, first, true, stop);
    std::vector<WordId> backward = rootsFrom(end, last, false, stop);
    if (!shareComponent(forward, backward))
        return std::vector<std::string>();
    const std::vector<WordId> ids = searchIds(std::move(forward), std::move(backward), stop);
    if (ids.empty())
        return std::vector<std::string>();

    std::vector<std::string> ladder;
    ladder.reserve(ids.size() + 2);
    if (first == NO_WORD)
        ladder.push_back(start);
    for (WordId id : ids)
        ladder.emplace_back(wordOf(id));
    if (last == NO_WORD)
        ladder.push_back(end);
    return ladder;
}

// A side starts from its own word, or, for a word outside the dictionary,
// from the dictionary words one step from it (or to it, for the end).
std::vector<NeighbourGraph::WordId> NeighbourGraph::rootsFrom(std::string_view word, WordId id, bool forward,
                                                              const std::atomic<bool>* stop) const
{
    if (id != NO_WORD)
        return std::vector<WordId>{id};
    return forward ? neighboursOf(word, stop) : predecessorsOf(word, stop);
}

bool NeighbourGraph::shareComponent(const std::vector<WordId>& forward, const std::vector<WordId>& backward) const
{
    std::vector<std::uint32_t> ends;
    for (WordId id : backward)
        ends.push_back(components[id]);
    std::sort(ends.begin(), ends.end());
    for (WordId id : forward)
        if (std::binary_search(ends.begin(), ends.end(), components[id]))
            return true;
    return false;
}

// Two-sided breadth-first search, a whole level of the smaller side at a
// time. The first word found by both sides lies on a shortest ladder: had a
// shorter one existed, an earlier level would already have shared a word.
std::vector<NeighbourGraph::WordId> NeighbourGraph::searchIds(std::vector<WordId> forward, std::vector<WordId> backward,
                                                              const std::atomic<bool>* stop) const
{
    if (stopped(stop))
        return std::vector<WordId>();
    std::vector<WordId> fromStart(size(), UNSEEN);
    std::vector<WordId> fromEnd(size(), UNSEEN);
    for (WordId id : forward)
        fromStart[id] = ROOT;
    for (WordId id : backward)
        fromEnd[id] = ROOT;
    for (WordId id : backward)
        if (fromStart[id] != UNSEEN)
            return joinedPath(id, fromStart, fromEnd);

    std::vector<WordId> next;
    while (!forward.empty() && !backward.empty()) {
        const bool ahead = forward.size() <= backward.size();
        const WordId meeting = ahead ? expand(forward, next, fromStart, fromEnd, true, stop)
                                     : expand(backward, next, fromEnd, fromStart, false, stop);
        if (meeting != NO_WORD)
            return joinedPath(meeting, fromStart, fromEnd);
    }
    return std::vector<WordId>();
}

// Replaces the frontier by the next level, or returns the first word the
// other side has seen. A stop empties the frontier, which ends the search.
NeighbourGraph::WordId NeighbourGraph::expand(std::vector<WordId>& frontier, std::vector<WordId>& next,
                                              std::vector<WordId>& mine, const std::vector<WordId>& theirs,
                                              bool forward, const std::atomic<bool>* stop) const
{
    next.clear();
    for (WordId word : frontier) {
        if (stopped(stop)) {
            frontier.clear();
            return NO_WORD;
        }
        for (WordId step : forward ? neighbours(word) : predecessors(word)) {
            if (mine[step] != UNSEEN)
                continue;
            mine[step] = word;
            if (theirs[step] != UNSEEN)
                return step;
            next.push_back(step);
        }
    }
    frontier.swap(next);
    return NO_WORD;
}

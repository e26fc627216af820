#include "NeighbourGraph.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

namespace {

typedef NeighbourGraph::WordId WordId;

// Words are hashed as polynomials in BASE over their bytes (plus one, so
// that a zero byte still counts), modulo 2^64. A word with one byte deleted,
// changed, inserted or blanked then hashes in constant time from the
// prefix hashes of the word, whatever its length.
const std::uint64_t BASE = 0x9E3779B97F4A7C15ULL;
const std::uint64_t LENGTH_SALT = 0xD6E8FEB86659FD93ULL;
const std::uint64_t POSITION_SALT = 0xA0761D6478BD642FULL;
const std::uint64_t HIGH_HALF = 0xFFFFFFFF00000000ULL;
const std::uint64_t EMPTY_SLOT = ~0ULL;

// Below this many keys a comparison sort beats three counting passes.
const std::size_t RADIX_THRESHOLD = 1 << 10;
const int RADIX_BITS = 11;
const std::size_t RADIX_BUCKETS = std::size_t(1) << RADIX_BITS;

// Marks of the search's parent arrays: a word not reached yet, and a word
// its side started from.
const WordId UNSEEN = 0xFFFFFFFF;
const WordId ROOT = 0xFFFFFFFE;

std::uint64_t mix(std::uint64_t h)
{
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ULL;
    h ^= h >> 33;
    return h;
}

std::uint64_t slotHash(std::uint64_t hash, std::size_t length)
{
    return mix(hash ^ (length * LENGTH_SALT));
}

unsigned char byteAt(std::string_view word, std::size_t at)
{
    return static_cast<unsigned char>(word[at]);
}

bool isLetter(unsigned char c)
{
    return c >= 'a' && c <= 'z';
}

bool stopped(const std::atomic<bool>* stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

// memcmp with a length of zero may still not be handed a null pointer.
bool sameBytes(const char* a, const char* b, std::size_t count)
{
    return count == 0 || std::memcmp(a, b, count) == 0;
}

// prefix[k] is the hash of the first k bytes, prefix.back() that of the word.
void prefixHashes(std::string_view word, std::vector<std::uint64_t>& prefix)
{
    prefix.resize(word.size() + 1);
    prefix[0] = 0;
    for (std::size_t k = 0; k < word.size(); ++k)
        prefix[k + 1] = prefix[k] * BASE + byteAt(word, k) + 1;
}

std::uint64_t stepKey(WordId from, WordId to)
{
    return static_cast<std::uint64_t>(from) << 32 | to;
}

// The first eight bytes as one number, so that most comparisons of the sort
// settle without following the pointers.
std::uint64_t leadingBytes(const std::string& word)
{
    std::uint64_t lead = 0;
    for (std::size_t k = 0; k < 8; ++k)
        lead = lead << 8 | (k < word.size() ? static_cast<unsigned char>(word[k]) : 0);
    return lead;
}

// Keys with equal upper halves end up next to each other: three stable
// passes over 11 bits each, from the low end of the upper half.
void groupByHighHalf(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& scratch)
{
    if (keys.size() < RADIX_THRESHOLD) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    scratch.resize(keys.size());
    std::vector<std::uint32_t> count(RADIX_BUCKETS + 1);
    for (int shift = 32; shift < 64; shift += RADIX_BITS) {
        std::fill(count.begin(), count.end(), 0);
        for (std::uint64_t key : keys)
            ++count[(key >> shift & (RADIX_BUCKETS - 1)) + 1];
        std::partial_sum(count.begin(), count.end(), count.begin());
        for (std::uint64_t key : keys)
            scratch[count[key >> shift & (RADIX_BUCKETS - 1)]++] = key;
        keys.swap(scratch);
    }
}

// The one position where two words of the same length differ, or npos when
// they differ in none or in more than one.
std::size_t onlyDifference(std::string_view a, std::string_view b)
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

// Whether one step leads from one word to the other, for two words neither
// of which is in the graph.
bool isStep(std::string_view from, std::string_view to)
{
    if (from.size() == to.size()) {
        const std::size_t at = onlyDifference(from, to);
        return at != std::string_view::npos && isLetter(byteAt(to, at));
    }
    const bool deletion = from.size() == to.size() + 1;
    if (!deletion && to.size() != from.size() + 1)
        return false;
    std::string_view shorter = deletion ? to : from;
    std::string_view longer = deletion ? from : to;
    std::size_t at = 0;
    while (at < shorter.size() && shorter[at] == longer[at])
        ++at;
    return shorter.substr(at) == longer.substr(at + 1) && (deletion || isLetter(byteAt(longer, at)));
}

void sortAndDrop(std::vector<WordId>& ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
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
std::size_t heapBytes(const std::vector<T>& v)
{
    return v.capacity() * sizeof(T);
}

} // namespace

// ---------------------------------------------------------------------------
// Building

NeighbourGraph::NeighbourGraph(const Dictionary& dictionary)
{
    storeWords(dictionary);
    const std::vector<std::uint64_t> hashes = buildIndex();
    // Each step as its two ids, the word it leads from in the upper half.
    std::vector<std::uint64_t> steps;
    bool oneWay = false;
    collectDeletionSteps(steps, oneWay);
    collectChangeSteps(hashes, steps, oneWay);
    buildLists(steps, oneWay);
    findComponents();
}

void NeighbourGraph::storeWords(const Dictionary& dictionary)
{
    std::vector<std::pair<std::uint64_t, const std::string*>> sorted;
    sorted.reserve(dictionary.size());
    std::size_t total = 0;
    for (const std::string& word : dictionary) {
        sorted.emplace_back(leadingBytes(word), &word);
        total += word.size();
    }
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : *a.second < *b.second;
    });

    bool used[256] = {};
    letters.reserve(total);
    wordStart.reserve(sorted.size() + 1);
    for (const auto& entry : sorted) {
        const std::string& word = *entry.second;
        wordStart.push_back(static_cast<std::uint32_t>(letters.size()));
        letters.insert(letters.end(), word.begin(), word.end());
        longest = std::max(longest, word.size());
        for (char c : word)
            used[static_cast<unsigned char>(c)] = true;
    }
    wordStart.push_back(static_cast<std::uint32_t>(letters.size()));
    for (int c = 0; c < 256; ++c)
        if (used[c])
            bytesUsed.push_back(static_cast<unsigned char>(c));
}

// Fills the hash index and returns every word's hash for the rest of the build.
std::vector<std::uint64_t> NeighbourGraph::buildIndex()
{
    // Long enough for a word one byte longer than the longest, plus one.
    powers.resize(longest + 3);
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k)
        powers[k] = powers[k - 1] * BASE;

    std::size_t capacity = 2;
    while (capacity < 2 * size())
        capacity <<= 1;
    slots.assign(capacity, EMPTY_SLOT);
    // Sixteen bits a word keep nineteen misses in twenty off the table.
    present.assign(std::max<std::size_t>(1, capacity / 8), 0);

    std::vector<std::uint64_t> hashes(size());
    std::vector<std::uint64_t> prefix;
    for (WordId id = 0; id < size(); ++id) {
        const std::string_view word = wordOf(id);
        prefixHashes(word, prefix);
        hashes[id] = prefix.back();
        const std::uint64_t h = slotHash(hashes[id], word.size());
        std::size_t at = h & (capacity - 1);
        while (slots[at] != EMPTY_SLOT)
            at = (at + 1) & (capacity - 1);
        slots[at] = (h & HIGH_HALF) | id;
        const std::size_t bit = presenceBit(h);
        present[bit / 64] |= std::uint64_t(1) << bit % 64;
    }
    return hashes;
}

// Steps between words one byte apart in length: the shorter word is looked
// up once for every run of equal bytes of the longer (deleting any byte of
// a run gives the same word).
void NeighbourGraph::collectDeletionSteps(std::vector<std::uint64_t>& steps, bool& oneWay) const
{
    std::vector<std::uint64_t> prefix;
    for (WordId id = 0; id < size(); ++id) {
        const std::string_view word = wordOf(id);
        prefixHashes(word, prefix);
        for (std::size_t at = 0; at < word.size(); ++at) {
            if (at > 0 && word[at] == word[at - 1])
                continue;
            const WordId shorter = findDeletion(word, prefix, at);
            if (shorter == NO_WORD)
                continue;
            steps.push_back(stepKey(id, shorter));
            // Inserting the byte back is a step only for a letter.
            if (isLetter(byteAt(word, at)))
                steps.push_back(stepKey(shorter, id));
            else
                oneWay = true;
        }
    }
}

// Steps between words of one length: words that differ only at one position
// share the key of the word with that position blanked. Keys are grouped
// one length at a time, so that the scratch arrays stay small.
void NeighbourGraph::collectChangeSteps(const std::vector<std::uint64_t>& hashes, std::vector<std::uint64_t>& steps,
                                        bool& oneWay) const
{
    std::vector<std::vector<WordId>> byLength(longest + 1);
    for (WordId id = 0; id < size(); ++id)
        byLength[wordOf(id).size()].push_back(id);

    std::vector<std::uint64_t> keys;
    std::vector<std::uint64_t> scratch;
    for (std::size_t length = 1; length <= longest; ++length) {
        if (byLength[length].size() < 2)
            continue;
        blankedKeys(byLength[length], length, hashes, keys);
        groupByHighHalf(keys, scratch);
        for (std::size_t first = 0, last = 0; first < keys.size(); first = last) {
            last = first + 1;
            while (last < keys.size() && (keys[last] & HIGH_HALF) == (keys[first] & HIGH_HALF))
                ++last;
            linkSameKey(&keys[first], &keys[last], steps, oneWay);
        }
    }
}

// Each word once for every position, as the key of the word with that
// position blanked in the upper half and the word's id in the lower.
void NeighbourGraph::blankedKeys(const std::vector<WordId>& ids, std::size_t length,
                                 const std::vector<std::uint64_t>& hashes, std::vector<std::uint64_t>& keys) const
{
    keys.clear();
    for (std::size_t at = 0; at < length; ++at) {
        const std::uint64_t salt = (length * LENGTH_SALT) ^ ((at + 1) * POSITION_SALT);
        for (WordId id : ids) {
            const std::uint64_t blanked = hashes[id] - (byteAt(wordOf(id), at) + 1ULL) * powers[length - 1 - at];
            keys.push_back((mix(blanked ^ salt) & HIGH_HALF) | id);
        }
    }
}

// A group holds the words sharing one key; a rare clash of two keys is
// harmless, as every pair is checked for differing at exactly one position.
void NeighbourGraph::linkSameKey(const std::uint64_t* first, const std::uint64_t* last,
                                 std::vector<std::uint64_t>& steps, bool& oneWay) const
{
    for (const std::uint64_t* a = first; a != last; ++a) {
        const WordId idA = static_cast<WordId>(*a);
        for (const std::uint64_t* b = a + 1; b != last; ++b) {
            const WordId idB = static_cast<WordId>(*b);
            const std::size_t at = onlyDifference(wordOf(idA), wordOf(idB));
            if (at == std::string_view::npos)
                continue;
            // A change must leave a letter behind.
            const bool toB = isLetter(byteAt(wordOf(idB), at));
            const bool toA = isLetter(byteAt(wordOf(idA), at));
            if (toB)
                steps.push_back(stepKey(idA, idB));
            if (toA)
                steps.push_back(stepKey(idB, idA));
            oneWay = oneWay || toA != toB;
        }
    }
}

void NeighbourGraph::buildLists(std::vector<std::uint64_t>& steps, bool oneWay)
{
    neighbourStart.assign(size() + 1, 0);
    for (std::uint64_t step : steps)
        ++neighbourStart[(step >> 32) + 1];
    std::partial_sum(neighbourStart.begin(), neighbourStart.end(), neighbourStart.begin());
    neighbourIds.resize(steps.size());
    std::vector<std::uint32_t> fill(neighbourStart.begin(), neighbourStart.end() - 1);
    for (std::uint64_t step : steps)
        neighbourIds[fill[step >> 32]++] = static_cast<WordId>(step);
    std::vector<std::uint64_t>().swap(steps);
    sortNeighbourLists();
    if (oneWay)
        buildPredecessorLists();
}

// Sorted, and without the repeats a clash of keys may have brought.
void NeighbourGraph::sortNeighbourLists()
{
    std::uint32_t kept = 0;
    for (WordId id = 0; id < size(); ++id) {
        WordId* first = neighbourIds.data() + neighbourStart[id];
        WordId* last = neighbourIds.data() + neighbourStart[id + 1];
        std::sort(first, last);
        last = std::unique(first, last);
        neighbourStart[id] = kept;
        kept = static_cast<std::uint32_t>(std::copy(first, last, neighbourIds.data() + kept) - neighbourIds.data());
    }
    neighbourStart[size()] = kept;
    neighbourIds.resize(kept);
    neighbourIds.shrink_to_fit();
}

// Walking the words in order fills every predecessor list in order.
void NeighbourGraph::buildPredecessorLists()
{
    predecessorStart.assign(size() + 1, 0);
    for (WordId to : neighbourIds)
        ++predecessorStart[to + 1];
    std::partial_sum(predecessorStart.begin(), predecessorStart.end(), predecessorStart.begin());
    predecessorIds.resize(neighbourIds.size());
    std::vector<std::uint32_t> fill(predecessorStart.begin(), predecessorStart.end() - 1);
    for (WordId from = 0; from < size(); ++from)
        for (WordId to : neighbours(from))
            predecessorIds[fill[to]++] = from;
}

// Weak components, by union-find: a ladder in one direction keeps both of
// its words in one component, whatever the steps back.
void NeighbourGraph::findComponents()
{
    std::vector<WordId> parent(size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&parent](WordId id) {
        while (parent[id] != id)
            id = parent[id] = parent[parent[id]];
        return id;
    };
    for (WordId id = 0; id < size(); ++id) {
        for (WordId next : neighbours(id)) {
            const WordId a = root(id);
            const WordId b = root(next);
            if (a != b)
                parent[std::max(a, b)] = std::min(a, b);
        }
    }
    // Numbered 0, 1, 2, ... in order of each component's first word.
    components.resize(size());
    std::uint32_t count = 0;
    for (WordId id = 0; id < size(); ++id)
        components[id] = root(id) == id ? count++ : components[root(id)];
}

// ---------------------------------------------------------------------------
// Looking words up

template <typename Equals>
NeighbourGraph::WordId NeighbourGraph::find(std::uint64_t hash, std::size_t length, Equals equals) const
{
    const std::uint64_t h = slotHash(hash, length);
    const std::size_t bit = presenceBit(h);
    if ((present[bit / 64] >> bit % 64 & 1) == 0)
        return NO_WORD;
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = h & mask;; at = (at + 1) & mask) {
        const std::uint64_t slot = slots[at];
        if (slot == EMPTY_SLOT)
            return NO_WORD;
        const WordId id = static_cast<WordId>(slot);
        if ((slot & HIGH_HALF) == (h & HIGH_HALF) && wordStart[id + 1] - wordStart[id] == length &&
            equals(letters.data() + wordStart[id]))
            return id;
    }
}

NeighbourGraph::WordId NeighbourGraph::idOf(std::string_view word) const
{
    if (word.size() > longest)
        return NO_WORD;
    std::uint64_t hash = 0;
    for (std::size_t k = 0; k < word.size(); ++k)
        hash = hash * BASE + byteAt(word, k) + 1;
    return find(hash, word.size(), [word](const char* w) { return sameBytes(w, word.data(), word.size()); });
}

std::string_view NeighbourGraph::wordOf(WordId id) const
{
    return std::string_view(letters.data() + wordStart[id], wordStart[id + 1] - wordStart[id]);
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
    const std::uint64_t hash = prefix.back() + (static_cast<std::uint64_t>(byte) - byteAt(word, at)) * powers[tail];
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
        (prefix[at] * BASE + byte + 1) * powers[tail] + (prefix.back() - prefix[at] * powers[tail]);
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

// A word outside the dictionary tries its 53n + 26 candidates; one more
// than a byte longer than the longest word can have none.
std::vector<NeighbourGraph::WordId> NeighbourGraph::neighboursOf(std::string_view word,
                                                                 const std::atomic<bool>* stop) const
{
    const WordId id = idOf(word);
    if (id != NO_WORD) {
        const Ids ids = neighbours(id);
        return std::vector<WordId>(ids.begin(), ids.end());
    }
    std::vector<WordId> found;
    if (word.size() > longest + 1)
        return found;
    std::vector<std::uint64_t> prefix;
    prefixHashes(word, prefix);
    for (std::size_t at = 0; at <= word.size(); ++at) {
        if (stopped(stop))
            return std::vector<WordId>();
        for (unsigned char c = 'a'; c <= 'z'; ++c)
            keep(findInsertion(word, prefix, at, c), found);
        if (at == word.size())
            break;
        if (at == 0 || word[at] != word[at - 1])
            keep(findDeletion(word, prefix, at), found);
        for (unsigned char c = 'a'; c <= 'z'; ++c)
            if (c != byteAt(word, at))
                keep(findChange(word, prefix, at, c), found);
    }
    sortAndDrop(found);
    return found;
}

// The mirror image: a step into the word inserts or changes to one of its
// letters, or deletes a byte that any dictionary word may hold.
std::vector<NeighbourGraph::WordId> NeighbourGraph::predecessorsOf(std::string_view word,
                                                                   const std::atomic<bool>* stop) const
{
    const WordId id = idOf(word);
    if (id != NO_WORD) {
        const Ids ids = predecessors(id);
        return std::vector<WordId>(ids.begin(), ids.end());
    }
    std::vector<WordId> found;
    if (word.size() > longest + 1)
        return found;
    std::vector<std::uint64_t> prefix;
    prefixHashes(word, prefix);
    for (std::size_t at = 0; at <= word.size(); ++at) {
        if (stopped(stop))
            return std::vector<WordId>();
        for (unsigned char byte : bytesUsed)
            keep(findInsertion(word, prefix, at, byte), found);
        if (at == word.size() || !isLetter(byteAt(word, at)))
            continue;
        if (at == 0 || word[at] != word[at - 1])
            keep(findDeletion(word, prefix, at), found);
        for (unsigned char byte : bytesUsed)
            if (byte != byteAt(word, at))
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
    return heapBytes(letters) + heapBytes(wordStart) + heapBytes(bytesUsed) + heapBytes(slots) + heapBytes(present) +
           heapBytes(powers) + heapBytes(neighbourStart) + heapBytes(neighbourIds) + heapBytes(predecessorStart) +
           heapBytes(predecessorIds) + heapBytes(components);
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
    if (first == NO_WORD && last == NO_WORD && isStep(start, end))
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

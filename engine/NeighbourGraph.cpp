#include "NeighbourGraph.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

#include "StopFlag.h"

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
// The same for sorting the words, eight bytes at a time in 16-bit digits.
const std::size_t WORD_SORT_THRESHOLD = 1 << 12;
const int WORD_DIGIT_BITS = 16;
const std::size_t WORD_DIGITS = std::size_t(1) << WORD_DIGIT_BITS;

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

// The build's long loops look at the stop flag once every this many turns,
// which keeps a stop well within a few milliseconds of being seen.
const std::size_t STOP_CHECK_EVERY = 4096;

bool stoppedAt(std::size_t turn, const std::atomic<bool>* stop)
{
    return turn % STOP_CHECK_EVERY == 0 && stopped(stop);
}

// The first touch of fresh memory can cost several milliseconds a megabyte
// on a busy machine, so large arrays are filled a slice at a time, with a
// look at the stop flag in between. False when stop was set first.
const std::size_t TOUCH_SLICE = std::size_t(1) << 16;

template <typename T>
bool assignInSlices(std::vector<T>& v, std::size_t count, const T& value, const std::atomic<bool>* stop)
{
    v.clear();
    v.reserve(count);
    while (v.size() < count) {
        if (stopped(stop))
            return false;
        v.insert(v.end(), std::min(count - v.size(), TOUCH_SLICE), value);
    }
    return true;
}

// Steps go into blocks of this many, so that the million and more steps of a
// large list are never copied to a larger array in one go.
const std::size_t STEP_BLOCK = std::size_t(1) << 18;

void addStep(std::vector<std::vector<std::uint64_t>>& steps, WordId from, WordId to)
{
    if (steps.empty() || steps.back().size() == STEP_BLOCK) {
        steps.emplace_back();
        steps.back().reserve(STEP_BLOCK);
    }
    steps.back().push_back(static_cast<std::uint64_t>(from) << 32 | to);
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

// Eight bytes of the word from a position on, the first the most
// significant and zeros past its end, so that comparing the numbers compares
// those bytes of the words.
std::uint64_t eightBytes(const std::string& word, std::size_t from)
{
    std::uint64_t bytes = 0;
    for (std::size_t k = from; k < from + 8; ++k)
        bytes = bytes << 8 | (k < word.size() ? static_cast<unsigned char>(word[k]) : 0);
    return bytes;
}

// A word and eight of its bytes, the key it is being sorted by.
typedef std::pair<std::uint64_t, const std::string*> SortEntry;

bool byWord(const SortEntry& a, const SortEntry& b)
{
    return *a.second < *b.second;
}

// Stable passes of 16 bits each over the keys, from the lowest; false when
// stop was set first. Four passes leave the entries where they began.
bool sortByKey(SortEntry* first, SortEntry* last, std::vector<SortEntry>& scratch, std::vector<std::size_t>& count,
               const std::atomic<bool>* stop)
{
    if (!assignInSlices(scratch, static_cast<std::size_t>(last - first), SortEntry(), stop))
        return false;
    SortEntry* from = first;
    SortEntry* to = scratch.data();
    for (int shift = 0; shift < 64; shift += WORD_DIGIT_BITS) {
        if (stopped(stop))
            return false;
        std::fill(count.begin(), count.end(), 0);
        for (const SortEntry* entry = from; entry != from + (last - first); ++entry)
            ++count[(entry->first >> shift & (WORD_DIGITS - 1)) + 1];
        std::partial_sum(count.begin(), count.end(), count.begin());
        if (stopped(stop))
            return false;
        for (const SortEntry* entry = from; entry != from + (last - first); ++entry)
            to[count[entry->first >> shift & (WORD_DIGITS - 1)]++] = *entry;
        std::swap(from, to);
    }
    return true;
}

// The entries in byte order of their words. Their keys hold each word's
// first eight bytes. A radix sort on those, then again on the next eight
// bytes within each run of words that share them, and so on, with a
// comparison sort for short runs: one comparison sort of a million words
// would not look at the stop flag for a tenth of a second. False when stop
// was set first.
bool sortWords(std::vector<SortEntry>& entries, const std::atomic<bool>* stop)
{
    struct Run {
        std::size_t first;
        std::size_t last;
        std::size_t from; // the bytes before it are the same in every word of the run
    };
    std::vector<Run> runs{{0, entries.size(), 0}};
    std::vector<SortEntry> scratch;
    std::vector<std::size_t> count(WORD_DIGITS + 1);
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        if (stopped(stop))
            return false;
        SortEntry* first = entries.data() + run.first;
        SortEntry* last = entries.data() + run.last;
        if (run.last - run.first <= WORD_SORT_THRESHOLD) {
            std::sort(first, last, byWord);
            continue;
        }
        if (run.from > 0) {
            std::size_t longestHere = 0;
            for (SortEntry* entry = first; entry != last; ++entry) {
                if (stoppedAt(static_cast<std::size_t>(entry - first), stop))
                    return false;
                entry->first = eightBytes(*entry->second, run.from);
                longestHere = std::max(longestHere, entry->second->size());
            }
            // Words that differ only in trailing zero bytes, a handful at most.
            if (longestHere <= run.from) {
                std::sort(first, last, byWord);
                continue;
            }
        }
        if (!sortByKey(first, last, scratch, count, stop))
            return false;
        for (std::size_t a = run.first, b = a; a < run.last; a = b) {
            while (b < run.last && entries[b].first == entries[a].first)
                ++b;
            if (b - a > 1)
                runs.push_back(Run{a, b, run.from + 8});
        }
    }
    return true;
}

// Keys with equal upper halves end up next to each other: three stable
// passes over 11 bits each, from the low end of the upper half. False when
// stop was set first.
bool groupByHighHalf(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& scratch,
                     const std::atomic<bool>* stop)
{
    if (keys.size() < RADIX_THRESHOLD) {
        std::sort(keys.begin(), keys.end());
        return true;
    }
    if (!assignInSlices(scratch, keys.size(), std::uint64_t(0), stop))
        return false;
    std::vector<std::uint32_t> count(RADIX_BUCKETS + 1);
    for (int shift = 32; shift < 64; shift += RADIX_BITS) {
        if (stopped(stop))
            return false;
        std::fill(count.begin(), count.end(), 0);
        for (std::uint64_t key : keys)
            ++count[(key >> shift & (RADIX_BUCKETS - 1)) + 1];
        std::partial_sum(count.begin(), count.end(), count.begin());
        for (std::uint64_t key : keys)
            scratch[count[key >> shift & (RADIX_BUCKETS - 1)]++] = key;
        keys.swap(scratch);
    }
    return true;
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
    buildFrom(dictionary, nullptr);
}

std::unique_ptr<NeighbourGraph> NeighbourGraph::build(const Dictionary& dictionary, const std::atomic<bool>* stop)
{
    std::unique_ptr<NeighbourGraph> graph(new NeighbourGraph());
    if (!graph->buildFrom(dictionary, stop))
        return nullptr;
    return graph;
}

bool NeighbourGraph::buildFrom(const Dictionary& dictionary, const std::atomic<bool>* stop)
{
    std::vector<std::uint64_t> hashes;
    Steps steps;
    bool oneWay = false;
    return storeWords(dictionary, stop) && buildIndex(hashes, stop) && collectDeletionSteps(steps, oneWay, stop) &&
           collectChangeSteps(hashes, steps, oneWay, stop) && buildLists(steps, oneWay, stop) && findComponents(stop);
}

bool NeighbourGraph::storeWords(const Dictionary& dictionary, const std::atomic<bool>* stop)
{
    std::vector<SortEntry> sorted;
    sorted.reserve(dictionary.size());
    std::size_t total = 0;
    for (const std::string& word : dictionary) {
        if (stoppedAt(sorted.size(), stop))
            return false;
        sorted.emplace_back(eightBytes(word, 0), &word);
        total += word.size();
    }
    if (!sortWords(sorted, stop))
        return false;

    bool used[256] = {};
    letters.reserve(total);
    wordStart.reserve(sorted.size() + 1);
    for (const SortEntry& entry : sorted) {
        if (stoppedAt(wordStart.size(), stop))
            return false;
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
    return true;
}

// Fills the hash index, and every word's hash for the rest of the build.
bool NeighbourGraph::buildIndex(std::vector<std::uint64_t>& hashes, const std::atomic<bool>* stop)
{
    // Long enough for a word one byte longer than the longest, plus one.
    powers.resize(longest + 3);
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k)
        powers[k] = powers[k - 1] * BASE;

    std::size_t capacity = 2;
    while (capacity < 2 * size())
        capacity <<= 1;
    // Sixteen bits a word keep nineteen misses in twenty off the table.
    if (!assignInSlices(slots, capacity, EMPTY_SLOT, stop) ||
        !assignInSlices(present, std::max<std::size_t>(1, capacity / 8), std::uint64_t(0), stop) ||
        !assignInSlices(hashes, size(), std::uint64_t(0), stop))
        return false;
    std::vector<std::uint64_t> prefix;
    for (WordId id = 0; id < size(); ++id) {
        if (stoppedAt(id, stop))
            return false;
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
    return true;
}

// Steps between words one byte apart in length: the shorter word is looked
// up once for every run of equal bytes of the longer (deleting any byte of
// a run gives the same word).
bool NeighbourGraph::collectDeletionSteps(Steps& steps, bool& oneWay, const std::atomic<bool>* stop) const
{
    std::vector<std::uint64_t> prefix;
    for (WordId id = 0; id < size(); ++id) {
        if (stoppedAt(id, stop))
            return false;
        const std::string_view word = wordOf(id);
        prefixHashes(word, prefix);
        for (std::size_t at = 0; at < word.size(); ++at) {
            if (at > 0 && word[at] == word[at - 1])
                continue;
            const WordId shorter = findDeletion(word, prefix, at);
            if (shorter == NO_WORD)
                continue;
            addStep(steps, id, shorter);
            // Inserting the byte back is a step only for a letter.
            if (isLetter(byteAt(word, at)))
                addStep(steps, shorter, id);
            else
                oneWay = true;
        }
    }
    return true;
}

// Steps between words of one length: words that differ only at one position
// share the key of the word with that position blanked. Keys are grouped
// one length at a time, so that the scratch arrays stay small.
bool NeighbourGraph::collectChangeSteps(const std::vector<std::uint64_t>& hashes, Steps& steps, bool& oneWay,
                                        const std::atomic<bool>* stop) const
{
    std::vector<std::vector<WordId>> byLength(longest + 1);
    for (WordId id = 0; id < size(); ++id) {
        if (stoppedAt(id, stop))
            return false;
        byLength[wordOf(id).size()].push_back(id);
    }

    std::vector<std::uint64_t> keys;
    std::vector<std::uint64_t> scratch;
    for (std::size_t length = 1; length <= longest; ++length) {
        if (byLength[length].size() < 2)
            continue;
        if (!blankedKeys(byLength[length], length, hashes, keys, stop) || !groupByHighHalf(keys, scratch, stop))
            return false;
        // A group of n words costs n * n comparisons: short words come in
        // groups of up to 26 and more.
        std::size_t work = 0;
        for (std::size_t first = 0, last = 0; first < keys.size(); first = last) {
            last = first + 1;
            while (last < keys.size() && (keys[last] & HIGH_HALF) == (keys[first] & HIGH_HALF))
                ++last;
            linkSameKey(&keys[first], &keys[last], steps, oneWay);
            work += 1 + (last - first) * (last - first);
            if (work >= STOP_CHECK_EVERY * 16) {
                work = 0;
                if (stopped(stop))
                    return false;
            }
        }
    }
    return true;
}

// Each word once for every position, as the key of the word with that
// position blanked in the upper half and the word's id in the lower.
bool NeighbourGraph::blankedKeys(const std::vector<WordId>& ids, std::size_t length,
                                 const std::vector<std::uint64_t>& hashes, std::vector<std::uint64_t>& keys,
                                 const std::atomic<bool>* stop) const
{
    keys.clear();
    keys.reserve(ids.size() * length);
    for (std::size_t at = 0; at < length; ++at) {
        const std::uint64_t salt = (length * LENGTH_SALT) ^ ((at + 1) * POSITION_SALT);
        for (std::size_t k = 0; k < ids.size(); ++k) {
            if (stoppedAt(k, stop))
                return false;
            const WordId id = ids[k];
            const std::uint64_t blanked = hashes[id] - (byteAt(wordOf(id), at) + 1ULL) * powers[length - 1 - at];
            keys.push_back((mix(blanked ^ salt) & HIGH_HALF) | id);
        }
    }
    return true;
}

// A group holds the words sharing one key; a rare clash of two keys is
// harmless, as every pair is checked for differing at exactly one position.
void NeighbourGraph::linkSameKey(const std::uint64_t* first, const std::uint64_t* last, Steps& steps,
                                 bool& oneWay) const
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
                addStep(steps, idA, idB);
            if (toA)
                addStep(steps, idB, idA);
            oneWay = oneWay || toA != toB;
        }
    }
}

// Each block of steps is let go as soon as its steps are in the lists.
bool NeighbourGraph::buildLists(Steps& steps, bool oneWay, const std::atomic<bool>* stop)
{
    if (!assignInSlices(neighbourStart, size() + 1, std::uint32_t(0), stop))
        return false;
    std::size_t count = 0;
    for (const std::vector<std::uint64_t>& block : steps) {
        if (stopped(stop))
            return false;
        for (std::uint64_t step : block)
            ++neighbourStart[(step >> 32) + 1];
        count += block.size();
    }
    std::partial_sum(neighbourStart.begin(), neighbourStart.end(), neighbourStart.begin());
    std::vector<std::uint32_t> fill;
    if (!assignInSlices(neighbourIds, count, WordId(0), stop) || !assignInSlices(fill, size(), std::uint32_t(0), stop))
        return false;
    std::copy(neighbourStart.begin(), neighbourStart.end() - 1, fill.begin());
    for (std::vector<std::uint64_t>& block : steps) {
        if (stopped(stop))
            return false;
        for (std::uint64_t step : block)
            neighbourIds[fill[step >> 32]++] = static_cast<WordId>(step);
        std::vector<std::uint64_t>().swap(block);
    }
    return sortNeighbourLists(stop) && (!oneWay || buildPredecessorLists(stop));
}

// Sorted, and without the repeats a clash of keys may have brought.
bool NeighbourGraph::sortNeighbourLists(const std::atomic<bool>* stop)
{
    std::uint32_t kept = 0;
    for (WordId id = 0; id < size(); ++id) {
        if (stoppedAt(id, stop))
            return false;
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
    return true;
}

// Walking the words in order fills every predecessor list in order.
bool NeighbourGraph::buildPredecessorLists(const std::atomic<bool>* stop)
{
    if (!assignInSlices(predecessorStart, size() + 1, std::uint32_t(0), stop))
        return false;
    for (WordId to : neighbourIds)
        ++predecessorStart[to + 1];
    std::partial_sum(predecessorStart.begin(), predecessorStart.end(), predecessorStart.begin());
    std::vector<std::uint32_t> fill;
    if (!assignInSlices(predecessorIds, neighbourIds.size(), WordId(0), stop) ||
        !assignInSlices(fill, size(), std::uint32_t(0), stop))
        return false;
    std::copy(predecessorStart.begin(), predecessorStart.end() - 1, fill.begin());
    for (WordId from = 0; from < size(); ++from) {
        if (stoppedAt(from, stop))
            return false;
        for (WordId to : neighbours(from))
            predecessorIds[fill[to]++] = from;
    }
    return true;
}

// Weak components, by union-find: a ladder in one direction keeps both of
// its words in one component, whatever the steps back.
bool NeighbourGraph::findComponents(const std::atomic<bool>* stop)
{
    std::vector<WordId> parent;
    if (!assignInSlices(parent, size(), WordId(0), stop) || !assignInSlices(components, size(), std::uint32_t(0), stop))
        return false;
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&parent](WordId id) {
        while (parent[id] != id)
            id = parent[id] = parent[parent[id]];
        return id;
    };
    for (WordId id = 0; id < size(); ++id) {
        if (stoppedAt(id, stop))
            return false;
        for (WordId next : neighbours(id)) {
            const WordId a = root(id);
            const WordId b = root(next);
            if (a != b)
                parent[std::max(a, b)] = std::min(a, b);
        }
    }
    // Numbered 0, 1, 2, ... in order of each component's first word.
    std::uint32_t count = 0;
    for (WordId id = 0; id < size(); ++id)
        components[id] = root(id) == id ? count++ : components[root(id)];
    return true;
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

// Steps out of a word only ever hold the letters a to z.
const std::vector<unsigned char>& NeighbourGraph::stepLetters()
{
    static const std::vector<unsigned char> letters = [] {
        std::vector<unsigned char> all;
        for (unsigned char c = 'a'; c <= 'z'; ++c)
            all.push_back(c);
        return all;
    }();
    return letters;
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
    return oneEditFrom(word, stepLetters(), false, stop);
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
    return oneEditFrom(word, bytesUsed, true, stop);
}

// The dictionary words that hold one of the given bytes where the word has
// none (inserted) or another byte (changed), or that lack one of its bytes.
// Towards the word, a step can only make a letter: with ownLettersOnly, a
// position whose byte is no letter is neither changed nor deleted.
std::vector<NeighbourGraph::WordId> NeighbourGraph::oneEditFrom(std::string_view word,
                                                                const std::vector<unsigned char>& bytes,
                                                                bool ownLettersOnly,
                                                                const std::atomic<bool>* stop) const
{
    std::vector<WordId> found;
    if (word.size() > longest + 1)
        return found;
    std::vector<std::uint64_t> prefix;
    prefixHashes(word, prefix);
    for (std::size_t at = 0; at <= word.size(); ++at) {
        if (stopped(stop))
            return std::vector<WordId>();
        for (unsigned char byte : bytes)
            keep(findInsertion(word, prefix, at, byte), found);
        if (at == word.size() || (ownLettersOnly && !isLetter(byteAt(word, at))))
            continue;
        if (at == 0 || word[at] != word[at - 1])
            keep(findDeletion(word, prefix, at), found);
        for (unsigned char byte : bytes)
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

#include "NeighbourGraphBuilder.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>

#include "StopFlag.h"
#include "WordHash.h"

namespace {

typedef NeighbourGraph::WordId WordId;

// Below this many keys a comparison sort beats three counting passes.
const std::size_t RADIX_THRESHOLD = 1 << 10;
const int RADIX_BITS = 11;
const std::size_t RADIX_BUCKETS = std::size_t(1) << RADIX_BITS;
// The same for sorting the words, eight bytes at a time in 16-bit digits.
const std::size_t WORD_SORT_THRESHOLD = 1 << 12;
const int WORD_DIGIT_BITS = 16;
const std::size_t WORD_DIGITS = std::size_t(1) << WORD_DIGIT_BITS;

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
bool assignInSlices(std::vector<T>& array, std::size_t count, const T& value, const std::atomic<bool>* stop)
{
    array.clear();
    array.reserve(count);
    while (array.size() < count) {
        if (stopped(stop))
            return false;
        array.insert(array.end(), std::min(count - array.size(), TOUCH_SLICE), value);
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

// Eight bytes of the word from a position on, the first the most
// significant and zeros past its end, so that comparing the numbers compares
// those bytes of the words.
std::uint64_t eightBytes(std::string_view word, std::size_t from)
{
    std::uint64_t bytes = 0;
    for (std::size_t k = from; k < from + 8; ++k)
        bytes = bytes << 8 | (k < word.size() ? static_cast<unsigned char>(word[k]) : 0);
    return bytes;
}

// A word and eight of its bytes, the key it is being sorted by.
typedef std::pair<std::uint64_t, std::string_view> SortEntry;

bool byWord(const SortEntry& a, const SortEntry& b)
{
    return a.second < b.second;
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
                entry->first = eightBytes(entry->second, run.from);
                longestHere = std::max(longestHere, entry->second.size());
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

} // namespace

NeighbourGraphBuilder::NeighbourGraphBuilder(const std::atomic<bool>* stop) : stop(stop)
{
}

NeighbourGraph NeighbourGraphBuilder::make(const Dictionary& dictionary)
{
    NeighbourGraphBuilder builder(nullptr);
    builder.fill(dictionary);
    return std::move(static_cast<NeighbourGraph&>(builder));
}

std::unique_ptr<NeighbourGraph> NeighbourGraphBuilder::build(const Dictionary& dictionary,
                                                             const std::atomic<bool>* stop)
{
    NeighbourGraphBuilder builder(stop);
    if (!builder.fill(dictionary))
        return nullptr;
    return std::unique_ptr<NeighbourGraph>(new NeighbourGraph(std::move(static_cast<NeighbourGraph&>(builder))));
}

bool NeighbourGraphBuilder::fill(const Dictionary& dictionary)
{
    return storeWords(dictionary) && buildIndex() && collectDeletionSteps() && collectChangeSteps() && buildLists() &&
           findComponents();
}

// A dictionary read from a sorted list, as every list the game reads is,
// lends the graph its store; any other gives a sorted copy.
bool NeighbourGraphBuilder::storeWords(const Dictionary& dictionary)
{
    if (dictionary.store()->inByteOrder())
        this->words = dictionary.store();
    else if (!storeSortedCopy(dictionary))
        return false;
    for (WordId id = 0; id < this->size(); ++id) {
        if (stoppedAt(id, stop))
            return false;
        this->longest = std::max(this->longest, this->wordOf(id).size());
    }
    this->alphabet = Alphabet::of(this->words->allBytes(), this->words->starts());
    return storeUnits();
}

bool NeighbourGraphBuilder::storeSortedCopy(const Dictionary& dictionary)
{
    std::vector<SortEntry> sorted;
    sorted.reserve(dictionary.size());
    std::size_t total = 0;
    for (std::size_t k = 0; k < dictionary.size(); ++k) {
        if (stoppedAt(k, stop))
            return false;
        const std::string_view word = dictionary.wordAt(k);
        sorted.emplace_back(eightBytes(word, 0), word);
        total += word.size();
    }
    if (!sortWords(sorted, stop))
        return false;

    std::shared_ptr<WordStore> copy = std::make_shared<WordStore>();
    copy->reserve(sorted.size(), total);
    bool isNew = false;
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        if (stoppedAt(k, stop))
            return false;
        copy->add(sorted[k].second, isNew);
    }
    this->words = std::move(copy);
    return true;
}

// The build walks every word's units many times: they are made once, and
// let go with the builder. A list of ASCII words is its own units.
bool NeighbourGraphBuilder::storeUnits()
{
    const bool own = this->alphabet.unitsAreBytes();
    if (!own) {
        units.reserve(this->words->byteCount());
        unitStart.reserve(this->size() + 1);
    }
    std::string buffer;
    for (WordId id = 0; !own && id < this->size(); ++id) {
        if (stoppedAt(id, stop))
            return false;
        unitStart.push_back(static_cast<std::uint32_t>(units.size()));
        buffer.clear();
        this->alphabet.toUnits(this->wordOf(id), buffer);
        units.insert(units.end(), buffer.begin(), buffer.end());
    }
    if (!own)
        unitStart.push_back(static_cast<std::uint32_t>(units.size()));
    bool used[256] = {};
    for (char c : own ? this->words->allBytes() : units)
        used[static_cast<unsigned char>(c)] = true;
    for (int c = 0; c < 256; ++c)
        if (used[c])
            this->unitsUsed.push_back(static_cast<unsigned char>(c));
    return true;
}

std::string_view NeighbourGraphBuilder::unitsAt(WordId id) const
{
    if (unitStart.empty())
        return this->wordOf(id);
    return std::string_view(units.data() + unitStart[id], unitStart[id + 1] - unitStart[id]);
}

// Fills the hash index, and every word's hash for the rest of the build.
bool NeighbourGraphBuilder::buildIndex()
{
    // Long enough for a word one byte longer than the longest, plus one.
    std::vector<std::uint64_t>& powers = this->powers;
    powers.resize(this->longest + 3);
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k)
        powers[k] = powers[k - 1] * WordHash::BASE;

    // Units that are the bytes have their table in the store already.
    const bool ownTable = !this->alphabet.unitsAreBytes();
    std::size_t capacity = this->words->table().size();
    if (ownTable)
        for (capacity = 2; capacity < 2 * this->size();)
            capacity <<= 1;
    // Sixteen bits a word keep nineteen misses in twenty off the table.
    if ((ownTable && !assignInSlices(this->unitSlots, capacity, NeighbourGraph::EMPTY_SLOT, stop)) ||
        !assignInSlices(this->present, std::max<std::size_t>(1, capacity / 8), std::uint64_t(0), stop) ||
        !assignInSlices(hashes, this->size(), std::uint64_t(0), stop))
        return false;
    std::vector<std::uint64_t> prefix;
    for (WordId id = 0; id < this->size(); ++id) {
        if (stoppedAt(id, stop))
            return false;
        const std::string_view word = unitsAt(id);
        WordHash::prefixHashes(word, prefix);
        hashes[id] = prefix.back();
        const std::uint64_t h = WordHash::slotHash(hashes[id], word.size());
        std::size_t at = h & (capacity - 1);
        while (ownTable && this->unitSlots[at] != NeighbourGraph::EMPTY_SLOT)
            at = (at + 1) & (capacity - 1);
        if (ownTable)
            this->unitSlots[at] = (h & WordHash::HIGH_HALF) | id;
        const std::size_t bit = this->presenceBit(h);
        this->present[bit / 64] |= std::uint64_t(1) << bit % 64;
    }
    return true;
}

// Steps between words one byte apart in length: the shorter word is looked
// up once for every run of equal bytes of the longer (deleting any byte of
// a run gives the same word).
bool NeighbourGraphBuilder::collectDeletionSteps()
{
    std::vector<std::uint64_t> prefix;
    for (WordId id = 0; id < this->size(); ++id) {
        if (stoppedAt(id, stop))
            return false;
        const std::string_view word = unitsAt(id);
        WordHash::prefixHashes(word, prefix);
        for (std::size_t at = 0; at < word.size(); ++at) {
            if (at > 0 && word[at] == word[at - 1])
                continue;
            const WordId shorter = this->findDeletion(word, prefix, at);
            if (shorter == NeighbourGraph::NO_WORD)
                continue;
            addStep(steps, id, shorter);
            // Inserting the byte back is a step only for a letter.
            if (this->isLetter(WordHash::byteAt(word, at)))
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
bool NeighbourGraphBuilder::collectChangeSteps()
{
    std::vector<std::vector<WordId>> byLength(this->longest + 1);
    for (WordId id = 0; id < this->size(); ++id) {
        if (stoppedAt(id, stop))
            return false;
        byLength[unitsAt(id).size()].push_back(id);
    }

    std::vector<std::uint64_t> keys;
    std::vector<std::uint64_t> scratch;
    for (std::size_t length = 1; length <= this->longest; ++length) {
        if (byLength[length].size() < 2)
            continue;
        if (!blankedKeys(byLength[length], length, keys) || !groupByHighHalf(keys, scratch, stop))
            return false;
        // A group of n words costs n * n comparisons: short words come in
        // groups of up to 26 and more.
        std::size_t work = 0;
        for (std::size_t first = 0, last = 0; first < keys.size(); first = last) {
            last = first + 1;
            while (last < keys.size() && (keys[last] & WordHash::HIGH_HALF) == (keys[first] & WordHash::HIGH_HALF))
                ++last;
            linkSameKey(&keys[first], &keys[last]);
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
bool NeighbourGraphBuilder::blankedKeys(const std::vector<WordId>& ids, std::size_t length,
                                        std::vector<std::uint64_t>& keys) const
{
    keys.clear();
    keys.reserve(ids.size() * length);
    for (std::size_t at = 0; at < length; ++at) {
        const std::uint64_t salt = (length * WordHash::LENGTH_SALT) ^ ((at + 1) * WordHash::POSITION_SALT);
        for (std::size_t k = 0; k < ids.size(); ++k) {
            if (stoppedAt(k, stop))
                return false;
            const WordId id = ids[k];
            const std::uint64_t blanked =
                hashes[id] - (WordHash::byteAt(unitsAt(id), at) + 1ULL) * this->powers[length - 1 - at];
            keys.push_back((WordHash::mix(blanked ^ salt) & WordHash::HIGH_HALF) | id);
        }
    }
    return true;
}

// A group holds the words sharing one key; a rare clash of two keys is
// harmless, as every pair is checked for differing at exactly one position.
void NeighbourGraphBuilder::linkSameKey(const std::uint64_t* first, const std::uint64_t* last)
{
    for (const std::uint64_t* a = first; a != last; ++a) {
        const WordId idA = static_cast<WordId>(*a);
        for (const std::uint64_t* b = a + 1; b != last; ++b) {
            const WordId idB = static_cast<WordId>(*b);
            const std::size_t at = NeighbourGraph::onlyDifference(unitsAt(idA), unitsAt(idB));
            if (at == std::string_view::npos)
                continue;
            // A change must leave a letter behind.
            const bool toB = this->isLetter(WordHash::byteAt(unitsAt(idB), at));
            const bool toA = this->isLetter(WordHash::byteAt(unitsAt(idA), at));
            if (toB)
                addStep(steps, idA, idB);
            if (toA)
                addStep(steps, idB, idA);
            oneWay = oneWay || toA != toB;
        }
    }
}

// Each block of steps is let go as soon as its steps are in the lists.
bool NeighbourGraphBuilder::buildLists()
{
    std::vector<std::uint32_t>& neighbourStart = this->neighbourStart;
    std::vector<WordId>& neighbourIds = this->neighbourIds;
    if (!assignInSlices(neighbourStart, this->size() + 1, std::uint32_t(0), stop))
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
    if (!assignInSlices(neighbourIds, count, WordId(0), stop) ||
        !assignInSlices(fill, this->size(), std::uint32_t(0), stop))
        return false;
    std::copy(neighbourStart.begin(), neighbourStart.end() - 1, fill.begin());
    for (std::vector<std::uint64_t>& block : steps) {
        if (stopped(stop))
            return false;
        for (std::uint64_t step : block)
            neighbourIds[fill[step >> 32]++] = static_cast<WordId>(step);
        std::vector<std::uint64_t>().swap(block);
    }
    return sortNeighbourLists() && (!oneWay || buildPredecessorLists());
}

// Sorted, and without the repeats a clash of keys may have brought.
bool NeighbourGraphBuilder::sortNeighbourLists()
{
    std::vector<std::uint32_t>& neighbourStart = this->neighbourStart;
    std::vector<WordId>& neighbourIds = this->neighbourIds;
    std::uint32_t kept = 0;
    for (WordId id = 0; id < this->size(); ++id) {
        if (stoppedAt(id, stop))
            return false;
        WordId* first = neighbourIds.data() + neighbourStart[id];
        WordId* last = neighbourIds.data() + neighbourStart[id + 1];
        std::sort(first, last);
        last = std::unique(first, last);
        neighbourStart[id] = kept;
        kept = static_cast<std::uint32_t>(std::copy(first, last, neighbourIds.data() + kept) - neighbourIds.data());
    }
    neighbourStart[this->size()] = kept;
    neighbourIds.resize(kept);
    neighbourIds.shrink_to_fit();
    return true;
}

// Walking the words in order fills every predecessor list in order.
bool NeighbourGraphBuilder::buildPredecessorLists()
{
    std::vector<std::uint32_t>& predecessorStart = this->predecessorStart;
    if (!assignInSlices(predecessorStart, this->size() + 1, std::uint32_t(0), stop))
        return false;
    for (WordId to : this->neighbourIds)
        ++predecessorStart[to + 1];
    std::partial_sum(predecessorStart.begin(), predecessorStart.end(), predecessorStart.begin());
    std::vector<std::uint32_t> fill;
    if (!assignInSlices(this->predecessorIds, this->neighbourIds.size(), WordId(0), stop) ||
        !assignInSlices(fill, this->size(), std::uint32_t(0), stop))
        return false;
    std::copy(predecessorStart.begin(), predecessorStart.end() - 1, fill.begin());
    for (WordId from = 0; from < this->size(); ++from) {
        if (stoppedAt(from, stop))
            return false;
        for (WordId to : this->neighbours(from))
            this->predecessorIds[fill[to]++] = from;
    }
    return true;
}

// Weak components, by union-find: a ladder in one direction keeps both of
// its words in one component, whatever the steps back.
bool NeighbourGraphBuilder::findComponents()
{
    std::vector<WordId> parent;
    std::vector<std::uint32_t>& components = this->components;
    if (!assignInSlices(parent, this->size(), WordId(0), stop) ||
        !assignInSlices(components, this->size(), std::uint32_t(0), stop))
        return false;
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&parent](WordId id) {
        while (parent[id] != id)
            id = parent[id] = parent[parent[id]];
        return id;
    };
    for (WordId id = 0; id < this->size(); ++id) {
        if (stoppedAt(id, stop))
            return false;
        for (WordId next : this->neighbours(id)) {
            const WordId a = root(id);
            const WordId b = root(next);
            if (a != b)
                parent[std::max(a, b)] = std::min(a, b);
        }
    }
    // Numbered 0, 1, 2, ... in order of each component's first word.
    std::uint32_t count = 0;
    for (WordId id = 0; id < this->size(); ++id)
        components[id] = root(id) == id ? count++ : components[root(id)];
    return true;
}

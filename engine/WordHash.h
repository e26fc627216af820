#ifndef RUNGLE_WORDHASH_H
#define RUNGLE_WORDHASH_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The word graph's hashing, shared by its building and its lookups.
//
// Words are hashed as polynomials in BASE over their bytes (plus one, so
// that a zero byte still counts), modulo 2^64. A word with one byte deleted,
// changed, inserted or blanked then hashes in constant time from the
// prefix hashes of the word, whatever its length.
class WordHash
{
public:
    static constexpr std::uint64_t BASE = 0x9E3779B97F4A7C15ULL;
    static constexpr std::uint64_t LENGTH_SALT = 0xD6E8FEB86659FD93ULL;
    static constexpr std::uint64_t POSITION_SALT = 0xA0761D6478BD642FULL;
    static constexpr std::uint64_t HIGH_HALF = 0xFFFFFFFF00000000ULL;

    static std::uint64_t mix(std::uint64_t h)
    {
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ULL;
        h ^= h >> 33;
        return h;
    }

    // Where the hash table looks for a word of this hash and length.
    static std::uint64_t slotHash(std::uint64_t hash, std::size_t length) { return mix(hash ^ (length * LENGTH_SALT)); }

    static unsigned char byteAt(std::string_view word, std::size_t at) { return static_cast<unsigned char>(word[at]); }

    // prefix[k] is the hash of the first k bytes, prefix.back() that of the word.
    static void prefixHashes(std::string_view word, std::vector<std::uint64_t>& prefix)
    {
        prefix.resize(word.size() + 1);
        prefix[0] = 0;
        for (std::size_t k = 0; k < word.size(); ++k)
            prefix[k + 1] = prefix[k] * BASE + byteAt(word, k) + 1;
    }

private:
    WordHash() = delete;
};

#endif

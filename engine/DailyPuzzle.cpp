#include "DailyPuzzle.h"

namespace {

const std::uint64_t FNV_OFFSET = 14695981039346656037ull;
const std::uint64_t FNV_PRIME = 1099511628211ull;

std::uint64_t mix(std::uint64_t hash, const void* data, std::size_t size)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * FNV_PRIME;
    return hash;
}

// SplitMix64: small, fast, and the same everywhere.
class SplitMix
{
public:
    explicit SplitMix(std::uint64_t seed) : state(seed) {}
    std::uint64_t operator()()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state;
};

} // namespace

std::uint64_t DailyPuzzle::fingerprint(const NeighbourGraph& graph, const std::vector<NeighbourGraph::WordId>& ends)
{
    std::uint64_t hash = FNV_OFFSET;
    for (NeighbourGraph::WordId id = 0; id < graph.size(); ++id) {
        const std::string_view word = graph.wordOf(id);
        hash = mix(hash, word.data(), word.size());
        hash = mix(hash, "\n", 1);
    }
    for (NeighbourGraph::WordId id : ends) {
        const unsigned char bytes[4] = {static_cast<unsigned char>(id), static_cast<unsigned char>(id >> 8),
                                        static_cast<unsigned char>(id >> 16), static_cast<unsigned char>(id >> 24)};
        hash = mix(hash, bytes, sizeof(bytes));
    }
    return hash;
}

bool DailyPuzzle::find(const NeighbourGraph& graph, const std::vector<NeighbourGraph::WordId>& ends,
                       const PairDrawer::Band& band, const std::string& date, PairDrawer::Pair& pair)
{
    SplitMix random(mix(fingerprint(graph, ends), date.data(), date.size()));
    PairDrawer drawer(graph, ends);
    return drawer.draw(band, [&random] { return random(); }, pair) == PairDrawer::FOUND;
}

#ifndef RUNGLE_KINDSTATISTICS_H
#define RUNGLE_KINDSTATISTICS_H

#include <array>
#include <cstddef>
#include <string>

#include "DataFile.h"
#include "GameKind.h"
#include "GameResult.h"

// The games of each kind (random, daily, past daily, shared) played, won and
// given up, beside the statistics' own counts, which go on counting every
// game whatever its kind. Games counted before kinds were kept are in the
// totals and in no kind, so the kinds may add up to fewer games.
class KindStatistics
{
public:
    struct Counts
    {
        int played = 0;
        int won = 0;
        int givenUp = 0;

        bool operator==(const Counts& other) const
        {
            return played == other.played && won == other.won && givenUp == other.givenUp;
        }
    };

    void add(GameKind::Kind kind, const GameResult& result);
    void reset() { *this = KindStatistics(); }
    const Counts& of(GameKind::Kind kind) const { return counts[kind]; }

    bool operator==(const KindStatistics& other) const { return counts == other.counts; }

    // "kind.<name>.<count>=<number>" lines, to go into the statistics file.
    std::string toText() const;
    // Takes this class's lines out of values. A text with none of them
    // (written before kinds were counted) reads as no games of any kind,
    // and one without a later kind's lines (written before clue ladders
    // came) as no games of that kind.
    // False, leaving the counts as they were, for some lines but not all,
    // a number that is not a count, or counts no run of games gives: more
    // won and given up than played, or more games than the totalPlayed of
    // the statistics.
    bool takeFrom(DataFile::Values& values, int totalPlayed);

private:
    static bool wholeKinds(const std::array<std::size_t, GameKind::COUNT>& found);

    std::array<Counts, GameKind::COUNT> counts{};
};

#endif

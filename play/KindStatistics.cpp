#include "KindStatistics.h"

#include <climits>
#include <sstream>

namespace {

struct Field
{
    const char* name;
    int KindStatistics::Counts::*member;
};

const Field FIELDS[] = {
    {"played", &KindStatistics::Counts::played},
    {"won", &KindStatistics::Counts::won},
    {"given-up", &KindStatistics::Counts::givenUp},
};

std::string key(int kind, const Field& field)
{
    return std::string("kind.") + GameKind::name(static_cast<GameKind::Kind>(kind)) + "." + field.name;
}

// Counts near the top of the range stay there rather than wrap round.
void bump(int& value)
{
    if (value < INT_MAX)
        ++value;
}

} // namespace

void KindStatistics::add(GameKind::Kind kind, const GameResult& result)
{
    Counts& c = counts[kind];
    bump(c.played);
    if (result.outcome == GameResult::WON)
        bump(c.won);
    else if (result.outcome == GameResult::GIVEN_UP)
        bump(c.givenUp);
}

std::string KindStatistics::toText() const
{
    std::ostringstream out;
    for (int kind = 0; kind < GameKind::COUNT; ++kind)
        for (const Field& field : FIELDS)
            out << key(kind, field) << '=' << counts[kind].*field.member << '\n';
    return out.str();
}

bool KindStatistics::takeFrom(DataFile::Values& values, int totalPlayed)
{
    KindStatistics read;
    std::array<std::size_t, GameKind::COUNT> found{};
    long long played = 0;
    for (int kind = 0; kind < GameKind::COUNT; ++kind) {
        Counts& c = read.counts[kind];
        for (const Field& field : FIELDS) {
            const auto value = values.find(key(kind, field));
            if (value == values.end())
                continue;
            ++found[kind];
            if (!DataFile::parseNumber(value->second, c.*field.member))
                return false;
            values.erase(value);
        }
        if (static_cast<long long>(c.won) + c.givenUp > c.played)
            return false;
        played += c.played;
    }
    if (!wholeKinds(found) || played > totalPlayed)
        return false;
    *this = read;
    return true;
}

// A kind's lines come all together; the first kinds came together too,
// while a file written before a later kind came lacks that kind's lines.
bool KindStatistics::wholeKinds(const std::array<std::size_t, GameKind::COUNT>& found)
{
    const std::size_t whole = sizeof FIELDS / sizeof FIELDS[0];
    for (int kind = 0; kind < GameKind::COUNT; ++kind) {
        if (found[kind] != 0 && found[kind] != whole)
            return false;
        if (kind < GameKind::FIRST_COUNT && found[kind] != found[0])
            return false;
    }
    // A later kind counted in a file with none of the first is not ours.
    for (int kind = GameKind::FIRST_COUNT; kind < GameKind::COUNT; ++kind)
        if (found[kind] != 0 && found[0] == 0)
            return false;
    return true;
}

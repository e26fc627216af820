#include "Statistics.h"

#include <climits>
#include <sstream>

#include "DataFile.h"

namespace {

const char* const HEADER = "rungle statistics 1";
const char* const TOTAL = "total";

struct Field
{
    const char* name;
    int Statistics::Counts::*member;
};

const Field FIELDS[] = {
    {"played", &Statistics::Counts::played},
    {"won", &Statistics::Counts::won},
    {"given-up", &Statistics::Counts::givenUp},
    {"streak", &Statistics::Counts::streak},
    {"best-streak", &Statistics::Counts::bestStreak},
    {"extra-steps", &Statistics::Counts::extraSteps},
    {"hints", &Statistics::Counts::hints},
};
const char* const BARS_FIELD = "wins-by-extra-steps";

// A hand-edited file may hold numbers near the top of the range: they stay
// there rather than wrap round.
void bump(int& value, int by)
{
    value = by > INT_MAX - value ? INT_MAX : value + by;
}

bool parseBars(const std::string& text, std::array<int, Statistics::BARS>& bars)
{
    std::size_t start = 0;
    for (int i = 0; i < Statistics::BARS; ++i) {
        const bool last = i == Statistics::BARS - 1;
        const std::size_t space = text.find(' ', start);
        if (last != (space == std::string::npos))
            return false;
        if (!DataFile::parseNumber(text.substr(start, last ? std::string::npos : space - start), bars[i]))
            return false;
        start = space + 1;
    }
    return true;
}

std::string groupName(int group)
{
    return group < 0 ? TOTAL : Settings::name(static_cast<Settings::Length>(group));
}

} // namespace

double Statistics::Counts::winRate() const
{
    return played == 0 ? 0.0 : static_cast<double>(won) / played;
}

double Statistics::Counts::averageExtraSteps() const
{
    return won == 0 ? 0.0 : static_cast<double>(extraSteps) / won;
}

bool Statistics::Counts::operator==(const Counts& other) const
{
    for (const Field& field : FIELDS)
        if (this->*field.member != other.*field.member)
            return false;
    return winsByExtraSteps == other.winsByExtraSteps;
}

void Statistics::add(const GameResult& result)
{
    GameKind::Kind kind = result.kind;
    if (kind == GameKind::DAILY) {
        DailyRecord::Day day;
        day.date = result.dailyDate;
        day.outcome = result.outcome;
        day.steps = result.steps;
        day.shortestPath = result.shortestPath;
        day.hints = result.hints;
        day.ladder = result.ladder;
        day.endWord = result.endWord;
        const DailyRecord::Entry entry = dailyRecord.record(day);
        if (entry == DailyRecord::Entry::ENDED_BEFORE)
            return;
        if (entry == DailyRecord::Entry::NOT_RECORDED)
            kind = GameKind::PAST_DAILY;
    }
    kindCounts.add(kind, result);
    count(all, result);
    count(byLength[result.length], result);
}

void Statistics::count(Counts& counts, const GameResult& result)
{
    bump(counts.played, 1);
    bump(counts.hints, result.hints);
    if (result.outcome != GameResult::WON) {
        if (result.outcome == GameResult::GIVEN_UP)
            bump(counts.givenUp, 1);
        counts.streak = 0;
        return;
    }
    bump(counts.won, 1);
    bump(counts.streak, 1);
    if (counts.streak > counts.bestStreak)
        counts.bestStreak = counts.streak;
    // A word list changed since the pair was drawn may have made a ladder
    // shorter than the one the pair came with.
    const int extra = result.steps > result.shortestPath ? result.steps - result.shortestPath : 0;
    bump(counts.extraSteps, extra);
    bump(counts.winsByExtraSteps[extra < BARS - 1 ? extra : BARS - 1], 1);
}

void Statistics::reset()
{
    *this = Statistics();
}

std::string Statistics::toText() const
{
    std::ostringstream out;
    out << HEADER << '\n';
    for (int group = -1; group <= Settings::HARD; ++group) {
        const Counts& counts = group < 0 ? all : byLength[group];
        const std::string prefix = groupName(group) + ".";
        for (const Field& field : FIELDS)
            out << prefix << field.name << '=' << counts.*field.member << '\n';
        out << prefix << BARS_FIELD << '=';
        for (int i = 0; i < BARS; ++i)
            out << (i ? " " : "") << counts.winsByExtraSteps[i];
        out << '\n';
    }
    out << kindCounts.toText() << dailyRecord.toText();
    return out.str();
}

bool Statistics::fromText(const std::string& text)
{
    DataFile::Values values;
    if (!DataFile::parseValues(text, HEADER, values))
        return false;
    Statistics read;
    std::size_t expected = 0;
    for (int group = -1; group <= Settings::HARD; ++group) {
        Counts& counts = group < 0 ? read.all : read.byLength[group];
        const std::string prefix = groupName(group) + ".";
        for (const Field& field : FIELDS) {
            const auto found = values.find(prefix + field.name);
            if (found == values.end() || !DataFile::parseNumber(found->second, counts.*field.member))
                return false;
        }
        const auto bars = values.find(prefix + BARS_FIELD);
        if (bars == values.end() || !parseBars(bars->second, counts.winsByExtraSteps))
            return false;
        expected += std::size(FIELDS) + 1;
    }
    if (!read.kindCounts.takeFrom(values, read.all.played) || !read.dailyRecord.takeFrom(values) ||
        values.size() != expected || !read.addsUp())
        return false;
    *this = read;
    return true;
}

// What a damaged or hand-made file gives away: numbers that no run of
// games can produce.
bool Statistics::addsUp() const
{
    Counts sum;
    for (const Counts& counts : byLength) {
        for (const Field& field : FIELDS)
            bump(sum.*field.member, counts.*field.member);
        for (int i = 0; i < BARS; ++i)
            bump(sum.winsByExtraSteps[i], counts.winsByExtraSteps[i]);
    }
    for (int group = -1; group <= Settings::HARD; ++group) {
        const Counts& counts = group < 0 ? all : byLength[group];
        long long wins = 0;
        for (int bar : counts.winsByExtraSteps)
            wins += bar;
        if (counts.won + static_cast<long long>(counts.givenUp) > counts.played || wins != counts.won ||
            counts.streak > counts.bestStreak || counts.bestStreak > counts.won)
            return false;
    }
    return sum.played == all.played && sum.won == all.won && sum.givenUp == all.givenUp &&
           sum.extraSteps == all.extraSteps && sum.hints == all.hints &&
           sum.winsByExtraSteps == all.winsByExtraSteps;
}

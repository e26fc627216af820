// The statistics file, the daily record in it, is the player's to edit, and
// anything may be in it. It is read as the game reads it. One that reads is
// written back to a text that reads again to the same statistics, and stays
// so as games are counted on top of it: today's daily, the same date's again
// (which counts nowhere), earlier and far earlier dailies, days at the ends
// of the calendar, and a random game with counts at the top of the range.
// Each game but a second end of a recorded daily counts once in the totals.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CalendarDay.h"
#include "DataFile.h"
#include "FuzzSupport.h"
#include "Statistics.h"

namespace {

// The file's header, which the values are read after.
const char* const HEADER = "rungle statistics 1";

void checkReadsBack(const Statistics& statistics)
{
    const std::string text = statistics.toText();
    Statistics read;
    FUZZ_CHECK(read.fromText(text), "what the game writes reads back");
    FUZZ_CHECK(read == statistics, "what is read is what was written");
    FUZZ_CHECK(read.toText() == text, "a second write changes nothing");
}

GameResult daily(const std::string& date, GameResult::Outcome outcome)
{
    GameResult result;
    result.outcome = outcome;
    result.length = Settings::MEDIUM;
    result.kind = GameKind::DAILY;
    result.dailyDate = date;
    result.shortestPath = 3;
    result.hints = 2;
    result.ladder = {"cold", "cord", "card", "ward", "warm"};
    result.steps = 4;
    result.endWord = "warm";
    if (outcome == GameResult::ABANDONED) {
        result.ladder.resize(2);
        result.steps = 1;
    }
    return result;
}

GameResult randomGameAtTheTop()
{
    GameResult result;
    result.outcome = GameResult::WON;
    result.length = Settings::HARD;
    result.steps = INT_MAX;
    result.shortestPath = 1;
    result.hints = INT_MAX;
    return result;
}

void addAndCheck(Statistics& statistics, const GameResult& result)
{
    const Statistics before = statistics;
    const bool endedBefore = result.kind == GameKind::DAILY && before.daily().playedOn(result.dailyDate);
    statistics.add(result);
    if (endedBefore) {
        FUZZ_CHECK(statistics == before, "a second end of a recorded daily counts nowhere");
        return;
    }
    const int played = before.total().played < INT_MAX ? before.total().played + 1 : INT_MAX;
    const int ofLength =
        before.forLength(result.length).played < INT_MAX ? before.forLength(result.length).played + 1 : INT_MAX;
    FUZZ_CHECK(statistics.total().played == played, "every other game counts once in the totals");
    FUZZ_CHECK(statistics.forLength(result.length).played == ofLength, "and once under its length");
    checkReadsBack(statistics);
}

// The date so many days from the given one, as the game would write it;
// past the calendar's ends it is no date, which the record must refuse.
std::string shifted(const CalendarDay& day, long days)
{
    return CalendarDay::fromNumber(day.number() + days).iso();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Statistics statistics;
    if (!statistics.fromText(text))
        return 0;
    FUZZ_CHECK(statistics.daily().bestStreak() >= 0, "no count read is negative");
    checkReadsBack(statistics);

    DataFile::Values values;
    FUZZ_CHECK(DataFile::parseValues(text, HEADER, values), "a text that reads has values");
    CalendarDay recorded;
    if (!CalendarDay::parse(values["daily.date"], recorded))
        CalendarDay::parse("2027-01-04", recorded);
    const GameResult::Outcome outcomes[] = {GameResult::WON, GameResult::GIVEN_UP, GameResult::ABANDONED};
    const GameResult::Outcome outcome = outcomes[size % 3];
    for (long days : {1L, 0L, -1L, -2L, -3L, 2L, 3L}) {
        addAndCheck(statistics, daily(shifted(recorded, days), outcome));
        addAndCheck(statistics, daily(shifted(recorded, days), GameResult::WON));
    }
    for (const char* date : {"9999-12-31", "0001-01-01", "2027-01-05"})
        addAndCheck(statistics, daily(date, GameResult::WON));
    addAndCheck(statistics, randomGameAtTheTop());
    return 0;
}

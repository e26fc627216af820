// The daily puzzle on any date of the years 1 to 9999, and a clear refusal
// on any other: around the ends of 32-bit time, 1970 and four-digit years.
// The dates are given in, as the window gives today's.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>
#include <wx/uilocale.h>

#include "CalendarDay.h"
#include "Game.h"
#include "GameKind.h"
#include "LocaleDate.h"
#include "PairSupply.h"
#include "Statistics.h"

namespace {

struct DateCase
{
    const char* date;
    // As the German locale writes it.
    const char* german;
};

const DateCase PLAYABLE[] = {
    {"0001-01-01", "01.01.0001"}, {"1000-01-01", "01.01.1000"}, {"1901-12-13", "13.12.1901"},
    {"1901-12-14", "14.12.1901"}, {"1970-01-01", "01.01.1970"}, {"2038-01-19", "19.01.2038"},
    {"2038-01-20", "20.01.2038"}, {"9999-12-31", "31.12.9999"},
};

// A clock past 9999 gives five digits; the others are no date at all.
const char* const REFUSED[] = {
    "10000-01-01", "0000-12-31", "-001-01-01", "1901-12-32", "2038-02-29", "1901-12-13 ", "", "today",
};

const Dictionary words{"cat", "cot", "cog", "dog"};

PairSupply supplyAsking(std::vector<std::string>& asked)
{
    PairSupply::Requests requests;
    requests.morePairs = [] {};
    requests.enoughPairs = [] {};
    requests.pairsFor = [](const Settings&, long) {};
    requests.dailyPair = [&asked](const std::string& date, const Settings::Band&) { asked.push_back(date); };
    return PairSupply(2, requests);
}

TEST(DailyDatesTest, EveryDateOfTheYears1To9999HasItsDaily)
{
    for (const DateCase& c : PLAYABLE) {
        SCOPED_TRACE(c.date);
        std::vector<std::string> asked;
        PairSupply supply = supplyAsking(asked);
        EXPECT_EQ(supply.dailyPuzzle(c.date).outcome, PairSupply::WAITING);
        EXPECT_EQ(asked, std::vector<std::string>{c.date}) << "the generator is asked for that date's pair";
        const PairSupply::Answer answer = supply.dailyArrived("cat", "dog", 4);  // three steps, four words
        ASSERT_EQ(answer.outcome, PairSupply::STARTED);
        EXPECT_EQ(answer.dailyDate, c.date);

        // Played and lost on its day, it is that day's daily, recorded once.
        Statistics statistics;
        Game game(words);
        game.onResult([&statistics](const GameResult& result) { statistics.add(result); });
        game.start(answer.pair, answer.drawnFor, answer.dailyDate);
        game.setKind(GameKind::of(answer.dailyDate, c.date, false));
        EXPECT_EQ(game.getKind(), GameKind::DAILY);
        game.pick("cot");
        game.clear();
        const DailyRecord::Day* played = statistics.daily().playedOn(c.date);
        ASSERT_NE(played, nullptr);
        EXPECT_EQ(played->outcome, GameResult::ABANDONED);
        Statistics reread;
        ASSERT_TRUE(reread.fromText(statistics.toText()));
        EXPECT_EQ(reread, statistics);

        CalendarDay day;
        ASSERT_TRUE(CalendarDay::parse(c.date, day));
        EXPECT_EQ(CalendarDay::fromNumber(day.number()), day);
        EXPECT_EQ(day.next().previous(), day);
        EXPECT_EQ(LocaleDate::formatIso(c.date), c.date) << "the C locale writes ISO dates";
    }
}

TEST(DailyDatesTest, AnyOtherDateIsRefusedAtOnceWithTheReason)
{
    for (const char* date : REFUSED) {
        SCOPED_TRACE(date);
        std::vector<std::string> asked;
        PairSupply supply = supplyAsking(asked);
        const PairSupply::Answer answer = supply.dailyPuzzle(date);
        EXPECT_EQ(answer.outcome, PairSupply::REFUSED);
        EXPECT_EQ(answer.reason, wxString::Format("There is no daily puzzle for %s: daily puzzles are for the years "
                                                  "1 to 9999.",
                                                  date));
        EXPECT_TRUE(asked.empty()) << "nothing is asked of the generator";
        EXPECT_FALSE(supply.isWaiting()) << "nothing is waited for";
        EXPECT_EQ(supply.dailyArrived("cat", "dog", 4).outcome, PairSupply::NOT_ASKED);
    }
}

// The day after 9999-12-31 still counts as a day, but no daily of it is
// recorded: the streak's arithmetic stops at the range's end.
TEST(DailyDatesTest, TheLastDayOfTheRangeEndsTheRecord)
{
    DailyRecord record;
    DailyRecord::Day last;
    last.date = "9999-12-31";
    last.outcome = GameResult::WON;
    last.steps = 1;
    last.shortestPath = 1;
    last.ladder = {"cat", "cot"};
    last.endWord = "cot";
    ASSERT_EQ(record.record(last), DailyRecord::Entry::RECORDED);
    EXPECT_EQ(record.streak("9999-12-31"), 1);
    CalendarDay day;
    ASSERT_TRUE(CalendarDay::parse("9999-12-31", day));
    EXPECT_EQ(day.next().iso(), "10000-01-01");
    DailyRecord::Day after = last;
    after.date = day.next().iso();
    EXPECT_EQ(record.record(after), DailyRecord::Entry::NOT_RECORDED);
    EXPECT_EQ(record.streak(after.date), 0);
}

TEST(DailyDatesTest, GermanDatesAtTheEdges)
{
    setenv("LOCPATH", RUNGLE_TEST_LOCALES, 1);
    if (!std::filesystem::exists(std::string(RUNGLE_TEST_LOCALES) + "/de_DE.UTF-8/LC_TIME") ||
        !wxUILocale::FromTag("de_DE.UTF-8").IsSupported())
        GTEST_SKIP() << "the locale de_DE.UTF-8 could not be made here (localedef)";
    for (const DateCase& c : PLAYABLE) {
        CalendarDay day;
        ASSERT_TRUE(CalendarDay::parse(c.date, day));
        EXPECT_EQ(LocaleDate::format(day, wxUILocale::FromTag("de_DE.UTF-8")), c.german) << c.date;
    }
}

} // namespace

// The stock of ready pairs: when the generator may rest or must draw more,
// pairs of earlier settings, and why no pair will come.

#include <gtest/gtest.h>

#include "PairStock.h"

namespace {

PairStock::Pair pair(const char* start)
{
    return PairStock::Pair(new StartEndPair(start, "warm", 4));
}

// With two wanted: the generator rests once a third pair is held, and is
// asked for more once a take leaves fewer than two.
TEST(PairStockTest, RestsPastWhatIsWantedAndAsksForMoreBelowIt)
{
    PairStock stock(2);
    EXPECT_FALSE(stock.add(pair("cold")));
    EXPECT_FALSE(stock.add(pair("cord")));
    EXPECT_TRUE(stock.add(pair("card")));

    struct Take
    {
        const char* start;  // null: none left
        bool wantMore;
    };
    const Take takes[] = {{"cold", false}, {"cord", true}, {"card", true}, {nullptr, false}};
    for (const Take& expected : takes) {
        bool wantMore = !expected.wantMore;
        const PairStock::Pair taken = stock.take(wantMore);
        if (expected.start) {
            ASSERT_TRUE(taken);
            EXPECT_EQ(taken->getStartWord(), expected.start);
        } else {
            EXPECT_FALSE(taken);
        }
        EXPECT_EQ(wantMore, expected.wantMore) << (expected.start ? expected.start : "empty stock");
    }
}

TEST(PairStockTest, NewSettingsEmptyTheStockAndOutdateEarlierReports)
{
    PairStock stock(30);
    const long first = stock.generation();
    stock.add(pair("cold"));
    const long second = stock.startAfresh();
    EXPECT_NE(second, first);
    EXPECT_TRUE(stock.pairs().empty());
    EXPECT_FALSE(stock.isCurrent(first));
    EXPECT_TRUE(stock.isCurrent(second));
}

// No pair for the settings holds until they change; a failed generator
// holds for good.
TEST(PairStockTest, WhyNoPairWillComeLastsAsLongAsItsCause)
{
    PairStock stock(30);
    EXPECT_TRUE(stock.problem().empty());
    stock.noPairs("no pair of that length");
    EXPECT_EQ(stock.problem(), "no pair of that length");
    stock.startAfresh();
    EXPECT_TRUE(stock.problem().empty());

    stock.generatorFailed("out of memory");
    stock.startAfresh();
    EXPECT_EQ(stock.problem(), "out of memory");
}

} // namespace

// The path calculator during a game: an answer that leads to or from the
// game's ending word marks the game as helped, which then counts as given up, and
// the player is told so once.

#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "CalculatorRule.h"
#include "Game.h"
#include "Statistics.h"

namespace {

const Dictionary words{"cold", "cord", "card", "ward", "warm", "bold"};

TEST(CalculatorRuleTest, OnlyALadderWithTheEndingWordDuringTheGameHelps)
{
    typedef std::vector<std::string> Ladder;
    const struct {
        const char* name;
        bool inPlay;
        bool helpedBefore;
        Ladder answer;
        CalculatorRule::Verdict verdict;
    } cases[] = {
        {"LadderToTheEnd", true, false, {"cold", "cord", "card", "ward", "warm"}, CalculatorRule::NOW_HELPED},
        {"FromAnotherWordToTheEnd", true, false, {"bold", "cold", "cord", "card", "ward", "warm"},
         CalculatorRule::NOW_HELPED},
        {"TheSecondTime", true, true, {"ward", "warm"}, CalculatorRule::ALREADY_HELPED},
        {"AnotherEnd", true, false, {"cold", "cord", "card"}, CalculatorRule::NOT_HELPED},
        // Read backwards, a ladder from the end is the way to it.
        {"FromTheEndBackToTheStart", true, false, {"warm", "ward", "card", "cord", "cold"}, CalculatorRule::NOW_HELPED},
        {"FromTheEndOnwards", true, false, {"warm", "ward"}, CalculatorRule::NOW_HELPED},
        {"FromTheEndTheSecondTime", true, true, {"warm", "ward"}, CalculatorRule::ALREADY_HELPED},
        // Through the end to a word past it: the part up to it is the way.
        {"ThroughTheEnd", true, false, {"card", "ward", "warm", "worm"}, CalculatorRule::NOW_HELPED},
        {"FromTheEndWithNoGameInPlay", false, false, {"warm", "ward"}, CalculatorRule::NOT_HELPED},
        {"TheEndingWordAlone", true, false, {"warm"}, CalculatorRule::NOT_HELPED},
        {"NoLadderFound", true, false, {}, CalculatorRule::NOT_HELPED},
        {"NoGameInPlay", false, false, {"cold", "cord", "card", "ward", "warm"}, CalculatorRule::NOT_HELPED},
        {"CaseMatters", true, false, {"ward", "Warm"}, CalculatorRule::NOT_HELPED},
        {"CaseMattersFromTheEnd", true, false, {"Warm", "ward"}, CalculatorRule::NOT_HELPED},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalculatorRule::judge(c.inPlay, c.helpedBefore, "warm", c.answer), c.verdict) << c.name;
    EXPECT_NE(std::string(CalculatorRule::message()), "");
}

TEST(CalculatorRuleTest, AHelpedGameWonCountsAsGivenUp)
{
    Game game(words);
    Statistics statistics;
    std::vector<GameResult> results;
    game.onResult([&](const GameResult& result) {
        results.push_back(result);
        statistics.add(result);
    });
    game.start(boost::make_shared<StartEndPair>("cold", "warm", 4));
    EXPECT_FALSE(game.pick("cord"));
    game.pick("card");
    game.markHelped();
    EXPECT_TRUE(game.isHelped());
    game.pick("ward");
    // The player may still play it out: the window shows the win.
    EXPECT_TRUE(game.pick("warm"));
    EXPECT_TRUE(game.isWon());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, GameResult::GIVEN_UP);
    EXPECT_EQ(results[0].steps, 4);
    EXPECT_EQ(statistics.total().givenUp, 1);
    EXPECT_EQ(statistics.total().won, 0);
    EXPECT_EQ(statistics.total().streak, 0);

    // Once over, nothing marks it; the next game starts unhelped.
    game.markHelped();
    game.start(boost::make_shared<StartEndPair>("cold", "warm", 4));
    EXPECT_FALSE(game.isHelped());
    game.pick("cord");
    game.pick("card");
    game.pick("ward");
    game.pick("warm");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].outcome, GameResult::WON);
}

TEST(CalculatorRuleTest, HelpedThenSolutionShownOrLeftEndsAsItWould)
{
    for (GameResult::Outcome outcome : {GameResult::GIVEN_UP, GameResult::ABANDONED}) {
        Game game(words);
        std::vector<GameResult> results;
        game.onResult([&](const GameResult& result) { results.push_back(result); });
        game.start(boost::make_shared<StartEndPair>("cold", "warm", 4));
        game.markHelped();
        if (outcome == GameResult::GIVEN_UP) {
            ASSERT_TRUE(game.showSolution());
        } else {
            game.clear();
        }
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].outcome, outcome);
    }
}

} // namespace

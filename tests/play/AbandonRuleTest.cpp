// When leaving the game in play asks the player first.

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "AbandonRule.h"
#include "Game.h"

namespace {

const Dictionary words{"cold", "cord", "card", "ward", "warm"};

struct Case
{
    const char* what;
    bool playing;
    int moves;
    bool asks;
};

TEST(AbandonRuleTest, OnlyAGameInPlayWithAMoveAsks)
{
    const Case cases[] = {
        {"untouched game", true, 0, false},
        {"one move", true, 1, true},
        {"several moves", true, 4, true},
        {"won, solution shown or no game", false, 3, false},
        {"nothing at all", false, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AbandonRule::mustAsk(c.playing, c.moves), c.asks) << c.what;
}

TEST(AbandonRuleTest, TheGameItselfAsksFromItsFirstMoveUntilItIsWon)
{
    Game game(words);
    EXPECT_FALSE(AbandonRule::mustAsk(game)) << "no game";
    game.start(boost::make_shared<StartEndPair>("cold", "warm", 4));
    EXPECT_FALSE(AbandonRule::mustAsk(game)) << "untouched";
    game.pick("cord");
    EXPECT_TRUE(AbandonRule::mustAsk(game)) << "one move";
    game.undo();
    EXPECT_TRUE(AbandonRule::mustAsk(game)) << "a move taken back may come again with Redo";
    game.redo();
    for (const char* word : {"card", "ward", "warm"})
        game.pick(word);
    ASSERT_TRUE(game.isWon());
    EXPECT_FALSE(AbandonRule::mustAsk(game)) << "won";
}

} // namespace

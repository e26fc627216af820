// The rules of one game without a display: the pair in play, the chain, the
// words offered next and the win test.

#include <set>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Game.h"

namespace {

const Dictionary words{"cold", "cord", "card", "ward", "warm", "cords", "bold"};

boost::shared_ptr<StartEndPair> coldToWarm()
{
    return boost::make_shared<StartEndPair>("cold", "warm", 4);
}

enum Op { PICK, UNDO, REDO };

struct Step
{
    Op op;
    const char* word;  // for PICK
    bool won;
    int wordsUsed;
    const char* current;
    std::set<std::string> offered;
};

TEST(GameTest, StepsMoveTheChainAndTheWinFollowsTheCurrentWord)
{
    Game game(words);
    game.start(coldToWarm());
    EXPECT_EQ(game.getWordsUsed(), 0);
    EXPECT_EQ(game.getCurrentWord(), "cold");
    EXPECT_FALSE(game.isWon());

    const Step steps[] = {
        {UNDO, "", false, 0, "cold", {"bold", "cord"}},
        {PICK, "cord", false, 1, "cord", {"card", "cold", "cords"}},
        {PICK, "card", false, 2, "card", {"cord", "ward"}},
        {PICK, "ward", false, 3, "ward", {"card", "warm"}},
        {PICK, "warm", true, 4, "warm", {"ward"}},
        // Stepping back off the ending word is no longer a win; forward again is.
        {UNDO, "", false, 3, "ward", {"card", "warm"}},
        {REDO, "", true, 4, "warm", {"ward"}},
        {REDO, "", true, 4, "warm", {"ward"}},
        {UNDO, "", false, 3, "ward", {"card", "warm"}},
        {UNDO, "", false, 2, "card", {"cord", "ward"}},
        // A pick after an undo replaces what lay ahead.
        {PICK, "cord", false, 3, "cord", {"card", "cold", "cords"}},
        {REDO, "", false, 3, "cord", {"card", "cold", "cords"}},
    };
    int number = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(++number);
        bool won = false;
        switch (step.op) {
        case PICK: won = game.pick(step.word); break;
        case UNDO: won = game.undo(); break;
        case REDO: won = game.redo(); break;
        }
        EXPECT_EQ(won, step.won);
        EXPECT_EQ(game.isWon(), step.won);
        EXPECT_EQ(game.getWordsUsed(), step.wordsUsed);
        EXPECT_EQ(game.getCurrentWord(), step.current);
        EXPECT_EQ(game.nextWords(), step.offered);
    }
}

TEST(GameTest, ThePairInPlayIsKeptUntilClearedOrReplaced)
{
    Game game(words);
    EXPECT_FALSE(game.hasGame());
    EXPECT_FALSE(game.pick("cord")) << "no game, no move";
    EXPECT_TRUE(game.nextWords().empty());

    game.start(coldToWarm());
    EXPECT_TRUE(game.hasGame());
    EXPECT_EQ(game.getStartWord(), "cold");
    EXPECT_EQ(game.getEndWord(), "warm");
    EXPECT_EQ(game.getShortestPath(), 4);
    game.pick("cord");

    game.start(boost::make_shared<StartEndPair>("ward", "card", 1));
    EXPECT_EQ(game.getWordsUsed(), 0) << "a new game starts a new chain";
    EXPECT_EQ(game.getCurrentWord(), "ward");

    game.clear();
    EXPECT_FALSE(game.hasGame());
    EXPECT_EQ(game.getWordsUsed(), -1);
    EXPECT_EQ(game.getCurrentWord(), "");
    EXPECT_FALSE(game.isWon());
}

} // namespace

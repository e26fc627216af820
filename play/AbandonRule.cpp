#include "AbandonRule.h"

#include "Game.h"

bool AbandonRule::mustAsk(bool playing, int moves)
{
    return playing && moves > 0;
}

// Undone words still count: the player may mean to take them back with Redo.
bool AbandonRule::mustAsk(const Game& game)
{
    const int wordsOnLadder = static_cast<int>(game.getWordManager().getWordList().size());
    return mustAsk(game.isPlaying(), wordsOnLadder - 1);
}

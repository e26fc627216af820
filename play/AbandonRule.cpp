#include "AbandonRule.h"

#include "Game.h"

bool AbandonRule::mustAsk(bool playing, int moves)
{
    return playing && moves > 0;
}

// Undone words still count: the player may mean to take them back with Redo.
// The game's own notion of a move, so that the game left without a question
// is the one that counts nowhere.
bool AbandonRule::mustAsk(const Game& game)
{
    return game.isPlaying() && game.isTouched();
}

#ifndef RUNGLE_ABANDONRULE_H
#define RUNGLE_ABANDONRULE_H

class Game;

// Whether leaving the game in play for another one (or giving it up for
// its solution) asks the player first. A game with a move in it counts as
// lost once left, so it is worth a question; a won game, one already given
// up and one not yet touched (which counts nowhere, see Game::isTouched)
// cost nothing to leave.
class AbandonRule
{
public:
    // playing: the game is still in play; moves: the words the player put
    // on the ladder, counting those taken back with Undo.
    static bool mustAsk(bool playing, int moves);
    static bool mustAsk(const Game& game);

private:
    AbandonRule() = delete;
};

#endif

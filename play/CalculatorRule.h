#ifndef RUNGLE_CALCULATORRULE_H
#define RUNGLE_CALCULATORRULE_H

#include <string>
#include <vector>

// The path calculator during a game: an answer that holds the game's ending
// word, given while the game is in play, solves the game for the player
// (a ladder read backwards is a ladder too), so the game counts as helped,
// as if its solution had been shown.
// The player is told so the first time only.
class CalculatorRule
{
public:
    enum Verdict {
        // Nothing to do: no game in play, no ladder, or one without the
        // game's ending word.
        NOT_HELPED,
        // Mark the game as helped and tell the player (message()).
        NOW_HELPED,
        // Helped before: nothing more to mark or tell.
        ALREADY_HELPED
    };

    // answer: the ladder the calculator shows, empty when it found none.
    // A ladder of the ending word alone shows no way and does not count.
    static Verdict judge(bool gameInPlay, bool helpedBefore, const std::string& gameEndWord,
                         const std::vector<std::string>& answer);

    // What the player is told, in English, marked for translation.
    static const char* message();

private:
    CalculatorRule() = delete;
};

#endif

#include "CalculatorRule.h"

#include <algorithm>

#define N_(text) text

CalculatorRule::Verdict CalculatorRule::judge(bool gameInPlay, bool helpedBefore, const std::string& gameEndWord,
                                              const std::vector<std::string>& answer)
{
    // A ladder is read both ways: one from the ending word, or through it,
    // shows the way to it as well as one that ends there.
    if (!gameInPlay || answer.size() < 2 || std::find(answer.begin(), answer.end(), gameEndWord) == answer.end())
        return NOT_HELPED;
    return helpedBefore ? ALREADY_HELPED : NOW_HELPED;
}

const char* CalculatorRule::message()
{
    return N_("The path calculator has shown a way to this game's ending word, so this game counts as one "
              "whose solution was shown.");
}

#include "CalculatorRule.h"

#define N_(text) text

CalculatorRule::Verdict CalculatorRule::judge(bool gameInPlay, bool helpedBefore, const std::string& gameEndWord,
                                              const std::vector<std::string>& answer)
{
    if (!gameInPlay || answer.size() < 2 || answer.back() != gameEndWord)
        return NOT_HELPED;
    return helpedBefore ? ALREADY_HELPED : NOW_HELPED;
}

const char* CalculatorRule::message()
{
    return N_("The path calculator has shown a ladder to this game's ending word, so this game counts as one "
              "whose solution was shown.");
}

#ifndef RUNGLE_SHARETEXT_H
#define RUNGLE_SHARETEXT_H

#include <string>

#include <wx/string.h>

#include "DailyRecord.h"
#include "GameResult.h"

// A game's result to share: plain lines of text in the player's language,
// which a screen reader reads as they stand and which give none of the
// ladder's words away: the game's name, the puzzle (its date or code), how
// the game ended, the steps against the shortest ladder, the hints and
// whether the solution was shown.
//
//   Word Rungle
//   Daily Puzzle of 16.12.2026
//   Solved
//   Steps: 5 (shortest ladder: 3)
//   Hints used: 1
//   Solution shown: no
class ShareText
{
public:
    // A daily puzzle, today's or a past one: date as "YYYY-MM-DD", shown in
    // the player's date format.
    static wxString daily(const std::string& date, const GameResult& result);
    static wxString daily(const DailyRecord::Day& day);
    // A puzzle opened from its code, or any other game whose code the
    // window made: the code itself is shown, since it hides the words.
    static wxString coded(const std::string& code, const GameResult& result);
    // A clue ladder, with the code of its ladder.
    static wxString clueLadder(const std::string& code, const GameResult& result);

private:
    ShareText() = delete;
    static wxString lines(const wxString& puzzle, const GameResult& result);
};

#endif

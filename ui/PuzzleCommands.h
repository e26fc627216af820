#ifndef RUNGLE_PUZZLECOMMANDS_H
#define RUNGLE_PUZZLECOMMANDS_H

#include <string>

#include <wx/string.h>

#include "DailyRecord.h"
#include "GameKind.h"
#include "GameResult.h"

class RungleFrame;
class wxCommandEvent;
class wxUpdateUIEvent;

// The window's commands that choose which puzzle is played and what becomes
// of the one in play: New Game, Daily Puzzle and Show Solution (which ask
// before a game with moves in it is thrown away), the daily puzzle of an
// earlier date, puzzles opened from or made into codes, the path
// calculator's answer to the game in play, and Share Result. The frame's
// handlers forward here; the commands new with this class are bound here.
class PuzzleCommands
{
public:
    explicit PuzzleCommands(RungleFrame& frame);

    void newGame();
    void dailyPuzzle();
    void showSolution();
    // The kind of a game the pair supply starts (dailyDate empty unless it
    // is a daily puzzle).
    GameKind::Kind kindOf(const std::string& dailyDate);
    // The window's title for the game in play.
    void showTitle();
    // Every end of a game, as the statistics count it.
    void gameEnded(const GameResult& result);
    // The path calculator's ladder, words joined by blanks, empty for none.
    void calculatorAnswered(const wxString& ladder);
    // Plays the puzzle of the code; false, after telling the player why and
    // changing nothing, when the code is refused.
    bool openPuzzle(const wxString& code);
    // What Share Result copies; empty while there is nothing to share.
    wxString shareText() const;

    // The player's date, "YYYY-MM-DD".
    static std::string today();

private:
    bool leaveGame();
    bool ask(const wxString& question, const wxString& leaveLabel);
    void showPlayed(const DailyRecord::Day& day);
    void pastDaily();
    void openCode();
    void makePuzzle();
    void makePuzzleOfLadder();
    void showCode(const std::string& startWord, const std::string& endWord);
    void shareResult();
    void updateShare(wxUpdateUIEvent& event);
    void refuse(const wxString& reason);

    RungleFrame& frame;
    // The last game that ended (won or given up), to share.
    GameResult lastResult;
    bool haveResult = false;
    // The code of the last game that ended, when it was a shared puzzle.
    std::string resultCode;
    // Today's daily puzzle played before, shown instead of played again.
    DailyRecord::Day shownDay;
    bool showingPlayed = false;
};

#endif

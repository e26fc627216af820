#ifndef RUNGLE_PUZZLECOMMANDS_H
#define RUNGLE_PUZZLECOMMANDS_H

#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "PuzzleSheet.h"

class Match;
class PlaySession;
class wxWindow;

// The window's commands that choose which puzzle is played and what becomes
// of the one in play, with their dialogs: New Game, the Daily Puzzle and
// Show Solution (which ask before a game with moves in it is thrown away),
// the daily puzzle of an earlier date, a clue ladder, puzzles opened from or
// made into codes, Share Result, and a sheet of puzzles to print. The session decides; these ask the player and
// show its answers. They bind their own commands on the parent window.
class PuzzleCommands
{
public:
    // refresh shows the session again; calculatorLadder gives the ladder
    // the path calculator shows, words joined by blanks. The match finds
    // the ladders of a printed sheet; it must outlive the commands.
    PuzzleCommands(PlaySession& session, wxWindow* parent, const Match& match, std::function<void()> refresh,
                   std::function<wxString()> calculatorLadder);

    void newGame();
    void dailyPuzzle();
    // Why none can be played is told in a box, and the game in play stays.
    void clueLadder();
    void showSolution();
    // Plays the puzzle of the code; false, after telling the player why and
    // changing nothing, when the code is refused.
    bool openPuzzle(const wxString& code);
    // The code given on the command line: see PlaySession::openCodeOnStart.
    void openPuzzleOnStart(const wxString& code);
    // The result shared stays on the desktop's clipboard once the game ends.
    void keepSharedResult();
    // What Share Result copies; empty while there is nothing to share.
    wxString shareText() const;
    // What Print Puzzle Sheet prints (PrintedPuzzles); none when nothing is
    // ready yet.
    std::vector<SheetPuzzle> sheetPuzzles();

    // The player's date, "YYYY-MM-DD".
    static std::string today();

private:
    bool leaveGame();
    bool ask(const wxString& question, const wxString& leaveLabel);
    void pastDaily();
    void openCode();
    void makePuzzle();
    void makePuzzleOfLadder();
    void showCode(const wxString& words);
    void shareResult();
    void printSheet();
    void refuse(const wxString& reason);

    PlaySession& session;
    wxWindow* parent;
    const Match& match;
    std::function<void()> refresh;
    std::function<wxString()> calculatorLadder;
    bool shared = false;
};

#endif

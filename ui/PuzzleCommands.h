#ifndef RUNGLE_PUZZLECOMMANDS_H
#define RUNGLE_PUZZLECOMMANDS_H

#include <functional>
#include <string>

#include <wx/string.h>

class PlaySession;
class wxWindow;

// The window's commands that choose which puzzle is played and what becomes
// of the one in play, with their dialogs: New Game, the Daily Puzzle and
// Show Solution (which ask before a game with moves in it is thrown away),
// the daily puzzle of an earlier date, puzzles opened from or made into
// codes, and Share Result. The session decides; these ask the player and
// show its answers. They bind their own commands on the parent window.
class PuzzleCommands
{
public:
    // refresh shows the session again; calculatorLadder gives the ladder
    // the path calculator shows, words joined by blanks.
    PuzzleCommands(PlaySession& session, wxWindow* parent, std::function<void()> refresh,
                   std::function<wxString()> calculatorLadder);

    void newGame();
    void dailyPuzzle();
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
    void refuse(const wxString& reason);

    PlaySession& session;
    wxWindow* parent;
    std::function<void()> refresh;
    std::function<wxString()> calculatorLadder;
    bool shared = false;
};

#endif

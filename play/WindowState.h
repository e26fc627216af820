#ifndef RUNGLE_WINDOWSTATE_H
#define RUNGLE_WINDOWSTATE_H

#include <set>
#include <string>
#include <vector>

#include <wx/string.h>

#include "EndOfGame.h"
#include "PlaySession.h"
#include "LetterFolding.h"
#include "Settings.h"

// What the window shows of a play session, as a plain value: its title,
// the status bar's texts, which commands are enabled and checked, whether
// the first screen shows, the board's ladder, prompt and next-word field,
// and a message to show once. Made by one function, which needs no display,
// so that what each stage of a game shows is tested without one; the
// window only puts it on the screen.
struct WindowState
{
    struct Commands
    {
        bool newGame = true;
        // Hint and Show Solution.
        bool help = false;
        bool undo = false;
        bool redo = false;
        bool share = false;
    };

    // A place of a clue ladder's ladder as the board shows it.
    struct ClueRung
    {
        // The clue (WordNet's English definition); empty for the starting
        // word and the goal, which show as words.
        wxString clue;
        // The word's letters, one box each, and those that hints showed,
        // from the left; a rung the player found shows in ladder instead.
        unsigned int letters = 0;
        wxString shownLetters;
    };

    struct Board
    {
        // The ladder's words; the first count are in effect, the rest are
        // what Undo stepped back over.
        std::vector<wxString> ladder;
        // Which of the ladder's words a hint put there.
        std::vector<bool> hinted;
        // Which of them Show Solution put there.
        std::vector<bool> fromSolution;
        unsigned int count = 0;
        wxString goal;
        bool hasLadder = false;
        // The line over the next-word field.
        wxString prompt;
        // The field: enabled, and the word whose next words it offers.
        bool fieldOn = false;
        bool fieldFilled = false;
        wxString currentWord;
        std::set<std::string> nextWords;
        long pairSerial = 0;
        long stepSerial = 0;
        // A clue ladder: every place of its ladder, the starting word first
        // and the goal last, while ladder holds the words found so far. The
        // field then judges typed words with PlaySession::checkTyped, and
        // nextWords stays empty: the rung's word would be among them.
        bool clueLadder = false;
        std::vector<ClueRung> clueRungs;
    };

    PlaySession::Stage stage = PlaySession::FRESH;
    wxString title;
    wxString status;
    // The second field, the distance, shows only when chosen.
    int statusFields = 1;
    wxString distance;
    Commands commands;
    Settings settings;
    // The languages whose words can be played, and the one chosen (the one
    // played when none is).
    std::vector<std::string> languages;
    std::string language;
    // Which typed letters count as one in the list's language.
    LetterFolding folding;
    bool firstScreen = true;
    Board board;
    // Once a game is won or given up, in place of the next-word field.
    EndOfGame end;
    PlaySession::Notice notice;

    static WindowState of(const PlaySession& session);
};

#endif

#ifndef RUNGLE_GAMEPANEL_H
#define RUNGLE_GAMEPANEL_H

#include <vector>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CommonWords.h"
#include "Meanings.h"

class FirstScreen;
class Game;
class LadderView;
class MeaningView;
class NextWordField;

// The board: shows a Game (its two words, the chain, the words offered next
// in the drop-down, the prompt or the win) and switches its controls. It
// only shows: the player's picks, Undo and Redo reach the frame as commands
// (CommandIds.h), which plays them on the game and asks the panel to show
// the result. What a new way of showing or playing the board needs goes here.
//
// The first sight of the board is the empty ladder and the first screen;
// the play controls are made when first needed, or by buildPlayControls, so
// that a new window shows sooner.
class GamePanel : public wxPanel
{
public:
    GamePanel(wxWindow* parent);
    // The game to show, before anything is shown; it must outlive the panel.
    void useGame(const Game& shown);
    // The next-word field, Undo and Redo, and the words marked as common:
    // at once rather than when first needed. Does nothing a second time.
    void buildPlayControls();

    // Nothing of the last game shows: a new one waits for its pair.
    void clear();
    // A new pair: the last game's ladder goes.
    void showPair();
    // The first count of the words as the ladder down to the ending word.
    void showChain(const std::vector<wxString>& words, unsigned int count);
    // The same toward another goal: a game that is not the one in play.
    void showChain(const std::vector<wxString>& words, unsigned int count, const wxString& goal);
    // After every step: the prompt, or the end of the game (the win
    // announced, or the solution shown) with the controls off; and the
    // words offered next.
    void showOutcome();
    // What to play next, in place of the play controls: while no game is
    // in play and after one has ended, until the next begins.
    void showFirstScreen(bool on);

    // The drop-down, Undo and Redo together.
    void enableControls(bool on);
    bool canUndo() const;
    bool canRedo() const;
    // The word of the last move, typed or picked.
    wxString pickedWord() const;
    // The label on the board that repeats the status bar for a screen reader.
    wxStaticText* statusTwin() const { return labelStatus; }
    // So that a whole game can be played from the keyboard: after every
    // step the next word is picked from the list.
    void focusCombo();
    // The words most players know (common_words.txt in the working folder;
    // none without it), marked wherever the board shows words.
    const CommonWords& commonWordList() const { return commonWords; }
    // Shows what a word means; null without WordNet's data.
    MeaningView* meaningView() const { return meaning; }

private:
    void buildControls();
    void buildSizers();
    void reserveRoom();
    void fillCombo();
    void announceWin();
    void sendMove(const wxString& word);
    void enableUndoRedo();
    static wxString winMessage(int steps, int shortest);
    wxString ladderMeanings() const;
    void showMeaning(const wxString& word);

    const Game* game = nullptr;
    CommonWords commonWords;
    // Read only when a word is looked up.
    Meanings meanings;
    LadderView* ladder;
    MeaningView* meaning = nullptr;
    // The word of the rung the player last chose, for its meaning.
    wxString selectedWord;
    // The play controls: null until built.
    wxStaticText* labelWordListStatus = nullptr;
    NextWordField* field = nullptr;
    wxButton* buttonUndo = nullptr;
    wxButton* buttonRedo = nullptr;
    wxStaticText* labelStatus;
    wxString picked;
    FirstScreen* firstScreen;
    wxBoxSizer* boardSizer;
    wxBoxSizer* playSizer;

    friend struct RungleFrameTestPeer;
};

#endif

#ifndef RUNGLE_GAMEPANEL_H
#define RUNGLE_GAMEPANEL_H

#include <functional>
#include <vector>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CommonWords.h"
#include "Meanings.h"
#include "NextWordField.h"
#include "WordTypes.h"

class EndOfGameView;
class FirstScreen;
class LadderView;
class MeaningView;
struct WindowState;

// The board: the ladder down to the goal, what the words mean, the
// next-word field with Undo and Redo, or the first screen or how the game
// went in their place. It shows what
// the window state says (show) and decides nothing: a move typed or picked
// goes up through the callback, Undo and Redo as commands (CommandIds.h).
//
// The first sight of the board is the empty ladder and the first screen;
// the play controls are made when first needed, or by buildPlayControls, so
// that a new window shows sooner.
class GamePanel : public wxPanel
{
public:
    typedef std::function<void(const wxString& word)> MoveListener;

    GamePanel(wxWindow* parent);
    // The words the field takes, before anything is shown; it must outlive
    // the panel. judge: how a clue ladder's typed words are judged
    // (PlaySession::checkTyped), as its field offers no next words.
    void useDictionary(const Dictionary& words, NextWordField::TypedJudge judge);
    void onMove(MoveListener listener) { moveListener = std::move(listener); }
    // The next-word field, Undo and Redo, and the words marked as common:
    // at once rather than when first needed. Does nothing a second time.
    void buildPlayControls();

    // Shows the board of the state; true when the ladder changed.
    bool show(const WindowState& state);
    // The state's message to show once, in a box of its own: the win's with
    // what the ladder's words mean, or why no game or hint can be had.
    void announce(const WindowState& state);

    // More height the board could use: after a game, what the ladder
    // would need to show every rung.
    int heightWanted() const;
    int rungHeight() const;
    // The board's height in play with room for that many rungs under the
    // starting word, before the play controls are made.
    int heightInPlay(int rungs) const;

    // Shows what a word means; null without WordNet's data.
    MeaningView* meaningView() const { return meaning; }

private:
    void buildControls();
    void buildSizers();
    void showFirstScreen(bool on);
    bool showLadder(const WindowState& state);
    void showPlayControls(const WindowState& state);
    bool showEnd(const WindowState& state);
    void showLadderArea(bool on);
    void leaveFocusOnBoard();
    void focusField();
    wxString ladderMeanings(const WindowState& state) const;
    void showMeaning(const wxString& word);
    void announceWin(const WindowState& state);

    const Dictionary* dictionary = nullptr;
    NextWordField::TypedJudge clueJudge;
    MoveListener moveListener;
    // The words most players know (common_words.txt in the working folder;
    // none without it), marked wherever the board shows words.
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
    FirstScreen* firstScreen;
    // Made when a game first ends.
    EndOfGameView* endView = nullptr;
    wxBoxSizer* boardSizer;
    wxBoxSizer* playSizer;
    // The pair and the step last shown.
    long shownPair = 0;
    long shownStep = 0;
    long fieldStep = 0;

    friend struct RungleFrameTestPeer;
};

#endif

#ifndef RUNGLE_PATHCALCULATORPANEL_H
#define RUNGLE_PATHCALCULATORPANEL_H

#include <functional>
#include <string>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class Match;

// The path calculator: two words typed, checked here, and the shortest
// ladder between them asked for through a callback and shown when it comes.
// The frame shows and hides the panel and routes its button and Return to
// findPath (CommandIds.h); the button beside a ladder shown goes to the
// frame as ID_BUTTON_MAKE_PUZZLE.
class PathCalculatorPanel : public wxPanel
{
public:
    // Receives two words that passed the checks, trimmed.
    typedef std::function<void(const std::string& startWord, const std::string& endWord)> LadderRequest;

    // The words are checked against the match's dictionary, which must
    // outlive the panel.
    PathCalculatorPanel(wxWindow* parent, const Match& match, LadderRequest askForLadder);

    // Clears the last result and asks for the ladder between the typed
    // words; the controls stay off until showResult. False when the words
    // were refused: the player has been told why and the controls are on.
    bool findPath();
    // The answer to a request: the ladder and its word count, 0 when the
    // words are not connected, below 0 when the search failed (the player
    // has been told why). The controls are on again afterwards.
    void showResult(const wxString& ladder, int wordCount);

    // The ladder shown, words joined by blanks; empty while none is.
    wxString shownLadder() const { return ladder; }

    // The text boxes and the button; on gives the button the focus.
    void enableControls(bool on);
    // Whether a Return in a text box may ask for a ladder: the panel is
    // shown and no request is waiting.
    bool isReady() const;
    void focusFindPath();
    void focusStartWord();

private:
    void buildControls();
    void buildSizer();

    const Match& match;
    LadderRequest askForLadder;
    wxStaticText* labelStartWordDescriptionTop;
    wxTextCtrl* textBoxStartWord;
    wxStaticText* labelEndWordDescriptionTop;
    wxTextCtrl* textBoxEndWord;
    wxButton* buttonFindPath;
    wxStaticText* labelFindPathResultDescription;
    wxStaticText* labelFindPathResult;
    // Makes a puzzle of the ladder's two ends (CommandIds.h); on only while
    // a ladder is shown.
    wxButton* buttonMakePuzzle;
    wxString ladder;

    friend struct RungleFrameTestPeer;
};

#endif

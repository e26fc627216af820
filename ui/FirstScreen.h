#ifndef RUNGLE_FIRSTSCREEN_H
#define RUNGLE_FIRSTSCREEN_H

#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "ChoiceButtons.h"
#include "Settings.h"


// What to play, offered on the board while no game is in play: New Game,
// the Daily Puzzle, a Clue Ladder, and the Game menu's lengths and kinds of words. It
// decides nothing itself: each choice goes up to the window as the Game
// menu's own command (CommandIds.h), so that the frame handles it as it
// handles the menu, and it shows the settings in force as the menu does. Native buttons and toggle buttons, so that a
// screen reader reads it and the keyboard works it: Tab from one to the
// next, Space or Return on a button.
class FirstScreen : public wxPanel
{
public:
    explicit FirstScreen(wxWindow* parent);

    // The choices as chosen, and whether New Game can be taken.
    void show(const Settings& settings, bool newGameOn);
    // A row of the languages of the words, when there is more than one to
    // choose from, with the one chosen selected.
    void showLanguages(const std::vector<std::string>& languages, const std::string& language);
    // Where the keyboard starts.
    void focusNewGame();

private:
    void buildControls();
    void buildSizers();
    void sendCommand(int id);

    wxStaticText* heading;
    std::unique_ptr<ChoiceButtons> lengthChoice;
    std::unique_ptr<ChoiceButtons> wordsChoice;
    // Made once the languages are known; their codes in its order.
    std::unique_ptr<ChoiceButtons> languageChoice;
    std::vector<std::string> languageCodes;
    wxButton* buttonNewGame;
    wxButton* buttonDaily;
    wxButton* buttonClueLadder;

    friend struct RungleFrameTestPeer;
};

#endif

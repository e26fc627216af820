#ifndef RUNGLE_ENDOFGAMEVIEW_H
#define RUNGLE_ENDOFGAMEVIEW_H

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "EndOfGame.h"

struct WindowState;

// How the game went, on the board once it is won or its solution shown, in
// the place of the next-word field: the lines of EndOfGame as native
// labels, the shortest ladders step by step in a read-only text a screen
// reader reads line by line, and New Game, Share Result and Statistics,
// sent up as the menus' own commands.
class EndOfGameView : public wxPanel
{
public:
    explicit EndOfGameView(wxWindow* parent);

    void show(const WindowState& state);
    // Where the keyboard starts once the game has ended.
    void focusNewGame();

private:
    void buildControls();
    void buildSizers();
    void sendCommand(int id);
    static void showLine(wxStaticText* label, const wxString& text, int width);

    wxStaticText* outcome;
    wxStaticText* praise;
    wxStaticText* hints;
    wxStaticText* streak;
    wxTextCtrl* steps;
    wxButton* buttonNewGame;
    wxButton* buttonShare;
    wxButton* buttonStatistics;
    EndOfGame shown;

    friend struct RungleFrameTestPeer;
};

#endif

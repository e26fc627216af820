#ifndef RUNGLE_CALCULATORCOMMANDS_H
#define RUNGLE_CALCULATORCOMMANDS_H

#include <functional>

#include <wx/string.h>

#include "PathCalculatorPanel.h"

class Match;
class PlaySession;
class wxTopLevelWindow;
class wxWindow;

// The window's path calculator: made when first needed (a start makes it
// just after the window's first paint), opened and closed, asked for the
// shortest ladder between two typed words, and showing the answer the
// background work reports. What the answer means for the game in play is
// the session's to decide.
//
// It opens in a window of its own beside the game's, so that it never
// takes the board's room: on a small screen or at large text the game's
// window has none to spare.
class CalculatorCommands
{
public:
    // owner: the game's window, which the calculator's stays over; refresh
    // shows the session again.
    CalculatorCommands(PlaySession& session, wxWindow* owner, const Match& match,
                       PathCalculatorPanel::LadderRequest askForLadder, std::function<void()> refresh);

    // The panel, made hidden in its hidden window on the first call.
    PathCalculatorPanel* panel();
    wxTopLevelWindow* window() const { return frame; }
    bool isMade() const { return calculator != nullptr; }
    bool isOpen() const;
    // The ladder shown, words joined by blanks; empty while none is.
    wxString shownLadder() const;
    // Opens it, focused, or closes it.
    void toggle();
    // Find Path, which Return elsewhere in the window can press too.
    void findIfShown();
    // Return in either of its text boxes.
    void textEntered();
    void find();
    void showResult(const wxString& ladder, int wordCount);
    void failed(const wxString& why);

private:
    void placeBesideOwner();
    void fit();

    PlaySession& session;
    wxWindow* owner;
    const Match& match;
    PathCalculatorPanel::LadderRequest askForLadder;
    std::function<void()> refresh;
    wxTopLevelWindow* frame = nullptr;
    PathCalculatorPanel* calculator = nullptr;
};

#endif

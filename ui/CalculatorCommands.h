#ifndef RUNGLE_CALCULATORCOMMANDS_H
#define RUNGLE_CALCULATORCOMMANDS_H

#include <functional>

#include <wx/string.h>

#include "PathCalculatorPanel.h"

class Match;
class PlaySession;
class wxSizer;
class wxWindow;

// The window's path calculator: made when first needed (a start makes it
// just after the window's first paint), opened and closed, asked for the
// shortest ladder between two typed words, and showing the answer the
// background work reports. What the answer means for the game in play is
// the session's to decide.
class CalculatorCommands
{
public:
    // Where the panel goes: its parent, the sizer it joins at the top, and
    // the line under it, which shows while it does.
    struct Place
    {
        wxWindow* parent;
        wxSizer* sizer;
        wxWindow* line;
    };

    // refresh shows the session again; fit makes room for the panel.
    CalculatorCommands(PlaySession& session, Place place, const Match& match,
                       PathCalculatorPanel::LadderRequest askForLadder, std::function<void()> refresh,
                       std::function<void()> fit);

    // The panel, made hidden over the game on the first call.
    PathCalculatorPanel* panel();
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
    PlaySession& session;
    Place place;
    const Match& match;
    PathCalculatorPanel::LadderRequest askForLadder;
    std::function<void()> refresh;
    std::function<void()> fit;
    PathCalculatorPanel* calculator = nullptr;
};

#endif

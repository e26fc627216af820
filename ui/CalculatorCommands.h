#ifndef RUNGLE_CALCULATORCOMMANDS_H
#define RUNGLE_CALCULATORCOMMANDS_H

#include <wx/string.h>

class PathCalculatorPanel;
class RungleFrame;

// The window's path calculator: made when first needed (a start makes it
// just after the window's first paint), opened and closed from the menu,
// asked for the shortest ladder between two typed words, and showing the
// answer the background work reports. The frame forwards its commands here.
class CalculatorCommands
{
public:
    explicit CalculatorCommands(RungleFrame& frame);

    // The panel, made hidden over the game on the first call.
    PathCalculatorPanel* panel();
    bool isMade() const { return calculator != nullptr; }
    // Opens it, focused, or closes it.
    void toggle();
    // Find Path, which Return elsewhere in the window can press too.
    void findIfShown();
    // Return in either of its text boxes.
    void textEntered();
    void find();
    void showResult(const wxString& ladder, int wordCount);
    void failed(const wxString& why);
    void enable(bool on);

private:
    RungleFrame& frame;
    PathCalculatorPanel* calculator = nullptr;
};

#endif

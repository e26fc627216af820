#ifndef RUNGLE_BOARD_TEST_SUPPORT_H
#define RUNGLE_BOARD_TEST_SUPPORT_H

#include <wx/sizer.h>
#include <wx/wx.h>

// A plain frame that holds one piece of the board, shown and laid out, for
// tests of the pieces on their own.
class PieceFrame
{
public:
    PieceFrame();
    ~PieceFrame();

    // Puts the piece in the frame's sizer, fits the frame and shows it.
    void hold(wxWindow* piece);
    wxFrame* frame() const { return window; }
    wxPanel* panel() const { return inside; }

private:
    PieceFrame(const PieceFrame&) = delete;
    PieceFrame& operator=(const PieceFrame&) = delete;

    wxFrame* window;
    wxPanel* inside;
};

// True when a simulated key press reached the frame: some X servers refuse
// the input extension, and then a test of real keys has nothing to test.
bool simulatedKeysArrive(wxFrame* frame, wxWindow* focus);

#endif

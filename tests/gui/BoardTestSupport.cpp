/*
 * Puts a single piece of the board on screen and checks whether simulated keys work there. A
 * PieceFrame is built first, the piece is created on its panel, and hold() then lays it out and
 * shows it. Events are pumped for a while, as the window system answers later.
 */
#include "BoardTestSupport.h"

#include <chrono>

#include <wx/uiaction.h>

#include "GuiTestSupport.h"

PieceFrame::PieceFrame()
{
    window = new wxFrame(nullptr, wxID_ANY, "piece");
    inside = new wxPanel(window);
    inside->SetSizer(new wxBoxSizer(wxVERTICAL));
}

PieceFrame::~PieceFrame()
{
    window->Destroy();
    // Destroy() only queues the frame; idle processing deletes it.
    wxTheApp->ProcessIdle();
}

void PieceFrame::hold(wxWindow* piece)
{
    inside->GetSizer()->Add(piece, 1, wxEXPAND | wxALL, 4);
    window->SetClientSize(inside->GetSizer()->ComputeFittingClientSize(window));
    window->Show(true);
    window->Raise();
    pumpFor(std::chrono::milliseconds(200));
}

bool simulatedKeysArrive(wxFrame* frame, wxWindow* focus)
{
    bool seen = false;
    auto hook = [&seen](wxKeyEvent& event) {
        seen = true;
        event.Skip();
    };
    frame->Bind(wxEVT_CHAR_HOOK, hook);
    frame->Raise();
    focus->SetFocus();
    pumpFor(std::chrono::milliseconds(100));
    wxUIActionSimulator simulator;
    // Shift alone types nothing into the focused control.
    simulator.Char(WXK_SHIFT);
    pumpUntil([&] { return seen; }, std::chrono::seconds(2));
    // The hook refers to a local variable, so it must not outlive this call.
    frame->Unbind(wxEVT_CHAR_HOOK, hook);
    return seen;
}

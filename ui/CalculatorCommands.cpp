#include "CalculatorCommands.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include "PlaySession.h"
#include "ScreenFit.h"

namespace {

const int BORDER = 2;

} // namespace

CalculatorCommands::CalculatorCommands(PlaySession& session, wxWindow* owner, const Match& match,
                                       PathCalculatorPanel::LadderRequest askForLadder,
                                       std::function<void()> refresh)
    : session(session), owner(owner), match(match), askForLadder(std::move(askForLadder)),
      refresh(std::move(refresh))
{
}

PathCalculatorPanel* CalculatorCommands::panel()
{
    if (calculator)
        return calculator;
    // The game's window handles the calculator's commands: they reach it
    // from this one as from any child.
    frame = new wxFrame(owner, wxID_ANY, _("Path Calculator"), wxDefaultPosition, wxDefaultSize,
                        wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR);
    calculator = new PathCalculatorPanel(frame, match, askForLadder);
    // No focus goes to the hidden calculator's text box: under GTK a hidden
    // focused box swallows every key, menu shortcuts included, until the
    // player clicks somewhere. Opening the calculator focuses it.
    calculator->Hide();
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(calculator, 1, wxEXPAND | wxALL, BORDER);
    frame->SetSizer(sizer);
    // Closing it is hiding it, as the menu and the tool do.
    frame->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        if (!event.CanVeto()) {
            event.Skip();
            return;
        }
        event.Veto();
        if (isOpen())
            toggle();
    });
    frame->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE)
            toggle();
        else
            event.Skip();
    });
    return calculator;
}

bool CalculatorCommands::isOpen() const
{
    return calculator && calculator->IsShown();
}

wxString CalculatorCommands::shownLadder() const
{
    return calculator ? calculator->shownLadder() : wxString();
}

void CalculatorCommands::toggle()
{
    const bool open = !panel()->IsShown();
    calculator->Show(open);
    if (open) {
        fit();
        placeBesideOwner();
    }
    frame->Show(open);
    if (open) {
        frame->Raise();
        calculator->focusStartWord();
    } else {
        owner->SetFocus();
    }
    refresh();
}

// Beside the game's window where the screen has room, to its right first;
// else as far right as the screen allows, over the game's window.
void CalculatorCommands::placeBesideOwner()
{
    const int display = wxDisplay::GetFromWindow(owner);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0 : display).GetClientArea();
    const wxRect game = owner->GetScreenRect();
    const wxSize size = frame->GetSize();
    int x = game.GetRight() + 1;
    if (x + size.x > area.GetRight())
        x = game.x - size.x > area.x ? game.x - size.x : area.GetRight() - size.x;
    const int y = std::max(area.y, std::min(game.y, area.GetBottom() - size.y));
    frame->Move(std::max(area.x, x), y);
}

// The window keeps its width and takes the height the result needs.
void CalculatorCommands::fit()
{
    if (!frame)
        return;
    const int width = frame->GetClientSize().x;
    frame->GetSizer()->Fit(frame);
    frame->SetClientSize(std::max(width, frame->GetClientSize().x), frame->GetClientSize().y);
    keepOnScreen(frame);
}

void CalculatorCommands::findIfShown()
{
    // The player cannot see the boxes while the calculator is hidden.
    if (isOpen())
        find();
}

void CalculatorCommands::textEntered()
{
    if (!calculator || !calculator->isReady())
        return;
    calculator->focusFindPath();
    find();
}

void CalculatorCommands::find()
{
    session.calculating();
    refresh();
    if (panel()->findPath())
        return;
    session.calculatorRefused();
    refresh();
    // The cleared result may have taken several lines.
    fit();
}

void CalculatorCommands::showResult(const wxString& ladder, int wordCount)
{
    panel()->showResult(ladder, wordCount);
    session.calculatorAnswered(ladder);
    refresh();
    if (calculator->IsShown())
        fit();
}

void CalculatorCommands::failed(const wxString& why)
{
    wxMessageBox(wxString::Format(_("The shortest path could not be calculated: %s."), wxGetTranslation(why)),
                 _("Problem"), wxOK | wxCENTRE, nullptr);
    showResult(wxEmptyString, -1);
}

#include "CalculatorCommands.h"

#include <wx/msgdlg.h>
#include <wx/statline.h>

#include "BackgroundWork.h"
#include "MainMenus.h"
#include "Match.h"
#include "PathCalculatorPanel.h"
#include "PuzzleCommands.h"
#include "RungleFrame.h"

namespace {

const int BORDER = 2;

} // namespace

CalculatorCommands::CalculatorCommands(RungleFrame& frame) : frame(frame)
{
}

PathCalculatorPanel* CalculatorCommands::panel()
{
    if (calculator)
        return calculator;
    calculator = new PathCalculatorPanel(frame.panel, *frame.matchObject,
                                         [this](const std::string& startWord, const std::string& endWord) {
                                             frame.work->findLadder(startWord, endWord);
                                         });
    // No focus goes to the hidden calculator's text box: under GTK a hidden
    // focused box swallows every key, menu shortcuts included, until the
    // player clicks somewhere. Opening the calculator focuses it.
    calculator->Hide();
    calculator->MoveBeforeInTabOrder(frame.line);
    frame.sizerAll->Insert(0, calculator, 0, wxEXPAND | wxALL, BORDER);
    return calculator;
}

void CalculatorCommands::toggle()
{
    const bool show = !panel()->IsShown();
    frame.menus->showPathCalculatorOpen(show);
    if (show)
        calculator->focusStartWord();
    calculator->Show(show);
    frame.line->Show(show);
    frame.fitHeight();
}

void CalculatorCommands::findIfShown()
{
    // The player cannot see the boxes while the calculator is hidden.
    if (calculator && calculator->IsShown())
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
    frame.SetStatusText(_("calculating shortest path..."), 0);
    if (panel()->findPath())
        return;
    frame.showGameStatus();
    // The cleared result may have taken several lines.
    frame.fitHeight();
}

void CalculatorCommands::showResult(const wxString& ladder, int wordCount)
{
    panel()->showResult(ladder, wordCount);
    frame.showGameStatus();
    frame.puzzles->calculatorAnswered(ladder);
    if (calculator->IsShown())
        frame.fitHeight();
}

void CalculatorCommands::failed(const wxString& why)
{
    wxMessageBox(wxString::Format(_("The shortest path could not be calculated: %s."), wxGetTranslation(why)),
                 _("Problem"), wxOK | wxCENTRE, nullptr);
    showResult(wxEmptyString, -1);
}

void CalculatorCommands::enable(bool on)
{
    panel()->enableControls(on);
}

#include "CalculatorCommands.h"

#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include "PlaySession.h"

namespace {

const int BORDER = 2;

} // namespace

CalculatorCommands::CalculatorCommands(PlaySession& session, Place place, const Match& match,
                                       PathCalculatorPanel::LadderRequest askForLadder,
                                       std::function<void()> refresh, std::function<void()> fit)
    : session(session), place(place), match(match), askForLadder(std::move(askForLadder)),
      refresh(std::move(refresh)), fit(std::move(fit))
{
}

PathCalculatorPanel* CalculatorCommands::panel()
{
    if (calculator)
        return calculator;
    calculator = new PathCalculatorPanel(place.parent, match, askForLadder);
    // No focus goes to the hidden calculator's text box: under GTK a hidden
    // focused box swallows every key, menu shortcuts included, until the
    // player clicks somewhere. Opening the calculator focuses it.
    calculator->Hide();
    calculator->MoveBeforeInTabOrder(place.line);
    place.sizer->Insert(0, calculator, 0, wxEXPAND | wxALL, BORDER);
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
    if (open)
        calculator->focusStartWord();
    calculator->Show(open);
    place.line->Show(open);
    refresh();
    fit();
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

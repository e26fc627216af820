#include "PathCalculatorPanel.h"

#include <algorithm>

#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include "Caption.h"
#include "CommandIds.h"
#include "Match.h"
#include "WordListUtil.h"

namespace {

const int BORDER = 2;
const int EXPAND_ALL = wxEXPAND | wxALL;

// The engine's message in the player's language, the quoted word as typed.
wxString problemMessage(const Match::InputProblem& problem)
{
    const wxString message = wxGetTranslation(wxString::FromUTF8(problem.message));
    return problem.word.empty() ? message : wxString::Format(message, WordListUtil::toWxString(problem.word));
}

// GTK measures a text box by its theme's metrics rather than by the text's:
// with large text (GDK_DPI_SCALE=2) the box came out shorter than a line and
// cut the typed word in half. Room for a line of its font and the frame the
// theme draws round it at the normal size.
void holdWholeLine(wxTextCtrl* box)
{
    const int frame = box->FromDIP(10);
    box->SetMinSize(wxSize(-1, std::max(box->GetBestSize().y, box->GetCharHeight() + frame)));
}

} // namespace

PathCalculatorPanel::PathCalculatorPanel(wxWindow* parent, const Match& match, LadderRequest askForLadder)
    : wxPanel(parent, wxID_ANY), match(match), askForLadder(std::move(askForLadder))
{
    buildControls();
    buildSizer();
}

void PathCalculatorPanel::buildControls()
{
    labelStartWordDescriptionTop = makeCaption(this, _("Starting Word"));
    // Return in a text box is handled by the frame rather than left to the
    // default button, so that one key press makes exactly one request.
    textBoxStartWord =
        new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    labelEndWordDescriptionTop = makeCaption(this, _("Ending Word"));
    textBoxEndWord =
        new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    holdWholeLine(textBoxStartWord);
    holdWholeLine(textBoxEndWord);
    buttonFindPath = new wxButton(this, ID_BUTTON_FIND_PATH, _("Find &Path"));
    buttonFindPath->SetToolTip(_("Find Shortest Possible Path"));
    buttonFindPath->SetDefault();
    labelFindPathResultDescription = makeCaption(this, _("Shortest Path"));
    labelFindPathResult = new wxStaticText(this, wxID_ANY, wxEmptyString);
    buttonMakePuzzle = new wxButton(this, ID_BUTTON_MAKE_PUZZLE, _("Make Puzzle of This &Ladder"));
    buttonMakePuzzle->SetToolTip(_("A puzzle code of the ladder's starting and ending words"));
    buttonMakePuzzle->Disable();
}

void PathCalculatorPanel::buildSizer()
{
    wxBoxSizer* sizerTop = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizerTop, false);
    sizerTop->Add(labelStartWordDescriptionTop, 0, EXPAND_ALL, BORDER);
    sizerTop->Add(textBoxStartWord, 0, EXPAND_ALL, BORDER);
    sizerTop->Add(labelEndWordDescriptionTop, 0, EXPAND_ALL, BORDER);
    sizerTop->Add(textBoxEndWord, 0, EXPAND_ALL, BORDER);
    sizerTop->Add(buttonFindPath, 0, wxALL | wxCENTER, BORDER);
    sizerTop->Add(labelFindPathResultDescription, 0, EXPAND_ALL, BORDER);
    sizerTop->Add(labelFindPathResult, 0, EXPAND_ALL, BORDER);
    sizerTop->Add(buttonMakePuzzle, 0, wxALL | wxCENTER, BORDER);
    // The button takes most of the room that stood below the result.
    sizerTop->AddSpacer(12);
}

bool PathCalculatorPanel::findPath()
{
    labelFindPathResult->SetLabel(wxEmptyString);
    labelFindPathResultDescription->SetLabel(_("Shortest Path"));
    ladder.clear();
    enableControls(false);

    const std::string startWord = WordListUtil::toString(textBoxStartWord->GetValue());
    const std::string endWord = WordListUtil::toString(textBoxEndWord->GetValue());
    const Match::InputProblem problem = match.checkInput(startWord, endWord);
    if (!problem.message) {
        askForLadder(Match::trimWord(startWord), Match::trimWord(endWord));
        return true;
    }
    wxMessageBox(problemMessage(problem), _("Problem"), wxOK | wxCENTRE, nullptr);
    enableControls(true);
    return false;
}

void PathCalculatorPanel::showResult(const wxString& answer, int wordCount)
{
    // A ladder of one word is no puzzle.
    ladder = wordCount > 1 ? answer : wxString();
    labelFindPathResult->SetLabel(answer);
    labelFindPathResult->Wrap(GetSize().GetWidth() - 5);
    if (wordCount < 0) {
        labelFindPathResultDescription->SetLabel(_("Shortest Path"));
    } else if (wordCount == 0) {
        wxMessageBox(_("There is no possible path between these words."), _("Result"), wxOK | wxCENTRE, nullptr);
        labelFindPathResultDescription->SetLabel(_("Shortest Path"));
    } else {
        const int steps = wordCount - 1;
        labelFindPathResultDescription->SetLabel(
            wxString::Format(wxPLURAL("Shortest Path (%d steps)", "Shortest Path (%d steps)", steps), steps));
    }
    enableControls(true);
}

void PathCalculatorPanel::enableControls(bool on)
{
    buttonMakePuzzle->Enable(on && !ladder.empty());
    buttonFindPath->Enable(on);
    if (on)
        buttonFindPath->SetFocus();
    textBoxStartWord->Enable(on);
    textBoxEndWord->Enable(on);
}

bool PathCalculatorPanel::isReady() const
{
    return IsShown() && buttonFindPath->IsEnabled();
}

void PathCalculatorPanel::focusFindPath()
{
    buttonFindPath->SetFocus();
}

void PathCalculatorPanel::focusStartWord()
{
    textBoxStartWord->SetFocus();
}

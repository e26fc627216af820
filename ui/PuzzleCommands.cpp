#include "PuzzleCommands.h"

#include <wx/clipbrd.h>
#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/datetime.h>
#include <wx/wx.h>

#include <wx/cmndata.h>
#include <wx/print.h>

#include "CommandIds.h"
#include "Match.h"
#include "PaperSize.h"
#include "PlaySession.h"
#include "PrintedPuzzles.h"
#include "SheetPrintout.h"
#include "WordListUtil.h"

namespace {

std::string isoDate(const wxDateTime& date)
{
    return WordListUtil::toString(date.FormatISODate());
}

// The text the date chooser shows, where the toolkit's own chooser has one.
wxComboCtrl* dateText(wxDatePickerCtrl* picker)
{
    // The generic chooser holds its text in a combo control among its children. Null means this
    // chooser has none to read.
    for (wxWindow* child : picker->GetChildren())
        if (wxComboCtrl* combo = dynamic_cast<wxComboCtrl*>(child))
            return combo;
    return nullptr;
}

// The chooser takes a typed date only while it is a date in range, and
// keeps the last one it took: "12/25/202", on the way to a later date,
// is the year 202. OK plays the date only when the text shows it; else the
// text is put back to the date taken, for the player to see and confirm.
bool showsItsDate(wxDatePickerCtrl* picker)
{
    wxComboCtrl* text = dateText(picker);
    // With no text to compare, the chooser's own date is all there is, and it is accepted.
    if (!text)
        return true;
    // The typed text has to be read before SetValue, which writes the date held back into the box.
    // If "12/25/202" was typed while another date was held, the box now shows that other date, the
    // two differ and the answer is false. Blanks round the text are stripped so that they alone
    // cannot cause a refusal.
    const wxString typed = text->GetValue().Strip(wxString::both);
    picker->SetValue(picker->GetValue());
    return text->GetValue() == typed;
}

// A date before today, chosen with the keyboard or the calendar; invalid
// when the player cancels.
wxDateTime choosePastDate(wxWindow* parent)
{
    wxDialog dialog(parent, wxID_ANY, _("Past Daily Puzzle"));
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    // Yesterday is the date first offered, the upper end of the range and the limit checked again
    // after OK.
    const wxDateTime yesterday = wxDateTime::Today() - wxDateSpan::Day();
    wxStaticText* label = new wxStaticText(&dialog, wxID_ANY, _("&Date of the puzzle:"));
    wxDatePickerCtrl* picker = new wxDatePickerCtrl(&dialog, wxID_ANY, yesterday, wxDefaultPosition,
                                                    wxDefaultSize, wxDP_DEFAULT | wxDP_SHOWCENTURY);
    // Years of fewer than four digits are ones still being typed.
    picker->SetRange(wxDateTime(1, wxDateTime::Jan, 1000), yesterday);
    wxStaticText* hint = new wxStaticText(&dialog, wxID_ANY, _("Any date before today."));
    sizer->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    sizer->Add(picker, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    sizer->Add(hint, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    sizer->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
    // This handler sees OK before the dialog's own handling does. Skip passes the event on, which
    // closes the dialog; returning without it keeps the dialog open with the corrected date in the
    // box.
    dialog.Bind(
        wxEVT_BUTTON,
        [&](wxCommandEvent& event) {
            if (showsItsDate(picker)) {
                event.Skip();
                return;
            }
            hint->SetLabel(_("That date cannot be played. The box shows the date that would be: OK plays it."));
            // The new hint is longer than the first one: it is wrapped to the chooser's width, and
            // the dialog is then fitted again to make room for the added lines.
            hint->Wrap(picker->GetSize().GetWidth());
            dialog.Fit();
            picker->SetFocus();
        },
        wxID_OK);
    dialog.SetSizerAndFit(sizer);
    picker->SetFocus();
    if (dialog.ShowModal() != wxID_OK)
        return wxInvalidDateTime;
    // The range keeps the calendar from later dates; typed ones are checked too.
    const wxDateTime chosen = picker->GetValue();
    return chosen.IsValid() && chosen <= yesterday ? chosen : wxInvalidDateTime;
}

} // namespace

PuzzleCommands::PuzzleCommands(PlaySession& session, wxWindow* parent, const Match& match,
                               std::function<void()> refresh, std::function<wxString()> calculatorLadder)
    : session(session), parent(parent), match(match), refresh(std::move(refresh)),
      calculatorLadder(std::move(calculatorLadder))
{
    parent->Bind(wxEVT_MENU, [this](wxCommandEvent&) { dailyPuzzle(); }, ID_DAILY_PUZZLE);
    parent->Bind(wxEVT_MENU, [this](wxCommandEvent&) { clueLadder(); }, ID_CLUE_LADDER);
    parent->Bind(wxEVT_MENU, [this](wxCommandEvent&) { printSheet(); }, ID_PRINT_SHEET);
    parent->Bind(wxEVT_MENU, [this](wxCommandEvent&) { showSolution(); }, ID_SHOW_SOLUTION);
    parent->Bind(wxEVT_MENU, [this](wxCommandEvent&) { pastDaily(); }, ID_PAST_DAILY);
    parent->Bind(wxEVT_MENU, [this](wxCommandEvent&) { openCode(); }, ID_OPEN_PUZZLE_CODE);
    parent->Bind(wxEVT_MENU, [this](wxCommandEvent&) { makePuzzle(); }, ID_MAKE_PUZZLE);
    parent->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { makePuzzleOfLadder(); }, ID_BUTTON_MAKE_PUZZLE);
    parent->Bind(wxEVT_MENU, [this](wxCommandEvent&) { shareResult(); }, ID_SHARE_RESULT);
}

std::string PuzzleCommands::today()
{
    return isoDate(wxDateTime::Today());
}

// ------------------------------------------------- leaving the game in play

bool PuzzleCommands::leaveGame()
{
    if (!session.leavingAsks())
        return true;
    return ask(_("Leave the game in play? It will count as a game lost."), _("&Leave Game"));
}

// Return keeps the game: the answer that loses nothing is the default.
bool PuzzleCommands::ask(const wxString& question, const wxString& leaveLabel)
{
    wxMessageDialog dialog(parent, question, _("Word Rungle"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    dialog.SetYesNoLabels(leaveLabel, _("&Keep Playing"));
    return dialog.ShowModal() == wxID_YES;
}

void PuzzleCommands::newGame()
{
    if (!leaveGame())
        return;
    session.newGame();
    refresh();
}

void PuzzleCommands::dailyPuzzle()
{
    if (!leaveGame())
        return;
    session.dailyPuzzle();
    refresh();
}

// Why none can be played at all is said before the game in play is put at
// stake; the session may still find none for the length, and then the game
// in play goes on.
void PuzzleCommands::clueLadder()
{
    const wxString cannot = session.clueLadderRefusal();
    if (!cannot.empty()) {
        refuse(cannot);
        return;
    }
    if (!leaveGame())
        return;
    const wxString refusal = session.newClueLadder();
    if (!refusal.empty())
        refuse(refusal);
    refresh();
}

void PuzzleCommands::showSolution()
{
    if (session.leavingAsks() && !ask(_("Show the solution? The game will count as given up."), _("&Show Solution")))
        return;
    session.showSolution();
    refresh();
}

void PuzzleCommands::pastDaily()
{
    if (!leaveGame())
        return;
    const wxDateTime date = choosePastDate(parent);
    if (!date.IsValid())
        return;
    session.pastDaily(isoDate(date));
    refresh();
}

// ------------------------------------------------- codes and sharing

void PuzzleCommands::openCode()
{
    if (!leaveGame())
        return;
    wxTextEntryDialog dialog(parent, _("The code of the puzzle:"), _("Open Puzzle Code"));
    if (dialog.ShowModal() == wxID_OK)
        openPuzzle(dialog.GetValue());
}

bool PuzzleCommands::openPuzzle(const wxString& code)
{
    const wxString refusal = session.openCode(code);
    if (!refusal.empty()) {
        refuse(refusal);
        return false;
    }
    refresh();
    return true;
}

void PuzzleCommands::openPuzzleOnStart(const wxString& code)
{
    const wxString refusal = session.openCodeOnStart(code);
    if (!refusal.empty())
        refuse(refusal);
    refresh();
}

void PuzzleCommands::refuse(const wxString& reason)
{
    wxMessageBox(reason, _("Word Rungle"), wxOK | wxICON_INFORMATION | wxCENTRE, parent);
}

// The two words typed, or those of the game in play to start with.
void PuzzleCommands::makePuzzle()
{
    const Game& game = session.game();
    const wxString words =
        game.hasGame() ? WordListUtil::toWxString(game.getStartWord() + " " + game.getEndWord()) : wxString();
    wxTextEntryDialog dialog(parent, _("The starting word and the ending word, with a blank between them:"),
                             _("Make Puzzle"), words);
    if (dialog.ShowModal() == wxID_OK)
        showCode(dialog.GetValue());
}

// The ends of the ladder the path calculator shows.
void PuzzleCommands::makePuzzleOfLadder()
{
    const wxString ladder = calculatorLadder().Strip(wxString::both);
    if (!ladder.empty())
        showCode(ladder.BeforeFirst(' ') + " " + ladder.AfterLast(' '));
}

void PuzzleCommands::showCode(const wxString& words)
{
    const PlaySession::Made made = session.makeCode(words);
    if (!made.refusal.empty()) {
        refuse(made.refusal);
        return;
    }
    wxTextEntryDialog shown(parent, _("The code of this puzzle, to send to another player:"), _("Make Puzzle"),
                            WordListUtil::toWxString(made.code), wxOK | wxCENTRE);
    shown.ShowModal();
}

wxString PuzzleCommands::shareText() const
{
    return session.shareText();
}

void PuzzleCommands::shareResult()
{
    const wxString text = session.shareText();
    if (text.empty() || !wxTheClipboard->Open())
        return;
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
    shared = true;
    session.resultShared();
    refresh();
}

// A clipboard's text lives in the program that put it there: it is handed
// to the desktop's clipboard manager, where there is one, before the game
// ends.
void PuzzleCommands::keepSharedResult()
{
    if (shared)
        wxTheClipboard->Flush();
}

// ------------------------------------------------- the printed sheet

std::vector<SheetPuzzle> PuzzleCommands::sheetPuzzles()
{
    return PrintedPuzzles::of(session, [this](const std::string& from, const std::string& to) {
        return match.shortestPathFromStartWordToEndWord(from, to);
    });
}

// The toolkit's print dialog, which also prints to a PDF file, on the
// paper of the player's country to start with.
void PuzzleCommands::printSheet()
{
    const std::vector<SheetPuzzle> puzzles = sheetPuzzles();
    if (puzzles.empty()) {
        refuse(_("No puzzles are ready to print yet: try again in a moment."));
        return;
    }
    wxPrintData paper;
    paper.SetPaperId(PaperSize::fromLocale().name == PaperSize::letter().name ? wxPAPER_LETTER : wxPAPER_A4);
    wxPrintDialogData dialogData(paper);
    wxPrinter printer(&dialogData);
    SheetPrintout printout(puzzles, SheetTexts::translated());
    if (!printer.Print(parent, &printout, true) && wxPrinter::GetLastError() == wxPRINTER_ERROR)
        refuse(_("The puzzle sheet could not be printed."));
}

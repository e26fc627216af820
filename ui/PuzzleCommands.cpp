/*
 * Decides what the board shows next and what of it can be shared. Commands that would replace a
 * game first pass leaveGame, then clear the board and start a pair from the daily generator or a
 * code, or show the record of a daily already played. The flag showingPlayed tells such a record
 * from a live game, so each path that starts a game resets it. When a game ends, gameEnded keeps
 * its result, and shareText chooses between that and the record shown. Codes are opened and made
 * through PuzzleCode, which is handed the match's dictionary and its path search.
 */
#include "PuzzleCommands.h"

#include <sstream>
#include <vector>

#include <boost/make_shared.hpp>
#include <wx/clipbrd.h>
#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/datetime.h>
#include <wx/wx.h>

#include "AbandonRule.h"
#include "CalculatorCommands.h"
#include "CalculatorRule.h"
#include "Game.h"
#include "GamePanel.h"
#include "LocaleDate.h"
#include "MainMenus.h"
#include "Match.h"
#include "PathCalculatorPanel.h"
#include "PuzzleCode.h"
#include "RungleFrame.h"
#include "ShareText.h"
#include "WordListUtil.h"

namespace {

// Splits at any run of white space, so blanks at the ends or doubled between words make no empty
// entries, and an empty text gives an empty list.
std::vector<std::string> wordsOf(const wxString& text)
{
    std::istringstream in(WordListUtil::toString(text));
    std::vector<std::string> words;
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// Why a code or a pair is refused, in the player's language.
wxString refusal(const PuzzleCode::Result& result)
{
    // Only some sentences quote a word. Those carry a %s and are formatted with the word, the
    // others are returned as they stand.
    const wxString sentence = wxGetTranslation(PuzzleCode::message(result.problem));
    if (!sentence.Contains("%s"))
        return sentence;
    return wxString::Format(sentence, WordListUtil::toWxString(result.word));
}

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

PuzzleCommands::PuzzleCommands(RungleFrame& frame) : frame(frame)
{
    // The handlers capture this object and are not unbound here, so it must last as long as the
    // frame can send these events.
    frame.Bind(wxEVT_MENU, [this](wxCommandEvent&) { pastDaily(); }, ID_PAST_DAILY);
    frame.Bind(wxEVT_MENU, [this](wxCommandEvent&) { openCode(); }, ID_OPEN_PUZZLE_CODE);
    frame.Bind(wxEVT_MENU, [this](wxCommandEvent&) { makePuzzle(); }, ID_MAKE_PUZZLE);
    frame.Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { makePuzzleOfLadder(); }, ID_BUTTON_MAKE_PUZZLE);
    frame.Bind(wxEVT_MENU, [this](wxCommandEvent&) { shareResult(); }, ID_SHARE_RESULT);
    frame.Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { updateShare(event); }, ID_SHARE_RESULT);
}

std::string PuzzleCommands::today()
{
    return isoDate(wxDateTime::Today());
}

// ------------------------------------------------- leaving the game in play

bool PuzzleCommands::leaveGame()
{
    // True means the caller may go on, either because nothing had to be asked or because the
    // player agreed. Callers ask before they change anything.
    if (!AbandonRule::mustAsk(*frame.game))
        return true;
    return ask(_("Leave the game in play? It will count as a game lost."), _("&Leave Game"));
}

// Return keeps the game: the answer that loses nothing is the default.
bool PuzzleCommands::ask(const wxString& question, const wxString& leaveLabel)
{
    wxMessageDialog dialog(&frame, question, _("Word Rungle"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    dialog.SetYesNoLabels(leaveLabel, _("&Keep Playing"));
    // Any answer but the leave button, closing the dialog included, counts as keeping the game.
    return dialog.ShowModal() == wxID_YES;
}

void PuzzleCommands::newGame()
{
    if (!leaveGame())
        return;
    showingPlayed = false;
    frame.initializeGame();
}

// The same pair for everyone on the same day with the same word lists,
// whatever the settings: the generator finds it from the date alone. Once
// played, it is shown as it ended instead of played again.
void PuzzleCommands::dailyPuzzle()
{
    if (!leaveGame())
        return;
    // Read once, after the question has been answered, so that the lookup and the generator work
    // with the same date even if midnight passes in between.
    const std::string date = today();
    const DailyRecord::Day* played = frame.records.statistics().daily().playedOn(date);
    if (played) {
        showPlayed(*played);
        return;
    }
    showingPlayed = false;
    frame.clearGame();
    frame.answerNewGame(frame.supply.dailyPuzzle(date));
}

// Starts no game: the board, title and status line are filled from the record alone, and shareText
// reads the copy kept in shownDay.
void PuzzleCommands::showPlayed(const DailyRecord::Day& day)
{
    frame.clearGame();
    shownDay = day;
    showingPlayed = true;
    std::vector<wxString> ladder;
    for (const std::string& word : day.ladder)
        ladder.push_back(WordListUtil::toWxString(word));
    frame.panelBottom->showChain(ladder, static_cast<unsigned int>(ladder.size()),
                                 WordListUtil::toWxString(day.endWord));
    frame.SetTitle(wxString::Format(_("Word Rungle - Daily Puzzle of %s"), LocaleDate::formatIso(day.date)));
    // The text for a puzzle left unfinished stands unless the record says it was won or its
    // solution was shown.
    wxString result = _("Today's Daily Puzzle is played: left unfinished");
    if (day.outcome == GameResult::WON)
        result = wxString::Format(wxPLURAL("Today's Daily Puzzle is played: solved in %d step",
                                           "Today's Daily Puzzle is played: solved in %d steps", day.steps),
                                  day.steps);
    else if (day.solutionShown())
        result = _("Today's Daily Puzzle is played: solution shown");
    frame.SetStatusText(result, 0);
    frame.menus->enableNewGame(true);
    frame.panelBottom->showFirstScreen(true);
    frame.fitHeight();
}

void PuzzleCommands::showSolution()
{
    // The question comes only when the rule demands it; otherwise the solution is shown at once.
    // If the game declines to show one, the window is not redrawn.
    if (AbandonRule::mustAsk(*frame.game) &&
        !ask(_("Show the solution? The game will count as given up."), _("&Show Solution")))
        return;
    if (frame.game->showSolution())
        frame.showCurrentStep();
}

// Has a side effect besides its answer: a game is about to start, so the board no longer stands
// for a played daily.
GameKind::Kind PuzzleCommands::kindOf(const std::string& dailyDate)
{
    showingPlayed = false;
    return GameKind::of(dailyDate, today(), false);
}

void PuzzleCommands::showTitle()
{
    const Game& game = *frame.game;
    // The date is tested before the kind, so a game with a daily date gets the dated title. A game
    // that is neither dated nor shared leaves the title untouched.
    if (!game.getDailyDate().empty())
        frame.SetTitle(wxString::Format(_("Word Rungle - Daily Puzzle of %s"),
                                        LocaleDate::formatIso(game.getDailyDate())));
    else if (game.getKind() == GameKind::SHARED)
        frame.SetTitle(wxString::Format(
            _("Word Rungle - Puzzle %s"),
            WordListUtil::toWxString(PuzzleCode::encode(game.getStartWord(), game.getEndWord()))));
}

// ------------------------------------------------- results and the calculator

void PuzzleCommands::gameEnded(const GameResult& result)
{
    // An abandoned game does not replace the result kept, so the one before it can still be
    // shared.
    if (result.outcome == GameResult::ABANDONED)
        return;
    lastResult = result;
    haveResult = true;
    // Cleared first, so that the code of an earlier shared puzzle does not stay beside a newer
    // result. The new code is built from the words the frame's game holds, so this must run before
    // another game replaces them.
    resultCode.clear();
    if (result.kind == GameKind::SHARED)
        resultCode = PuzzleCode::encode(frame.game->getStartWord(), frame.game->getEndWord());
}

void PuzzleCommands::calculatorAnswered(const wxString& ladder)
{
    const Game& game = *frame.game;
    const CalculatorRule::Verdict verdict =
        CalculatorRule::judge(game.isPlaying(), game.isHelped(), game.getEndWord(), wordsOf(ladder));
    // Other verdicts change nothing. Once markHelped has run, the next call passes the helped
    // state to the rule.
    if (verdict != CalculatorRule::NOW_HELPED)
        return;
    frame.game->markHelped();
    frame.SetStatusText(wxGetTranslation(CalculatorRule::message()), 0);
}

wxString PuzzleCommands::shareText() const
{
    // A played daily on the board goes before the last game that ended, so the text copied matches
    // what the player sees.
    if (showingPlayed)
        return ShareText::daily(shownDay);
    if (!haveResult || lastResult.kind == GameKind::RANDOM)
        return wxString();
    if (lastResult.kind == GameKind::SHARED)
        return ShareText::coded(resultCode, lastResult);
    return ShareText::daily(lastResult.dailyDate, lastResult);
}

void PuzzleCommands::shareResult()
{
    const wxString text = shareText();
    if (text.empty() || !wxTheClipboard->Open())
        return;
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
    frame.SetStatusText(_("The result is on the clipboard."), 0);
}

void PuzzleCommands::updateShare(wxUpdateUIEvent& event)
{
    // The toolkit asks again and again while the window is idle, and the whole text is built each
    // time, so shareText should stay quick and change nothing.
    event.Enable(!shareText().empty());
}

// ----------------------------------------------------- codes and past dailies

void PuzzleCommands::pastDaily()
{
    if (!leaveGame())
        return;
    const wxDateTime date = choosePastDate(&frame);
    // Cancelling the chooser leaves the game on the board, even after the player agreed to leave
    // it. Unlike dailyPuzzle, this does not look the date up among the played ones first.
    if (!date.IsValid())
        return;
    showingPlayed = false;
    frame.clearGame();
    frame.answerNewGame(frame.supply.dailyPuzzle(isoDate(date)));
}

void PuzzleCommands::openCode()
{
    if (!leaveGame())
        return;
    wxTextEntryDialog dialog(&frame, _("The code of the puzzle:"), _("Open Puzzle Code"));
    if (dialog.ShowModal() == wxID_OK)
        openPuzzle(dialog.GetValue());
}

// Does not ask about a game in play: openCode has done so already, and the code given at the
// program's start comes here directly.
bool PuzzleCommands::openPuzzle(const wxString& code)
{
    const Match& match = *frame.matchObject;
    const PuzzleCode::Result opened =
        PuzzleCode::open(WordListUtil::toString(code), match.getDictionary(),
                         [&match](const std::string& from, const std::string& to) {
                             return match.shortestPathFromStartWordToEndWord(from, to);
                         });
    // The code is judged before anything is cleared, so a refused one leaves the board and the
    // game as they were.
    if (!opened.ok()) {
        refuse(refusal(opened));
        return false;
    }
    showingPlayed = false;
    frame.clearGame();
    frame.game->start(boost::make_shared<StartEndPair>(opened.startWord, opened.endWord, opened.shortestPath));
    // Set before the game is shown, because showTitle puts the code in the title only for this
    // kind.
    frame.game->setKind(GameKind::SHARED);
    frame.showGame();
    frame.enableGameCommands();
    return true;
}

void PuzzleCommands::refuse(const wxString& reason)
{
    wxMessageBox(reason, _("Word Rungle"), wxOK | wxICON_INFORMATION | wxCENTRE, &frame);
}

// The two words typed, or those of the game in play to start with.
void PuzzleCommands::makePuzzle()
{
    const Game& game = *frame.game;
    const wxString words =
        game.hasGame() ? WordListUtil::toWxString(game.getStartWord() + " " + game.getEndWord()) : wxString();
    wxTextEntryDialog dialog(&frame, _("The starting word and the ending word, with a blank between them:"),
                             _("Make Puzzle"), words);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // Lower case comes first, then the split: " Cold  WARM" gives "cold" and "warm". One word or
    // three are refused below.
    std::vector<std::string> pair = wordsOf(dialog.GetValue().Lower());
    if (pair.size() != 2) {
        refuse(_("Type two words: the starting word and the ending word."));
        return;
    }
    showCode(pair[0], pair[1]);
}

// The ends of the ladder the path calculator shows.
void PuzzleCommands::makePuzzleOfLadder()
{
    const std::vector<std::string> ladder = wordsOf(frame.calculator->panel()->shownLadder());
    // "cold cord card ward warm" gives the code for "cold" and "warm". With no ladder shown the
    // list is empty, and front and back must not be called on it.
    if (!ladder.empty())
        showCode(ladder.front(), ladder.back());
}

// Touches neither the game nor the board, so no question about leaving is needed.
void PuzzleCommands::showCode(const std::string& startWord, const std::string& endWord)
{
    const Match& match = *frame.matchObject;
    const PuzzleCode::Result made = PuzzleCode::make(
        startWord, endWord, match.getDictionary(), [&match](const std::string& from, const std::string& to) {
            return match.shortestPathFromStartWordToEndWord(from, to);
        });
    if (!made.ok()) {
        refuse(refusal(made));
        return;
    }
    wxTextEntryDialog shown(&frame, _("The code of this puzzle, to send to another player:"), _("Make Puzzle"),
                            WordListUtil::toWxString(made.code), wxOK | wxCENTRE);
    // A text box lets the player select and copy the code. What is typed into it is not read back,
    // so the result is ignored.
    shown.ShowModal();
}

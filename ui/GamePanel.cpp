#include "GamePanel.h"

#include <algorithm>
#include <set>
#include <string>

#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include "Caption.h"
#include "CommandIds.h"
#include "EndOfGameView.h"
#include "FirstScreen.h"
#include "LadderView.h"
#include "MeaningView.h"
#include "NextWordField.h"
#include "WindowState.h"
#include "WordListLanguage.h"
#include "WordListUtil.h"
#include "WordManager.h"
#include "WordMeaning.h"

namespace {

const int BORDER = 2;
const int EXPAND_ALL = wxEXPAND | wxALL;
const int CENTER_ALL = wxALL | wxCENTER;

} // namespace

GamePanel::GamePanel(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    buildControls();
    buildSizers();
    if (meaning)
        meaning->blank();
    showFirstScreen(true);
}

void GamePanel::useDictionary(const Dictionary& words, NextWordField::TypedJudge judge)
{
    dictionary = &words;
    clueJudge = std::move(judge);
}

// What shows before the first game: the empty ladder, the meanings' place
// and the first screen.
void GamePanel::buildControls()
{
    // The ladder takes the board's height; at the least a few rungs, so that
    // the board fits a small screen at large text.
    ladder = new LadderView(this, wxID_ANY, LadderView::LEAST_RUNGS);
    // Without WordNet's data the board shows no meanings at all, and with
    // another language's words neither: WordNet's are English, and would
    // give many a German or French word an English word's sense.
    if (meanings.isAvailable() && WordListLanguage::current() == "en")
        meaning = new MeaningView(this, meanings);
    if (meaning) {
        ladder->useMeanings(&meanings);
        ladder->onRungSelected([this](std::size_t rung) {
            selectedWord = ladder->rungWord(rung);
            showMeaning(selectedWord);
        });
    }
    firstScreen = new FirstScreen(this);
    firstScreen->Hide();
}

void GamePanel::buildPlayControls()
{
    if (field)
        return;
    // Without the list no word is marked, and the game is the same.
    if (WordListLanguage::commonWords().empty())
        commonWords.load();
    else
        commonWords.use(WordListLanguage::commonWords());
    ladder->useCommonWords(&commonWords);
    labelWordListStatus = new wxStaticText(this, wxID_ANY, _("Select Next Word"));
    field = new NextWordField(this, ID_COMBO_BOX, *dictionary);
    field->onMove([this](const wxString& word) {
        if (moveListener)
            moveListener(word);
    });
    field->useCommonWords(&commonWords);
    if (meaning)
        field->onHighlight([this](const wxString& word) { showMeaning(word.empty() ? selectedWord : word); });
    buttonUndo = new wxButton(this, ID_BUTTON_UNDO, _("&Undo"));
    buttonRedo = new wxButton(this, ID_BUTTON_REDO, _("&Redo"));
    buttonUndo->Disable();
    buttonRedo->Disable();
    // After the ladder in the order of Tab and of a screen reader.
    labelWordListStatus->MoveAfterInTabOrder(meaning ? static_cast<wxWindow*>(meaning) : ladder);
    field->MoveAfterInTabOrder(labelWordListStatus);
    buttonUndo->MoveAfterInTabOrder(field);
    buttonRedo->MoveAfterInTabOrder(buttonUndo);

    playSizer->Add(labelWordListStatus, 0, EXPAND_ALL, BORDER);
    playSizer->Add(field, 0, EXPAND_ALL, BORDER);
    wxBoxSizer* sizerButtonsHorizontal = new wxBoxSizer(wxHORIZONTAL);
    playSizer->Add(sizerButtonsHorizontal, 0, CENTER_ALL, BORDER);
    sizerButtonsHorizontal->Add(buttonUndo, 0, CENTER_ALL, BORDER);
    sizerButtonsHorizontal->Add(buttonRedo, 0, CENTER_ALL, BORDER);
    const bool playing = !firstScreen->IsShown() && !(endView && endView->IsShown());
    for (wxWindow* control : std::vector<wxWindow*>{labelWordListStatus, field, buttonUndo, buttonRedo})
        control->Show(playing);
    Layout();
}

// The ladder, taking what height the board has, over the play controls
// (made later), how the game went (made later) or the first screen.
void GamePanel::buildSizers()
{
    boardSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(boardSizer, false);
    // The meanings beside the ladder, whose height they share.
    wxBoxSizer* sizerLadder = new wxBoxSizer(wxHORIZONTAL);
    boardSizer->Add(sizerLadder, 1, wxEXPAND);
    sizerLadder->Add(ladder, 0, EXPAND_ALL, BORDER);
    if (meaning)
        sizerLadder->Add(meaning, 1, EXPAND_ALL, BORDER);
    boardSizer->AddSpacer(4);
    playSizer = new wxBoxSizer(wxVERTICAL);
    boardSizer->Add(playSizer, 0, wxEXPAND);
    boardSizer->Add(firstScreen, 0, wxEXPAND);
}

int GamePanel::heightWanted() const
{
    // Once a game has ended, the whole ladder in sight if the screen allows.
    return endView && endView->IsShown() ? ladder->hiddenHeight() : 0;
}

int GamePanel::rungHeight() const
{
    return ladder->rungHeight();
}

// The first screen is about as tall as the play controls it stands in for.
int GamePanel::heightInPlay(int rungs) const
{
    const int ladderHeight = ladder->GetBestSize().y + (rungs - LadderView::LEAST_RUNGS) * ladder->rungHeight();
    return ladderHeight + 2 * BORDER + 4 + firstScreen->GetBestSize().y;
}

// In place of the play controls: what to play next, New Game in focus.
void GamePanel::showFirstScreen(bool on)
{
    if (!on)
        buildPlayControls();
    const bool play = !on && !(endView && endView->IsShown());
    // Each by name: a part of the field that is hidden stays hidden.
    if (field && field->IsShown() != play) {
        for (wxWindow* control : std::vector<wxWindow*>{labelWordListStatus, field, buttonUndo, buttonRedo})
            control->Show(play);
        Layout();
    }
    if (firstScreen->IsShown() == on)
        return;
    firstScreen->Show(on);
    Layout();
    if (on)
        firstScreen->focusNewGame();
}

// A word highlighted in the next-word list shows only while it is
// highlighted: then the rung the player chose, if any, shows again.
void GamePanel::showMeaning(const wxString& word)
{
    if (word.empty())
        meaning->clear();
    else
        meaning->showWord(word);
}

bool GamePanel::show(const WindowState& state)
{
    const bool changed = showLadder(state);
    if (field || state.stage != PlaySession::FRESH)
        showPlayControls(state);
    const bool endChanged = showEnd(state);
    showLadderArea(state.board.hasLadder || !state.firstScreen);
    showFirstScreen(state.firstScreen);
    firstScreen->show(state.settings, state.commands.newGame);
    firstScreen->showLanguages(state.languages, state.language);
    if (changed && state.stage == PlaySession::PLAYING)
        focusField();
    return changed || endChanged;
}

// With no ladder to show, the first screen has the board to itself: the
// empty ladder and the blank meanings take no room on a small screen.
void GamePanel::showLadderArea(bool on)
{
    if (ladder->IsShown() == on)
        return;
    ladder->Show(on);
    if (meaning)
        meaning->Show(on);
    boardSizer->GetItem(firstScreen)->SetProportion(on ? 0 : 1);
    Layout();
}

// How the game went, in the place of the play controls once it has ended,
// New Game in focus: made when first needed, as a new window's first sight
// has no use for it.
bool GamePanel::showEnd(const WindowState& state)
{
    if (!endView) {
        if (!state.end.shown)
            return false;
        endView = new EndOfGameView(this);
        endView->Hide();
        endView->MoveAfterInTabOrder(buttonRedo);
        std::size_t at = 0;
        while (at < boardSizer->GetItemCount() && boardSizer->GetItem(at)->GetWindow() != firstScreen)
            ++at;
        boardSizer->Insert(at, endView, 0, wxEXPAND);
    }
    if (state.end.shown)
        endView->show(state);
    if (endView->IsShown() == state.end.shown)
        return false;
    // Under GTK a hidden window that keeps the focus swallows every key,
    // menu shortcuts included: the focus leaves first.
    const bool hadFocus = !state.end.shown && endView->IsDescendant(wxWindow::FindFocus());
    endView->Show(state.end.shown);
    Layout();
    if (state.end.shown)
        endView->focusNewGame();
    else if (hadFocus)
        leaveFocusOnBoard();
    return true;
}

// Where the keyboard goes when what it was on hides: the field while it
// takes words, else the ladder, else the first screen's New Game.
void GamePanel::leaveFocusOnBoard()
{
    if (field && field->IsShown() && field->IsEnabled())
        field->entry()->SetFocus();
    else if (firstScreen->IsShown())
        firstScreen->focusNewGame();
    else
        ladder->keyTarget()->SetFocus();
}

// A new pair blanks the ladder and the meanings; every step shows the
// ladder again.
bool GamePanel::showLadder(const WindowState& state)
{
    const WindowState::Board& board = state.board;
    bool changed = false;
    if (board.pairSerial != shownPair) {
        shownPair = board.pairSerial;
        ladder->clear();
        selectedWord.clear();
        if (meaning)
            meaning->blank();
        changed = true;
    }
    if (board.stepSerial == shownStep)
        return changed;
    shownStep = board.stepSerial;
    if (board.hasLadder) {
        // The common words are marked from the first rung.
        buildPlayControls();
        ladder->showLadder(board.ladder, board.count, board.goal, board.hinted, board.fromSolution);
        // After the rungs found, whose labels come first.
        ladder->showClues(board.clueRungs, board.count);
        // The hint of how to look a word up comes with the first rung.
        if (meaning && selectedWord.empty())
            meaning->clear();
    }
    return true;
}

// The prompt, the field and Undo and Redo, each written only when it
// changes, so that the player's typing survives a report of the threads.
void GamePanel::showPlayControls(const WindowState& state)
{
    const WindowState::Board& board = state.board;
    const bool newStep = field == nullptr || board.stepSerial != fieldStep;
    buildPlayControls();
    // A clue ladder's rungs are typed, never picked.
    const wxString prompt = board.clueLadder && board.fieldFilled ? _("Type the word of the clue") : board.prompt;
    if (labelWordListStatus->GetLabel() != prompt)
        labelWordListStatus->SetLabel(prompt);
    if (newStep) {
        fieldStep = board.stepSerial;
        field->typeOnly(board.clueLadder ? clueJudge : NextWordField::TypedJudge());
        field->useFolding(state.folding);
        if (board.fieldFilled)
            field->showStep(board.currentWord, board.nextWords);
        else if (state.stage != PlaySession::FRESH)
            field->clearStep();
    }
    if (field->IsEnabled() != board.fieldOn)
        field->Enable(board.fieldOn);
    if (buttonUndo->IsEnabled() != state.commands.undo)
        buttonUndo->Enable(state.commands.undo);
    if (buttonRedo->IsEnabled() != state.commands.redo)
        buttonRedo->Enable(state.commands.redo);
}

void GamePanel::announce(const WindowState& state)
{
    switch (state.notice.kind) {
    case PlaySession::Notice::WON:
        announceWin(state);
        break;
    case PlaySession::Notice::NO_NEW_GAME:
        wxMessageBox(state.notice.text, _("Word Rungle"), wxOK | wxICON_INFORMATION | wxCENTRE, nullptr);
        break;
    case PlaySession::Notice::NO_HINT:
        wxMessageBox(state.notice.text, _("Hint"), wxOK | wxCENTRE, nullptr);
        break;
    case PlaySession::Notice::NONE:
        break;
    }
}

void GamePanel::announceWin(const WindowState& state)
{
    wxMessageDialog box(nullptr, state.notice.text, _("Winner!"), wxOK | wxCENTRE);
    // The message stays as it always was; what the words mean comes after.
    if (meaning)
        box.SetExtendedMessage(ladderMeanings(state));
    box.ShowModal();
}

// Each word of the ladder once, with the first line of its first meaning,
// a line each.
wxString GamePanel::ladderMeanings(const WindowState& state) const
{
    const std::size_t MOST_WORDS = 12;
    const std::size_t LETTERS = 60;
    std::set<wxString> seen;
    wxString lines;
    std::size_t listed = 0, left = 0;
    const std::vector<wxString>& words = state.board.ladder;
    const std::size_t count = std::min<std::size_t>(words.size(), state.board.count);
    for (std::size_t rung = 0; rung < count; ++rung) {
        const wxString& word = words[rung];
        if (!seen.insert(word).second)
            continue;
        if (listed == MOST_WORDS) {
            ++left;
            continue;
        }
        ++listed;
        const WordMeaning found = WordMeaning::of(meanings, WordListUtil::toString(word), 1);
        const wxString gloss = found.found ? WordListUtil::toWxString(WordMeaning::shortened(found.glosses[0], LETTERS))
                                           : _("no meaning found");
        // TRANSLATORS: a word of the ladder, then its first meaning (in English).
        lines += wxString::Format(_("%s: %s"), word, gloss) + "\n";
    }
    if (left > 0)
        lines += wxString::Format(wxPLURAL("(%d more word)", "(%d more words)", static_cast<int>(left)),
                                  static_cast<int>(left));
    lines.Trim();
    return lines;
}

void GamePanel::focusField()
{
    if (field && field->IsEnabled())
        field->entry()->SetFocus();
}

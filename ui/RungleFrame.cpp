#include "RungleFrame.h"

#include <algorithm>
#include <iostream>


#include "AboutBox.h"
#include "CalculatorCommands.h"
#include "Game.h"
#include "GamePanel.h"
#include "ReadableStatusBar.h"
#include "MainMenus.h"
#include "Match.h"
#include "PageDialog.h"
#include "PuzzleCommands.h"
#include "ScreenFit.h"
#include "SettingsFile.h"
#include "StatisticsDialog.h"
#include "WordListUtil.h"

wxBEGIN_EVENT_TABLE(RungleFrame, wxFrame)
    EVT_MENU(ID_NEW_GAME, RungleFrame::OnNewGame)
    EVT_MENU(ID_PATH_CALCULATOR, RungleFrame::OnPathCalculator)
    EVT_MENU(ID_ABOUT, RungleFrame::OnAbout)
    EVT_MENU(ID_HELP, RungleFrame::OnSimpleHelp)
    EVT_MENU(ID_EXIT, RungleFrame::OnQuit)
    EVT_BUTTON(ID_BUTTON_FIND_PATH, RungleFrame::OnButton)
    EVT_BUTTON(ID_BUTTON_UNDO, RungleFrame::OnButtonUndo)
    EVT_BUTTON(ID_BUTTON_REDO, RungleFrame::OnButtonRedo)
    EVT_COMBOBOX(ID_COMBO_BOX, RungleFrame::OnComboBox)
    EVT_MENU(wxID_UNDO, RungleFrame::OnButtonUndo)
    EVT_MENU(wxID_REDO, RungleFrame::OnButtonRedo)
    EVT_UPDATE_UI(wxID_UNDO, RungleFrame::OnUpdateUndoRedo)
    EVT_UPDATE_UI(wxID_REDO, RungleFrame::OnUpdateUndoRedo)
    EVT_MENU_RANGE(ID_LENGTH_ANY, ID_LENGTH_HARD, RungleFrame::OnLength)
    EVT_MENU_RANGE(ID_WORDS_ANY, ID_WORDS_COMMON, RungleFrame::OnWords)
    EVT_MENU(ID_DAILY_PUZZLE, RungleFrame::OnDailyPuzzle)
    EVT_MENU(ID_HINT, RungleFrame::OnHint)
    EVT_MENU(ID_SHOW_SOLUTION, RungleFrame::OnShowSolution)
    EVT_MENU(ID_SHOW_DISTANCE, RungleFrame::OnShowDistance)
    EVT_MENU(ID_STATISTICS, RungleFrame::OnStatistics)
    EVT_CLOSE(RungleFrame::OnClose)
    EVT_TEXT_ENTER(wxID_ANY, RungleFrame::OnTextEnter)
    EVT_THREAD(wxID_ANY, RungleFrame::OnThread)
wxEND_EVENT_TABLE()

namespace {

const int BORDER = 2;
const int EXPAND_ALL = wxEXPAND | wxALL;
const std::size_t MESSAGE_PATH_LENGTH = 80;
const int MIN_CLIENT_WIDTH = 400;

// Why the word list gave no words, in the player's language, the file's path
// cut to its last maxPathBytes.
wxString loadProblem(const WordListLoad& load, std::size_t maxPathBytes)
{
    const char* sentence = load.problemTemplate();
    if (!sentence)
        return wxString();
    return wxString::Format(wxGetTranslation(sentence), WordListUtil::toWxString(load.problemFile(maxPathBytes)),
                            WordListUtil::toWxString(load.problemDetail()));
}

} // namespace

RungleFrame::RungleFrame(const wxString& title, const wxPoint& pos, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, title, pos, size, wxDEFAULT_FRAME_STYLE, wxFrameNameStr),
      menus(new MainMenus(this)), work(new BackgroundWork(this)),
      supply(START_END_PAIR_CACHE_SIZE, pairRequests()), puzzles(new PuzzleCommands(*this)),
      calculator(new CalculatorCommands(*this))
{
    // What the window first shows is made while the word list may still be
    // loading on another thread (WordListPreload); the game waits for it.
    buildPanels();
    CreateStatusBar();
    matchObject.reset(Match::instance());
    game.reset(new Game(matchObject->getDictionary()));
    panelBottom->useGame(*game);
    // Hints, the solution and the distance search the graph the pair
    // generator builds; the commands that need it wait until it is there.
    game->useGraph([this] { return matchObject->neighbourGraph(); });
    game->onResult([this](const GameResult& result) { records.gameEnded(result); puzzles->gameEnded(result); });
    startFailed = matchObject->getDictionary().empty();
    if (startFailed)
        reportNoWords();

    enableGameCommands();
    line->Show(false);
    // The client size, not the outer size: a window manager's title bar
    // would otherwise be taken out of the room the contents need.
    sizerAll->Fit(this);
    SetClientSize(std::max(MIN_CLIENT_WIDTH, GetClientSize().x), GetClientSize().y);
    // The rest once the window has been seen.
    panel->Bind(wxEVT_PAINT, &RungleFrame::OnFirstPaint, this);

    // Without words there is nothing to generate or search, and the window
    // is already closing.
    if (!startFailed)
        work->start();
}

RungleFrame::~RungleFrame()
{
    // The threads use the queues, the dictionary and this window: end them
    // first. The members then go in the reverse of their order, the
    // dictionary last.
    stopBackgroundWork();
}

// The background work the pair supply asks for, in the generator's terms.
PairSupply::Requests RungleFrame::pairRequests()
{
    PairSupply::Requests requests;
    requests.morePairs = [this] { work->requestMorePairs(); };
    requests.enoughPairs = [this] { work->haveEnoughPairs(); };
    requests.pairsFor = [this](const Settings& settings, long generation) {
        if (settings.isClassic()) {
            work->drawAnyPairs(generation);
            return;
        }
        const Settings::Band band = Settings::band(settings.length);
        work->drawPairs(band.minSteps, band.maxSteps, settings.words == Settings::COMMON_WORDS, generation);
    };
    requests.dailyPair = [this](const std::string& date, const Settings::Band& band) {
        work->findDailyPair(WordListUtil::toWxString(date), band.minSteps, band.maxSteps);
    };
    return requests;
}

void RungleFrame::reportNoWords()
{
    std::cerr << loadProblem(matchObject->getLoad(), std::string::npos).utf8_str() << std::endl;
    // A deep folder must not stretch the box past the screen.
    wxMessageBox(_("There was a problem loading the dictionary file. The program will close.") + "\n\n" +
                     loadProblem(matchObject->getLoad(), MESSAGE_PATH_LENGTH),
                 _("Word Rungle"), wxICON_ERROR);
    Close(true);
}

// The path calculator (made later) over a line over the game; the
// calculator and the line start hidden.
void RungleFrame::buildPanels()
{
    panel = new wxPanel(this, wxID_ANY);
    line = new wxStaticLine(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    panelBottom = new GamePanel(panel);

    sizerAll = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(sizerAll, false);
    sizerAll->Add(line, 0, EXPAND_ALL, BORDER);
    sizerAll->Add(panelBottom, 0, EXPAND_ALL, BORDER);
}

void RungleFrame::OnFirstPaint(wxPaintEvent& event)
{
    event.Skip();
    panel->Unbind(wxEVT_PAINT, &RungleFrame::OnFirstPaint, this);
    CallAfter(&RungleFrame::finishBuilding);
}

// What the first sight of the window does not show, the hidden path
// calculator, the play controls and the window's icons (which the window
// manager and the task list show, not the window), is made just after the
// first paint, so that the window shows sooner; whatever needs them first
// makes them.
void RungleFrame::finishBuilding()
{
    if (hiddenPartsMade)
        return;
    hiddenPartsMade = true;
    calculator->panel();
    panelBottom->buildPlayControls();
    menus->showWindowIcons();
    // The play controls may want more room than the first screen left.
    const wxSize needed = sizerAll->GetMinSize();
    const wxSize has = panel->GetClientSize();
    if (needed.x > has.x || needed.y > has.y)
        fitHeight();
    else
        panel->Layout();
}

wxStatusBar* RungleFrame::OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name)
{
    ReadableStatusBar* bar = new ReadableStatusBar(this, id, style, name);
    bar->SetFieldsCount(number);
    bar->mirrorTo(panelBottom->statusTwin());
    return bar;
}

void RungleFrame::stopBackgroundWork()
{
    work->stop();
}

// Labels that wrap onto more lines need more room: the window keeps its
// width and takes the height its contents need.
void RungleFrame::fitHeight()
{
    const int width = GetClientSize().x;
    sizerAll->Fit(this);
    SetClientSize(std::max(width, GetClientSize().x), GetClientSize().y);
    keepOnScreen(this);
}

void RungleFrame::OnQuit(wxCommandEvent& WXUNUSED(event))
{
    Close(true);
}

// ------------------------------------------------------ pairs and reports

boost::shared_ptr<StartEndPair> RungleFrame::getNextStartEndPair()
{
    return supply.takePair();
}

void RungleFrame::OnThread(wxThreadEvent& event)
{
    const BackgroundWork::Report report = BackgroundWork::decode(event);
    switch (report.kind) {
    case BackgroundWork::Report::LADDER:
        calculator->showResult(report.text, report.wordCount);
        break;
    case BackgroundWork::Report::LADDER_FAILED:
        calculator->failed(report.text);
        break;
    case BackgroundWork::Report::NO_PAIRS:
        answerNewGame(supply.noPairs(report.text, report.generation));
        break;
    case BackgroundWork::Report::PAIRS_FAILED:
        pairsFailed(report.text);
        break;
    case BackgroundWork::Report::DAILY_PAIR:
        answerNewGame(supply.dailyArrived(report.startWord, report.endWord, report.wordCount));
        break;
    case BackgroundWork::Report::PAIR:
        answerNewGame(supply.pairArrived(report.startWord, report.endWord, report.wordCount, report.generation));
        break;
    }
    // A report may be the first since the word graph was built.
    if (game->isPlaying()) {
        enableGameCommands();
        if (distancePending)
            showDistance();
    }
}

void RungleFrame::pairsFailed(const wxString& why)
{
    const PairSupply::Answer answer = supply.generatorFailed(why);
    SetStatusText(supply.problem(), 0);
    answerNewGame(answer);
}

void RungleFrame::answerNewGame(const PairSupply::Answer& answer)
{
    if (answer.outcome == PairSupply::STARTED)
        startGame(answer);
    else if (answer.outcome == PairSupply::REFUSED)
        refuseNewGame(answer.reason);
}

// No pair will come: say why instead of waiting.
void RungleFrame::refuseNewGame(const wxString& reason)
{
    SetStatusText(wxEmptyString, 0);
    wxMessageBox(reason, _("Word Rungle"), wxOK | wxICON_INFORMATION | wxCENTRE, nullptr);
    menus->enableNewGame(true);
    panelBottom->showFirstScreen(true);
}

// ---------------------------------------------------------------- game flow

void RungleFrame::OnNewGame(wxCommandEvent& WXUNUSED(event))
{
    puzzles->newGame();
}

void RungleFrame::initializeGame()
{
    clearGame();
    answerNewGame(supply.newGame());
}

void RungleFrame::startGame(const PairSupply::Answer& answer)
{
    game->start(answer.pair, answer.drawnFor, answer.dailyDate);
    game->setKind(puzzles->kindOf(answer.dailyDate));
    showGame();
}

// The game in play as it starts, or as it was kept when the window closed.
void RungleFrame::showGame()
{
    panelBottom->showPair();
    showCurrentStep();
    enableBottomWidgets();
    puzzles->showTitle();
    panelBottom->focusCombo();
}

// A new game waits for its pair: nothing of the last one shows.
void RungleFrame::clearGame()
{
    SetTitle(_("Word Rungle"));
    panelBottom->clear();
    disableBottomWidgets();
    SetStatusText(_("generating words..."), 0);
    game->clear();
    showDistance();
    enableGameCommands();
}

void RungleFrame::setComboBox(const wxString& WXUNUSED(word))
{
    showStep();
}

// Shows the game after a step: the count, the distance, the commands that
// need a game, the prompt or the game's end, and the words offered next.
void RungleFrame::showStep()
{
    updateStatusBar(game->getWordsUsed());
    showDistance();
    enableGameCommands();
    panelBottom->showOutcome();
    if (game->getState() == Game::GIVEN_UP)
        showGameStatus();
}

// The game at its current word: the ladder and the words offered next.
void RungleFrame::showCurrentStep()
{
    updateWordListLabel(game->getWordManager().getWordList(), game->getWordManager().getCurrentIndex());
    setComboBox(game->getCurrentWord());
}

void RungleFrame::updateWordListLabel(const std::vector<wxString>& words, unsigned int currentIndex)
{
    panelBottom->showChain(words, currentIndex);
    fitHeight();
}

void RungleFrame::updateStatusBar(int numWords)
{
    wxString text;
    if (numWords >= 0)
        text = wxString::Format(wxPLURAL("%d Word Used", "%d Words Used", numWords), numWords);
    SetStatusText(text, 0);
}

// The status bar back to the game's own once the path calculator is done
// with it.
void RungleFrame::showGameStatus()
{
    if (game->getState() == Game::GIVEN_UP)
        SetStatusText(_("Solution shown"), 0);
    else
        updateStatusBar(game->getWordsUsed());
}

void RungleFrame::OnComboBox(wxCommandEvent& WXUNUSED(event))
{
    game->pick(panelBottom->pickedWord());
    showCurrentStep();
    panelBottom->focusCombo();
}

void RungleFrame::OnButtonUndo(wxCommandEvent& WXUNUSED(event))
{
    game->undo();
    showCurrentStep();
    panelBottom->focusCombo();
}

void RungleFrame::OnButtonRedo(wxCommandEvent& WXUNUSED(event))
{
    game->redo();
    showCurrentStep();
    panelBottom->focusCombo();
}

void RungleFrame::OnUpdateUndoRedo(wxUpdateUIEvent& event)
{
    event.Enable(event.GetId() == wxID_UNDO ? panelBottom->canUndo() : panelBottom->canRedo());
}

void RungleFrame::disableBottomWidgets()
{
    panelBottom->enableControls(false);
    menus->enableNewGame(false);
}

void RungleFrame::enableBottomWidgets()
{
    panelBottom->enableControls(true);
    menus->enableNewGame(true);
}

void RungleFrame::disableTopWidgets()
{
    calculator->enable(false);
}

void RungleFrame::enableTopWidgets()
{
    calculator->enable(true);
}

// ---------------------------------------------------------- path calculator

void RungleFrame::OnPathCalculator(wxCommandEvent& WXUNUSED(event))
{
    calculator->toggle();
}

void RungleFrame::OnButton(wxCommandEvent& WXUNUSED(event))
{
    calculator->findIfShown();
}

void RungleFrame::OnTextEnter(wxCommandEvent& WXUNUSED(event))
{
    // Not skipped: the default button must not see the same key press.
    calculator->textEntered();
}

void RungleFrame::findPath()
{
    calculator->find();
}

// ------------------------------------------------------ settings and daily

void RungleFrame::useSettings(SettingsFile* file)
{
    settingsFile = file;
    supply.choose(file->settings());
    showDistanceField();
}

void RungleFrame::OnLength(wxCommandEvent& event)
{
    Settings chosen = supply.settings();
    chosen.length = static_cast<Settings::Length>(event.GetId() - ID_LENGTH_ANY);
    changeSettings(chosen);
}

void RungleFrame::OnWords(wxCommandEvent& event)
{
    Settings chosen = supply.settings();
    chosen.words = static_cast<Settings::Words>(event.GetId() - ID_WORDS_ANY);
    changeSettings(chosen);
}

// A game in play goes on under the settings it was drawn for.
void RungleFrame::changeSettings(const Settings& chosen)
{
    if (!supply.choose(chosen))
        return;
    menus->showSettings(supply.settings());
    saveSettings();
}

void RungleFrame::saveSettings()
{
    if (settingsFile && !settingsFile->save(supply.settings()))
        std::cerr << "rungle: the settings could not be saved" << std::endl;
}

void RungleFrame::OnDailyPuzzle(wxCommandEvent& WXUNUSED(event))
{
    puzzles->dailyPuzzle();
}

// ------------------------------------------- hints, statistics, kept game

void RungleFrame::OnHint(wxCommandEvent& WXUNUSED(event))
{
    if (!game->isPlaying())
        return;
    if (!game->hint()) {
        wxMessageBox(_("No ladder leads from this word to the ending word. Undo a step, or show the solution."),
                     _("Hint"), wxOK | wxCENTRE, nullptr);
        return;
    }
    showCurrentStep();
    panelBottom->focusCombo();
}

void RungleFrame::OnShowSolution(wxCommandEvent& WXUNUSED(event))
{
    puzzles->showSolution();
}

void RungleFrame::OnShowDistance(wxCommandEvent& WXUNUSED(event))
{
    Settings chosen = supply.settings();
    chosen.showDistance = !chosen.showDistance;
    supply.choose(chosen);
    showDistanceField();
    saveSettings();
}

// Hint and Show Solution search the word graph, which the pair generator
// builds at start-up: until it is there they stay off rather than hold up
// the window.
void RungleFrame::enableGameCommands()
{
    menus->enableGameCommands(game->isPlaying() && matchObject->builtNeighbourGraph() != nullptr);
}

void RungleFrame::showDistanceField()
{
    menus->showSettings(supply.settings());
    // The distance takes more words than the count beside it.
    const int widths[] = {-2, -3};
    GetStatusBar()->SetFieldsCount(supply.settings().showDistance ? 2 : 1, widths);
    showDistance();
}

// While a game is in play: the steps still to go from the current word.
void RungleFrame::showDistance()
{
    distancePending = false;
    if (!supply.settings().showDistance)
        return;
    wxString text;
    if (game->isPlaying() && matchObject->builtNeighbourGraph() == nullptr) {
        distancePending = true;
    } else if (game->isPlaying()) {
        const int steps = game->distanceToEnd();
        text = steps == Game::NO_LADDER
                   ? _("No ladder leads on from here")
                   : wxString::Format(wxPLURAL("%d step to go at best", "%d steps to go at best", steps), steps);
    }
    SetStatusText(text, 1);
}

void RungleFrame::OnStatistics(wxCommandEvent& WXUNUSED(event))
{
    records.refreshStatistics();
    StatisticsDialog dialog(this, records.statistics(), [this] { records.resetStatistics(); });
    dialog.ShowModal();
}

void RungleFrame::useStatistics(StatisticsFile* file)
{
    records.useStatistics(file);
}

void RungleFrame::useSavedGame(SavedGameFile* file)
{
    records.useSavedGame(file);
    // Only a window that shows no game yet takes the kept one.
    if (game->hasGame() || supply.isWaiting())
        return;
    if (records.resume(*game))
        showGame();
}

void RungleFrame::OnClose(wxCloseEvent& event)
{
    records.keep(*game);
    event.Skip();
}

// ---------------------------------------------------------- About and Help

void RungleFrame::OnAbout(wxCommandEvent& WXUNUSED(event))
{
    AboutBox::show(this);
}

void RungleFrame::OnSimpleHelp(wxCommandEvent& WXUNUSED(event))
{
    PageDialog dialog(this, _("Help"), wxSize(380, 200), "help.htm");
    dialog.ShowModal();
}

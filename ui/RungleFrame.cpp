#include "RungleFrame.h"

#include <algorithm>
#include <iostream>
#include <set>

#include <wx/image.h>
#include <wx/imaggif.h>
#include <wx/datetime.h>
#include <wx/imagpng.h>

#include "FindPathThread.h"
#include "HintImage.h"
#include "HtmlWindow.h"
#include "ToolImages.h"
#include "Match.h"
#include "WordListUtil.h"
#include "Game.h"
#include "SettingsFile.h"
#include "StatisticsDialog.h"
#include "WorkerThread.h"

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
const int CENTER_ALL = wxALL | wxCENTER;
const std::size_t MESSAGE_PATH_LENGTH = 80;
const int MIN_CLIENT_WIDTH = 400;
// Ladder lengths are counted in 16 bits by the generator.
const int MAX_BAND_STEPS = 65000;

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

// The engine's message in the player's language, the quoted word as typed.
wxString problemMessage(const Match::InputProblem& problem)
{
    const wxString message = wxGetTranslation(wxString::FromUTF8(problem.message));
    return problem.word.empty() ? message : wxString::Format(message, WordListUtil::toWxString(problem.word));
}

// The window's icon, and the application's drawing at the larger sizes a
// desktop shows in its task switcher or on a high-density screen.
wxIconBundle windowIcons()
{
    wxIconBundle icons;
    const wxIcon picture = ToolImages::icon(wxT("10073.wn_nav.png"));
    if (picture.IsOk())
        icons.AddIcon(picture);
    const wxBitmapBundle drawing = ToolImages::fromDrawing(wxT("org.wordrungle.Rungle.svg"));
    if (drawing.IsOk()) {
        for (int size : {64, 128, 256})
            icons.AddIcon(drawing.GetIcon(wxSize(size, size)));
    }
    return icons;
}

} // namespace

RungleFrame::RungleFrame(const wxString& title, const wxPoint& pos, const wxSize& size)
    : wxFrame(NULL, wxID_ANY, title, pos, size, wxDEFAULT_FRAME_STYLE, wxFrameNameStr),
      waitingForPair(false),
      matchObject(Match::instance()),
      game(new Game(matchObject->getDictionary())),
      stock(START_END_PAIR_CACHE_SIZE),
      workerQueue(NULL),
      findPathQueue(NULL),
      workerThread(NULL),
      findPathThread(NULL),
      startFailed(false),
      settingsFile(NULL),
      waitingForDaily(false),
      distancePending(false)
{
    // Hints, the solution and the distance search the graph the pair
    // generator builds; the commands that need it wait until it is there.
    game->useGraph([this] { return matchObject->wordGraph(); });
    game->onResult([this](const GameResult& result) { records.gameEnded(result); });
    const bool noWords = matchObject->getDictionary().empty();
    if (noWords) {
        startFailed = true;
        std::cerr << loadProblem(matchObject->getLoad(), std::string::npos).utf8_str() << std::endl;
        // A deep folder must not stretch the box past the screen.
        wxMessageBox(_("There was a problem loading the dictionary file. The program will close.") + "\n\n" +
                         loadProblem(matchObject->getLoad(), MESSAGE_PATH_LENGTH),
                     _("Word Rungle"), wxICON_ERROR);
        Close(true);
    }

    buildMenus();
    buildToolBar();
    buildControls();
    buildSizers();
    CreateStatusBar();
    SetStatusText(wxEmptyString, 0);
    enableGameCommands();
    panelTop->Show(false);
    line->Show(false);
    // No focus goes to the hidden calculator's text box: under GTK a hidden
    // focused box swallows every key, menu shortcuts included, until the
    // player clicks somewhere. Showing the calculator focuses it.
    // The client size, not the outer size: a window manager's title bar
    // would otherwise be taken out of the room the contents need.
    sizerAll->Fit(this);
    SetClientSize(std::max(MIN_CLIENT_WIDTH, GetClientSize().x), GetClientSize().y);

    workerQueue = new Queue(this);
    findPathQueue = new Queue(this);
    // Without words there is nothing to generate or search, and the window
    // is already closing.
    if (!noWords)
        startBackgroundWork();
}

RungleFrame::~RungleFrame()
{
    // The threads use the queues, the dictionary and this window: end them first.
    stopBackgroundWork();
    delete matchObject;
    delete game;
    delete workerQueue;
    delete findPathQueue;
}

void RungleFrame::startBackgroundWork()
{
    workerThread = new WorkerThread(workerQueue, 1);
    workerThread->Run();
    findPathThread = new FindPathThread(findPathQueue);
    findPathThread->Run();
}

void RungleFrame::stopBackgroundWork()
{
    if (workerThread)
        workerThread->RequestStop();
    if (findPathThread)
        findPathThread->RequestStop();
    if (workerThread)
        workerThread->Wait();
    if (findPathThread)
        findPathThread->Wait();
    delete workerThread;
    delete findPathThread;
    workerThread = NULL;
    findPathThread = NULL;
}

void RungleFrame::buildMenus()
{
    menuFile = new wxMenu();
    // The shortcuts follow the desktop's conventions; the texts themselves
    // are the game's own.
    menuFile->Append(ID_NEW_GAME, _("&New Game") + "\tCtrl+N");
    menuFile->Append(ID_PATH_CALCULATOR, _("Show &Path Calculator"));
    menuFile->AppendSeparator();
    menuFile->Append(ID_EXIT, _("E&xit") + "\tCtrl+Q");

    wxMenu* menuEdit = new wxMenu();
    menuEdit->Append(wxID_UNDO, _("&Undo") + "\tCtrl+Z");
    menuEdit->Append(wxID_REDO, _("&Redo") + "\tCtrl+Shift+Z");

    menuGame = buildGameMenu();

    menuHelp = new wxMenu();
    menuHelp->Append(ID_ABOUT, _("&About..."));
    menuHelp->AppendSeparator();
    menuHelp->Append(ID_HELP, _("&Help") + "\tF1");

    menuBar = new wxMenuBar();
    menuBar->Append(menuFile, _("&File"));
    menuBar->Append(menuEdit, _("&Edit"));
    menuBar->Append(menuGame, _("&Game"));
    menuBar->Append(menuHelp, _("&Help"));
    SetMenuBar(menuBar);
}

// The lengths show their bands, so that the player knows what each means.
wxMenu* RungleFrame::buildGameMenu()
{
    wxMenu* menu = new wxMenu();
    menu->AppendRadioItem(ID_LENGTH_ANY, _("&Any Length"));
    const struct {
        int id;
        Settings::Length length;
        wxString label;
    } bands[] = {{ID_LENGTH_EASY, Settings::EASY, _("&Easy (%s steps)")},
                 {ID_LENGTH_MEDIUM, Settings::MEDIUM, _("&Medium (%s steps)")},
                 {ID_LENGTH_HARD, Settings::HARD, _("&Hard (%s steps)")}};
    const wxString dash(wxUniChar(0x2013));
    for (const auto& band : bands) {
        const Settings::Band steps = Settings::band(band.length);
        const wxString range = wxString::Format("%d", steps.minSteps) + dash + wxString::Format("%d", steps.maxSteps);
        menu->AppendRadioItem(band.id, wxString::Format(band.label, range));
    }
    menu->AppendSeparator();
    menu->AppendRadioItem(ID_WORDS_ANY, _("Any &Word"));
    menu->AppendRadioItem(ID_WORDS_COMMON, _("&Common Words"));
    menu->AppendSeparator();
    menu->Append(ID_DAILY_PUZZLE, _("&Daily Puzzle"));
    menu->AppendSeparator();
    // Mnemonics apart from the lengths' and the kinds' above.
    menu->Append(ID_HINT, _("H&int") + "\tCtrl+H");
    menu->Append(ID_SHOW_SOLUTION, _("Show &Solution"));
    menu->AppendCheckItem(ID_SHOW_DISTANCE, _("Show Dista&nce"));
    menu->AppendSeparator();
    menu->Append(ID_STATISTICS, _("S&tatistics..."));
    return menu;
}

void RungleFrame::buildToolBar()
{
    wxToolBar* toolBar = CreateToolBar();
    // Registered once per process, whichever frame gets there first.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF))
        wxImage::AddHandler(new wxGIFHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const wxBitmapBundle playBitmap = ToolImages::load(wxT("new_game.svg"), wxT("13555.actionengine_play.gif"));
    const wxBitmapBundle pathBitmap = ToolImages::load(wxT("path_calculator.svg"), wxT("16060.twowaycompare_co.gif"));
    const wxBitmapBundle dailyBitmap = ToolImages::load(wxT("daily_puzzle.svg"), wxT("daily_puzzle.gif"));
    wxBitmapBundle hintBitmap = ToolImages::fromDrawing(wxT("hint.svg"));
    if (!hintBitmap.IsOk())
        hintBitmap = HintImage::make(ToolImages::size().GetHeight());
    const wxBitmapBundle helpBitmap = ToolImages::load(wxT("help.svg"), wxT("10799.question.gif"));
    SetIcons(windowIcons());

    toolBar->AddTool(ID_NEW_GAME, _("New Game"), playBitmap, _("New Game"), wxITEM_NORMAL);
    toolBar->AddTool(ID_PATH_CALCULATOR, _("Path Calculator"), pathBitmap, _("Path Calculator"), wxITEM_CHECK);
    toolBar->AddTool(ID_DAILY_PUZZLE, _("Daily Puzzle"), dailyBitmap, _("Daily Puzzle"), wxITEM_NORMAL);
    toolBar->AddTool(ID_HINT, _("Hint"), hintBitmap, _("Hint"), wxITEM_NORMAL);
    toolBar->AddSeparator();
    toolBar->AddTool(ID_HELP, _("Help"), helpBitmap, _("Help"), wxITEM_NORMAL);
    toolBar->Realize();
}

void RungleFrame::buildControls()
{
    wxFont defaultFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    defaultFont.SetWeight(wxFONTWEIGHT_BOLD);
    auto caption = [&defaultFont](wxWindow* parent, const wxString& text) {
        wxStaticText* label = new wxStaticText(parent, wxID_ANY, text);
        label->SetFont(defaultFont);
        return label;
    };
    auto plain = [](wxWindow* parent) { return new wxStaticText(parent, wxID_ANY, wxEmptyString); };

    panel = new wxPanel(this, wxID_ANY);
    panelTop = new wxPanel(panel, wxID_ANY);
    panelBottom = new wxPanel(panel, wxID_ANY);

    labelStartWordDescriptionTop = caption(panelTop, _("Starting Word"));
    // Return in a text box is handled here rather than left to the default
    // button, so that one key press makes exactly one request.
    textBoxStartWord = new wxTextCtrl(panelTop, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                      wxTE_PROCESS_ENTER);
    labelEndWordDescriptionTop = caption(panelTop, _("Ending Word"));
    textBoxEndWord = new wxTextCtrl(panelTop, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    wxTE_PROCESS_ENTER);
    buttonFindPath = new wxButton(panelTop, ID_BUTTON_FIND_PATH, _("Find &Path"));
    buttonFindPath->SetToolTip(_("Find Shortest Possible Path"));
    buttonFindPath->SetDefault();
    labelFindPathResultDescription = caption(panelTop, _("Shortest Path"));
    labelFindPathResult = plain(panelTop);

    line = new wxStaticLine(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);

    labelStartWordDescriptionBottom = caption(panelBottom, _("Starting Word"));
    labelStartWord = plain(panelBottom);
    labelEndWordDescriptionBottom = caption(panelBottom, _("Ending Word"));
    labelEndWord = plain(panelBottom);
    labelWordListDescription = caption(panelBottom, _("Path"));
    labelWordList = plain(panelBottom);
    labelWordListStatus = new wxStaticText(panelBottom, wxID_ANY, _("Select Next Word"));
    combo = new wxComboBox(panelBottom, ID_COMBO_BOX, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, NULL, 0);
    combo->SetEditable(false);
    // The arrow keys open the list instead of stepping through it: under GTK
    // each step would be a move.
    combo->Bind(wxEVT_KEY_DOWN, &RungleFrame::OnComboKeyDown, this);
    buttonUndo = new wxButton(panelBottom, ID_BUTTON_UNDO, _("&Undo"));
    buttonRedo = new wxButton(panelBottom, ID_BUTTON_REDO, _("&Redo"));

    buttonUndo->Disable();
    buttonRedo->Disable();
}

void RungleFrame::buildSizers()
{
    sizerAll = new wxBoxSizer(wxVERTICAL);
    sizerTop = new wxBoxSizer(wxVERTICAL);
    sizerBottom = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(sizerAll, false);
    panelTop->SetSizer(sizerTop, false);
    panelBottom->SetSizer(sizerBottom, false);

    sizerAll->Add(panelTop, 0, EXPAND_ALL, BORDER);
    sizerAll->Add(line, 0, EXPAND_ALL, BORDER);
    sizerAll->Add(panelBottom, 0, EXPAND_ALL, BORDER);

    sizerTop->Add(labelStartWordDescriptionTop, 0, EXPAND_ALL, BORDER);
    sizerTop->Add(textBoxStartWord, 0, EXPAND_ALL, BORDER);
    sizerTop->Add(labelEndWordDescriptionTop, 0, EXPAND_ALL, BORDER);
    sizerTop->Add(textBoxEndWord, 0, EXPAND_ALL, BORDER);
    sizerTop->Add(buttonFindPath, 0, CENTER_ALL, BORDER);
    sizerTop->Add(labelFindPathResultDescription, 0, EXPAND_ALL, BORDER);
    sizerTop->Add(labelFindPathResult, 0, EXPAND_ALL, BORDER);
    sizerTop->AddSpacer(50);

    sizerWordsHorizontal = new wxBoxSizer(wxHORIZONTAL);
    sizerStartVertical = new wxBoxSizer(wxVERTICAL);
    sizerEndVertical = new wxBoxSizer(wxVERTICAL);
    sizerStartVertical->Add(labelStartWordDescriptionBottom, 0, EXPAND_ALL, BORDER);
    sizerStartVertical->Add(labelStartWord, 0, EXPAND_ALL, BORDER);
    sizerEndVertical->Add(labelEndWordDescriptionBottom, 0, EXPAND_ALL, BORDER);
    sizerEndVertical->Add(labelEndWord, 0, EXPAND_ALL, BORDER);
    sizerWordsHorizontal->Add(sizerStartVertical, 0, CENTER_ALL, BORDER);
    sizerWordsHorizontal->AddSpacer(30);
    sizerWordsHorizontal->Add(sizerEndVertical, 0, CENTER_ALL, BORDER);

    sizerBottom->Add(sizerWordsHorizontal, 0, CENTER_ALL, BORDER);
    sizerBottom->AddSpacer(10);
    sizerBottom->Add(labelWordListDescription, 0, EXPAND_ALL, BORDER);
    sizerBottom->Add(labelWordList, 0, EXPAND_ALL, BORDER);
    sizerBottom->AddSpacer(50);
    sizerBottom->Add(labelWordListStatus, 0, EXPAND_ALL, BORDER);
    sizerBottom->Add(combo, 0, EXPAND_ALL, BORDER);
    sizerButtonsHorizontal = new wxBoxSizer(wxHORIZONTAL);
    sizerBottom->Add(sizerButtonsHorizontal, 0, CENTER_ALL, BORDER);
    sizerButtonsHorizontal->Add(buttonUndo, 0, CENTER_ALL, BORDER);
    sizerButtonsHorizontal->Add(buttonRedo, 0, CENTER_ALL, BORDER);
}

// Labels that wrap onto more lines need more room: the window keeps its
// width and takes the height its contents need.
void RungleFrame::fitHeight()
{
    const int width = GetClientSize().x;
    sizerAll->Fit(this);
    SetClientSize(std::max(width, GetClientSize().x), GetClientSize().y);
}

void RungleFrame::OnQuit(wxCommandEvent& WXUNUSED(event))
{
    Close(true);
}

// ---------------------------------------------------------------- pair cache

boost::shared_ptr<StartEndPair> RungleFrame::getNextStartEndPair()
{
    bool wantMore = false;
    boost::shared_ptr<StartEndPair> sep = stock.take(wantMore);
    if (wantMore)
        workerQueue->AddJobW(ThreadJob(ThreadJob::ID_THREAD_REQUEST_MORE, wxEmptyString), Queue::NORMAL);
    return sep;
}

void RungleFrame::OnThread(wxThreadEvent& event)
{
    switch (event.GetId()) {
    case ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS:
        showPathResult(event.GetString(), event.GetInt());
        break;
    case ThreadJob::ID_THREAD_NO_PAIRS:
        if (stock.isCurrent(event.GetExtraLong()))
            noPairs(event.GetString());
        break;
    case ThreadJob::ID_THREAD_DAILY_PAIR:
        showDailyPair(event.GetString(), event.GetInt());
        break;
    case ThreadJob::ID_THREAD_FAILED:
        threadFailed(event.GetString(), event.GetInt());
        break;
    default:
        // Pairs drawn for settings since changed are no longer wanted.
        if (stock.isCurrent(event.GetExtraLong()))
            storePair(event.GetString(), event.GetInt());
    }
    // A report may be the first since the word graph was built.
    if (game->isPlaying()) {
        enableGameCommands();
        if (distancePending)
            showDistance();
    }
}

void RungleFrame::noPairs(const wxString& reason)
{
    wxString problem = settings.isClassic() ? _("This word list has no two connected words.")
                                            : _("This word list has no pair of the chosen length and words.");
    if (!reason.empty())
        problem += "\n" + wxGetTranslation(reason);
    stock.noPairs(problem);
    if (waitingForPair)
        initializeGame();
}

void RungleFrame::threadFailed(const wxString& why, int command)
{
    const wxString reason = wxGetTranslation(why);
    if (command == ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS) {
        wxMessageBox(wxString::Format(_("The shortest path could not be calculated: %s."), reason),
                     _("Problem"), wxOK | wxCENTRE, NULL);
        showPathResult(wxEmptyString, -1);
        return;
    }
    stock.generatorFailed(wxString::Format(_("No more word pairs can be made: %s."), reason));
    SetStatusText(stock.problem(), 0);
    if (waitingForPair)
        initializeGame();
}

// The stock is empty and no pair will come: say why instead of waiting.
void RungleFrame::refuseNewGame()
{
    waitingForPair = false;
    SetStatusText(wxEmptyString, 0);
    wxMessageBox(stock.problem(), _("Word Rungle"), wxOK | wxICON_INFORMATION | wxCENTRE, NULL);
    GetToolBar()->EnableTool(ID_NEW_GAME, true);
    menuBar->Enable(ID_NEW_GAME, true);
}

void RungleFrame::storePair(const wxString& text, int wordCount)
{
    const int shortestPathFromThread = wordCount - 1;
    const std::string message = WordListUtil::toString(text);
    const std::string startWordFromThread = WordListUtil::firstWord(message);
    const std::string endWordFromThread = WordListUtil::secondWord(message);
    const bool enough = stock.add(boost::shared_ptr<StartEndPair>(
        new StartEndPair(startWordFromThread, endWordFromThread, shortestPathFromThread)));

    std::cout << "(Items in queue: " << stock.pairs().size() << ") " << startWordFromThread << " to "
              << endWordFromThread << " in " << shortestPathFromThread << " steps" << std::endl;

    if (enough)
        workerQueue->AddJobW(ThreadJob(ThreadJob::ID_THREAD_HAVE_ENOUGH, wxEmptyString), Queue::NORMAL);
    if (waitingForPair)
        initializeGame();
}

// ---------------------------------------------------------------- game flow

void RungleFrame::OnNewGame(wxCommandEvent& WXUNUSED(event))
{
    initializeGame();
}

void RungleFrame::initializeGame()
{
    clearGame();

    boost::shared_ptr<StartEndPair> sep = getNextStartEndPair();
    if (!sep && !stock.problem().empty()) {
        refuseNewGame();
        return;
    }
    if (!sep) {
        waitingForPair = true;
        return;
    }
    waitingForPair = false;
    startGame(sep, settings);
}

void RungleFrame::startGame(const boost::shared_ptr<StartEndPair>& sep, const Settings& drawnFor,
                            const std::string& daily)
{
    game->start(sep, drawnFor, daily);
    showGame();
}

// The game in play as it starts, or as it was kept when the window closed.
void RungleFrame::showGame()
{
    waitingForPair = false;
    // As text, not as a label with mnemonics: a word of another word list may
    // hold an "&".
    labelStartWord->SetLabelText(WordListUtil::toWxString(game->getStartWord()));
    labelEndWord->SetLabelText(WordListUtil::toWxString(game->getEndWord()));
    combo->Clear();
    combo->Append(game->getCurrentWord());
    showCurrentStep();
    enableBottomWidgets();
    if (!game->getDailyDate().empty())
        SetTitle(wxString::Format(_("Word Rungle - Daily Puzzle of %s"),
                                  WordListUtil::toWxString(game->getDailyDate())));
    focusCombo();
}

// A new game waits for its pair: nothing of the last one shows.
void RungleFrame::clearGame()
{
    waitingForDaily = false;
    SetTitle(_("Word Rungle"));
    labelStartWord->SetLabel(wxEmptyString);
    labelEndWord->SetLabel(wxEmptyString);
    labelWordList->SetLabel(wxEmptyString);
    labelWordListStatus->SetLabel(wxEmptyString);
    disableBottomWidgets();
    SetStatusText(_("generating words..."), 0);
    game->clear();
    showDistance();
    enableGameCommands();
}

// ------------------------------------------------------ settings and daily

void RungleFrame::useSettings(SettingsFile* file)
{
    settingsFile = file;
    // The distance shown is a view: it draws no other pairs.
    if (!file->settings().drawsLike(settings))
        applySettings(file->settings());
    settings.showDistance = file->settings().showDistance;
    showDistanceField();
}

void RungleFrame::OnLength(wxCommandEvent& event)
{
    Settings chosen = settings;
    chosen.length = static_cast<Settings::Length>(event.GetId() - ID_LENGTH_ANY);
    changeSettings(chosen);
}

void RungleFrame::OnWords(wxCommandEvent& event)
{
    Settings chosen = settings;
    chosen.words = static_cast<Settings::Words>(event.GetId() - ID_WORDS_ANY);
    changeSettings(chosen);
}

void RungleFrame::changeSettings(const Settings& chosen)
{
    if (chosen == settings)
        return;
    applySettings(chosen);
    if (settingsFile && !settingsFile->save(settings))
        std::cerr << "rungle: the settings could not be saved" << std::endl;
}

// The stock holds only pairs of the current settings: it starts afresh, and
// the generator draws for the new settings from now on. A game in play goes
// on; a new game waiting for its pair takes the first of the new ones.
void RungleFrame::applySettings(const Settings& chosen)
{
    settings = chosen;
    menuBar->Check(ID_LENGTH_ANY + settings.length, true);
    menuBar->Check(ID_WORDS_ANY + settings.words, true);
    const long generation = stock.startAfresh();
    const Settings::Band band = Settings::band(settings.length);
    const int common = settings.words == Settings::COMMON_WORDS ? 1 : 0;
    const wxString job = settings.isClassic()
                             ? wxString::Format("0 0 0 %ld", generation)
                             : wxString::Format("%d %d %d %ld", band.minSteps, std::min(band.maxSteps, MAX_BAND_STEPS),
                                                common, generation);
    // Ahead of the stock's jobs, which are about pairs no longer wanted.
    workerQueue->AddJobW(ThreadJob(ThreadJob::ID_THREAD_SETTINGS, job), Queue::HIGHER);
}

// The same pair for everyone on the same day with the same word lists,
// whatever the settings: the generator finds it from the date alone.
void RungleFrame::OnDailyPuzzle(wxCommandEvent& WXUNUSED(event))
{
    clearGame();
    waitingForPair = false;
    waitingForDaily = true;
    dailyDate = wxDateTime::Today().FormatISODate();
    // Medium pairs of common words, whatever the player's settings.
    const Settings::Band band = Settings::band(Settings::MEDIUM);
    workerQueue->AddJobW(
        ThreadJob(ThreadJob::ID_THREAD_DAILY_PAIR, dailyDate + wxString::Format(" %d %d", band.minSteps, band.maxSteps)),
        Queue::HIGHER);
}

void RungleFrame::showDailyPair(const wxString& text, int wordCount)
{
    if (!waitingForDaily)
        return;
    waitingForDaily = false;
    if (text.empty()) {
        SetStatusText(wxEmptyString, 0);
        wxMessageBox(_("This word list has no daily puzzle."), _("Word Rungle"), wxOK | wxICON_INFORMATION | wxCENTRE,
                     NULL);
        GetToolBar()->EnableTool(ID_NEW_GAME, true);
        menuBar->Enable(ID_NEW_GAME, true);
        return;
    }
    const std::string words = WordListUtil::toString(text);
    // Counted as what it is: a Medium puzzle of common words.
    Settings daily;
    daily.length = Settings::MEDIUM;
    daily.words = Settings::COMMON_WORDS;
    startGame(boost::shared_ptr<StartEndPair>(
                  new StartEndPair(WordListUtil::firstWord(words), WordListUtil::secondWord(words), wordCount - 1)),
              daily, WordListUtil::toString(dailyDate));
}

// Shows the game after a step: the count, the win, and the words offered
// next from the current word.
void RungleFrame::setComboBox(const wxString& WXUNUSED(word))
{
    const int numWords = game->getWordsUsed();
    updateStatusBar(numWords);
    showDistance();
    enableGameCommands();

    if (game->isWon()) {
        labelWordListStatus->SetLabel(_("Congratulations!"));
        wxString message = winMessage(numWords, game->getShortestPath());
        const int hints = game->getHintsUsed();
        if (hints > 0)
            message += "\n" + wxString::Format(wxPLURAL("You used %d hint.", "You used %d hints.", hints), hints);
        wxMessageBox(message, _("Winner!"), wxOK | wxCENTRE, NULL);
        combo->Disable();
        buttonUndo->Disable();
        buttonRedo->Disable();
    } else if (game->getState() == Game::GIVEN_UP) {
        labelWordListStatus->SetLabel(wxEmptyString);
        showGameStatus();
        combo->Disable();
        buttonUndo->Disable();
        buttonRedo->Disable();
    } else {
        labelWordListStatus->SetLabel(_("Select Next Word"));
    }

    const std::set<std::string> nextWordSet = game->nextWords();
    combo->Clear();
    // One call for the whole list keeps a long refill quick.
    wxArrayString items;
    items.reserve(nextWordSet.size());
    for (const std::string& next : nextWordSet)
        items.Add(WordListUtil::toWxString(next));
    combo->Append(items);
}

// Whole sentences, so that translators can word them their own way; English
// says "steps" for any count, as the game always has.
wxString RungleFrame::winMessage(int steps, int shortest)
{
    return wxString::Format(wxPLURAL("Congratulations! You found a match in %d steps.",
                                     "Congratulations! You found a match in %d steps.", steps),
                            steps) +
           "\n" +
           wxString::Format(wxPLURAL("The shortest possible path has %d steps.",
                                     "The shortest possible path has %d steps.", shortest),
                            shortest);
}

// The game at its current word: the drop-down's field, the chain, the
// words offered next.
void RungleFrame::showCurrentStep()
{
    const wxString current = game->getCurrentWord();
    combo->SetValue(current);
    showChain();
    setComboBox(current);
}

void RungleFrame::showChain()
{
    updateWordListLabel(game->getWordManager().getWordList(), game->getWordManager().getCurrentIndex());
}

void RungleFrame::updateWordListLabel(const std::vector<wxString>& v, unsigned int currentIndex)
{
    wxString wordList;
    for (unsigned int i = 0; i < currentIndex; ++i)
        wordList += v[i] + wxT(" ");
    labelWordList->SetLabelText(wordList);
    labelWordList->Wrap(labelWordList->GetParent()->GetRect().GetWidth() - 5);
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
    const wxString word = combo->GetValue();
    game->pick(word);
    showChain();
    setComboBox(word);
    focusCombo();
}

void RungleFrame::OnComboKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const bool arrow = key == WXK_UP || key == WXK_DOWN || key == WXK_NUMPAD_UP || key == WXK_NUMPAD_DOWN;
    if (arrow && !event.HasAnyModifiers() && combo->GetCount() > 0) {
        combo->Popup();
        return;
    }
    event.Skip();
}

void RungleFrame::OnButtonUndo(wxCommandEvent& WXUNUSED(event))
{
    game->undo();
    showCurrentStep();
    focusCombo();
}

void RungleFrame::OnButtonRedo(wxCommandEvent& WXUNUSED(event))
{
    game->redo();
    showCurrentStep();
    focusCombo();
}

void RungleFrame::OnUpdateUndoRedo(wxUpdateUIEvent& event)
{
    event.Enable((event.GetId() == wxID_UNDO ? buttonUndo : buttonRedo)->IsEnabled());
}

// So that a whole game can be played from the keyboard: after every step the
// next word is picked from the list.
void RungleFrame::focusCombo()
{
    if (combo->IsEnabled())
        combo->SetFocus();
}

void RungleFrame::disableBottomWidgets()
{
    GetToolBar()->EnableTool(ID_NEW_GAME, false);
    combo->Disable();
    buttonUndo->Disable();
    buttonRedo->Disable();
    menuBar->Enable(ID_NEW_GAME, false);
}

void RungleFrame::enableBottomWidgets()
{
    GetToolBar()->EnableTool(ID_NEW_GAME, true);
    combo->Enable(true);
    buttonUndo->Enable(true);
    buttonRedo->Enable(true);
    menuBar->Enable(ID_NEW_GAME, true);
}

void RungleFrame::disableTopWidgets()
{
    buttonFindPath->Disable();
    textBoxStartWord->Disable();
    textBoxEndWord->Disable();
}

void RungleFrame::enableTopWidgets()
{
    buttonFindPath->Enable(true);
    buttonFindPath->SetFocus();
    textBoxStartWord->Enable(true);
    textBoxEndWord->Enable(true);
}

// ---------------------------------------------------------- path calculator

void RungleFrame::OnPathCalculator(wxCommandEvent& WXUNUSED(event))
{
    wxMenuItem* item = menuFile->FindChildItem(ID_PATH_CALCULATOR);
    if (panelTop->IsShown()) {
        GetToolBar()->ToggleTool(ID_PATH_CALCULATOR, false);
        item->SetItemLabel(_("Show &Path Calculator"));
    } else {
        GetToolBar()->ToggleTool(ID_PATH_CALCULATOR, true);
        item->SetItemLabel(_("Hide &Path Calculator"));
        textBoxStartWord->SetFocus();
    }
    const bool show = !panelTop->IsShown();
    panelTop->Show(show);
    line->Show(show);
    fitHeight();
}

void RungleFrame::OnButton(wxCommandEvent& WXUNUSED(event))
{
    // Return elsewhere in the window can press the default button even while
    // the calculator is hidden; the player cannot see those boxes then.
    if (!panelTop->IsShown())
        return;
    findPath();
}

void RungleFrame::OnTextEnter(wxCommandEvent& WXUNUSED(event))
{
    // Not skipped: the default button must not see the same key press.
    if (!panelTop->IsShown() || !buttonFindPath->IsEnabled())
        return;
    buttonFindPath->SetFocus();
    findPath();
}

void RungleFrame::findPath()
{
    labelFindPathResult->SetLabel(wxEmptyString);
    labelFindPathResultDescription->SetLabel(_("Shortest Path"));
    disableTopWidgets();
    SetStatusText(_("calculating shortest path..."), 0);

    const wxString wxStartWord = textBoxStartWord->GetValue();
    const wxString wxEndWord = textBoxEndWord->GetValue();
    const std::string startWord = WordListUtil::toString(wxStartWord);
    const std::string endWord = WordListUtil::toString(wxEndWord);
    const Match::InputProblem problem = matchObject->checkInput(startWord, endWord);
    if (!problem.message) {
        const wxString messageString =
            WordListUtil::toWxString(Match::trimWord(startWord) + " " + Match::trimWord(endWord));
        findPathQueue->AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, messageString),
                               Queue::NORMAL);
        return;
    }
    wxMessageBox(problemMessage(problem), _("Problem"), wxOK | wxCENTRE, NULL);
    enableTopWidgets();
    showGameStatus();
    // The cleared result may have taken several lines.
    fitHeight();
}

void RungleFrame::showPathResult(const wxString& ladder, int wordCount)
{
    labelFindPathResult->SetLabel(ladder);
    labelFindPathResult->Wrap(panelTop->GetSize().GetWidth() - 5);
    if (wordCount < 0) {
        // The search failed and the player has been told why.
        labelFindPathResultDescription->SetLabel(_("Shortest Path"));
    } else if (wordCount == 0) {
        wxMessageBox(_("There is no possible path between these words."), _("Result"),
                     wxOK | wxCENTRE, NULL);
        labelFindPathResultDescription->SetLabel(_("Shortest Path"));
    } else {
        const int steps = wordCount - 1;
        labelFindPathResultDescription->SetLabel(
            wxString::Format(wxPLURAL("Shortest Path (%d steps)", "Shortest Path (%d steps)", steps), steps));
    }
    enableTopWidgets();
    showGameStatus();
    if (panelTop->IsShown())
        fitHeight();
}

// ------------------------------------------- hints, statistics, kept game

void RungleFrame::OnHint(wxCommandEvent& WXUNUSED(event))
{
    if (!game->isPlaying())
        return;
    if (!game->hint()) {
        wxMessageBox(_("No ladder leads from this word to the ending word. Undo a step, or show the solution."),
                     _("Hint"), wxOK | wxCENTRE, NULL);
        return;
    }
    showCurrentStep();
    focusCombo();
}

void RungleFrame::OnShowSolution(wxCommandEvent& WXUNUSED(event))
{
    if (!game->showSolution())
        return;
    showCurrentStep();
}

void RungleFrame::OnShowDistance(wxCommandEvent& WXUNUSED(event))
{
    settings.showDistance = !settings.showDistance;
    showDistanceField();
    if (settingsFile && !settingsFile->save(settings))
        std::cerr << "rungle: the settings could not be saved" << std::endl;
}

// Hint and Show Solution search the word graph, which the pair generator
// builds at start-up: until it is there they stay off rather than hold up
// the window.
void RungleFrame::enableGameCommands()
{
    const bool on = game->isPlaying() && matchObject->builtWordGraph() != NULL;
    menuBar->Enable(ID_HINT, on);
    menuBar->Enable(ID_SHOW_SOLUTION, on);
    GetToolBar()->EnableTool(ID_HINT, on);
}

void RungleFrame::showDistanceField()
{
    menuBar->Check(ID_SHOW_DISTANCE, settings.showDistance);
    // The distance takes more words than the count beside it.
    const int widths[] = {-2, -3};
    GetStatusBar()->SetFieldsCount(settings.showDistance ? 2 : 1, widths);
    showDistance();
}

// While a game is in play: the steps still to go from the current word.
void RungleFrame::showDistance()
{
    distancePending = false;
    if (!settings.showDistance)
        return;
    wxString text;
    if (game->isPlaying() && matchObject->builtWordGraph() == NULL) {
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
    if (game->hasGame() || waitingForPair || waitingForDaily)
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
    showDialog(_("About"), wxSize(380, 120), "about.htm");
}

void RungleFrame::OnSimpleHelp(wxCommandEvent& WXUNUSED(event))
{
    showDialog(_("Help"), wxSize(380, 200), "help.htm");
}

void RungleFrame::showDialog(const wxString& title, const wxSize& initialSize, const wxString& page)
{
    wxDialog dialog(this, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    HtmlWindow* html = new HtmlWindow(&dialog, wxID_ANY, wxDefaultPosition, initialSize, wxHW_SCROLLBAR_NEVER,
                                      "htmlWindow");
    html->SetBorders(0);
    html->LoadPage(page);
    // The laid-out page's size becomes the view's minimum size, which the
    // sizer gives it.
    const wxHtmlContainerCell* cell = html->GetInternalRepresentation();
    html->SetInitialSize(wxSize(cell->GetWidth(), cell->GetHeight()));

    wxButton* button = new wxButton(&dialog, wxID_OK, _("OK"));
    button->SetDefault();
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    dialog.SetSizer(sizer);
    sizer->Add(html, 1, wxALL, 10);
    sizer->Add(new wxStaticLine(&dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL,
                                wxT("staticLine")),
               0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    sizer->Add(button, 0, wxALL | wxALIGN_RIGHT, 15);
    dialog.Fit();
    dialog.ShowModal();
}

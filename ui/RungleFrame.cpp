#include "RungleFrame.h"

#include "AboutBox.h"
#include "BackgroundWork.h"
#include "CalculatorCommands.h"
#include "CommandIds.h"
#include "GamePanel.h"
#include "LadderView.h"
#include "MainMenus.h"
#include "NoWordsBox.h"
#include "Match.h"
#include "PageDialog.h"
#include "PlayCommands.h"
#include "PlaySession.h"
#include "PuzzleCommands.h"
#include "ReadableStatusBar.h"
#include "ScreenFit.h"
#include "SessionServices.h"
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
    EVT_MENU(wxID_UNDO, RungleFrame::OnButtonUndo)
    EVT_MENU(wxID_REDO, RungleFrame::OnButtonRedo)
    EVT_UPDATE_UI(wxID_UNDO, RungleFrame::OnUpdateUndoRedo)
    EVT_UPDATE_UI(wxID_REDO, RungleFrame::OnUpdateUndoRedo)
    EVT_CLOSE(RungleFrame::OnClose)
    EVT_TEXT_ENTER(wxID_ANY, RungleFrame::OnTextEnter)
    EVT_THREAD(wxID_ANY, RungleFrame::OnThread)
wxEND_EVENT_TABLE()

namespace {

const int BORDER = 2;
const int EXPAND_ALL = wxEXPAND | wxALL;
const int MIN_CLIENT_WIDTH = 480;
// The rungs a new window has room for, where the screen allows.
const int OPENING_RUNGS = 12;

} // namespace

RungleFrame::RungleFrame(const wxString& title, const wxPoint& pos, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, title, pos, size, wxDEFAULT_FRAME_STYLE, wxFrameNameStr),
      menus(new MainMenus(this)), work(new BackgroundWork(this))
{
    // What the window first shows is made while the word list may still be
    // loading on another thread (WordListPreload); the session waits for it.
    buildPanels();
    CreateStatusBar();
    matchObject.reset(Match::instance());
    buildParts();
    startFailed = matchObject->getDictionary().empty();
    if (startFailed) {
        NoWordsBox::show(matchObject->getLoad());
        Close(true);
    }

    show();
    openAtSize();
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

// The session and the commands that change it; each asks for show() when
// it has changed something.
void RungleFrame::buildParts()
{
    const Match& match = *matchObject;
    session.reset(
        new PlaySession(match.getDictionary(), START_END_PAIR_CACHE_SIZE, SessionServices::of(*work, match)));

    const std::function<void()> refresh = [this] { show(); };
    panelBottom->useDictionary(match.getDictionary(), [this](const wxString& w) { return session->checkTyped(w); });
    panelBottom->onMove([this](const wxString& word) {
        session->pick(word);
        show();
    });
    calculator.reset(new CalculatorCommands(*session, this, match,
                                            [this](const std::string& startWord, const std::string& endWord) {
                                                work->findLadder(startWord, endWord);
                                            },
                                            refresh));
    puzzles.reset(new PuzzleCommands(*session, this, match, refresh, [this] { return calculator->shownLadder(); }));
    playCommands.reset(new PlayCommands(*session, this, refresh));
}

// The board, which takes the whole window; the path calculator has a
// window of its own.
void RungleFrame::buildPanels()
{
    panel = new wxPanel(this, wxID_ANY);
    panelBottom = new GamePanel(panel);

    sizerAll = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(sizerAll, false);
    sizerAll->Add(panelBottom, 1, EXPAND_ALL, BORDER);
}

// Room for a dozen rungs where the screen has it; a remembered size,
// restored after this, stays.
void RungleFrame::openAtSize()
{
    openWithRoom(this, sizerAll, MIN_CLIENT_WIDTH, panelBottom->heightInPlay(OPENING_RUNGS) + 4 * BORDER);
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
    fitHeight();
}

wxStatusBar* RungleFrame::OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name)
{
    ReadableStatusBar* bar = new ReadableStatusBar(this, id, style, name);
    bar->SetFieldsCount(number);
    return bar;
}

void RungleFrame::stopBackgroundWork()
{
    work->stop();
}

// Labels that wrap onto more lines and views that take the field's place
// may need more room: the window grows for them, and after a game for the
// whole ladder, but never shrinks on its own.
void RungleFrame::fitHeight()
{
    panel->Layout();
    makeRoom(this, sizerAll, panelBottom->heightWanted());
    panel->Layout();
}

// ------------------------------------------------------------ showing

void RungleFrame::show()
{
    const WindowState state = WindowState::of(*session);
    // A box shown below lets the window handle events, which show again.
    session->noticeShown();
    if (GetTitle() != state.title)
        SetTitle(state.title);
    // The distance takes more words than the count beside it.
    const int widths[] = {-2, -3};
    std::vector<wxString> texts{state.status};
    if (state.statusFields > 1)
        texts.push_back(state.distance);
    static_cast<ReadableStatusBar*>(GetStatusBar())->showTexts(texts, widths);
    menus->show(state, calculator->isOpen());
    const bool boardChanged = panelBottom->show(state) || state.stage != shown.stage;
    shown = state;
    if (boardChanged)
        fitHeight();
    panelBottom->announce(state);
}

// ------------------------------------------------------------ reports

boost::shared_ptr<StartEndPair> RungleFrame::getNextStartEndPair()
{
    return session->takePair();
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
        session->noPairs(report.text, report.generation);
        break;
    case BackgroundWork::Report::PAIRS_FAILED:
        session->pairsFailed(report.text);
        break;
    case BackgroundWork::Report::DAILY_PAIR:
        session->dailyArrived(report.startWord, report.endWord, report.wordCount);
        break;
    case BackgroundWork::Report::PAIR:
        session->pairArrived(report.startWord, report.endWord, report.wordCount, report.generation);
        break;
    }
    // A report may also be the first since the word graph was built.
    show();
}

// ------------------------------------------------------------ commands

void RungleFrame::OnNewGame(wxCommandEvent& WXUNUSED(event))
{
    puzzles->newGame();
}

void RungleFrame::OnButtonUndo(wxCommandEvent& WXUNUSED(event))
{
    session->undo();
    show();
}

void RungleFrame::OnButtonRedo(wxCommandEvent& WXUNUSED(event))
{
    session->redo();
    show();
}

void RungleFrame::OnUpdateUndoRedo(wxUpdateUIEvent& event)
{
    event.Enable(event.GetId() == wxID_UNDO ? shown.commands.undo : shown.commands.redo);
}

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

void RungleFrame::OnAbout(wxCommandEvent& WXUNUSED(event))
{
    AboutBox::show(this);
}

void RungleFrame::OnSimpleHelp(wxCommandEvent& WXUNUSED(event))
{
    PageDialog dialog(this, _("Help"), wxSize(380, 200), "help.htm");
    dialog.ShowModal();
}

void RungleFrame::OnQuit(wxCommandEvent& WXUNUSED(event))
{
    Close(true);
}

void RungleFrame::OnClose(wxCloseEvent& event)
{
    keepGame();
    puzzles->keepSharedResult();
    event.Skip();
}

void RungleFrame::keepGame()
{
    session->keepGame();
}

void RungleFrame::endSession()
{
    keepGame();
    for (wxWindow* window : wxTopLevelWindows) {
        wxDialog* dialog = wxDynamicCast(window, wxDialog);
        if (dialog && dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    }
    Close(true);
    // The window goes when the toolkit is next idle, which a signal's
    // callback does not bring about by itself.
    wxWakeUpIdle();
}

// ------------------------------------------------------------ the player's files

void RungleFrame::useSettings(SettingsFile* file)
{
    session->useSettings(file);
    show();
}

void RungleFrame::useStatistics(StatisticsFile* file)
{
    session->useStatistics(file);
}

void RungleFrame::useSavedGame(SavedGameFile* file)
{
    if (session->useSavedGame(file))
        show();
}

const Settings& RungleFrame::getSettings() const
{
    return session->settings();
}

const Statistics& RungleFrame::getStatistics() const
{
    return session->statistics();
}

#ifndef RUNGLE_GUI_TEST_SUPPORT_H
#define RUNGLE_GUI_TEST_SUPPORT_H

#include <chrono>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/statline.h>
#include <wx/wx.h>

#include "EndOfGameView.h"
#include "FirstScreen.h"
#include "Game.h"
#include "GamePanel.h"
#include "LadderView.h"
#include "NextWordField.h"
#include "MainMenus.h"
#include "BackgroundWork.h"
#include "CalculatorCommands.h"
#include "CommandIds.h"
#include "PathCalculatorPanel.h"
#include "PlaySession.h"
#include "Queue.h"
#include "LanguageWordList.h"
#include "RungleFrame.h"
#include "StartEndPair.h"
#include "ThreadJob.h"

class WordManager;

// The window's private parts that the tests look at, in the frame and in
// the parts it is made of.
struct RungleFrameTestPeer
{
    static wxMenu* menuFile(RungleFrame& f) { return f.menus->menuFile; }
    static wxMenu* menuHelp(RungleFrame& f) { return f.menus->menuHelp; }
    static wxMenuBar* menuBar(RungleFrame& f) { return f.menus->menuBar; }
    static wxPanel* panel(RungleFrame& f) { return f.panel; }
    static wxPanel* panelTop(RungleFrame& f) { return f.calculator->panel(); }
    static wxPanel* panelBottom(RungleFrame& f) { return f.panelBottom; }
    // Whether the parts a start makes after the first paint are made yet.
    static bool calculatorMade(RungleFrame& f) { return f.calculator->isMade(); }
    static bool playControlsMade(RungleFrame& f) { return f.panelBottom->field != nullptr; }
    static wxStaticText* labelStartWordDescriptionTop(RungleFrame& f)
    {
        return f.calculator->panel()->labelStartWordDescriptionTop;
    }
    static wxStaticText* labelEndWordDescriptionTop(RungleFrame& f) { return f.calculator->panel()->labelEndWordDescriptionTop; }
    static wxStaticText* labelFindPathResultDescription(RungleFrame& f)
    {
        return f.calculator->panel()->labelFindPathResultDescription;
    }
    static wxStaticText* labelFindPathResult(RungleFrame& f) { return f.calculator->panel()->labelFindPathResult; }
    static wxStaticText* labelWordListStatus(RungleFrame& f) { return f.panelBottom->labelWordListStatus; }
    static LadderView* ladder(RungleFrame& f) { return f.panelBottom->ladder; }
    static NextWordField* field(RungleFrame& f) { return f.panelBottom->field; }
    // The ladder's words in effect, each followed by a blank.
    static wxString chain(RungleFrame& f)
    {
        wxString words;
        for (std::size_t i = 0; i < f.panelBottom->ladder->rungCount(); ++i)
            words += f.panelBottom->ladder->rungWord(i) + wxT(" ");
        return words;
    }
    static wxString startWord(RungleFrame& f)
    {
        return f.panelBottom->ladder->rungCount() > 0 ? f.panelBottom->ladder->rungWord(0) : wxString();
    }
    static wxString endWord(RungleFrame& f) { return f.panelBottom->ladder->goalLabel()->GetLabelText(); }
    static wxTopLevelWindow* calculatorWindow(RungleFrame& f) { return f.calculator->window(); }
    static wxTextCtrl* textBoxStartWord(RungleFrame& f) { return f.calculator->panel()->textBoxStartWord; }
    static wxTextCtrl* textBoxEndWord(RungleFrame& f) { return f.calculator->panel()->textBoxEndWord; }
    static NextWordField* combo(RungleFrame& f) { return f.panelBottom->field; }
    static wxTextCtrl* nextWordEntry(RungleFrame& f) { return f.panelBottom->field->entry(); }
    static wxButton* buttonFindPath(RungleFrame& f) { return f.calculator->panel()->buttonFindPath; }
    static wxButton* buttonMakePuzzle(RungleFrame& f) { return f.calculator->panel()->buttonMakePuzzle; }
    static wxButton* buttonUndo(RungleFrame& f) { return f.panelBottom->buttonUndo; }
    static wxButton* buttonRedo(RungleFrame& f) { return f.panelBottom->buttonRedo; }
    static FirstScreen* firstScreen(RungleFrame& f) { return f.panelBottom->firstScreen; }
    static ChoiceButtons* lengthChoice(RungleFrame& f) { return f.panelBottom->firstScreen->lengthChoice.get(); }
    static ChoiceButtons* wordsChoice(RungleFrame& f) { return f.panelBottom->firstScreen->wordsChoice.get(); }
    static ChoiceButtons* languageChoice(RungleFrame& f) { return f.panelBottom->firstScreen->languageChoice.get(); }
    static wxButton* buttonNewGame(RungleFrame& f) { return f.panelBottom->firstScreen->buttonNewGame; }
    static wxButton* buttonDaily(RungleFrame& f) { return f.panelBottom->firstScreen->buttonDaily; }
    static wxButton* buttonClueLadder(RungleFrame& f) { return f.panelBottom->firstScreen->buttonClueLadder; }
    static bool graphReady(RungleFrame& f) { return f.session->graphReady(); }
    // How the game went, once one has ended; null before.
    static EndOfGameView* endView(RungleFrame& f) { return f.panelBottom->endView; }
    static wxButton* buttonEndNewGame(RungleFrame& f) { return f.panelBottom->endView->buttonNewGame; }
    static Queue* workerQueue(RungleFrame& f) { return f.work->workerQueue.get(); }
    static Queue* findPathQueue(RungleFrame& f) { return f.work->findPathQueue.get(); }
    static bool threadsStarted(RungleFrame& f) { return f.work->isRunning(); }
    static const std::queue<boost::shared_ptr<StartEndPair>>& startEndPairQueue(RungleFrame& f)
    {
        return f.session->supply.stock.pairs();
    }
    static void emptyStock(RungleFrame& f) { f.session->supply.stock.clear(); }
    static bool waitingForPair(RungleFrame& f) { return f.session->supply.waitingForPair; }
    static const WordManager* wordManager(RungleFrame& f) { return &f.session->game().getWordManager(); }
    static int shortestPath(RungleFrame& f) { return f.session->game().getShortestPath(); }
    static const Game& game(RungleFrame& f) { return f.session->game(); }
    static void resetStatistics(RungleFrame& f) { f.session->resetStatistics(); }
    static wxString winMessage(int steps, int shortest) { return PlaySession::winMessage(steps, shortest); }
    static GamePanel* gamePanel(RungleFrame& f) { return f.panelBottom; }
};
using Peer = RungleFrameTestPeer;

// What a modal box would have shown.
struct InterceptedDialog
{
    bool messageBox = false;
    wxString message;
    // The text under the message, in smaller print.
    wxString extendedMessage;
    wxString caption;
    long style = 0;
};

// Answers every modal dialog with OK without showing it, and keeps what each
// one would have shown. A dialog that is not a message box can be examined
// by onDialog while it is complete but not yet on screen.
class ModalInterceptor : public wxModalDialogHook
{
public:
    static ModalInterceptor& instance();
    // Unregisters and frees the interceptor: before the toolkit shuts down.
    static void release();

    void reset();
    const std::vector<InterceptedDialog>& dialogs() const { return seen; }
    std::vector<InterceptedDialog> messageBoxes() const;

    std::function<void(wxDialog*)> onDialog;
    std::function<void(const InterceptedDialog&)> onMessageBox;
    // What every message box answers: OK unless a test says otherwise.
    int messageBoxAnswer = wxID_OK;

protected:
    int Enter(wxDialog* dialog) override;

private:
    std::vector<InterceptedDialog> seen;
};

// A temporary working folder with the program's images and pages and a
// word list of our choosing; the process works in it while it exists.
class WorkDir
{
public:
    explicit WorkDir(const std::vector<std::string>& words);
    ~WorkDir();

    void writeFile(const std::string& name, const std::string& content) const;
    void removeFile(const std::string& name) const;
    std::string path() const { return folder; }

private:
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    std::string folder;
    std::string previous;
};

// A small dictionary whose neighbours are known by heart:
//   bold - cold - colt, cold - cord - card - ward - warm, cord - cords;
//   a ladder of thirteen 12-letter words from aaaaaaaaaaaa to bbbbbbbbbbbb,
//   changing one more a into b at each step; zebra alone.
const std::vector<std::string>& fixtureWords();
// A German list and model in the folder, shaped like wngerman's list and
// onboard's model (nouns capitalised, one word a line; "tor", "tür" and
// "bor" one edit from each other and "tür" from "türe"), with an empty
// block list; the sources that read them.
LanguageSources writeGermanSources(const WorkDir& dir);
// The long ladder of the fixture, words joined by single blanks.
std::string longLadder();

// Lets the toolkit deliver what is waiting: window-system events, posted
// events, idle work (which also deletes windows that were closed).
void pumpOnce();
void pumpFor(std::chrono::milliseconds duration);
// Pumps until the condition holds; the deadline only keeps a broken build
// from hanging.
bool pumpUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds deadline = std::chrono::seconds(60));

// The whole window at once, as the tests see it; or as a player's start
// makes it, the hidden parts after the first paint.
enum class Building { WHOLE, AFTER_FIRST_PAINT };
RungleFrame* makeFrame(const wxSize& size = wxSize(450, 500), Building building = Building::WHOLE);
// Forgets the reports posted to the window and not yet handled.
void dropPendingReports(RungleFrame& frame);
// Stops the frame's threads, closes it and lets the toolkit delete it.
void destroyFrame(RungleFrame*& frame);

// The next words that the field offers, in the order of its list.
std::vector<wxString> comboItems(const NextWordField* field);
std::vector<std::string> lines(const wxString& text);

// Puts std::cout aside while it lives: the pair generator's diagnostics
// would otherwise fill the test log.
class SilenceCout
{
public:
    SilenceCout();
    ~SilenceCout();

private:
    std::streambuf* saved;
};

// The window on the fixture dictionary, shown, with both threads running.
class FrameTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The word list the window starts on.
    virtual std::vector<std::string> words() const { return fixtureWords(); }

    // Ends both threads, drops the reports already posted and empties the
    // stock, so that the test alone decides which pairs the window holds and
    // which jobs wait in the queues.
    void quiet();
    void emptyStock();
    void report(int id, const wxString& text, int number);
    void reportPair(const wxString& words, int wordCount);
    // A pair reported without the diagnostics line reaching the test log.
    void stockPair(const wxString& words, int wordCount);
    // Takes every job waiting for the pair generator, oldest first.
    std::vector<ThreadJob::ThreadCommand> drainWorkerJobs();
    std::vector<ThreadJob> drainFindPathJobs();
    wxString statusText();
    // The menu command as the menu bar sends it; does nothing for a disabled item.
    void menuCommand(int id);
    // A click on a tool as the tool bar sends it.
    void toolClick(int id);
    // As the drop-down does when the player picks an entry.
    void pick(const wxString& word);
    // As the button does when clicked; fails the test if it is disabled.
    void click(wxButton* button);

    RungleFrame* frame = nullptr;
    std::unique_ptr<WorkDir> dir;
};

#endif

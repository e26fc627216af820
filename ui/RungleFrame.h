#ifndef RUNGLE_RUNGLEFRAME_H
#define RUNGLE_RUNGLEFRAME_H

#include <memory>

#include <boost/shared_ptr.hpp>
#include <wx/wx.h>

#include "Settings.h"
#include "StartEndPair.h"
#include "Statistics.h"
#include "WindowState.h"

class BackgroundWork;
class CalculatorCommands;
class GamePanel;
class MainMenus;
class Match;
class PlayCommands;
class PlaySession;
class PuzzleCommands;
class SavedGameFile;
class SettingsFile;
class StatisticsFile;

// The game's single window. The play session (PlaySession) decides what
// happens and what is shown; the frame builds the window's parts, hands
// them the player's commands and the background work's reports, and after
// each one shows the session's state in one place, show().
//
// Commands are bound by the class that handles them: the frame's own in its
// event table, the puzzle commands (PuzzleCommands), the help and choices
// of the Game menu (PlayCommands) and the menus' keyboard shortcuts in
// theirs.
class RungleFrame : public wxFrame
{
public:
    RungleFrame(const wxString& title, const wxPoint& pos, const wxSize& size);
    ~RungleFrame() override;
    // A status bar whose texts are native labels a screen reader reads.
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override;

    void OnNewGame(wxCommandEvent& event);
    void OnPathCalculator(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnSimpleHelp(wxCommandEvent& event);
    void OnQuit(wxCommandEvent& event);
    // A click on Find Path (the name is historical).
    void OnButton(wxCommandEvent& event);
    void OnButtonUndo(wxCommandEvent& event);
    void OnButtonRedo(wxCommandEvent& event);
    // Return in either text box of the path calculator.
    void OnTextEnter(wxCommandEvent& event);
    void OnThread(wxThreadEvent& event);

    // The path calculator's Find Path.
    void findPath();
    boost::shared_ptr<StartEndPair> getNextStartEndPair();
    // Ends both background threads and waits for them; returns within a
    // bounded time whatever they are doing. Safe to call more than once.
    void stopBackgroundWork();

    // The player's files, each kept by the caller: see PlaySession.
    void useSettings(SettingsFile* file);
    void useStatistics(StatisticsFile* file);
    void useSavedGame(SavedGameFile* file);
    const Settings& getSettings() const;
    const Statistics& getStatistics() const;

    // Whether the window found nothing to play with and closes at once.
    bool failedToStart() const { return startFailed; }
    PuzzleCommands& puzzleCommands() { return *puzzles; }
    // The path calculator, the play controls and the window's icons, made at
    // once rather than after the window's first paint. Does nothing a second
    // time.
    void finishBuilding();

    // Keeps the game in play for the next start, as a close does.
    void keepGame();
    // Closes the window as the player would, at the system's request,
    // whatever dialog of the game's is open; the game is kept first.
    void endSession();

    // Puts the session's state on the screen: the only code that writes the
    // title, the status bar, the menus' states and the board.
    void show();

    static constexpr unsigned int START_END_PAIR_CACHE_SIZE = 30;

private:
    void buildPanels();
    void openAtSize();
    void buildParts();
    void OnFirstPaint(wxPaintEvent& event);
    void fitHeight();
    void OnUpdateUndoRedo(wxUpdateUIEvent& event);
    void OnClose(wxCloseEvent& event);

    // Made before the word list is asked for, which may still be loading
    // on another thread (WordListPreload).
    std::unique_ptr<MainMenus> menus;
    // Kept until the window goes: the session and the threads read it.
    std::unique_ptr<Match> matchObject;
    std::unique_ptr<BackgroundWork> work;
    std::unique_ptr<PlaySession> session;
    std::unique_ptr<PuzzleCommands> puzzles;
    std::unique_ptr<PlayCommands> playCommands;
    // The path calculator, made after the first paint.
    std::unique_ptr<CalculatorCommands> calculator;
    // The window's children, which the toolkit destroys.
    wxPanel* panel = nullptr;
    GamePanel* panelBottom = nullptr;
    wxBoxSizer* sizerAll = nullptr;
    // What show() last put on the screen.
    WindowState shown;
    bool startFailed = false;
    // Whether finishBuilding has run; each part may have been made sooner.
    bool hiddenPartsMade = false;

    friend struct RungleFrameTestPeer;

    wxDECLARE_EVENT_TABLE();
};

#endif

#ifndef RUNGLE_RUNGLEFRAME_H
#define RUNGLE_RUNGLEFRAME_H

#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <wx/wx.h>
#include <wx/statline.h>

#include "BackgroundWork.h"
#include "CommandIds.h"
#include "PairSupply.h"
#include "PlayerRecords.h"
#include "Settings.h"
#include "StartEndPair.h"

class GamePanel;
class Game;
class MainMenus;
class Match;
class CalculatorCommands;
class PuzzleCommands;
class SavedGameFile;
class SettingsFile;
class StatisticsFile;

// The game's single window, where its parts are wired together: the menus
// (MainMenus), the path calculator (PathCalculatorPanel) above the game
// (GamePanel, which shows the Game), the pairs of new games (PairSupply)
// and the background threads (BackgroundWork). Its handlers take the
// player's commands and the threads' reports and hand them to those parts.
class RungleFrame : public wxFrame
{
public:
    RungleFrame(const wxString& title, const wxPoint& pos, const wxSize& size);
    ~RungleFrame() override;
    // A status bar whose texts the board repeats for a screen reader.
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override;

    void findPath();
    // Shows the game after a step (the name is historical): see showStep.
    void setComboBox(const wxString& word);
    void initializeGame();
    void updateWordListLabel(const std::vector<wxString>& words, unsigned int currentIndex);
    boost::shared_ptr<StartEndPair> getNextStartEndPair();
    void disableTopWidgets();
    void disableBottomWidgets();
    void enableTopWidgets();
    void enableBottomWidgets();
    void showGameStatus();
    void showCurrentStep();
    void updateStatusBar(int numWords);

    void OnNewGame(wxCommandEvent& event);
    void OnPathCalculator(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnSimpleHelp(wxCommandEvent& event);
    void OnQuit(wxCommandEvent& event);
    // A click on Find Path (the name is historical): see findPathIfShown.
    void OnButton(wxCommandEvent& event);
    void OnButtonUndo(wxCommandEvent& event);
    void OnButtonRedo(wxCommandEvent& event);
    void OnComboBox(wxCommandEvent& event);
    // The Edit menu's Undo and Redo are enabled exactly when the buttons are.
    void OnUpdateUndoRedo(wxUpdateUIEvent& event);
    // Return in either text box of the path calculator.
    void OnTextEnter(wxCommandEvent& event);
    void OnThread(wxThreadEvent& event);

    // Ends both background threads and waits for them; returns within a
    // bounded time whatever they are doing. Safe to call more than once.
    void stopBackgroundWork();

    // Takes the player's remembered settings, and saves them there when
    // they change. Without a file the settings are the defaults, unsaved.
    void useSettings(SettingsFile* file);
    const Settings& getSettings() const { return supply.settings(); }

    // Keeps the player's statistics there, and counts every game that ends
    // into it. Without a file they are counted for this run only.
    void useStatistics(StatisticsFile* file);
    const Statistics& getStatistics() const { return records.statistics(); }
    // Shows the game kept there when the window last closed, and keeps the
    // game in play there when it closes. Without a file no game is kept.
    void useSavedGame(SavedGameFile* file);

    void OnHint(wxCommandEvent& event);
    void OnShowSolution(wxCommandEvent& event);
    void OnShowDistance(wxCommandEvent& event);
    void OnStatistics(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    void OnLength(wxCommandEvent& event);
    void OnWords(wxCommandEvent& event);
    void OnDailyPuzzle(wxCommandEvent& event);

    // Whether the window found nothing to play with and closes at once.
    bool failedToStart() const { return startFailed; }

    PuzzleCommands& puzzleCommands() { return *puzzles; }
    // The path calculator, the play controls and the window's icons, made at
    // once rather than after the window's first paint. Does nothing a second
    // time.
    void finishBuilding();

    static constexpr unsigned int START_END_PAIR_CACHE_SIZE = 30;

private:
    PairSupply::Requests pairRequests();
    void reportNoWords();
    void buildPanels();
    void OnFirstPaint(wxPaintEvent& event);
    void fitHeight();
    void showStep();
    void answerNewGame(const PairSupply::Answer& answer);
    void refuseNewGame(const wxString& reason);
    void pairsFailed(const wxString& why);
    void clearGame();
    void startGame(const PairSupply::Answer& answer);
    void changeSettings(const Settings& chosen);
    void saveSettings();
    void showGame();
    void enableGameCommands();
    void showDistanceField();
    void showDistance();

    // Made before the word list is asked for, which may still be loading
    // on another thread (WordListPreload).
    std::unique_ptr<MainMenus> menus;
    // Kept until the window goes: the game and the threads read it. Set,
    // with the game, once the first screen is made.
    std::unique_ptr<Match> matchObject;
    PlayerRecords records;
    // The game in play: its pair, the chain and the win test.
    std::unique_ptr<Game> game;
    std::unique_ptr<BackgroundWork> work;
    PairSupply supply;
    // New Game, the daily puzzle, codes and sharing: see PuzzleCommands.
    std::unique_ptr<PuzzleCommands> puzzles;
    // The path calculator, made after the first paint: see CalculatorCommands.
    std::unique_ptr<CalculatorCommands> calculator;
    // The window's children, which the toolkit destroys.
    wxPanel* panel = nullptr;
    GamePanel* panelBottom = nullptr;
    wxStaticLine* line = nullptr;
    wxBoxSizer* sizerAll = nullptr;
    bool startFailed = false;
    // Whether finishBuilding has run; each part may have been made sooner.
    bool hiddenPartsMade = false;
    SettingsFile* settingsFile = nullptr;
    // The distance waits for the word graph, which the pair generator builds.
    bool distancePending = false;

    friend struct RungleFrameTestPeer;
    friend class PuzzleCommands;
    friend class CalculatorCommands;

    wxDECLARE_EVENT_TABLE();
};

#endif

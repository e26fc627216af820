#ifndef RUNGLE_RUNGLEFRAME_H
#define RUNGLE_RUNGLEFRAME_H

#include <queue>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <wx/wx.h>
#include <wx/statline.h>

#include "PairStock.h"
#include "PlayerRecords.h"
#include "Queue.h"
#include "Settings.h"
#include "StartEndPair.h"

class FindPathThread;
class Match;
class Game;
class SavedGameFile;
class SettingsFile;
class StatisticsFile;
class WorkerThread;

enum
{
    ID_NEW_GAME = 1,
    ID_PATH_CALCULATOR = 2,
    ID_ABOUT = 3,
    ID_HELP = 4,
    ID_EXIT = 5,
    ID_BUTTON_FIND_PATH = 6,
    ID_BUTTON_UNDO = 7,
    ID_BUTTON_REDO = 8,
    ID_COMBO_BOX = 9,
    // The Game menu: lengths and kinds of words in the order of Settings.
    ID_LENGTH_ANY = 10,
    ID_LENGTH_EASY = 11,
    ID_LENGTH_MEDIUM = 12,
    ID_LENGTH_HARD = 13,
    ID_WORDS_ANY = 14,
    ID_WORDS_COMMON = 15,
    ID_DAILY_PUZZLE = 16,
    ID_HINT = 17,
    ID_SHOW_SOLUTION = 18,
    ID_SHOW_DISTANCE = 19,
    ID_STATISTICS = 20
};

// The game's single window: the game panel, the path calculator above it,
// the stock of ready start/end pairs, and the two background threads.
class RungleFrame : public wxFrame
{
public:
    RungleFrame(const wxString& title, const wxPoint& pos, const wxSize& size);
    ~RungleFrame() override;

    void findPath();
    void setComboBox(const wxString& word);
    void initializeGame();
    void updateWordListLabel(const std::vector<wxString>& v, unsigned int currentIndex);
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
    void OnButton(wxCommandEvent& event);
    void OnButtonUndo(wxCommandEvent& event);
    void OnButtonRedo(wxCommandEvent& event);
    void OnComboBox(wxCommandEvent& event);
    void OnComboKeyDown(wxKeyEvent& event);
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
    const Settings& getSettings() const { return settings; }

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

    static constexpr unsigned int START_END_PAIR_CACHE_SIZE = 30;

private:
    void buildMenus();
    void buildToolBar();
    void buildControls();
    void buildSizers();
    void startBackgroundWork();
    void fitHeight();
    void focusCombo();
    void showChain();
    static wxString winMessage(int steps, int shortest);
    void showPathResult(const wxString& ladder, int wordCount);
    void storePair(const wxString& text, int wordCount);
    void noPairs(const wxString& reason);
    void threadFailed(const wxString& why, int command);
    void refuseNewGame();
    wxMenu* buildGameMenu();
    void clearGame();
    void startGame(const boost::shared_ptr<StartEndPair>& sep, const Settings& drawnFor,
                   const std::string& daily = std::string());
    void changeSettings(const Settings& chosen);
    void applySettings(const Settings& chosen);
    void showDailyPair(const wxString& text, int wordCount);
    void showDialog(const wxString& title, const wxSize& initialSize, const wxString& page);
    void showGame();
    void enableGameCommands();
    void showDistanceField();
    void showDistance();

    bool waitingForPair;
    wxMenu* menuFile;
    wxMenu* menuHelp;
    wxMenuBar* menuBar;
    wxPanel* panel;
    wxPanel* panelTop;
    wxPanel* panelBottom;
    wxStaticText* labelStartWordDescriptionTop;
    wxStaticText* labelEndWordDescriptionTop;
    wxStaticText* labelFindPathResultDescription;
    wxStaticText* labelFindPathResult;
    wxStaticText* labelWordList;
    wxStaticText* labelWordListDescription;
    wxStaticText* labelWordListStatus;
    wxStaticText* labelStartWordDescriptionBottom;
    wxStaticText* labelEndWordDescriptionBottom;
    wxStaticText* labelStartWord;
    wxStaticText* labelEndWord;
    wxStaticLine* line;
    wxTextCtrl* textBoxStartWord;
    wxTextCtrl* textBoxEndWord;
    wxComboBox* combo;
    wxButton* buttonFindPath;
    wxButton* buttonUndo;
    wxButton* buttonRedo;
    Match* matchObject;
    // The game in play: its pair, the chain and the win test.
    Game* game;
    wxBoxSizer* sizerAll;
    wxBoxSizer* sizerTop;
    wxBoxSizer* sizerBottom;
    wxBoxSizer* sizerWordsHorizontal;
    wxBoxSizer* sizerStartVertical;
    wxBoxSizer* sizerEndVertical;
    wxBoxSizer* sizerButtonsHorizontal;
    // The ready pairs, for the settings in force.
    PairStock stock;
    Queue* workerQueue;
    Queue* findPathQueue;
    WorkerThread* workerThread;
    FindPathThread* findPathThread;
    bool startFailed;
    wxMenu* menuGame;
    Settings settings;
    SettingsFile* settingsFile;
    bool waitingForDaily;
    wxString dailyDate;
    PlayerRecords records;
    // The distance waits for the word graph, which the pair generator builds.
    bool distancePending;

    friend struct RungleFrameTestPeer;

    wxDECLARE_EVENT_TABLE();
};

#endif

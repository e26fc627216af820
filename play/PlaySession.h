#ifndef RUNGLE_PLAYSESSION_H
#define RUNGLE_PLAYSESSION_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

#include <memory>

#include "ClueLadderChooser.h"
#include "DailyRecord.h"
#include "FoldedWords.h"
#include "Game.h"
#include "GameResult.h"
#include "PairSupply.h"
#include "PlayerRecords.h"
#include "PuzzleCode.h"
#include "Settings.h"
#include "TypedMove.h"
#include "WordTypes.h"

class SavedGameFile;
class SettingsFile;
class StatisticsFile;

// One player's time at the window, without a display or threads: the game
// in play, where new games come from, the player's records and settings,
// and every decision the window's commands need: whether a game starts,
// waits or is refused, the daily puzzle once a day, the kind of each game,
// puzzle codes, a game helped by the path calculator, the result to share,
// and the game kept for the next start. The window asks it what to show
// (WindowState::of) after each command and each report of the background
// work, and shows that.
class PlaySession
{
public:
    // The shortest ladder between two dictionary words; empty for none.
    typedef std::function<std::vector<std::string>(const std::string& from, const std::string& to)> LadderFinder;

    // What the session needs from outside, given so that tests can stand in.
    struct Outside
    {
        // The pair generator's work.
        PairSupply::Requests pairs;
        LadderFinder ladder;
        // The player's date, "YYYY-MM-DD".
        std::function<std::string()> today;
        // The word graph for hints, solutions and distances, and whether it
        // is built yet: until it is, those wait rather than hold up the window.
        Game::GraphSource graph;
        std::function<bool()> graphReady;
        // The common words' file, named when it is why no daily comes.
        std::string commonWordsFile;
        // The clue of a word for a clue ladder (ClueFinder over WordNet),
        // empty for none; unset when WordNet is not installed.
        Game::ClueSource clue;
        // Where each clue ladder is chosen from; unset, a fresh one each
        // time.
        std::function<std::uint64_t()> clueSeed;
        // The language of the word list, "en" for the one shipped: clue
        // ladders speak English only, as WordNet does.
        std::string listLanguage = "en";
        // The languages whose words can be played here: English and those
        // whose lists are installed.
        std::vector<std::string> languages{"en"};
    };

    // Where the window stands, which decides most of what it shows.
    enum Stage {
        FRESH,         // nothing asked for yet
        NO_GAME,       // a game was asked for and refused
        WAITING,       // a new game waits for its pair
        PLAYING,
        WON,
        GIVEN_UP,      // the solution shown
        SHOWING_PLAYED // today's daily, already played, shown as it ended
    };

    // A message the window shows once, in a box of its own.
    struct Notice
    {
        enum Kind { NONE, WON, NO_NEW_GAME, NO_HINT };
        Kind kind = NONE;
        wxString text;
    };

    // The dictionary must outlive the session.
    PlaySession(const Dictionary& dictionary, std::size_t pairsWanted, Outside outside);
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // The player's files; each must outlive the session. Without them the
    // settings are the defaults, the statistics last for the run and no
    // game is kept.
    void useSettings(SettingsFile* file);
    void useStatistics(StatisticsFile* file);
    // Plays the game kept when the window last closed, if nothing else is
    // shown yet; false when there is none to play.
    bool useSavedGame(SavedGameFile* file);
    // Keeps the game in play for the next start, as the window closes.
    void keepGame();

    // Whether leaving the game in play (for another, or for its solution)
    // should ask the player first.
    bool leavingAsks() const;
    void newGame();
    // A clue ladder (Game::startClueLadder) for the player's length, of
    // common words; the reason, in the player's language, when none can be
    // had, and then nothing has changed. The word graph must be ready.
    wxString newClueLadder();
    // Why clue ladders cannot be played with this word list and these
    // meanings: another language than English, or no WordNet; empty when
    // they can.
    wxString clueLadderRefusal() const;
    // What the player typed as the next word, judged as TypedMove judges it;
    // in a clue ladder, a move to another word than the clue means is
    // refused too (verdict NOT_THE_CLUE).
    TypedMove::Result checkTyped(const wxString& typed) const;
    // Today's daily puzzle, or how it ended when it is already played.
    void dailyPuzzle();
    // The daily puzzle of an earlier date, "YYYY-MM-DD".
    void pastDaily(const std::string& date);
    // Plays the puzzle of a code; the reason, in the player's language, when
    // it is refused, and then nothing has changed.
    wxString openCode(const wxString& code);
    // A code given as the program starts: played at once, unless the game
    // kept from the last run is back in play. That game is the player's and
    // is never thrown away unasked: the code waits, checked, and the next
    // New Game plays it. The reason when it is refused.
    wxString openCodeOnStart(const wxString& code);
    // The code of a puzzle of the two words typed, or why none can be made.
    struct Made
    {
        std::string code;
        wxString refusal;
    };
    Made makeCode(const wxString& typedWords) const;

    void pick(const wxString& word);
    void undo();
    void redo();
    void hint();
    void showSolution();

    void chooseLength(Settings::Length length);
    void chooseWords(Settings::Words words);
    void toggleShowDistance();
    // The language of the words, kept for the next start: the word list,
    // its graph and the pair generator are made for one list as the game
    // starts.
    void chooseLanguage(const std::string& code);
    // The language whose words are played now, and those that can be.
    const std::string& listLanguage() const { return outside.listLanguage; }
    const std::vector<std::string>& languages() const { return outside.languages; }

    // The path calculator at work, and its answer: the ladder's words
    // joined by blanks, empty for none.
    void calculating();
    void calculatorRefused();
    void calculatorAnswered(const wxString& ladder);

    // The last result worth sharing, in plain text; empty while none is.
    wxString shareText() const;
    // The result went to the clipboard.
    void resultShared();

    // The pair generator's reports.
    void pairArrived(const std::string& startWord, const std::string& endWord, int wordCount, long generation);
    void noPairs(const wxString& reason, long generation);
    void pairsFailed(const wxString& why);
    void dailyArrived(const std::string& startWord, const std::string& endWord, int wordCount);
    // The oldest pair of the stock, taken out of it; none when it is empty.
    PairSupply::Pair takePair();

    Stage stage() const;
    const Game& game() const { return play; }
    const Settings& settings() const { return supply.settings(); }
    const Statistics& statistics() const { return records.statistics(); }
    // Takes in what another copy of the game has counted meanwhile.
    void refreshStatistics();
    void resetStatistics();
    bool graphReady() const;
    // How the last game that was won or given up ended; null before one.
    const GameResult* lastEnd() const { return haveResult ? &lastResult : nullptr; }
    // The player's date, "YYYY-MM-DD".
    std::string today() const { return outside.today(); }
    // The daily shown as played (SHOWING_PLAYED).
    const DailyRecord::Day& shownDay() const { return playedDay; }
    // What the status bar says in place of the stage's own text until the
    // next step, when hasNote.
    bool hasNote() const { return noteSet; }
    const wxString& note() const { return statusNote; }
    const Notice& notice() const { return pending; }
    void noticeShown() { pending = Notice(); }
    // Changes whenever the board shows another pair, and whenever the
    // ladder moves.
    long pairSerial() const { return pairCount; }
    long stepSerial() const { return stepCount; }

    // What the win says, the hints' line only when there were any.
    static wxString winMessage(int steps, int shortest, int hints = 0);
    // The status bar's count of the words used; empty below 0.
    static wxString wordsUsed(int words);

private:
    void gameEnded(const GameResult& result);
    void clearBoard();
    void answer(const PairSupply::Answer& answered);
    void startGame(const PairSupply::Answer& answered);
    void showPlayed(const DailyRecord::Day& day);
    void stepped(bool wasPlaying);
    ClueLadderChooser* clueChooser();
    wxString openClueLadder(const PuzzleCode::Result& opened);
    void changeSettings(const Settings& chosen);
    void saveSettings();
    void setNote(const wxString& text);
    void clearNote();
    // A code of another language than the list's, refused with its reason.
    wxString otherLanguage(const PuzzleCode::Result& opened) const;
    // The game's own status, as the path calculator puts it back.
    wxString gameStatus() const;

    Outside outside;
    Game play;
    PairSupply supply;
    PlayerRecords records;
    SettingsFile* settingsFile = nullptr;
    // The last game that ended (won or given up), to share, and its code
    // when it was a shared puzzle.
    GameResult lastResult;
    bool haveResult = false;
    std::string resultCode;
    DailyRecord::Day playedDay;
    bool showingPlayed = false;
    // Whether the board was ever cleared for a game asked for.
    bool asked = false;
    wxString statusNote;
    bool noteSet = false;
    // A code given at the start that waits for the kept game.
    wxString waitingCode;
    Notice pending;
    long pairCount = 0;
    long stepCount = 0;
    // Made with the first clue ladder, as the word graph is then built.
    std::unique_ptr<ClueLadderChooser> chooser;
    // The list's words by their folded spelling, made when a typed word is
    // first not found as typed.
    mutable std::unique_ptr<FoldedWords> folded;

    friend struct RungleFrameTestPeer;
};

#endif

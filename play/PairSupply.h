#ifndef RUNGLE_PAIRSUPPLY_H
#define RUNGLE_PAIRSUPPLY_H

#include <cstddef>
#include <functional>
#include <string>

#include <wx/string.h>

#include "PairStock.h"
#include "Settings.h"

// Where the pairs of new games come from: the stock that the pair generator
// keeps filled for the settings in force, and the daily puzzle. It answers
// the player's New Game (or Daily Puzzle) with a pair to start, a wait, or a
// refusal with the reason; a game that waits is answered by the report that
// ends the wait. The background work it needs is asked for through the
// requests it is given; it runs no thread and shows nothing.
class PairSupply
{
public:
    typedef PairStock::Pair Pair;

    // The work the supply asks of the pair generator.
    struct Requests
    {
        // The stock has fallen below what is wanted.
        std::function<void()> morePairs;
        // The stock holds more than is wanted.
        std::function<void()> enoughPairs;
        // Pairs for these settings from now on, reported under the number.
        std::function<void(const Settings& settings, long generation)> pairsFor;
        // The pair of the day, of the steps given.
        std::function<void(const std::string& date, const Settings::Band& band)> dailyPair;
    };

    // What became of a New Game.
    enum Outcome {
        NOT_ASKED, // no New Game waits for a pair
        WAITING,   // the pair is still to come
        STARTED,   // here is the pair to play
        REFUSED    // no pair will come; reason says why
    };
    struct Answer
    {
        Outcome outcome = NOT_ASKED;
        Pair pair;
        // The settings the pair was drawn for, which the game counts under.
        Settings drawnFor;
        // The date of a daily puzzle, else empty.
        std::string dailyDate;
        wxString reason;
    };

    // wanted: how many pairs the generator keeps ready.
    PairSupply(std::size_t wanted, Requests requests);

    const Settings& settings() const { return inForce; }
    // Puts the settings in force; false when they were already. Settings
    // that draw other pairs empty the stock and ask for pairs of their own;
    // a game in play goes on, and a New Game waiting takes the first new pair.
    bool choose(const Settings& chosen);

    // Answers a New Game from the stock.
    Answer newGame();
    // Waits for the pair of the day (date as YYYY-MM-DD); refuses, asking
    // nothing, a text that is no date of the years 1 to 9999.
    Answer dailyPuzzle(const std::string& date);
    // The list of common words the daily puzzle is made of (common_words.txt
    // in the working folder, as the generator reads it). When no daily pair
    // comes, that list is read again, and if it is damaged the refusal names
    // the file and its problem; without a path, or with a sound list, the
    // word list is said to have no daily puzzle.
    void readCommonWordsFrom(const std::string& path) { commonWordsPath = path; }
    // The oldest pair, none when the stock is empty; a take that leaves too
    // few asks for more.
    Pair takePair();

    // The generator's reports. Each answers the New Game waiting, if it
    // can; a report for settings since changed changes nothing.
    Answer pairArrived(const std::string& startWord, const std::string& endWord, int wordCount, long generation);
    Answer noPairs(const wxString& reason, long generation);
    Answer generatorFailed(const wxString& reason);
    Answer dailyArrived(const std::string& startWord, const std::string& endWord, int wordCount);

    // Whether a New Game or a Daily Puzzle waits for its pair.
    bool isWaiting() const { return waitingForPair || waitingForDaily; }
    // Why no pair will come; empty while pairs may still come.
    const wxString& problem() const { return stock.problem(); }
    std::size_t pairsHeld() const { return stock.pairs().size(); }

private:
    Answer answerWaiting();
    // A New Game that waits still waits.
    Answer unchanged() const;
    Answer started(const Pair& pair, const Settings& drawnFor, const std::string& dailyDate = std::string());
    static Answer refused(const wxString& reason);
    wxString noDailyReason() const;

    Requests requests;
    PairStock stock;
    Settings inForce;
    bool waitingForPair = false;
    bool waitingForDaily = false;
    std::string dailyDate;
    std::string commonWordsPath;

    friend struct RungleFrameTestPeer;
};

#endif

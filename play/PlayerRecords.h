#ifndef RUNGLE_PLAYERRECORDS_H
#define RUNGLE_PLAYERRECORDS_H

#include <vector>

#include "GameResult.h"
#include "Statistics.h"

class Game;
class SavedGameFile;
class StatisticsFile;

// What the game keeps of its player between runs: the statistics, counted
// as each game ends, and the game left in play when the window closes.
// Without their files the statistics last for the run and no game is kept.
class PlayerRecords
{
public:
    // Reads the statistics there and writes them back after every change.
    // The file must outlive the records.
    void useStatistics(StatisticsFile* file);
    // Where the game left in play is kept; it must outlive the records.
    void useSavedGame(SavedGameFile* file);

    const Statistics& statistics() const { return counts; }
    // Takes in the games another copy of the game has counted in the file
    // since. The games this copy has counted and not yet saved stay on top.
    void refreshStatistics();

    // Counts a game that ended (unless it counts nowhere: one left before
    // its first move), and drops any kept game: it is this one or an older
    // one, and neither may come back.
    void gameEnded(const GameResult& result);
    // Starts the count afresh.
    void resetStatistics();

    // Keeps the game in play for the next start. One that cannot be kept
    // is abandoned, which its result listener hears of.
    void keep(Game& game);
    // Plays the kept game on in the given one; false when there is none
    // to play.
    bool resume(Game& game);

private:
    void saveStatistics();

    Statistics counts;
    // Counted but not yet in the file, because a save failed.
    std::vector<GameResult> unsaved;
    StatisticsFile* statisticsFile = nullptr;
    SavedGameFile* savedGameFile = nullptr;
};

#endif

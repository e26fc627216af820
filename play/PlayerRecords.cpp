#include "PlayerRecords.h"

#include <iostream>

#include "Game.h"
#include "SavedGameFile.h"
#include "StatisticsFile.h"

void PlayerRecords::useStatistics(StatisticsFile* file)
{
    statisticsFile = file;
    counts = file->load();
}

void PlayerRecords::useSavedGame(SavedGameFile* file)
{
    savedGameFile = file;
}

void PlayerRecords::gameEnded(const GameResult& result)
{
    refreshStatistics();
    counts.add(result);
    saveStatistics();
    if (savedGameFile)
        savedGameFile->remove();
}

void PlayerRecords::refreshStatistics()
{
    // A file gone or damaged since the start keeps what this run knows.
    if (statisticsFile)
        statisticsFile->reread(counts);
}

void PlayerRecords::resetStatistics()
{
    counts.reset();
    saveStatistics();
}

void PlayerRecords::saveStatistics()
{
    if (statisticsFile && !statisticsFile->save(counts))
        std::cerr << "rungle: the statistics could not be saved in " << statisticsFile->path() << std::endl;
}

void PlayerRecords::keep(Game& game)
{
    if (!game.isPlaying())
        return;
    SavedGame saved;
    if (savedGameFile && game.save(saved) && savedGameFile->save(saved))
        return;
    if (savedGameFile)
        std::cerr << "rungle: the game in play could not be kept in " << savedGameFile->path() << std::endl;
    game.clear();
}

bool PlayerRecords::resume(Game& game)
{
    return savedGameFile && savedGameFile->resume(game);
}

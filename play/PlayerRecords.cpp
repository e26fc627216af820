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
    if (!result.counts) {
        // Left untouched: nothing to count, but the game is gone all the same.
        if (savedGameFile)
            savedGameFile->remove();
        return;
    }
    counts.add(result);
    unsaved.push_back(result);
    if (statisticsFile) {
        // Another copy of the game may be counting a game at this moment.
        const DataFile::Lock lock(statisticsFile->dataFile());
        refreshStatistics();
        saveStatistics();
    }
    if (savedGameFile)
        savedGameFile->remove();
}

void PlayerRecords::refreshStatistics()
{
    Statistics onDisk;
    // A file gone or damaged since the start keeps what this run knows.
    if (!statisticsFile || !statisticsFile->reread(onDisk))
        return;
    for (const GameResult& result : unsaved)
        onDisk.add(result);
    counts = onDisk;
}

void PlayerRecords::resetStatistics()
{
    counts.reset();
    unsaved.clear();
    if (statisticsFile) {
        const DataFile::Lock lock(statisticsFile->dataFile());
        saveStatistics();
    }
}

void PlayerRecords::saveStatistics()
{
    if (statisticsFile->save(counts))
        unsaved.clear();
    else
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

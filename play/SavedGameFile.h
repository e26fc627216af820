#ifndef RUNGLE_SAVEDGAMEFILE_H
#define RUNGLE_SAVEDGAMEFILE_H

#include <string>

#include "DataFile.h"
#include "SavedGame.h"

class Game;

// The game left in play when the window closed, kept for the next start.
// Written atomically like the statistics; a damaged file is reported on
// standard error and kept aside under another name.
class SavedGameFile
{
public:
    explicit SavedGameFile(const std::string& path, DataFile::Rename rename = DataFile::Rename());

    // "saved-game" in the user's data folder (XDG_DATA_HOME/rungle, else
    // ~/.local/share/rungle).
    static std::string defaultPath();
    // The file of a language's words: each language keeps its own, and
    // English the file it always had.
    static std::string pathFor(const std::string& language);

    enum LoadResult { NONE, LOADED, DAMAGED };
    LoadResult load(SavedGame& game);
    // False when the file could not be written; the one before stays.
    bool save(const SavedGame& game);
    // Plays the saved game on in the given one. A game that cannot be
    // played on the game's word list is dropped, with a line on standard
    // error; so is a damaged file, which is kept aside. True when a game
    // was restored.
    bool resume(Game& game);
    // Once the game is over, or cannot be played on this word list, so that
    // it does not come back. False when the file stays.
    bool remove();

    const std::string& path() const { return file.path(); }

private:
    DataFile file;
};

#endif

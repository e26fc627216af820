#include "SavedGameFile.h"

#include <iostream>

#include "Game.h"

SavedGameFile::SavedGameFile(const std::string& path, DataFile::Rename rename) : file(path, std::move(rename))
{
}

std::string SavedGameFile::defaultPath()
{
    return DataFile::userFolder() + "/saved-game";
}

std::string SavedGameFile::pathFor(const std::string& language)
{
    return language.empty() || language == "en" ? defaultPath() : defaultPath() + "-" + language;
}

SavedGameFile::LoadResult SavedGameFile::load(SavedGame& game)
{
    file.removeLeftovers();
    std::string text;
    const DataFile::ReadResult result = file.read(text);
    if (result == DataFile::MISSING)
        return NONE;
    if (result == DataFile::READ && game.fromText(text))
        return LOADED;
    // Kept aside, so that the next game's save does not write over it.
    const std::string aside = file.setAside();
    std::cerr << "rungle: the saved game " << file.path() << " is damaged or unreadable and is not restored"
              << (aside.empty() ? std::string() : "; the file is kept as " + aside) << std::endl;
    return DAMAGED;
}

bool SavedGameFile::save(const SavedGame& game)
{
    return file.write(game.toText());
}

bool SavedGameFile::remove()
{
    return file.remove();
}

bool SavedGameFile::resume(Game& game)
{
    SavedGame saved;
    if (load(saved) != LOADED)
        return false;
    std::string why;
    if (game.restore(saved, why))
        return true;
    std::cerr << "rungle: the saved game " << file.path() << " is dropped: " << why << std::endl;
    remove();
    return false;
}

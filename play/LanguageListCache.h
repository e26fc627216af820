#ifndef RUNGLE_LANGUAGELISTCACHE_H
#define RUNGLE_LANGUAGELISTCACHE_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "DataFile.h"
#include "LanguageWordList.h"

// Keeps each language's made list (its words and common words) in a file of
// its own, so that a start reads it rather than making it again from
// Debian's files: making the German list takes some 140 ms, reading it back
// a few. The file is tagged with what the list was made from (each source
// file's path, size and modification time) and with the file's format, so
// that an upgraded package or an edited block list makes it again. The
// cache is never the player's data: a damaged file is simply made again
// and written over, and a folder that cannot be written costs only the
// time.
class LanguageListCache
{
public:
    // The rename is the system's unless a test needs one that fails.
    explicit LanguageListCache(std::string folder, DataFile::Rename rename = DataFile::Rename());

    // XDG_CACHE_HOME/rungle, else ~/.cache/rungle; empty with neither (no
    // home), and then load() keeps nothing.
    static std::string userFolder();
    std::string pathOf(const std::string& code) const;

    enum Found { FRESH, MISSING, STALE, DAMAGED };
    // The list kept for these sources; FRESH only when its tag matches them
    // and the file is whole.
    Found read(const std::string& code, const LanguageSources& sources, LanguageWords& words) const;
    // The same without a string a word, for a start that only builds the
    // word list from them (Match::instanceFromWordViews): the words are
    // views into text.
    struct Kept
    {
        std::string text;
        std::vector<std::string_view> words;
        std::vector<std::string> commonWords;
    };
    Found read(const std::string& code, const LanguageSources& sources, Kept& kept) const;
    // Far more than a language's list; a larger file is not one of ours.
    static constexpr std::size_t MAX_BYTES = 64 * 1024 * 1024;
    // False when the file could not be written in full; no file is then
    // left half written.
    bool write(const std::string& code, const LanguageSources& sources, const LanguageWords& words) const;

    // The kept list when it is FRESH; else the list made, and kept when it
    // was made. A damaged file, and a file that could not be written, are
    // said on standard error.
    LanguageWords load(const std::string& code, const LanguageSources& sources) const;

private:
    std::string folder;
    DataFile::Rename rename;
};

#endif

#ifndef RUNGLE_STATISTICSFILE_H
#define RUNGLE_STATISTICSFILE_H

#include <string>

#include "DataFile.h"
#include "Statistics.h"

// The player's statistics between runs. Every save replaces the file
// atomically, so a crash or a full disk never loses what was there. A
// damaged file is reported on standard error and kept aside under another
// name, and counting starts afresh.
class StatisticsFile
{
public:
    explicit StatisticsFile(const std::string& path, DataFile::Rename rename = DataFile::Rename());

    // The file the game uses: "statistics" in the user's data folder
    // (XDG_DATA_HOME/rungle, else ~/.local/share/rungle).
    static std::string defaultPath();
    // The file of a language's words: each language keeps its own, and
    // English the file it always had.
    static std::string pathFor(const std::string& language);

    // What the file holds: empty statistics when there is none, or when it
    // is damaged.
    Statistics load();
    // What the file holds now, for counts another copy of the game may have
    // written since: false, leaving statistics as they are, when there is no
    // file or it does not read cleanly. One that reads but makes no sense is
    // kept aside; one that cannot be read now is left as it is.
    bool reread(Statistics& statistics);
    // False when the file could not be written; the one before stays.
    bool save(const Statistics& statistics);

    const std::string& path() const { return file.path(); }
    // For holding the file's lock across a re-read and a save.
    const DataFile& dataFile() const { return file; }

private:
    enum Outcome { READ, MISSING, UNREADABLE, DAMAGED };
    Outcome readInto(Statistics& statistics) const;
    void setAsideDamaged(const std::string& consequence);

    DataFile file;
};

#endif

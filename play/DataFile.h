#ifndef RUNGLE_DATAFILE_H
#define RUNGLE_DATAFILE_H

#include <cstddef>
#include <functional>
#include <map>
#include <string>

// One small file of the player's own data (statistics, a saved game), read
// whole and replaced whole. A new content goes to a temporary file beside
// the old one, is flushed to the disk, and only then renamed over it: a
// crash, a full disk or a failed rename leaves the old file as it was.
class DataFile
{
public:
    // Renames a file over another like rename(2): 0 on success.
    typedef std::function<int(const char* from, const char* to)> Rename;

    // The rename is the system's unless a test needs one that fails.
    explicit DataFile(std::string path, Rename rename = Rename());

    const std::string& path() const { return filePath; }

    // The folder of the player's own data: XDG_DATA_HOME/rungle, else
    // ~/.local/share/rungle.
    static std::string userFolder();

    // Only a regular file of at most MAX_BYTES is read; anything else in
    // its place (a FIFO, a device, a folder) is UNREADABLE, found so without
    // waiting.
    enum ReadResult { MISSING, READ, UNREADABLE };
    ReadResult read(std::string& content) const;
    // Far more than a game writes; a larger file is not one of ours, and is
    // not read into memory.
    static constexpr std::size_t MAX_BYTES = 16 * 1024 * 1024;

    // Removes the temporary files of writes that were cut short.
    void removeLeftovers() const;

    // Creates the folder when needed. False when the content could not be
    // written in full; the old file is then untouched and no temporary file
    // is left behind. False too while a damaged file stays in place.
    bool write(const std::string& content);

    // Keeps a damaged file out of the way under the first free name of
    // "<path>.damaged", "<path>.damaged-2", ...; that name, or the empty
    // string when the file could not be moved. A damaged file left in place
    // is never written over or removed: each write tries to move it first.
    std::string setAside();
    bool damagedInPlace() const { return stuck; }

    // True when the file is gone, or was never there; false for a damaged
    // file left in place.
    bool remove();
    bool exists() const;

    // Keeps other copies of the game from reading and replacing the file
    // while it lives, through a lock on "<path>.lock". It waits a second at
    // most for another copy to let go, and where no lock can be had (a
    // folder that cannot be written, a link or anything but a regular file
    // in its place) it holds nothing: the work goes on rather than hang or
    // fail.
    class Lock
    {
    public:
        explicit Lock(const DataFile& file);
        ~Lock();
        bool held() const { return fd >= 0; }

    private:
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

        int fd = -1;
    };

    typedef std::map<std::string, std::string> Values;
    // The text of these files: a header line that names the format, then
    // one "key=value" line each, the value running to the end of its line.
    // False for another header, a line with no '=' (a blank one too) or a
    // key given twice: no text we write looks like that, so the file is
    // damaged or not ours. Which keys and values make sense is the caller's
    // to judge.
    static bool parseValues(const std::string& text, const std::string& header, Values& values);
    // A value that is a count: digits only, no sign, within an int.
    static bool parseNumber(const std::string& text, int& value);

private:
    static ReadResult openForReading(const std::string& path, int& fd);
    bool writeTemporary(const std::string& content, std::string& temporary) const;
    std::string moveAside() const;

    std::string filePath;
    Rename rename;
    bool stuck = false;
};

#endif

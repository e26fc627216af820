#ifndef RUNGLE_SORTEDTEXTFILE_H
#define RUNGLE_SORTEDTEXTFILE_H

#include <cstdint>
#include <string>

// A text file whose lines are sorted in byte order by their first field (the
// text before the first blank), searched where it lies: a look-up reads a
// few dozen short stretches of the file and keeps nothing of it, so a large
// file costs neither start-up time nor memory. The file stays open for the
// object's life.
class SortedTextFile
{
public:
    explicit SortedTextFile(const std::string& path);
    ~SortedTextFile();
    SortedTextFile(const SortedTextFile&) = delete;
    SortedTextFile& operator=(const SortedTextFile&) = delete;

    // Whether the file could be opened; a file that could not finds nothing.
    bool isOpen() const { return fd >= 0; }

    // The line whose first field is key, without its line end; empty when
    // there is none or the file cannot be read.
    std::string findLine(const std::string& key) const;
    // The line that starts at offset, without its line end; empty past the
    // end or when the file cannot be read.
    std::string lineAt(std::uint64_t offset) const;

private:
    std::uint64_t startOfLineFrom(std::uint64_t position) const;
    std::string lineFrom(std::uint64_t position, std::uint64_t& start) const;
    std::string scan(std::uint64_t low, std::uint64_t high, const std::string& key) const;
    bool read(std::uint64_t offset, char* buffer, std::size_t wanted, std::size_t& got) const;

    int fd;
    std::uint64_t size;
};

#endif

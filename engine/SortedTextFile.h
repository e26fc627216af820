#ifndef RUNGLE_SORTEDTEXTFILE_H
#define RUNGLE_SORTEDTEXTFILE_H

#include <cstddef>
#include <cstdint>
#include <string>

class ReadBudget;

// A text file whose lines are sorted in byte order by their first field (the
// text before the first blank), searched where it lies: a look-up reads a
// few dozen short stretches of the file and keeps nothing of it, so a large
// file costs neither start-up time nor memory. The file stays open for the
// object's life. A line longer than the file's longest line is taken for
// damage and never returned; every read is paid for from the budget, when
// one is given, and fails once it is spent.
class SortedTextFile
{
public:
    // Longer than any line of a sorted word file: a damaged file is not read whole.
    static const std::size_t DEFAULT_LONGEST_LINE = 1 << 20;

    explicit SortedTextFile(const std::string& path, std::size_t longestLine = DEFAULT_LONGEST_LINE,
                            ReadBudget* budget = nullptr);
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
    // The line that starts at offset, without its line end, only when a line
    // does start there (at the file's start or just after a line end) and
    // ends in a line end: empty for an offset into the middle of a line and
    // for a line that runs to the end of the file or past the longest.
    std::string wholeLineAt(std::uint64_t offset) const;

private:
    std::string readLine(std::uint64_t offset, bool& ended) const;
    std::string search(const std::string& key) const;
    std::uint64_t startOfLineFrom(std::uint64_t position) const;
    std::string lineFrom(std::uint64_t position, std::uint64_t& start) const;
    std::string scan(std::uint64_t low, std::uint64_t high, const std::string& key) const;
    bool read(std::uint64_t offset, char* buffer, std::size_t wanted, std::size_t& got) const;

    int fd;
    std::uint64_t size;
    std::size_t longestLine;
    ReadBudget* budget;
};

#endif

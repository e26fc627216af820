#include "SortedTextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "ReadBudget.h"

namespace {

// Long enough for most lines in one read; longer ones take several.
const std::size_t CHUNK = 512;
// Below this many bytes a search reads the rest of its range at once.
const std::uint64_t SCAN = 8192;

std::string firstField(const std::string& line)
{
    return line.substr(0, line.find(' '));
}

} // namespace

SortedTextFile::SortedTextFile(const std::string& path, std::size_t longestLine, ReadBudget* budget)
    : fd(-1), size(0), longestLine(longestLine), budget(budget)
{
    // Without blocking, so that a FIFO put in the file's place cannot hold
    // the caller up; only a regular file is searched.
    const int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (opened < 0)
        return;
    struct stat status;
    if (::fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(opened);
        return;
    }
    fd = opened;
    size = static_cast<std::uint64_t>(status.st_size);
}

SortedTextFile::~SortedTextFile()
{
    if (fd >= 0)
        ::close(fd);
}

bool SortedTextFile::read(std::uint64_t offset, char* buffer, std::size_t wanted, std::size_t& got) const
{
    got = 0;
    if (offset >= size)
        return true;
    if (wanted > size - offset)
        wanted = static_cast<std::size_t>(size - offset);
    if (budget && !budget->spend(wanted))
        return false;
    while (got < wanted) {
        const ssize_t n = ::pread(fd, buffer + got, wanted - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

std::string SortedTextFile::lineAt(std::uint64_t offset) const
{
    bool ended = false;
    return readLine(offset, ended);
}

std::string SortedTextFile::wholeLineAt(std::uint64_t offset) const
{
    if (fd < 0 || offset >= size)
        return std::string();
    if (offset > 0) {
        char before = '\0';
        std::size_t got = 0;
        if (!read(offset - 1, &before, 1, got) || got != 1 || before != '\n')
            return std::string();
    }
    bool ended = false;
    std::string line = readLine(offset, ended);
    return ended ? line : std::string();
}

// The line from offset to its line end or the end of the file, and whether
// a line end ended it; empty when it is longer than the longest line, when
// the file cannot be read and past the end. Reads at most the longest line
// and its line end.
std::string SortedTextFile::readLine(std::uint64_t offset, bool& ended) const
{
    ended = false;
    std::string line;
    char buffer[CHUNK];
    while (fd >= 0 && offset < size) {
        const std::size_t room = longestLine - line.size() + 1;
        std::size_t got = 0;
        if (!read(offset, buffer, room < CHUNK ? room : CHUNK, got) || got == 0)
            return std::string();
        const void* end = std::memchr(buffer, '\n', got);
        const std::size_t length = end ? static_cast<std::size_t>(static_cast<const char*>(end) - buffer) : got;
        if (line.size() + length > longestLine)
            return std::string();
        line.append(buffer, length);
        if (end) {
            ended = true;
            return line;
        }
        offset += got;
    }
    return line;
}

// The offset of the first line that starts at position or after it; size
// when there is none.
std::uint64_t SortedTextFile::startOfLineFrom(std::uint64_t position) const
{
    if (position == 0)
        return 0;
    char buffer[CHUNK];
    const std::uint64_t from = position - 1; // the byte before position may end a line
    std::uint64_t at = from;
    while (at < size && at - from <= longestLine) {
        std::size_t got = 0;
        if (!read(at, buffer, CHUNK, got) || got == 0)
            return size;
        const void* end = std::memchr(buffer, '\n', got);
        if (end)
            return at + static_cast<std::uint64_t>(static_cast<const char*>(end) - buffer) + 1;
        at += got;
    }
    return size;
}

std::string SortedTextFile::findLine(const std::string& key) const
{
    const std::string line = search(key);
    return line.size() <= longestLine ? line : std::string();
}

std::string SortedTextFile::search(const std::string& key) const
{
    if (fd < 0 || key.empty())
        return std::string();
    // The line sought, if there is one, starts in [low, high).
    std::uint64_t low = 0;
    std::uint64_t high = size;
    while (low < high && high - low > SCAN) {
        const std::uint64_t middle = low + (high - low) / 2;
        std::uint64_t start = 0;
        const std::string line = lineFrom(middle, start);
        if (start >= high) {
            high = middle;
            continue;
        }
        const int order = firstField(line).compare(key);
        if (order == 0)
            return line;
        if (order < 0)
            low = start + line.size() + 1;
        else
            high = middle;
    }
    return scan(low, high, key);
}

// The first line that starts at position or after it, and where it starts
// (size when none does), read in one go when it is short.
std::string SortedTextFile::lineFrom(std::uint64_t position, std::uint64_t& start) const
{
    if (position == 0) {
        start = 0;
        return lineAt(0);
    }
    char buffer[CHUNK];
    std::size_t got = 0;
    // The byte before position may end a line.
    if (!read(position - 1, buffer, CHUNK, got)) {
        start = size;
        return std::string();
    }
    const char* end = buffer + got;
    const char* previousEnd = static_cast<const char*>(std::memchr(buffer, '\n', got));
    if (!previousEnd) {
        start = startOfLineFrom(position);
        return lineAt(start);
    }
    start = position + static_cast<std::uint64_t>(previousEnd - buffer);
    const char* lineEnd = static_cast<const char*>(std::memchr(previousEnd + 1, '\n', end - previousEnd - 1));
    if (lineEnd)
        return std::string(previousEnd + 1, lineEnd);
    return lineAt(start);
}

// The line with the key among those that start in [low, high), read whole.
std::string SortedTextFile::scan(std::uint64_t low, std::uint64_t high, const std::string& key) const
{
    if (low >= high)
        return std::string();
    std::string block(static_cast<std::size_t>(high - low), '\0');
    std::size_t got = 0;
    if (!read(low, &block[0], block.size(), got))
        return std::string();
    block.resize(got);
    std::size_t position = 0;
    while (position < block.size()) {
        const std::size_t end = block.find('\n', position);
        // The last line may go on past the block.
        const std::string line = end == std::string::npos ? lineAt(low + position) : block.substr(position, end - position);
        const int order = firstField(line).compare(key);
        if (order == 0)
            return line;
        if (order > 0 || end == std::string::npos)
            break;
        position = end + 1;
    }
    return std::string();
}

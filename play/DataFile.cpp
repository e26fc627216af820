#include "DataFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

#include <wx/utils.h>

namespace {

const int MAX_ASIDE = 1000;
const std::time_t LEFTOVER_AGE_SECONDS = 60;

bool writeAll(int fd, const std::string& content)
{
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool present(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// So that the rename itself survives a crash, not only the file's bytes.
void syncFolder(const std::string& path)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

DataFile::DataFile(std::string path, Rename rename) : filePath(std::move(path)), rename(std::move(rename))
{
    if (!this->rename)
        this->rename = [](const char* from, const char* to) { return std::rename(from, to); };
}

DataFile::ReadResult DataFile::read(std::string& content) const
{
    content.clear();
    int fd = -1;
    const ReadResult opened = openForReading(filePath, fd);
    if (opened != READ)
        return opened;
    std::vector<char> buffer(64 * 1024);
    bool good = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || content.size() + static_cast<std::size_t>(n) > MAX_BYTES) {
            good = false;
            break;
        }
        if (n == 0)
            break;
        content.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!good)
        content.clear();
    return good ? READ : UNREADABLE;
}

// Without blocking, so that a FIFO put in the file's place cannot hold the
// start up before it is told apart from a regular file; a device, a folder
// or a file too large to be ours is not read either.
DataFile::ReadResult DataFile::openForReading(const std::string& path, int& fd)
{
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A file where the folder should be holds no file of ours either.
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? MISSING : UNREADABLE;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<unsigned long long>(info.st_size) <= MAX_BYTES)
        return READ;
    ::close(fd);
    fd = -1;
    return UNREADABLE;
}

bool DataFile::write(const std::string& content)
{
    if (stuck) {
        stuck = exists() && moveAside().empty();
        if (stuck)
            return false;
    }
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(filePath).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    std::string temporary;
    if (!writeTemporary(content, temporary))
        return false;
    if (rename(temporary.c_str(), filePath.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(filePath);
    return true;
}

// A name of its own for each write, so that two games closing at once never
// write into the same temporary file.
bool DataFile::writeTemporary(const std::string& content, std::string& temporary) const
{
    std::vector<char> name(filePath.begin(), filePath.end());
    const std::string suffix = ".new-XXXXXX";
    name.insert(name.end(), suffix.begin(), suffix.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;
    // Private to the player, as mkstemp makes it.
    temporary = name.data();
    const bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

std::string DataFile::setAside()
{
    const std::string aside = moveAside();
    stuck = aside.empty();
    return aside;
}

std::string DataFile::moveAside() const
{
    for (int i = 1; i <= MAX_ASIDE; ++i) {
        const std::string aside = filePath + ".damaged" + (i == 1 ? std::string() : "-" + std::to_string(i));
        // Never over an earlier damaged file: it may be all that is left of
        // the player's data.
        if (present(aside))
            continue;
        return rename(filePath.c_str(), aside.c_str()) == 0 ? aside : std::string();
    }
    return std::string();
}

bool DataFile::remove()
{
    if (stuck)
        return false;
    return ::unlink(filePath.c_str()) == 0 || errno == ENOENT;
}

// A write cut short (a crash, a kill) between its temporary file and the
// rename leaves the temporary file behind. One written this last minute may
// be another copy's write in progress, and is left to it.
void DataFile::removeLeftovers() const
{
    const std::filesystem::path path(filePath);
    const std::string prefix = path.filename().string() + ".new-";
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return;
    const std::time_t recent = std::time(nullptr) - LEFTOVER_AGE_SECONDS;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        struct stat info;
        if (::lstat(entry.path().c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_mtime <= recent)
            ::unlink(entry.path().c_str());
    }
}

bool DataFile::exists() const
{
    return present(filePath);
}

DataFile::Lock::Lock(const DataFile& file)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file.path()).parent_path(), ignored);
    const std::string path = file.path() + ".lock";
    // Never through a link: the game makes the lock, and must not make a
    // file wherever a link put in its place points.
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat info;
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        fd = -1;
        errno = EINVAL;
    }
    if (fd < 0) {
        if (errno == ELOOP || errno == EINVAL || errno == EISDIR || errno == ENXIO)
            std::cerr << "rungle: " << path << " is not a regular file; the file is used without a lock" << std::endl;
        return;
    }
    // Never blocking outright: a copy of the game stopped while it holds
    // the lock must not freeze this one.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            fd = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

DataFile::Lock::~Lock()
{
    // Closing the file lets go of the lock.
    if (fd >= 0)
        ::close(fd);
}

bool DataFile::parseNumber(const std::string& text, int& value)
{
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return false;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

bool DataFile::parseValues(const std::string& text, const std::string& header, Values& values)
{
    values.clear();
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != header)
        return false;
    while (std::getline(in, line)) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || !values.emplace(line.substr(0, equals), line.substr(equals + 1)).second)
            return false;
    }
    return true;
}

// The toolkit's GetUserDataDir() gives ~/.rungle even with its XDG file
// layout, so the XDG rule is followed here: a relative XDG_DATA_HOME is to
// be ignored.
std::string DataFile::userFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return std::string(dataHome) + "/rungle";
    return wxGetHomeDir().ToStdString(wxConvFile) + "/.local/share/rungle";
}

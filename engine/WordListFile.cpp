#include "WordListFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string absolutePath(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof(cwd)))
        return path;
    return std::string(cwd) + "/" + path;
}

std::string shortenPath(const std::string& path, std::size_t maxBytes)
{
    if (path.size() <= maxBytes)
        return path;
    std::size_t start = path.size() - maxBytes;
    while (start < path.size() && (static_cast<unsigned char>(path[start]) & 0xC0) == 0x80)
        ++start;
    return "\xE2\x80\xA6" + path.substr(start); // an ellipsis, in UTF-8
}

// Opening without blocking keeps a FIFO from holding the program up before
// it can be told apart from a regular file.
WordListLoad::Status openRegular(const std::string& path, int& fd, std::string& systemError)
{
    fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        systemError = std::strerror(errno);
        return errno == ENOENT ? WordListLoad::MISSING : WordListLoad::UNREADABLE;
    }
    struct stat info;
    if (fstat(fd, &info) != 0) {
        systemError = std::strerror(errno);
        return WordListLoad::UNREADABLE;
    }
    if (!S_ISREG(info.st_mode))
        return WordListLoad::NOT_REGULAR;
    if (static_cast<unsigned long long>(info.st_size) > WordListFile::MAX_BYTES)
        return WordListLoad::TOO_LARGE;
    return WordListLoad::LOADED;
}

// Reads at most one byte past the limit, so that a file that grows while it
// is read, or one whose size the system does not know, is still bounded.
WordListLoad::Status readAll(int fd, std::string& text, std::string& systemError)
{
    std::vector<char> chunk(1 << 16);
    for (;;) {
        const ssize_t got = read(fd, chunk.data(), chunk.size());
        if (got == 0)
            return WordListLoad::LOADED;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            systemError = std::strerror(errno);
            return WordListLoad::UNREADABLE;
        }
        text.append(chunk.data(), static_cast<std::size_t>(got));
        if (text.size() > WordListFile::MAX_BYTES)
            return WordListLoad::TOO_LARGE;
    }
}

} // namespace

// Marks a text for the translators; the window translates it when it shows it.
#define N_(text) text

const char* WordListLoad::problemTemplate() const
{
    switch (status) {
    case LOADED:
        return nullptr;
    case MISSING:
        return N_("The word list %s does not exist.");
    case NOT_REGULAR:
        return N_("The word list %s is not a regular file.");
    case UNREADABLE:
        // TRANSLATORS: the second %s is the system's reason, in the system's language.
        return N_("The word list %s cannot be read: %s.");
    case TOO_LARGE:
        // TRANSLATORS: the second %s is a number of mebibytes.
        return N_("The word list %s is larger than %s MiB.");
    case EMPTY:
        return N_("The word list %s holds no words.");
    }
    return nullptr;
}

std::string WordListLoad::problemFile(std::size_t maxPathBytes) const
{
    return shortenPath(absolutePath(path), maxPathBytes);
}

std::string WordListLoad::problemDetail() const
{
    if (status == TOO_LARGE)
        return std::to_string(WordListFile::MAX_BYTES >> 20);
    return systemError;
}

std::string WordListLoad::problem(std::size_t maxPathBytes) const
{
    const char* sentence = problemTemplate();
    if (!sentence)
        return std::string();
    return filled(sentence, problemFile(maxPathBytes), problemDetail());
}

std::string WordListLoad::filled(const char* sentence, const std::string& file, const std::string& detail)
{
    // Only the two placeholders of a problem's sentence: no other conversion
    // is ever asked for.
    const int length = std::snprintf(nullptr, 0, sentence, file.c_str(), detail.c_str());
    if (length <= 0)
        return std::string(sentence);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), sentence, file.c_str(), detail.c_str());
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string WordListLoad::leftOutNote() const
{
    if (longWordsLeftOut == 0)
        return std::string();
    const std::string words = longWordsLeftOut == 1 ? " word" : " words";
    return path + ": left out " + std::to_string(longWordsLeftOut) + words + " longer than " +
           std::to_string(WordListFile::MAX_WORD_LENGTH) + " bytes";
}

WordListLoad WordListFile::load(const std::string& path, Dictionary& dictionary)
{
    WordListLoad result;
    result.path = path;
    int fd = -1;
    result.status = openRegular(path, fd, result.systemError);
    std::string text;
    if (result.status == WordListLoad::LOADED)
        result.status = readAll(fd, text, result.systemError);
    if (fd >= 0)
        close(fd);
    if (result.status != WordListLoad::LOADED)
        return result;
    const std::size_t before = dictionary.size();
    result.longWordsLeftOut = addWords(text, dictionary);
    if (dictionary.size() == before && before == 0)
        result.status = WordListLoad::EMPTY;
    return result;
}

std::size_t WordListFile::addWords(const std::string& text, Dictionary& dictionary)
{
    static const char byteOrderMark[] = "\xEF\xBB\xBF";
    std::size_t i = text.compare(0, 3, byteOrderMark) == 0 ? 3 : 0;
    std::size_t tooLong = 0;
    // A list holds about a word a line: room for them all at once spares
    // the table its rehashing as it grows, and the words their copying.
    dictionary.reserve(dictionary.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1,
                       dictionary.byteCount() + text.size());
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !isBlank(text[i]))
            ++i;
        if (i == start)
            break;
        if (i - start > MAX_WORD_LENGTH)
            ++tooLong;
        else
            dictionary.insert(std::string_view(text).substr(start, i - start));
    }
    dictionary.shrinkToFit();
    return tooLong;
}

/*
 * Stores a language's word list as a text file and reads it back while it still matches its
 * sources. The file holds the format line, the tag lines from tagOf, two counts, the words, the
 * common words and a closing line with the checksum of what comes before it. write() lays this
 * out; read() checks format, checksum, tag and body in that order, so a changed source gives STALE
 * and a broken file DAMAGED. load() tries read() first, then makes the list and writes it.
 * parseCount and readLines move one shared position through the text, so they must run in the
 * file's order.
 */
#include "LanguageListCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ErrorLine.h"

namespace {

// A new format gets a new number: a file of another is made again.
const char* const FORMAT_PREFIX = "rungle language list ";
// Must begin with FORMAT_PREFIX: read() tells another format from a damaged file by a first line
// that matches the prefix but not this.
const char* const FORMAT = "rungle language list 1\n";
const char* const TRAILER = "end ";

// Catches a file damaged in place or cut short, eight bytes at a time so
// that checking costs far less than reading.
std::uint64_t checksum(const char* data, std::size_t size)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const std::uint64_t prime = 0x100000001b3ull;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        // Copied rather than cast, since data + i need not be aligned for eight bytes. The value
        // follows the machine's byte order, so a file carried to a machine of the other order
        // fails the check.
        std::uint64_t block;
        std::memcpy(&block, data + i, 8);
        hash = (hash ^ block) * prime;
        // Multiplying carries a changed bit only upwards; the shift brings the high bits back down
        // so that they affect the low ones too.
        hash ^= hash >> 29;
    }
    // The up to seven bytes left over: 20 bytes make two blocks and four single steps.
    for (; i < size; ++i)
        hash = (hash ^ static_cast<unsigned char>(data[i])) * prime;
    return hash;
}

std::string hex(std::uint64_t value)
{
    // Sixteen digits and the closing null. The zero padding keeps the width fixed: 255 gives
    // 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// One line for a source file: its path, size and modification time. False
// when the file cannot be looked at, or its path would break the line.
bool describe(const char* key, const std::string& path, std::string& tag)
{
    // A source the language does not use, such as the spelling files of German and French, adds no
    // line and is no failure.
    if (path.empty())
        return true;
    struct stat info;
    if (path.find_first_of("\n\t") != std::string::npos || ::stat(path.c_str(), &info) != 0)
        return false;
    // read() compares these lines as text and never parses them, so any change in path, size or
    // time, even of a nanosecond, makes the kept list STALE.
    tag += std::string(key) + " " + path + "\t" + std::to_string(static_cast<long long>(info.st_size)) + "\t" +
           std::to_string(static_cast<long long>(info.st_mtim.tv_sec)) + "." +
           std::to_string(static_cast<long long>(info.st_mtim.tv_nsec)) + "\n";
    return true;
}

// What a kept list was made from, as the lines after the format's.
bool tagOf(const std::string& code, const LanguageSources& sources, std::string& tag)
{
    tag = "language " + code + "\n";
    // Stops at the first source that fails, leaving the tag incomplete; read() and write() both
    // give up on false and do not use it.
    return describe("words", sources.wordList, tag) && describe("model", sources.frequencyModel, tag) &&
           describe("affixes", sources.spellingAffixes, tag) &&
           describe("dictionary", sources.spellingDictionary, tag) && describe("blocked", sources.blockList, tag);
}

// Reads one line of key and decimal digits. The position moves past the line only on success; a
// missing line break, another key or no digits gives false.
bool parseCount(const std::string& text, std::size_t& at, const char* key, std::size_t& count)
{
    const std::size_t keyLength = std::strlen(key);
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos || text.compare(at, keyLength, key) != 0 || end == at + keyLength)
        return false;
    count = 0;
    for (std::size_t i = at + keyLength; i < end; ++i) {
        // Checked before each multiplication: count is then at most 2^40, so ten times it plus a
        // digit stays far below the limit of a 64-bit size_t.
        if (text[i] < '0' || text[i] > '9' || count > (std::size_t(1) << 40))
            return false;
        count = count * 10 + static_cast<std::size_t>(text[i] - '0');
    }
    at = end + 1;
    return true;
}

// count lines of body from at, each a word; false for an empty line or one
// past the body's end.
template <typename Line>
bool readLines(const std::string& text, std::size_t& at, std::size_t end, std::size_t count, std::vector<Line>& lines)
{
    // A word takes at least one byte, so a larger count cannot be true; refusing it here keeps
    // reserve() from asking for absurd amounts of memory. The position must not be past end, as
    // the difference is unsigned.
    if (count > end - at)
        return false;
    lines.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t stop = text.find('\n', at);
        if (stop == std::string::npos || stop >= end || stop == at)
            return false;
        // With Line a string_view this only points into text, which must then stay unchanged for
        // as long as the lines are used.
        lines.emplace_back(text.data() + at, stop - at);
        at = stop + 1;
    }
    return true;
}

// Read whole in one call, without blocking on a FIFO in its place; only a
// regular file of at most MAX_BYTES.
DataFile::ReadResult readWhole(const std::string& path, std::string& text)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? DataFile::MISSING : DataFile::UNREADABLE;
    struct stat info;
    DataFile::ReadResult result = DataFile::UNREADABLE;
    // The size is checked before text is resized, so an oversized file costs no memory.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<unsigned long long>(info.st_size) <= LanguageListCache::MAX_BYTES) {
        text.resize(static_cast<std::size_t>(info.st_size));
        std::size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, &text[got], text.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            // An early end and a read error both leave a shorter text that still counts as READ;
            // the checks in read() then decide.
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        // A file that changed size while read is caught by its checksum.
        text.resize(got);
        result = DataFile::READ;
    }
    ::close(fd);
    return result;
}

// Equal neighbours fail as well, so true means ordered and without duplicates; an empty list
// passes.
bool strictlySorted(const std::vector<std::string_view>& words)
{
    for (std::size_t i = 1; i < words.size(); ++i)
        if (!(words[i - 1] < words[i]))
            return false;
    return true;
}

// Needs words sorted, as it searches by halves: call it only after strictlySorted has passed.
bool allHeld(const std::vector<std::string>& common, const std::vector<std::string_view>& words)
{
    for (const std::string_view word : common)
        if (!std::binary_search(words.begin(), words.end(), word))
            return false;
    return true;
}

} // namespace

LanguageListCache::LanguageListCache(std::string folder, DataFile::Rename rename)
    : folder(std::move(folder)), rename(std::move(rename))
{
}

std::string LanguageListCache::userFolder()
{
    // A relative path is passed over as if unset, since it would depend on the folder the program
    // was started in.
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome && cacheHome[0] == '/')
        return std::string(cacheHome) + "/rungle";
    // Not the toolkit's idea of home: this runs on the preload thread too.
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? std::string(home) + "/.cache/rungle" : std::string();
}

std::string LanguageListCache::pathOf(const std::string& code) const
{
    return folder + "/words." + code + ".list";
}

LanguageListCache::Found LanguageListCache::read(const std::string& code, const LanguageSources& sources,
                                                 LanguageWords& words) const
{
    words = LanguageWords();
    Kept kept;
    const Found found = read(code, sources, kept);
    if (found == FRESH) {
        // The views point into kept.text, which ends with this call, so the words are copied; the
        // common words own their text and can be moved.
        words.words.assign(kept.words.begin(), kept.words.end());
        words.commonWords = std::move(kept.commonWords);
    }
    return found;
}

LanguageListCache::Found LanguageListCache::read(const std::string& code, const LanguageSources& sources,
                                                 Kept& kept) const
{
    kept = Kept();
    if (folder.empty())
        return MISSING;
    // Filled in place, so that the views made below point into the text the caller keeps.
    std::string& text = kept.text;
    const DataFile::ReadResult got = readWhole(pathOf(code), text);
    if (got == DataFile::MISSING)
        return MISSING;
    // A file that is there but cannot be opened, is not regular or is too large counts as DAMAGED,
    // not MISSING.
    if (got != DataFile::READ)
        return DAMAGED;
    // Another format's file is not damaged, only old (or newer).
    if (text.compare(0, std::strlen(FORMAT_PREFIX), FORMAT_PREFIX) == 0 &&
        text.compare(0, std::strlen(FORMAT), FORMAT) != 0)
        return STALE;
    // The last match is the one wanted. It must start a line and be followed by exactly the
    // checksum and a line break, so bytes added after the end are refused too.
    const std::size_t trailer = text.rfind(TRAILER);
    if (text.compare(0, std::strlen(FORMAT), FORMAT) != 0 || trailer == std::string::npos ||
        (trailer > 0 && text[trailer - 1] != '\n') ||
        text.compare(trailer, std::string::npos, TRAILER + hex(checksum(text.data(), trailer)) + "\n") != 0)
        return DAMAGED;
    std::string tag;
    std::size_t at = std::strlen(FORMAT);
    // The tag is built from the sources as they are now. One that can no longer be looked at makes
    // the list STALE as well.
    if (!tagOf(code, sources, tag) || text.compare(at, tag.size(), tag) != 0)
        return STALE;
    at += tag.size();
    std::size_t wordCount = 0, commonCount = 0;
    // The order matters: the counts come before the lines they measure, the words before the
    // common words, and sorting is proved before allHeld searches. Ending exactly at the trailer
    // rules out lines that no count covers.
    if (!parseCount(text, at, "words ", wordCount) || !parseCount(text, at, "common ", commonCount) ||
        !readLines(text, at, trailer, wordCount, kept.words) ||
        !readLines(text, at, trailer, commonCount, kept.commonWords) || at != trailer ||
        !strictlySorted(kept.words) || !allHeld(kept.commonWords, kept.words)) {
        // Drops what was read before the fault showed, so no partial list reaches the caller.
        kept = Kept();
        return DAMAGED;
    }
    return FRESH;
}

bool LanguageListCache::write(const std::string& code, const LanguageSources& sources,
                              const LanguageWords& words) const
{
    std::string tag;
    // Without a full tag a later read() could not tell whether the list still fits its sources, so
    // nothing is written.
    if (folder.empty() || !tagOf(code, sources, tag))
        return false;
    std::string text = FORMAT + tag;
    text += "words " + std::to_string(words.words.size()) + "\n";
    text += "common " + std::to_string(words.commonWords.size()) + "\n";
    for (const std::vector<std::string>* list : {&words.words, &words.commonWords})
        for (const std::string& word : *list)
            text += word + "\n";
    // The checksum is worked out before the line is appended, so it covers the same bytes that
    // read() checks, from the start up to the trailer.
    text += TRAILER + hex(checksum(text.data(), text.size())) + "\n";
    DataFile file(pathOf(code), rename);
    return file.write(text);
}

LanguageWords LanguageListCache::load(const std::string& code, const LanguageSources& sources) const
{
    // With no folder, write() would fail each time and its message would appear at every start, so
    // the cache is left out altogether.
    if (folder.empty())
        return LanguageWordList::make(code, sources);
    LanguageWords kept;
    const Found found = read(code, sources, kept);
    if (found == FRESH)
        return kept;
    // MISSING and STALE are ordinary, after a first start or a changed source, and pass without a
    // message.
    if (found == DAMAGED)
        ErrorLine::write("the kept " + code + " word list " + pathOf(code) + " is damaged: it is made again");
    LanguageWords made = LanguageWordList::make(code, sources);
    // A failed or empty result is returned but not kept, so the next start tries again. A failed
    // write() costs only the message: the made list is still returned.
    if (made.status == LanguageWords::MADE && !made.words.empty() && !write(code, sources, made))
        ErrorLine::write("the " + code + " word list could not be kept in " + folder +
                         ": it is made at each start");
    return made;
}

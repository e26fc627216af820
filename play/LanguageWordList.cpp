#include "LanguageWordList.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include <hunspell.hxx>

#include "WordListFile.h"

namespace {

struct Language
{
    const char* code;
    const char* wordList;
    const char* wordListPackage;
    const char* model;
    // Empty when the word list holds the inflected forms itself.
    const char* spellingName;
    const char* spellingPackage;
    // Every letter a word may hold, lower-case; a word with any other
    // character (an apostrophe, a hyphen, a dot, a digit, a foreign letter)
    // is left out.
    const char* letters;
    // German capitalises its nouns, so a capital first letter is lowered;
    // capitals further in mark an abbreviation (ABM, ACLs). Elsewhere a
    // capital marks a name.
    bool nounsCapitalised;
    // The one-letter words of the language: other single letters in the
    // lists are the letters' names and abbreviations.
    const char* oneLetterWords;
};

const char* const DICT = "/usr/share/dict/";
const char* const MODELS = "/usr/share/onboard/models/";
const char* const HUNSPELL = "/usr/share/hunspell/";
const char* const MODEL_PACKAGE = "onboard-data";

const Language LANGUAGES[] = {
    {"de", "ngerman", "wngerman", "de_DE.lm", "", "", "abcdefghijklmnopqrstuvwxyz\u00e4\u00f6\u00fc\u00df", true, ""},
    {"fr", "french", "wfrench", "fr_FR.lm", "", "",
     "abcdefghijklmnopqrstuvwxyz\u00e0\u00e2\u00e6\u00e7\u00e9\u00e8\u00ea\u00eb\u00ee\u00ef\u00f4\u0153\u00f9\u00fb"
     "\u00fc\u00ff",
     false, "a \u00e0 y \u00f4"},
    {"es", "spanish", "wspanish", "es_ES.lm", "es_ES", "hunspell-es",
     "abcdefghijklmnopqrstuvwxyz\u00e1\u00e9\u00ed\u00f1\u00f3\u00fa\u00fc", false, "a e o u y"},
};

const Language* find(const std::string& code)
{
    for (const Language& language : LANGUAGES)
        if (code == language.code)
            return &language;
    return nullptr;
}

// Decodes UTF-8; false for bytes that are not UTF-8.
bool decode(const std::string& text, std::u32string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
        if (extra < 0 || lead > 0xF4 || i + extra >= text.size())
            return false;
        char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            point = (point << 6) | (next & 0x3F);
        }
        const char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (point < smallest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        out.push_back(point);
        i += extra + 1;
    }
    return true;
}

void encode(const std::u32string& points, std::string& out)
{
    out.clear();
    for (char32_t p : points) {
        if (p < 0x80) {
            out.push_back(static_cast<char>(p));
        } else if (p < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (p >> 6)));
            out.push_back(static_cast<char>(0x80 | (p & 0x3F)));
        } else if (p < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (p >> 12)));
            out.push_back(static_cast<char>(0x80 | ((p >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (p & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (p >> 18)));
            out.push_back(static_cast<char>(0x80 | ((p >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((p >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (p & 0x3F)));
        }
    }
}

// The capitals of the Latin letters these languages use, and no others:
// a word with any other capital holds a letter outside its alphabet anyway.
bool isCapital(char32_t p)
{
    return (p >= 'A' && p <= 'Z') || (p >= 0xC0 && p <= 0xDE && p != 0xD7) || p == 0x152 || p == 0x178;
}

char32_t lowered(char32_t p)
{
    if (p == 0x152)
        return 0x153;
    if (p == 0x178)
        return 0xFF;
    return isCapital(p) ? p + 0x20 : p;
}

// What a language keeps of the words of its sources.
class Spelling
{
public:
    explicit Spelling(const Language& language) : language(language)
    {
        decode(language.letters, letters);
        std::string single;
        for (const char* at = language.oneLetterWords; *at;) {
            const char* end = std::strchr(at, ' ');
            single.assign(at, end ? end - at : std::strlen(at));
            oneLetter.insert(single);
            at = end ? end + 1 : at + single.size();
        }
    }

    // The word as the game plays it, lower-case, or false when it is not
    // one of the language's words. A capital first letter is lowered when
    // allowed: a German noun in the list, any word at a sentence's start in
    // the model's text.
    bool playable(const std::string& entry, bool firstCapitalAllowed, std::string& word)
    {
        if (entry.empty() || entry.size() > WordListFile::MAX_WORD_LENGTH || !decode(entry, points))
            return false;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (isCapital(points[i])) {
                if (i > 0 || !firstCapitalAllowed)
                    return false;
                points[i] = lowered(points[i]);
            }
            if (letters.find(points[i]) == std::u32string::npos)
                return false;
        }
        encode(points, word);
        return points.size() > 1 || oneLetter.count(word) != 0;
    }

    bool nounsCapitalised() const { return language.nounsCapitalised; }

private:
    const Language& language;
    std::u32string letters;
    std::unordered_set<std::string> oneLetter;
    std::u32string points;
};

enum class Read { DONE, MISSING, FAILED };

// Only a regular file of at most WordListFile::MAX_BYTES is read, opened
// without blocking so that a FIFO in its place cannot hold the start up.
Read readFile(const std::string& path, std::string& content, std::string& problem)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        problem = path + ": " + std::strerror(errno);
        return errno == ENOENT ? Read::MISSING : Read::FAILED;
    }
    struct stat info;
    Read result = Read::DONE;
    if (fstat(fd, &info) != 0) {
        problem = path + ": " + std::strerror(errno);
        result = Read::FAILED;
    } else if (!S_ISREG(info.st_mode)) {
        problem = path + ": not a regular file";
        result = Read::FAILED;
    } else if (static_cast<unsigned long long>(info.st_size) > WordListFile::MAX_BYTES) {
        problem = path + ": larger than " + std::to_string(WordListFile::MAX_BYTES >> 20) + " MiB";
        result = Read::FAILED;
    } else {
        content.resize(static_cast<std::size_t>(info.st_size));
        std::size_t got = 0;
        while (got < content.size()) {
            const ssize_t n = ::read(fd, &content[got], content.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                problem = path + ": " + std::strerror(errno);
                result = Read::FAILED;
                break;
            }
            if (n == 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        content.resize(got);
    }
    close(fd);
    return result;
}

// Calls visit(line) for each line of text, without its line break.
template <typename Visit>
void forEachLine(const std::string& text, Visit&& visit)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::size_t stop = end;
        if (stop > start && text[stop - 1] == '\r')
            --stop;
        visit(text.substr(start, stop - start));
        start = end + 1;
    }
}

std::string trimmed(const std::string& line)
{
    const char* blanks = " \t\v\f";
    const std::size_t first = line.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

// The model's unigrams: under "\1-grams:", one "COUNT WORD" a line, up to
// the next blank line or section. Words are as the text spelt them, so one
// word may come in several cases.
void forEachUnigram(const std::string& model, const std::function<void(const std::string&, std::uint64_t)>& visit)
{
    bool inUnigrams = false;
    forEachLine(model, [&](const std::string& line) {
        if (!line.empty() && line[0] == '\\') {
            inUnigrams = line == "\\1-grams:";
            return;
        }
        if (!inUnigrams)
            return;
        const std::size_t blank = line.find(' ');
        if (blank == std::string::npos || blank == 0)
            return;
        char* end = nullptr;
        const unsigned long long count = std::strtoull(line.c_str(), &end, 10);
        if (end != line.c_str() + blank)
            return;
        const std::string word = line.substr(blank + 1);
        if (!word.empty() && word.find(' ') == std::string::npos)
            visit(word, count);
    });
}

bool sortedHolds(const std::vector<std::string>& sorted, const std::string& word)
{
    return std::binary_search(sorted.begin(), sorted.end(), word);
}

void sortUnique(std::vector<std::string>& words)
{
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
}

// The dictionary's stems that it spells with a capital, first letter
// lowered: the names, among them those a list of lemmas holds lower-case.
std::unordered_set<std::string> capitalisedStems(const std::string& dictionary)
{
    std::unordered_set<std::string> stems;
    std::u32string points;
    std::string stem;
    forEachLine(dictionary, [&](const std::string& line) {
        const std::string entry = line.substr(0, line.find_first_of("/\t "));
        if (entry.empty() || !decode(entry, points) || !isCapital(points[0]))
            return;
        points[0] = lowered(points[0]);
        encode(points, stem);
        stems.insert(stem);
    });
    return stems;
}

// What the Hunspell dictionary brings to a list of lemmas: it spells names
// with their capital, so a lemma it accepts only capitalised is a name
// (españa, europa, jesús) and goes; and the model's words that it spells
// as they are, lower-case, come in: the inflected forms a list of lemmas
// lacks (años, tiene, está), without the made-up forms its affix rules
// also allow.
void applySpelling(const LanguageSources& sources, const std::string& dictionary, const std::string& model,
                   Spelling& spelling, std::vector<std::string>& words)
{
    Hunspell checker(sources.spellingAffixes.c_str(), sources.spellingDictionary.c_str());
    const std::unordered_set<std::string> names = capitalisedStems(dictionary);
    words.erase(std::remove_if(words.begin(), words.end(),
                               [&](const std::string& word) { return names.count(word) && !checker.spell(word); }),
                words.end());
    const std::vector<std::string> lemmas = words;
    std::unordered_set<std::string> tried;
    std::string word;
    forEachUnigram(model, [&](const std::string& token, std::uint64_t) {
        if (!spelling.playable(token, true, word) || sortedHolds(lemmas, word) || !tried.insert(word).second)
            return;
        if (checker.spell(word))
            words.push_back(word);
    });
    sortUnique(words);
}

std::vector<std::string> rankCommon(const std::string& model, const std::vector<std::string>& words,
                                    Spelling& spelling)
{
    std::unordered_map<std::string, std::uint64_t> counts;
    std::string word;
    forEachUnigram(model, [&](const std::string& token, std::uint64_t count) {
        if (spelling.playable(token, true, word) && sortedHolds(words, word))
            counts[word] += count;
    });
    std::vector<std::pair<std::uint64_t, std::string>> ranked;
    ranked.reserve(counts.size());
    for (const auto& entry : counts)
        ranked.emplace_back(entry.second, entry.first);
    const std::size_t kept = std::min(ranked.size(), LanguageWordList::COMMON_WORDS);
    std::partial_sort(ranked.begin(), ranked.begin() + kept, ranked.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::string> common;
    common.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i)
        common.push_back(ranked[i].second);
    return common;
}

std::vector<std::string> blockedWords(const std::string& text)
{
    std::vector<std::string> blocked;
    forEachLine(text, [&](const std::string& line) {
        const std::string entry = trimmed(line);
        if (!entry.empty() && entry[0] != '#')
            blocked.push_back(entry);
    });
    sortUnique(blocked);
    return blocked;
}

LanguageWords unreadable(const std::string& problem)
{
    LanguageWords result;
    result.status = LanguageWords::UNREADABLE;
    result.problem = problem;
    return result;
}

bool present(const std::string& path)
{
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0;
}

} // namespace

const std::vector<std::string>& LanguageWordList::codes()
{
    static const std::vector<std::string> all = {"de", "fr", "es"};
    return all;
}

LanguageSources LanguageWordList::debianSources(const std::string& code, const std::string& dataFolder)
{
    LanguageSources sources;
    const Language* language = find(code);
    if (!language)
        return sources;
    sources.wordList = std::string(DICT) + language->wordList;
    sources.frequencyModel = std::string(MODELS) + language->model;
    if (*language->spellingName) {
        sources.spellingAffixes = std::string(HUNSPELL) + language->spellingName + ".aff";
        sources.spellingDictionary = std::string(HUNSPELL) + language->spellingName + ".dic";
    }
    const std::string folder = dataFolder.empty() || dataFolder.back() == '/' ? dataFolder : dataFolder + "/";
    sources.blockList = folder + "word_list." + code + ".blocked";
    return sources;
}

std::vector<std::string> LanguageWordList::packagesMissing(const std::string& code, const LanguageSources& sources)
{
    std::vector<std::string> missing;
    const Language* language = find(code);
    if (!language)
        return missing;
    if (!present(sources.wordList))
        missing.push_back(language->wordListPackage);
    if (!present(sources.frequencyModel))
        missing.push_back(MODEL_PACKAGE);
    if (*language->spellingName && (!present(sources.spellingAffixes) || !present(sources.spellingDictionary)))
        missing.push_back(language->spellingPackage);
    return missing;
}

std::vector<std::string> LanguageWordList::installed(const std::string& dataFolder)
{
    std::vector<std::string> found;
    for (const std::string& code : codes())
        if (packagesMissing(code, debianSources(code, dataFolder)).empty())
            found.push_back(code);
    return found;
}

LanguageWords LanguageWordList::make(const std::string& code, const std::string& dataFolder)
{
    return make(code, debianSources(code, dataFolder));
}

LanguageWords LanguageWordList::make(const std::string& code, const LanguageSources& sources)
{
    LanguageWords result;
    const Language* language = find(code);
    if (!language) {
        result.status = LanguageWords::UNKNOWN_LANGUAGE;
        return result;
    }
    result.missingPackages = packagesMissing(code, sources);
    if (!result.missingPackages.empty()) {
        result.status = LanguageWords::NOT_INSTALLED;
        return result;
    }
    std::string list, model, blockList, problem;
    // The block list is the game's own file: without it the language is
    // not offered rather than offered unfiltered.
    if (readFile(sources.wordList, list, problem) != Read::DONE ||
        readFile(sources.frequencyModel, model, problem) != Read::DONE ||
        readFile(sources.blockList, blockList, problem) != Read::DONE)
        return unreadable(problem);

    Spelling spelling(*language);
    std::string word;
    forEachLine(list, [&](const std::string& line) {
        if (spelling.playable(trimmed(line), spelling.nounsCapitalised(), word))
            result.words.push_back(word);
    });
    sortUnique(result.words);
    if (*language->spellingName) {
        std::string dictionary;
        if (readFile(sources.spellingDictionary, dictionary, problem) != Read::DONE)
            return unreadable(problem);
        applySpelling(sources, dictionary, model, spelling, result.words);
    }

    const std::vector<std::string> blocked = blockedWords(blockList);
    result.words.erase(std::remove_if(result.words.begin(), result.words.end(),
                                      [&](const std::string& w) { return sortedHolds(blocked, w); }),
                       result.words.end());
    result.commonWords = rankCommon(model, result.words, spelling);
    return result;
}

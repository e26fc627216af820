#ifndef RUNGLE_FUZZ_FUZZSUPPORT_H
#define RUNGLE_FUZZ_FUZZSUPPORT_H

// Shared pieces of the fuzz targets: the failure report, scratch files, a
// fixed word list and reference versions of the engine's small rules, written
// from their definitions so that a fuzzer does not check the engine against
// itself.

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "InvisibleCharacters.h"
#include "Match.h"
#include "UnicodeLetters.h"
#include "Utf8.h"
#include "WordTypes.h"

// A broken property aborts, which libFuzzer reports as a crash and saves the input.
#define FUZZ_CHECK(condition, what)                                                              \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "%s:%d: property failed: %s\n  (%s)\n", __FILE__, __LINE__, what, \
                         #condition);                                                            \
            std::abort();                                                                        \
        }                                                                                        \
    } while (0)

namespace rungle_fuzz {

// A private directory under TMPDIR, removed with everything in it when the
// object goes (a crashing run leaves it behind, in the folder fuzz.sh gives).
class ScratchDir
{
public:
    explicit ScratchDir(const char* prefix)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a directory from " + pattern);
        dir = pattern;
    }
    ~ScratchDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string file(const std::string& name) const { return (dir / name).string(); }

private:
    std::filesystem::path dir;
};

inline void writeFile(const std::string& path, const void* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// A few dozen short words: one large group joined by single edits (changes,
// insertions and deletions alike), German and Spanish words among them
// (mat, ma, mas, maß, mär, bär; an, ano, año), the pair quip/quiz, the
// French pair thé/té, the Russian pair дом/дым, and zyzzyva alone.
inline const std::vector<std::string>& fixedWords()
{
    static const std::vector<std::string> words = {
        "a",    "an",   "at",   "ant",   "and",   "band",  "bend",  "bead",   "bad", "bat",
        "cat",  "cot",  "cog",  "dog",   "dot",   "hot",   "hat",   "hit",    "sit", "sat",
        "bit",  "but",  "cut",  "cup",   "pup",   "pop",   "top",   "tip",    "tap", "map",
        "mat",  "pant", "want", "wane",  "lane",  "line",  "lint",  "plant",  "plane",
        "ma",   "mas",  "ma\xC3\x9F", "m\xC3\xA4r", "m\xC3\xA4\xC3\x9F", "b\xC3\xA4r",
        "ano",  "a\xC3\xB1o", "th\xC3\xA9", "t\xC3\xA9",
        "\xD0\xB4\xD0\xBE\xD0\xBC", "\xD0\xB4\xD1\x8B\xD0\xBC",
        "quip", "quiz", "zyzzyva"};
    return words;
}

// The characters of text, a byte that is no UTF-8 as 0x110000 plus the byte.
inline std::u32string charactersOf(const std::string& text)
{
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        std::size_t length = Utf8::decode(text, at, c);
        if (length == 0) {
            c = 0x110000 + static_cast<unsigned char>(text[at]);
            length = 1;
        }
        characters.push_back(c);
        at += length;
    }
    return characters;
}

// The engine's singleton, loaded once from the given words written to a
// scratch word_list.txt (the file goes as soon as it has been read).
inline Match& engineWithWords(const std::vector<std::string>& words)
{
    static Match* engine = [&words] {
        ScratchDir dir("rungle-fuzz-words");
        std::string contents;
        for (const std::string& word : words)
            contents += word + "\n";
        const std::string path = dir.file("word_list.txt");
        writeFile(path, contents.data(), contents.size());
        Match* m = Match::instanceFromFile(path);
        if (m->getDictionary().size() != words.size())
            throw std::runtime_error("the fixed word list did not load");
        return m;
    }();
    return *engine;
}

inline bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }
inline bool isAsciiLetter(unsigned c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A text with every character lowered by UnicodeLetters' table (tested on
// its own) and bytes that are no UTF-8 kept, whatever the locale.
inline std::string loweredByTable(const std::string& text)
{
    std::string lowered;
    for (char32_t c : charactersOf(text)) {
        if (c >= 0x110000)
            lowered.push_back(static_cast<char>(c - 0x110000));
        else
            Utf8::append(UnicodeLetters::toLower(c), lowered);
    }
    return lowered;
}

// What the engine compares against the dictionary: the format characters
// dropped (which ones is InvisibleCharacters' own table, tested on its own),
// blanks and tabs cut from both ends, then capitals lowered.
inline std::string normalised(const std::string& input)
{
    const std::string typed = InvisibleCharacters::withoutFormat(input);
    std::string::size_type begin = 0;
    std::string::size_type end = typed.size();
    while (begin < end && isBlankOrTab(typed[begin]))
        ++begin;
    while (end > begin && isBlankOrTab(typed[end - 1]))
        --end;
    return loweredByTable(typed.substr(begin, end - begin));
}

// True when b is a single deletion, insertion or change of a whole character
// away from a: once the longest common prefix and the longest common suffix
// that does not overlap it are cut from both, what is left must be one
// character against at most one.
inline bool isOneEdit(const std::string& textA, const std::string& textB)
{
    const std::u32string a = charactersOf(textA);
    const std::u32string b = charactersOf(textB);
    const std::size_t shorter = a.size() < b.size() ? a.size() : b.size();
    std::size_t prefix = 0;
    while (prefix < shorter && a[prefix] == b[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    const std::size_t restA = a.size() - prefix - suffix;
    const std::size_t restB = b.size() - prefix - suffix;
    return restA + restB >= 1 && restA <= 1 && restB <= 1;
}

// Two strings from one input: the bytes before and after its first NUL, or
// its two halves when it has none.
inline std::pair<std::string, std::string> splitInput(const std::uint8_t* data, std::size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        if (data[i] == 0)
            return {std::string(text, i), std::string(text + i + 1, size - i - 1)};
    return {std::string(text, size / 2), std::string(text + size / 2, size - size / 2)};
}

// The locales this machine has among a few that matter to a player's typing:
// the C library's conversions and case mappings follow LC_CTYPE, which the
// toolkit takes from the environment. A single-byte Western one, and the
// Turkish ones, where 'I' is not the capital of 'i'. fuzz.sh builds those
// three when the system lacks them; C and C.UTF-8 are always there.
inline const std::vector<std::string>& availableLocales()
{
    static const std::vector<std::string> locales = [] {
        std::vector<std::string> found;
        for (const char* name : {"C", "C.UTF-8", "en_US.ISO-8859-1", "tr_TR.UTF-8", "tr_TR.ISO-8859-9"})
            if (std::setlocale(LC_ALL, name))
                found.push_back(name);
        std::setlocale(LC_ALL, "C");
        return found;
    }();
    return locales;
}

// Switches to one of availableLocales() chosen by a byte of the input.
inline const std::string& useLocale(std::uint8_t choice)
{
    const std::vector<std::string>& locales = availableLocales();
    const std::string& name = locales[choice % locales.size()];
    if (!std::setlocale(LC_ALL, name.c_str()))
        throw std::runtime_error("locale " + name + " went away");
    return name;
}

} // namespace rungle_fuzz

#endif

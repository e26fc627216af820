// A gloss can hold any text WordNet's format lets through. An input is the
// glosses of the senses of one noun, "cold", split at each NUL and written
// into a WordNet of that one word. What the board is given must be plain
// text whatever they hold: a found word has at least one gloss, none empty
// or only blanks and punctuation, none with a backquote, an unpaired double
// quote, a blank at either end or a separator at its end; and a word is
// found exactly when some gloss says something once its examples are gone.

#include <cctype>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "WordMeaning.h"

namespace {

const rungle_fuzz::ScratchDir& scratch()
{
    static const rungle_fuzz::ScratchDir dir("rungle-fuzz-word-meaning");
    return dir;
}

void write(const std::string& name, const std::string& text)
{
    rungle_fuzz::writeFile(scratch().file(name), text.data(), text.size());
}

// The senses' glosses, each made a line of printable text.
std::vector<std::string> glossesOf(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> glosses(1);
    for (std::size_t i = 0; i < size && glosses.size() <= 4; ++i) {
        if (data[i] == 0)
            glosses.emplace_back();
        else if (data[i] >= ' ' && data[i] < 0x7F)
            glosses.back() += static_cast<char>(data[i]);
    }
    return glosses;
}

// The data file of the glosses and the index line that names their offsets.
void writeWordNet(const std::vector<std::string>& glosses)
{
    std::string data = "  1 fuzz\n";
    std::string offsets;
    for (const std::string& gloss : glosses) {
        char offset[16];
        std::snprintf(offset, sizeof(offset), "%08zu", data.size());
        offsets += std::string(" ") + offset;
        data += std::string(offset) + " 00 n 01 cold 0 000 | " + gloss + "  \n";
    }
    const std::string count = std::to_string(glosses.size());
    write("data.noun", data);
    write("index.noun", "  1 fuzz\ncold n " + count + " 0 " + count + " 0" + offsets + "  \n");
    for (const char* name : {"index.verb", "index.adj", "index.adv", "data.verb", "data.adj", "data.adv"})
        write(name, "");
}

bool isPlain(const std::string& gloss)
{
    std::size_t quotes = 0;
    bool saysSomething = false;
    for (char c : gloss) {
        quotes += c == '"';
        saysSomething = saysSomething || std::isalnum(static_cast<unsigned char>(c));
        if (c == '`')
            return false;
    }
    const char last = gloss.empty() ? ' ' : gloss.back();
    return saysSomething && quotes % 2 == 0 && gloss.front() != ' ' && last != ' ' && last != ';' &&
           last != ':' && last != ',';
}

// Whether a sense can be shown at all: some letter or digit before its
// first quote, the examples cut off there at the latest.
bool canSaySomething(const std::string& gloss)
{
    const std::string definition = gloss.substr(0, gloss.find('"'));
    for (char c : definition)
        if (std::isalnum(static_cast<unsigned char>(c)))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> glosses = glossesOf(data, size);
    writeWordNet(glosses);
    // No time limit: under the fuzzer's load a look-up may take longer than
    // the window allows, and the same input must always do the same.
    Meanings::Limits limits;
    limits.time = std::chrono::hours(1);
    const Meanings meanings(scratch().file(""), limits);
    for (std::size_t most : {std::size_t(1), std::size_t(2)}) {
        const WordMeaning meaning = WordMeaning::of(meanings, "cold", most);
        FUZZ_CHECK(!meaning.found || !meaning.glosses.empty(), "a found word has a gloss");
        FUZZ_CHECK(meaning.glosses.size() <= most, "no more glosses than asked for");
        for (const std::string& gloss : meaning.glosses)
            FUZZ_CHECK(isPlain(gloss), "every gloss is plain text");
        bool showable = false;
        for (const std::string& gloss : glosses)
            showable = showable || canSaySomething(gloss);
        FUZZ_CHECK(!showable || meaning.found, "a sense that defines something is shown");
    }
    return 0;
}

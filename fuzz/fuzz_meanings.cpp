// WordNet's files are read from wherever WNSEARCHDIR points, so their bytes
// can be anything. An input is an index file and a data file of nouns (split
// at its first NUL). Each index line must parse exactly when it is in
// WordNet's format, each data line must give the gloss WordNet's format
// gives it, and a look-up through the files must stay within its limits and
// give only glosses of whole data lines that start with their own offsets:
// all of them, in the index's order, when it was not cut short.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Meanings.h"
#include "WordNetLine.h"

namespace {

const rungle_fuzz::ScratchDir& scratch()
{
    static const rungle_fuzz::ScratchDir dir("rungle-fuzz-meanings");
    return dir;
}

// The other files of a WordNet, empty, written once.
void writeEmptyFiles()
{
    for (const char* name : {"index.verb", "index.adj", "index.adv", "data.verb", "data.adj", "data.adv"})
        rungle_fuzz::writeFile(scratch().file(name), "", 0);
}

// Limits that short inputs reach, or the game's own. No time limit: the
// same input must always do the same.
Meanings::Limits limitsFor(bool small)
{
    Meanings::Limits limits;
    if (small) {
        limits.senses = 4;
        limits.indexLine = 80;
        limits.dataLine = 64;
        limits.bytes = 600;
    }
    limits.time = std::chrono::hours(1);
    return limits;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    for (char c : line + " ") {
        if (c != ' ' && c != '\t') {
            field += c;
        } else if (!field.empty()) {
            fields.push_back(field);
            field.clear();
        }
    }
    return fields;
}

bool digits(const std::string& text, std::size_t fewest, std::size_t most, std::uint64_t& number)
{
    if (text.size() < fewest || text.size() > most)
        return false;
    number = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
}

// wndb(5WN): lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt
// tagsense_cnt synset_offset..., one offset for each synset, each of eight
// digits; the counts are of a few digits.
bool referenceIndex(const std::string& line, WordNetLine::Index& index)
{
    const std::vector<std::string> fields = fieldsOf(line);
    std::uint64_t synsets = 0;
    std::uint64_t pointers = 0;
    if (fields.size() < 4 || !digits(fields[2], 1, 9, synsets) || !digits(fields[3], 1, 9, pointers))
        return false;
    if (fields.size() != 4 + pointers + 2 + synsets || !digits(fields[5 + pointers], 1, 9, index.taggedSenses))
        return false;
    index.lemma = fields[0];
    index.offsets.clear();
    for (std::size_t i = fields.size() - synsets; i < fields.size(); ++i) {
        std::uint64_t offset = 0;
        if (!digits(fields[i], 8, 8, offset))
            return false;
        index.offsets.push_back(offset);
    }
    return true;
}

// The definition of a data line read at offset: only a line of printable
// text that starts with the offset in eight digits and a blank has one, the
// text after the first " | ", without leading blanks, up to its first quoted
// example, without blanks and semicolons at its end.
std::string referenceGloss(const std::string& line, std::uint64_t offset)
{
    std::uint64_t start = 0;
    if (line.size() < 9 || !digits(line.substr(0, 8), 8, 8, start) || start != offset || line[8] != ' ')
        return std::string();
    for (char c : line)
        if (static_cast<unsigned char>(c) < ' ' || c == '\x7f')
            return std::string();
    const std::size_t bar = line.find(" | ");
    if (bar == std::string::npos)
        return std::string();
    std::string gloss = line.substr(line.find_first_not_of(' ', bar + 3) == std::string::npos
                                        ? line.size()
                                        : line.find_first_not_of(' ', bar + 3));
    gloss = gloss.substr(0, gloss.find("; \""));
    while (!gloss.empty() && (gloss.back() == ' ' || gloss.back() == ';'))
        gloss.pop_back();
    return gloss;
}

// What the data file holds at offset for a look-up: the gloss of the whole
// line that starts there, if it ends in a line end within the longest line.
std::string glossInFile(const std::string& data, std::uint64_t offset, std::size_t longest)
{
    if (offset >= data.size() || (offset > 0 && data[offset - 1] != '\n'))
        return std::string();
    const std::size_t end = data.find('\n', offset);
    if (end == std::string::npos || end - offset > longest)
        return std::string();
    return referenceGloss(data.substr(offset, end - offset), offset);
}

void checkLines(const std::string& index, const std::string& data)
{
    for (const std::string& line : linesOf(index)) {
        WordNetLine::Index parsed;
        WordNetLine::Index expected;
        const bool accepted = WordNetLine::parseIndex(line, parsed);
        FUZZ_CHECK(accepted == referenceIndex(line, expected), "an index line parses exactly when it is in the format");
        if (accepted)
            FUZZ_CHECK(parsed.lemma == expected.lemma && parsed.taggedSenses == expected.taggedSenses &&
                           parsed.offsets == expected.offsets,
                       "an index line gives its lemma, its count of tagged senses and its offsets");
    }
    std::uint64_t start = 0;
    for (const std::string& line : linesOf(data)) {
        std::uint64_t own = 0;
        digits(line.substr(0, 8), 8, 8, own);
        for (std::uint64_t offset : {start, own, own + 1})
            FUZZ_CHECK(WordNetLine::glossAt(line, offset) == referenceGloss(line, offset),
                       "a data line gives its gloss only at its own offset");
        start += line.size() + 1;
    }
}

// The single index line's entry when a look-up must find it: its first
// field is a key the look-up can ask for (lower case, no control bytes) and
// the line is no longer than the longest.
bool findable(const std::string& index, const Meanings::Limits& limits, WordNetLine::Index& entry)
{
    const std::vector<std::string> lines = linesOf(index);
    if (lines.size() != 1 || lines[0].size() > limits.indexLine || !referenceIndex(lines[0], entry))
        return false;
    if (entry.lemma.size() > 100 || lines[0].compare(0, entry.lemma.size() + 1, entry.lemma + " ") != 0)
        return false;
    for (char c : entry.lemma)
        if ((c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) <= ' ')
            return false;
    return true;
}

void checkLookUps(const std::string& index, const std::string& data, const Meanings::Limits& limits)
{
    rungle_fuzz::writeFile(scratch().file("index.noun"), index.data(), index.size());
    rungle_fuzz::writeFile(scratch().file("data.noun"), data.data(), data.size());
    std::set<std::string> glosses;
    for (std::uint64_t offset = 0; offset < data.size(); ++offset)
        glosses.insert(glossInFile(data, offset, limits.dataLine));
    const Meanings meanings(scratch().file(""), limits);
    std::size_t asked = 0;
    for (const std::string& line : linesOf(index)) {
        WordNetLine::Index entry;
        if (!referenceIndex(line, entry) || ++asked > 3)
            continue;
        const Meanings::LookUp found = meanings.lookUp(entry.lemma);
        FUZZ_CHECK(found.bytesRead <= limits.bytes, "a look-up reads no more than its limit");
        FUZZ_CHECK(found.sensesFollowed <= limits.senses, "a look-up follows no more senses than its limit");
        FUZZ_CHECK(found.meanings.size() <= found.sensesFollowed, "each meaning comes from a sense followed");
        for (const Meaning& meaning : found.meanings)
            FUZZ_CHECK(meaning.partOfSpeech == Meaning::NOUN && !meaning.gloss.empty() && glosses.count(meaning.gloss),
                       "a gloss is that of a whole data line starting with its own offset");
    }
    WordNetLine::Index entry;
    if (!findable(index, limits, entry))
        return;
    const Meanings::LookUp found = meanings.lookUp(entry.lemma);
    if (!found.complete)
        return;
    std::vector<std::string> expected;
    std::set<std::uint64_t> seen;
    for (std::uint64_t offset : entry.offsets) {
        const std::string gloss = glossInFile(data, offset, limits.dataLine);
        if (seen.insert(offset).second && !gloss.empty())
            expected.push_back(gloss);
    }
    std::vector<std::string> got;
    for (const Meaning& meaning : found.meanings)
        got.push_back(meaning.gloss);
    FUZZ_CHECK(got == expected, "a look-up not cut short gives the gloss of every whole line its entry names");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    writeEmptyFiles();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses the limits.
    const auto files = rungle_fuzz::splitInput(data + 1, size - 1);
    checkLines(files.first, files.second);
    checkLookUps(files.first, files.second, limitsFor(data[0] & 1));
    return 0;
}

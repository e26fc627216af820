#include "Meanings.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <utility>

#include "SortedTextFile.h"

namespace {

const Meaning::PartOfSpeech PARTS_OF_SPEECH[] = {Meaning::NOUN, Meaning::VERB, Meaning::ADJECTIVE, Meaning::ADVERB};
// WordNet's own names for its files of each part of speech.
const char* const FILE_NAMES[] = {"noun", "verb", "adj", "adv"};
// A word no entry could have: WordNet's longest is under 80 letters.
const std::size_t MAX_KEY = 100;

// WordNet's rules for regular endings: a word that ends in `ending` may be
// the inflected form of the word with `base` in its place.
struct Rule
{
    const char* ending;
    const char* base;
};
const std::vector<Rule> NOUN_RULES = {{"s", ""},   {"ses", "s"},  {"xes", "x"},   {"zes", "z"},
                                      {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
const std::vector<Rule> VERB_RULES = {{"s", ""}, {"ies", "y"}, {"es", "e"},  {"es", ""},
                                      {"ed", "e"}, {"ed", ""},  {"ing", "e"}, {"ing", ""}};
const std::vector<Rule> ADJECTIVE_RULES = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};
const std::vector<Rule> NO_RULES;

const std::vector<Rule>& rulesOf(Meaning::PartOfSpeech partOfSpeech)
{
    switch (partOfSpeech) {
    case Meaning::NOUN:
        return NOUN_RULES;
    case Meaning::VERB:
        return VERB_RULES;
    case Meaning::ADJECTIVE:
        return ADJECTIVE_RULES;
    case Meaning::ADVERB:
        break;
    }
    return NO_RULES;
}

bool endsWith(const std::string& word, const std::string& ending)
{
    return word.size() >= ending.size() && word.compare(word.size() - ending.size(), ending.size(), ending) == 0;
}

// The word as WordNet's files spell their keys: lower case; empty for a
// text that cannot be one (blanks and control bytes would end a key early).
std::string keyOf(const std::string& word)
{
    if (word.empty() || word.size() > MAX_KEY)
        return std::string();
    std::string key = word;
    for (char& c : key) {
        if (static_cast<unsigned char>(c) <= ' ')
            return std::string();
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string field;
    while (in >> field)
        fields.push_back(field);
    return fields;
}

bool parseNumber(const std::string& text, int base, std::uint64_t& number)
{
    if (text.empty() || text.size() > 12)
        return false;
    char* end = nullptr;
    number = std::strtoull(text.c_str(), &end, base);
    return end && *end == '\0';
}

// The definition of a data line's gloss: the text after "| " up to WordNet's
// first quoted example.
std::string definitionOf(const std::string& dataLine)
{
    const std::size_t bar = dataLine.find(" | ");
    if (bar == std::string::npos)
        return std::string();
    std::size_t start = bar + 3;
    while (start < dataLine.size() && dataLine[start] == ' ')
        ++start;
    std::string gloss = dataLine.substr(start);
    const std::size_t example = gloss.find("; \"");
    if (example != std::string::npos)
        gloss.erase(example);
    while (!gloss.empty() && (gloss.back() == ' ' || gloss.back() == ';'))
        gloss.pop_back();
    return gloss;
}

} // namespace

const char* const Meanings::DEFAULT_FOLDER = "/usr/share/wordnet";

struct Meanings::Entry
{
    Meaning::PartOfSpeech partOfSpeech;
    std::string lemma;
    bool exact;
    // How many of its senses WordNet's tagged texts hold: how common it is.
    std::uint64_t taggedSenses;
    std::vector<std::uint64_t> offsets;
};

const char* Meaning::nameOf(PartOfSpeech partOfSpeech)
{
    switch (partOfSpeech) {
    case NOUN:
        return "noun";
    case VERB:
        return "verb";
    case ADJECTIVE:
        return "adjective";
    case ADVERB:
        return "adverb";
    }
    return "";
}

std::string Meanings::defaultFolder()
{
    const char* named = std::getenv("WNSEARCHDIR");
    return named && *named ? named : DEFAULT_FOLDER;
}

Meanings::Meanings(const std::string& folder) : folder(folder) {}

std::string Meanings::path(const char* name, Meaning::PartOfSpeech partOfSpeech) const
{
    const std::string part = FILE_NAMES[partOfSpeech];
    const std::string file = name[0] == '.' ? part + name : name + part;
    return folder + "/" + file;
}

bool Meanings::isAvailable() const
{
    for (Meaning::PartOfSpeech partOfSpeech : PARTS_OF_SPEECH) {
        if (!SortedTextFile(path("index.", partOfSpeech)).isOpen() ||
            !SortedTextFile(path("data.", partOfSpeech)).isOpen())
            return false;
    }
    return true;
}

namespace {

// The word itself, its irregular bases, then what the rules make of it: the
// forms that may have an entry, in that order, each once.
std::vector<std::string> candidatesOf(const std::string& key, Meaning::PartOfSpeech partOfSpeech,
                                      const SortedTextFile& exceptions)
{
    std::vector<std::string> candidates{key};
    const std::vector<std::string> irregular = fieldsOf(exceptions.findLine(key));
    for (std::size_t i = 1; i < irregular.size(); ++i)
        candidates.push_back(irregular[i]);
    // Words such as "glass" and "less" are not plurals.
    const bool notPlural = partOfSpeech == Meaning::NOUN && endsWith(key, "ss");
    for (const Rule& rule : rulesOf(partOfSpeech)) {
        if (!endsWith(key, rule.ending) || key.size() == std::string(rule.ending).size() || notPlural)
            continue;
        candidates.push_back(key.substr(0, key.size() - std::string(rule.ending).size()) + rule.base);
    }
    std::vector<std::string> unique;
    for (const std::string& candidate : candidates) {
        if (std::find(unique.begin(), unique.end(), candidate) == unique.end())
            unique.push_back(candidate);
    }
    return unique;
}

// An index line: lemma, part of speech, number of senses, number of kinds of
// link and the links, number of senses again, number of tagged senses, then
// the offset of each sense in the data file.
bool parseIndexLine(const std::string& line, std::uint64_t& taggedSenses, std::vector<std::uint64_t>& offsets)
{
    const std::vector<std::string> fields = fieldsOf(line);
    std::uint64_t senses = 0;
    std::uint64_t links = 0;
    if (fields.size() < 4 || !parseNumber(fields[2], 10, senses) || !parseNumber(fields[3], 10, links))
        return false;
    const std::size_t tagged = 4 + links + 1;
    if (links > fields.size() || tagged + 1 + senses != fields.size() || !parseNumber(fields[tagged], 10, taggedSenses))
        return false;
    offsets.clear();
    for (std::size_t i = tagged + 1; i < fields.size(); ++i) {
        std::uint64_t offset = 0;
        if (!parseNumber(fields[i], 10, offset))
            return false;
        offsets.push_back(offset);
    }
    return true;
}

} // namespace

std::vector<std::string> Meanings::baseFormsOf(const std::string& word, Meaning::PartOfSpeech partOfSpeech) const
{
    const std::string key = keyOf(word);
    if (key.empty())
        return {};
    const SortedTextFile index(path("index.", partOfSpeech));
    const SortedTextFile exceptions(path(".exc", partOfSpeech));
    std::vector<std::string> found;
    for (const std::string& candidate : candidatesOf(key, partOfSpeech, exceptions)) {
        if (!index.findLine(candidate).empty())
            found.push_back(candidate);
    }
    return found;
}

std::vector<Meanings::Entry> Meanings::entriesOf(const std::string& word) const
{
    const std::string key = keyOf(word);
    std::vector<Entry> entries;
    if (key.empty())
        return entries;
    for (Meaning::PartOfSpeech partOfSpeech : PARTS_OF_SPEECH) {
        const SortedTextFile index(path("index.", partOfSpeech));
        if (!index.isOpen())
            continue;
        const SortedTextFile exceptions(path(".exc", partOfSpeech));
        for (const std::string& candidate : candidatesOf(key, partOfSpeech, exceptions)) {
            Entry entry{partOfSpeech, candidate, candidate == key, 0, {}};
            if (parseIndexLine(index.findLine(candidate), entry.taggedSenses, entry.offsets))
                entries.push_back(std::move(entry));
        }
    }
    // The likeliest reading first; between equals the word's own entry,
    // then nouns, verbs, adjectives and adverbs.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.taggedSenses != b.taggedSenses)
            return a.taggedSenses > b.taggedSenses;
        return a.exact && !b.exact;
    });
    return entries;
}

std::vector<Meaning> Meanings::meaningsOf(const std::string& word, std::size_t most) const
{
    std::vector<Meaning> meanings;
    std::set<std::pair<int, std::uint64_t>> seen;
    for (const Entry& entry : entriesOf(word)) {
        const SortedTextFile data(path("data.", entry.partOfSpeech));
        for (std::uint64_t offset : entry.offsets) {
            if (meanings.size() >= most)
                return meanings;
            if (!seen.insert({entry.partOfSpeech, offset}).second)
                continue;
            const std::string line = data.lineAt(offset);
            std::uint64_t lineOffset = 0;
            // A line that does not start with its own offset is not the
            // sense the index named: the files do not belong together.
            if (!parseNumber(line.substr(0, line.find(' ')), 10, lineOffset) || lineOffset != offset)
                continue;
            const std::string gloss = definitionOf(line);
            if (!gloss.empty())
                meanings.push_back(Meaning{entry.partOfSpeech, entry.lemma, gloss});
        }
    }
    return meanings;
}

#include "Meanings.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <utility>

#include "ReadBudget.h"
#include "SortedTextFile.h"
#include "WordNetLine.h"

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

// An exception line: an inflected form, then the base forms it has.
std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t blank = std::min(line.find(' ', at), line.size());
        if (blank > at)
            fields.push_back(line.substr(at, blank - at));
        at = blank + 1;
    }
    return fields;
}

} // namespace

const char* const Meanings::DEFAULT_FOLDER = "/usr/share/wordnet";

struct Meanings::Entry
{
    Meaning::PartOfSpeech partOfSpeech;
    bool exact;
    WordNetLine::Index index;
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

Meanings::Meanings(const std::string& folder) : Meanings(folder, Limits()) {}

Meanings::Meanings(const std::string& folder, const Limits& limits) : folder(folder), limits(limits) {}

ReadBudget Meanings::budget() const
{
    return ReadBudget(limits.bytes, limits.time);
}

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

} // namespace

std::vector<std::string> Meanings::baseFormsOf(const std::string& word, Meaning::PartOfSpeech partOfSpeech) const
{
    const std::string key = keyOf(word);
    if (key.empty())
        return {};
    ReadBudget spending = budget();
    const SortedTextFile index(path("index.", partOfSpeech), limits.indexLine, &spending);
    const SortedTextFile exceptions(path(".exc", partOfSpeech), limits.indexLine, &spending);
    std::vector<std::string> found;
    for (const std::string& candidate : candidatesOf(key, partOfSpeech, exceptions)) {
        if (!index.findLine(candidate).empty())
            found.push_back(candidate);
    }
    return found;
}

std::vector<Meanings::Entry> Meanings::entriesOf(const std::string& word, ReadBudget& spending) const
{
    const std::string key = keyOf(word);
    std::vector<Entry> entries;
    if (key.empty())
        return entries;
    for (Meaning::PartOfSpeech partOfSpeech : PARTS_OF_SPEECH) {
        const SortedTextFile index(path("index.", partOfSpeech), limits.indexLine, &spending);
        if (!index.isOpen())
            continue;
        const SortedTextFile exceptions(path(".exc", partOfSpeech), limits.indexLine, &spending);
        for (const std::string& candidate : candidatesOf(key, partOfSpeech, exceptions)) {
            Entry entry{partOfSpeech, candidate == key, {}};
            if (WordNetLine::parseIndex(index.findLine(candidate), entry.index) && entry.index.lemma == candidate)
                entries.push_back(std::move(entry));
        }
    }
    // The word's own entries before any inflection's ("seed" is a seed
    // before it is "see" + d), each the likeliest reading first; between
    // equals nouns, verbs, adjectives and adverbs.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.exact != b.exact)
            return a.exact;
        return a.index.taggedSenses > b.index.taggedSenses;
    });
    return entries;
}

std::vector<Meaning> Meanings::meaningsOf(const std::string& word, std::size_t most) const
{
    return lookUp(word, most).meanings;
}

Meanings::LookUp Meanings::lookUp(const std::string& word, std::size_t most) const
{
    LookUp result;
    ReadBudget spending = budget();
    std::set<std::pair<int, std::uint64_t>> seen;
    for (const Entry& entry : entriesOf(word, spending)) {
        if (result.meanings.size() >= most || spending.exhausted() || !result.complete)
            break;
        const SortedTextFile data(path("data.", entry.partOfSpeech), limits.dataLine, &spending);
        for (std::uint64_t offset : entry.index.offsets) {
            if (result.meanings.size() >= most || spending.exhausted())
                break;
            if (!seen.insert({entry.partOfSpeech, offset}).second)
                continue;
            if (result.sensesFollowed == limits.senses) {
                result.complete = false;
                break;
            }
            ++result.sensesFollowed;
            // A line that is not whole, or does not start with its own
            // offset, is not the sense the index named: the files are
            // damaged or do not belong together.
            const std::string gloss = WordNetLine::glossAt(data.wholeLineAt(offset), offset);
            if (!gloss.empty())
                result.meanings.push_back(Meaning{entry.partOfSpeech, entry.index.lemma, gloss});
        }
    }
    result.bytesRead = spending.bytesSpent();
    result.complete = result.complete && !spending.exhausted();
    return result;
}

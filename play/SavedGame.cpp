#include "SavedGame.h"

#include <cctype>
#include <sstream>

#include "DataFile.h"
#include "WordLine.h"

namespace {

const char* const HEADER = "rungle saved game 1";
const char* const KEYS[] = {"start", "end", "shortest", "length", "words", "daily", "hints", "position", "chain"};
// Lines added later, which older files lack.
const char* const LATER_KEYS[] = {"kind", "helped", "clue-ladder", "clue-letters"};

bool isDate(const std::string& text)
{
    if (text.empty())
        return true;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 4 && i != 7 && !std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

std::string numbersLine(const std::vector<std::size_t>& numbers)
{
    std::string line;
    for (std::size_t number : numbers)
        line += (line.empty() ? "" : " ") + std::to_string(number);
    return line;
}

// Letters a word can have: far past any word's, well inside an int.
bool parseNumbers(const std::string& line, std::vector<std::size_t>& numbers)
{
    std::vector<std::string> parts;
    if (!WordLine::parse(line, parts))
        return false;
    numbers.clear();
    for (const std::string& part : parts) {
        int number = 0;
        if (!DataFile::parseNumber(part, number) || number < 0 || number > 1000)
            return false;
        numbers.push_back(static_cast<std::size_t>(number));
    }
    return true;
}

// A clue ladder's lines come together, a letter count for each word.
bool readClueLadder(DataFile::Values& values, SavedGame& read)
{
    const std::size_t lines = values.count("clue-ladder") + values.count("clue-letters");
    if (lines == 0)
        return true;
    return lines == 2 && WordLine::parse(values["clue-ladder"], read.clueLadder) &&
           parseNumbers(values["clue-letters"], read.shownLetters) && read.clueLadder.size() >= 2 &&
           read.shownLetters.size() == read.clueLadder.size();
}

} // namespace

bool SavedGame::operator==(const SavedGame& other) const
{
    return startWord == other.startWord && endWord == other.endWord && shortestPath == other.shortestPath &&
           chain == other.chain && position == other.position && hints == other.hints &&
           settings == other.settings && dailyDate == other.dailyDate && kind == other.kind && helped == other.helped &&
           clueLadder == other.clueLadder && shownLetters == other.shownLetters;
}

std::string SavedGame::toText() const
{
    std::ostringstream out;
    out << HEADER << '\n'
        << "start=" << startWord << '\n'
        << "end=" << endWord << '\n'
        << "shortest=" << shortestPath << '\n'
        << "length=" << Settings::name(settings.length) << '\n'
        << "words=" << Settings::name(settings.words) << '\n'
        << "daily=" << dailyDate << '\n'
        << "hints=" << hints << '\n'
        << "position=" << position << '\n'
        << "chain=" << WordLine::join(chain) << '\n';
    out << "kind=" << GameKind::name(kind) << '\n' << "helped=" << (helped ? 1 : 0) << '\n';
    if (!clueLadder.empty())
        out << "clue-ladder=" << WordLine::join(clueLadder) << '\n'
            << "clue-letters=" << numbersLine(shownLetters) << '\n';
    return out.str();
}

bool SavedGame::fromText(const std::string& text)
{
    DataFile::Values values;
    if (!DataFile::parseValues(text, HEADER, values))
        return false;
    std::size_t later = 0;
    for (const char* key : LATER_KEYS)
        later += values.count(key);
    if (values.size() != std::size(KEYS) + later)
        return false;
    for (const char* key : KEYS)
        if (values.count(key) == 0)
            return false;

    SavedGame read;
    read.startWord = values["start"];
    read.endWord = values["end"];
    read.dailyDate = values["daily"];
    int position = 0;
    if (!WordLine::isWord(read.startWord) || !WordLine::isWord(read.endWord) || !isDate(read.dailyDate) ||
        !DataFile::parseNumber(values["shortest"], read.shortestPath) || !DataFile::parseNumber(values["hints"], read.hints) ||
        !DataFile::parseNumber(values["position"], position) || !Settings::parse(values["length"], read.settings.length) ||
        !Settings::parse(values["words"], read.settings.words) || !WordLine::parse(values["chain"], read.chain))
        return false;
    if (read.shortestPath < 1 || position < 1 || static_cast<std::size_t>(position) > read.chain.size() ||
        read.chain.front() != read.startWord)
        return false;
    read.position = static_cast<unsigned int>(position);
    if (values.count("kind") && !GameKind::parse(values["kind"], read.kind))
        return false;
    if (values.count("helped")) {
        if (values["helped"] != "0" && values["helped"] != "1")
            return false;
        read.helped = values["helped"] == "1";
    }
    if (!readClueLadder(values, read))
        return false;
    *this = read;
    return true;
}

#include "ClueLadder.h"

namespace {

bool continues(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t charactersOf(const std::string& word)
{
    std::size_t count = 0;
    for (char c : word)
        if (!continues(c))
            ++count;
    return count;
}

// The bytes of the first letters of word.
std::string firstLetters(const std::string& word, std::size_t letters)
{
    std::size_t at = 0;
    for (std::size_t counted = 0; at < word.size() && counted < letters; ++counted) {
        ++at;
        while (at < word.size() && continues(word[at]))
            ++at;
    }
    return word.substr(0, at);
}

const std::string NO_CLUE;

} // namespace

ClueLadder::ClueLadder(std::vector<std::string> words, std::vector<std::string> rungClues)
{
    if (words.size() < 2 || rungClues.size() + 2 != words.size())
        return;
    ladder = std::move(words);
    clues.push_back(std::string());
    for (std::string& clue : rungClues)
        clues.push_back(std::move(clue));
    clues.push_back(std::string());
    shownLetters.assign(ladder.size(), 0);
}

const std::string& ClueLadder::clueAt(std::size_t place) const
{
    return isRung(place) ? clues[place] : NO_CLUE;
}

std::size_t ClueLadder::lettersAt(std::size_t place) const
{
    return place < ladder.size() ? charactersOf(ladder[place]) : 0;
}

std::size_t ClueLadder::shownAt(std::size_t place) const
{
    return place < shownLetters.size() ? shownLetters[place] : 0;
}

std::string ClueLadder::shownLettersAt(std::size_t place) const
{
    return place < ladder.size() ? firstLetters(ladder[place], shownAt(place)) : std::string();
}

bool ClueLadder::showLetter(std::size_t place)
{
    if (!isRung(place))
        return false;
    if (shownLetters[place] < lettersAt(place))
        ++shownLetters[place];
    return shownLetters[place] == lettersAt(place);
}

bool ClueLadder::setShown(const std::vector<std::size_t>& letters)
{
    if (letters.size() != ladder.size())
        return false;
    for (std::size_t place = 0; place < ladder.size(); ++place)
        if (letters[place] > (isRung(place) ? lettersAt(place) : 0))
            return false;
    shownLetters = letters;
    return true;
}

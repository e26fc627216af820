#include "WordListUtil.h"

#include "Alphabet.h"
#include "Match.h"
#include "NeighbourGraph.h"

namespace {

template <typename Generate>
std::vector<std::string> collect(const std::string& word, Generate generate)
{
    std::vector<std::string> candidates;
    std::string buffer;
    auto keep = [&candidates](const std::string& candidate) { candidates.push_back(candidate); };
    generate(word, buffer, keep);
    return candidates;
}

} // namespace

const std::vector<unsigned char>& WordListUtil::aToZ()
{
    static const std::vector<unsigned char> letters = [] {
        std::vector<unsigned char> all;
        for (unsigned char c = 'a'; c <= 'z'; ++c)
            all.push_back(c);
        return all;
    }();
    return letters;
}

std::vector<std::string> WordListUtil::deleteLetter(const std::string& word)
{
    return collect(word, [](const std::string& w, std::string& b, auto& v) { forEachDeletion(w, b, v); });
}

std::vector<std::string> WordListUtil::changeLetter(const std::string& word)
{
    return collect(word, [](const std::string& w, std::string& b, auto& v) { forEachChange(w, aToZ(), b, v); });
}

std::vector<std::string> WordListUtil::addLetter(const std::string& word)
{
    return collect(word, [](const std::string& w, std::string& b, auto& v) { forEachAddition(w, aToZ(), b, v); });
}

std::set<std::string> WordListUtil::nextWords(const std::string& word, const Dictionary& dictionary)
{
    // The game's own dictionary answers from its word graph once that is
    // built, without trying 53n + 26 candidates; until then, and for any
    // other dictionary, the candidates are tried, over the units of the
    // dictionary's alphabet as the graph tries them. Both give the same words.
    if (const NeighbourGraph* graph = Match::builtNeighbourGraphOf(dictionary))
        return graph->nextWords(word);
    const Alphabet alphabet = Alphabet::of(dictionary);
    std::string units;
    alphabet.toUnits(word, units);
    std::set<std::string> nextWordsSet;
    std::string buffer;
    std::string spelled;
    forEachCandidate(units, alphabet.letters(), buffer, [&](const std::string& candidate) {
        spelled.clear();
        if (alphabet.toWord(candidate, spelled) && spelled != word && dictionary.find(spelled) != dictionary.end())
            nextWordsSet.insert(spelled);
    });
    return nextWordsSet;
}

std::string WordListUtil::firstWord(const std::string& s)
{
    return s.substr(0, s.find(' '));
}

std::string WordListUtil::secondWord(const std::string& s)
{
    const std::string::size_type pos = s.find(' ');
    return pos == std::string::npos ? s : s.substr(pos + 1);
}

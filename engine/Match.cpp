#include "Match.h"

#include <ctime>
#include <iostream>
#include <iterator>
#include <random>

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_int_distribution.hpp>
#include <boost/random/variate_generator.hpp>
#include <boost/regex.hpp>

#include "WordListUtil.h"
#include "WordSearch.h"

Match* Match::matchInstance = nullptr;

namespace {

// Two games started in the same second must not draw the same pairs, so the
// time alone is not enough.
boost::uint32_t randomSeed()
{
    boost::uint32_t seed = static_cast<boost::uint32_t>(std::time(nullptr));
    try {
        std::random_device device;
        seed ^= device() + 0x9E3779B9u + (seed << 6) + (seed >> 2);
    } catch (const std::exception&) {
        // No source of randomness: the time and the clock's ticks will do.
        seed ^= static_cast<boost::uint32_t>(std::clock());
    }
    return seed;
}

} // namespace

Match* Match::instance()
{
    if (!matchInstance)
        matchInstance = new Match();
    return matchInstance;
}

Match* Match::instanceFromFile(const std::string& path)
{
    if (!matchInstance)
        matchInstance = new Match(path);
    return matchInstance;
}

Match::Match()
{
    setupDictionary(dictionary);
}

Match::Match(const std::string& path)
{
    loadWordList(path, dictionary);
}

Match::~Match()
{
    if (matchInstance == this)
        matchInstance = nullptr;
}

void Match::setupDictionary(Dictionary& dictionary)
{
    loadWordList("word_list.txt", dictionary);
    if (!load.opened())
        std::cerr << "word_list.txt could not be opened for reading!" << std::endl;
}

void Match::loadWordList(const std::string& path, Dictionary& dictionary)
{
    load = WordListFile::load(path, dictionary);
    if (!load.leftOutNote().empty())
        std::cerr << load.leftOutNote() << std::endl;
}

bool Match::loadDictionaryFile(const std::string& path, Dictionary& dictionary)
{
    return WordListFile::load(path, dictionary).opened();
}

std::string Match::getRandomWordFromDictionary()
{
    const std::size_t numWords = dictionary.size();
    if (numWords == 0)
        return std::string();
    std::call_once(wordIndexBuilt, [this] {
        wordIndex.reserve(dictionary.size());
        for (const std::string& word : dictionary)
            wordIndex.push_back(&word);
    });

    static boost::mt19937 rng(randomSeed());
    boost::random::uniform_int_distribution<std::size_t> zero_to_numwords(0, numWords - 1);
    boost::variate_generator<boost::mt19937&, boost::random::uniform_int_distribution<std::size_t>>
        randomWordNumber(rng, zero_to_numwords);
    return *wordIndex[randomWordNumber()];
}

std::vector<std::string> Match::keyVectorFromMap(const WordGraph& m) const
{
    std::vector<std::string> keys;
    keys.reserve(m.size());
    for (const WordGraph::value_type& entry : m)
        keys.push_back(entry.first);
    return keys;
}

std::vector<std::string> Match::match(const WordGraph& m1, const WordGraph& m2) const
{
    // The first key of m1, in m1's order, that m2 also holds.
    for (const WordGraph::value_type& entry : m1) {
        const WordGraph::const_iterator other = m2.find(entry.first);
        if (other == m2.end())
            continue;
        std::vector<std::string> path = entry.second;
        const std::vector<std::string>& back = other->second;
        path.insert(path.end(), back.rbegin() + 1, back.rend());
        return path;
    }
    return std::vector<std::string>();
}

std::vector<std::string> Match::shortestPathFromStartWordToEndWord(
    std::string startWord, std::string endWord, const std::atomic<bool>* stop) const
{
    startWord = trimWord(startWord);
    endWord = trimWord(endWord);
    convertToLowerCase(startWord);
    convertToLowerCase(endWord);

    WordSearch startWordSearch(startWord, dictionary);
    WordSearch endWordSearch(endWord, dictionary);
    bool isStartTurn = true;
    for (;;) {
        std::vector<std::string> matchPath =
            match(startWordSearch.getWordsCurrent(), endWordSearch.getWordsCurrent());
        if (!matchPath.empty())
            return matchPath;

        WordSearch& pWordSearch = isStartTurn ? startWordSearch : endWordSearch;
        const int numberWordsEverUsed = pWordSearch.getNumberWordsEverUsed();
        pWordSearch.allPermutations(stop);
        if (stop && stop->load(std::memory_order_relaxed))
            return std::vector<std::string>();
        if (pWordSearch.getNumberWordsEverUsed() == numberWordsEverUsed)
            return std::vector<std::string>();
        isStartTurn = !isStartTurn;
    }
}

std::string Match::trimWord(std::string word)
{
    const std::string::size_type first = word.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    const std::string::size_type last = word.find_last_not_of(" \t");
    return word.substr(first, last - first + 1);
}

void Match::convertToLowerCase(std::string& word)
{
    // A to Z only, whatever the locale: the C library's tolower follows
    // LC_CTYPE, which the window takes from the environment, and in a Turkish
    // locale leaves 'I' alone (UTF-8) or makes it a dotless i (ISO-8859-9),
    // while single-byte locales also lower bytes above 127 (the Latin-5
    // capital dotted I even to a plain 'i').
    for (char& c : word)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

std::string Match::validateInput(std::string startWord, std::string endWord) const
{
    startWord = trimWord(startWord);
    endWord = trimWord(endWord);
    convertToLowerCase(startWord);
    convertToLowerCase(endWord);

    std::string result;
    if (startWord.empty()) {
        result = "Please enter starting word.";
    } else if (endWord.empty()) {
        result = "Please enter ending word.";
    } else if (startWord.find_first_of(" \t") != std::string::npos) {
        result = "More than one word entered for starting word.";
    } else if (endWord.find_first_of(" \t") != std::string::npos) {
        result = "More than one word entered for ending word.";
    } else {
        static const boost::regex lettersOnly("[a-z]*");
        if (!boost::regex_match(startWord, lettersOnly)) {
            result = "Your starting word contains non-letter characters.";
        } else if (!boost::regex_match(endWord, lettersOnly)) {
            result = "Your ending word contains non-letter characters.";
        } else if (dictionary.find(startWord) == dictionary.end()) {
            result = "Your starting word, \"" + WordListUtil::shortenForDisplay(startWord) +
                     "\", is not in the dictionary.";
        } else if (dictionary.find(endWord) == dictionary.end()) {
            result = "Your ending word, \"" + WordListUtil::shortenForDisplay(endWord) +
                     "\", is not in the dictionary.";
        }
    }
    return result;
}

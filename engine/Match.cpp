#include "Match.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <iterator>
#include <random>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_int_distribution.hpp>
#include <boost/random/variate_generator.hpp>

#include "ErrorLine.h"
#include "InvisibleCharacters.h"
#include "NeighbourGraph.h"
#include "NeighbourGraphBuilder.h"
#include "StopFlag.h"
#include "StringConversion.h"
#include "UnicodeLetters.h"

std::atomic<Match*> Match::matchInstance{nullptr};
std::mutex Match::instanceLock;

namespace {

// How often a caller waiting for another's build of the word graph looks at
// its own stop flag, which nobody signals.
const std::chrono::milliseconds GRAPH_WAIT_SLICE(5);

// The build's scratch arrays take more than the graph itself and are free
// once it is done; glibc would keep their pages for the process otherwise.
void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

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

// Once the instance is there, callers take it without the lock: the release
// store publishes it whole, loaded words included, to the acquire load.
template <typename Make>
Match* Match::instanceMadeBy(Make make)
{
    if (Match* match = matchInstance.load(std::memory_order_acquire))
        return match;
    std::lock_guard<std::mutex> lock(instanceLock);
    Match* match = matchInstance.load(std::memory_order_relaxed);
    if (!match) {
        match = make();
        matchInstance.store(match, std::memory_order_release);
    }
    return match;
}

Match* Match::instance()
{
    return instanceMadeBy([] { return new Match(); });
}

Match* Match::instanceFromFile(const std::string& path)
{
    return instanceMadeBy([&path] { return new Match(path); });
}

Match* Match::instanceFromWords(const std::vector<std::string>& words)
{
    return instanceMadeBy([&words] { return new Match(words); });
}

Match* Match::instanceFromWordViews(const std::vector<std::string_view>& words)
{
    return instanceMadeBy([&words] { return new Match(words); });
}

Match* Match::instanceFromWordViews(const std::vector<std::string_view>& words, const std::function<void()>& building)
{
    return instanceMadeBy([&words, &building] {
        building();
        return new Match(words);
    });
}

const NeighbourGraph* Match::builtNeighbourGraphOf(const Dictionary& dictionary)
{
    const Match* match = matchInstance.load(std::memory_order_acquire);
    return match && &match->dictionary == &dictionary ? match->builtNeighbourGraph() : nullptr;
}

Match::Match()
{
    setupDictionary(dictionary);
}

Match::Match(const std::string& path)
{
    loadWordList(path, dictionary);
}

Match::Match(const std::vector<std::string>& words) : dictionary(words.begin(), words.end())
{
}

// Room for every byte first: a large list is not copied as its store grows.
Match::Match(const std::vector<std::string_view>& words)
{
    std::size_t bytes = 0;
    for (const std::string_view word : words)
        bytes += word.size();
    dictionary.reserve(words.size(), bytes);
    for (const std::string_view word : words)
        dictionary.insert(word);
}

// Whoever built or waited for the graph has returned by now: the threads
// are joined before the instance goes, so nothing is left to wait for.
Match::~Match()
{
    if (matchInstance == this)
        matchInstance = nullptr;
}

void Match::setupDictionary(Dictionary& dictionary)
{
    loadWordList("word_list.txt", dictionary);
    if (!load.opened())
        ErrorLine::write("word_list.txt could not be opened for reading!");
}

void Match::loadWordList(const std::string& path, Dictionary& dictionary)
{
    load = WordListFile::load(path, dictionary);
    if (!load.leftOutNote().empty())
        ErrorLine::write(load.leftOutNote());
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
    static boost::mt19937 rng(randomSeed());
    boost::random::uniform_int_distribution<std::size_t> zero_to_numwords(0, numWords - 1);
    boost::variate_generator<boost::mt19937&, boost::random::uniform_int_distribution<std::size_t>>
        randomWordNumber(rng, zero_to_numwords);
    return std::string(dictionary.wordAt(randomWordNumber()));
}

std::vector<std::string> Match::keyVectorFromMap(const SearchFrontier& frontier) const
{
    std::vector<std::string> keys;
    keys.reserve(frontier.size());
    for (const SearchFrontier::value_type& entry : frontier)
        keys.push_back(entry.first);
    return keys;
}

std::vector<std::string> Match::match(const SearchFrontier& fromStart, const SearchFrontier& fromEnd) const
{
    for (const SearchFrontier::value_type& entry : fromStart) {
        const SearchFrontier::const_iterator other = fromEnd.find(entry.first);
        if (other == fromEnd.end())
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
    startWord = typedWord(startWord);
    endWord = typedWord(endWord);

    // A word is its own ladder, in the dictionary or not: no need to wait.
    if (startWord == endWord)
        return std::vector<std::string>{startWord};
    const NeighbourGraph* words = neighbourGraph(stop);
    if (!words)
        return std::vector<std::string>();
    return words->shortestPath(startWord, endWord, stop);
}

const NeighbourGraph* Match::neighbourGraph(const std::atomic<bool>* stop) const
{
    if (const NeighbourGraph* ready = builtNeighbourGraph())
        return ready;
    std::unique_lock<std::mutex> lock(graphLock);
    while (!graph && graphBuilding) {
        if (stopped(stop))
            return nullptr;
        graphChanged.wait_for(lock, GRAPH_WAIT_SLICE);
    }
    if (graph)
        return graph.get();
    if (stopped(stop))
        return nullptr;

    graphBuilding = true;
    lock.unlock();
    // Whatever ends the build, a stop or a failure to find memory, the next
    // caller must be free to try again.
    struct Done {
        const Match& match;
        ~Done()
        {
            std::lock_guard<std::mutex> done(match.graphLock);
            match.graphBuilding = false;
            match.graphChanged.notify_all();
        }
    } done{*this};
    std::unique_ptr<const NeighbourGraph> built = NeighbourGraphBuilder::build(dictionary, stop);
    if (!built)
        return nullptr;
    returnFreedMemory();
    std::lock_guard<std::mutex> store(graphLock);
    graph = std::move(built);
    readyGraph.store(graph.get(), std::memory_order_release);
    return graph.get();
}

std::string Match::trimWord(std::string word)
{
    const std::string::size_type first = word.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    const std::string::size_type last = word.find_last_not_of(" \t");
    return word.substr(first, last - first + 1);
}

// The invisible characters are dropped rather than named in a refusal: the
// player sees the word without them and could not find them in the field to
// delete them, and a direction mark quoted in a message would turn its line
// around. No word list a player reads holds one inside a word.
std::string Match::typedWord(std::string word)
{
    word = trimWord(InvisibleCharacters::withoutFormat(word));
    convertToLowerCase(word);
    return word;
}

void Match::convertToLowerCase(std::string& word)
{
    // Our own tables, whatever the locale: the C library's tolower follows
    // LC_CTYPE, which the window takes from the environment, and in a Turkish
    // locale leaves 'I' alone (UTF-8) or makes it a dotless i (ISO-8859-9),
    // while single-byte locales also lower bytes above 127 (the Latin-5
    // capital dotted I even to a plain 'i') and so break UTF-8 apart.
    bool ascii = true;
    for (char& c : word) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    }
    if (!ascii)
        word = UnicodeLetters::lowered(word);
}

// Marks a text for the translators; the window translates it when it shows it.
#define N_(text) text

std::string Match::validateInput(std::string startWord, std::string endWord) const
{
    const InputProblem problem = checkInput(startWord, endWord);
    if (!problem.message)
        return std::string();
    std::string result = problem.message;
    const std::string::size_type at = result.find("%s");
    if (at != std::string::npos)
        result.replace(at, 2, problem.word);
    return result;
}

Match::InputProblem Match::checkInput(std::string startWord, std::string endWord) const
{
    startWord = typedWord(startWord);
    endWord = typedWord(endWord);

    InputProblem problem;
    if (startWord.empty()) {
        problem.message = N_("Please enter starting word.");
    } else if (endWord.empty()) {
        problem.message = N_("Please enter ending word.");
    } else if (startWord.find_first_of(" \t") != std::string::npos) {
        problem.message = N_("More than one word entered for starting word.");
    } else if (endWord.find_first_of(" \t") != std::string::npos) {
        problem.message = N_("More than one word entered for ending word.");
    } else {
        // Letters of any script pass: digits, punctuation, symbols and bytes
        // that are no UTF-8 do not.
        if (!UnicodeLetters::allLetters(startWord)) {
            problem.message = N_("Your starting word contains non-letter characters.");
        } else if (!UnicodeLetters::allLetters(endWord)) {
            problem.message = N_("Your ending word contains non-letter characters.");
        } else if (dictionary.find(startWord) == dictionary.end()) {
            problem.message = N_("Your starting word, \"%s\", is not in the dictionary.");
            problem.word = StringConversion::shortenForDisplay(startWord);
        } else if (dictionary.find(endWord) == dictionary.end()) {
            problem.message = N_("Your ending word, \"%s\", is not in the dictionary.");
            problem.word = StringConversion::shortenForDisplay(endWord);
        }
    }
    return problem;
}

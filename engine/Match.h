#ifndef RUNGLE_MATCH_H
#define RUNGLE_MATCH_H

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "WordListFile.h"
#include "WordTypes.h"

class NeighbourGraph;

// The word engine's single point of entry: owns the dictionary and offers
// the random word, the shortest-path search and the validation of typed words.
//
// The searches walk the dictionary's word graph. Loading does not build it,
// so that the window appears as soon as the words are read: the first caller
// that needs the graph builds it (in the game, the pair generator, at once)
// while later ones wait, and each can give up on its own stop flag.
class Match
{
public:
    // The first call loads "word_list.txt" from the working directory.
    // Safe from any thread: a caller that comes while another's first call
    // is loading waits for that load.
    static Match* instance();
    // Like instance(), but a first call loads the given word list instead;
    // the dictionary is empty when that file cannot be read.
    static Match* instanceFromFile(const std::string& path);
    // Like instance(), but a first call takes these words (a language's
    // list, LanguageWordList, made in memory) instead of reading a file.
    static Match* instanceFromWords(const std::vector<std::string>& words);
    // The same from views into a buffer the caller keeps until it returns:
    // a kept list read back (LanguageListCache) without a string a word.
    static Match* instanceFromWordViews(const std::vector<std::string_view>& words);
    // The same, calling building() once this instance is being made: from
    // then on a first caller of instance() waits for it rather than reading
    // "word_list.txt". Not called when an instance was already there.
    static Match* instanceFromWordViews(const std::vector<std::string_view>& words,
                                        const std::function<void()>& building);
    // Deleting the instance ends the singleton: the next instance() call
    // builds and loads a new one.
    ~Match();

    // Fills the set from the given file; false when it cannot be opened.
    static bool loadDictionaryFile(const std::string& path, Dictionary& dictionary);
    // How the instance's word list was read, and why it holds no words if so.
    const WordListLoad& getLoad() const { return load; }

    const Dictionary& getDictionary() const { return dictionary; }
    // Each word equally likely; the empty string when the dictionary is empty.
    // Only one thread may draw.
    std::string getRandomWordFromDictionary();

    // The ladder from startWord to endWord (both read as typedWord reads them),
    // empty when they are not connected or when stop was set during the
    // search, or while it waited for the word graph.
    std::vector<std::string> shortestPathFromStartWordToEndWord(
        std::string startWord, std::string endWord, const std::atomic<bool>* stop = nullptr) const;

    // The dictionary's word graph, built by this call when nobody has built
    // it yet, waited for while another caller builds it. Null when stop is
    // set before the graph is there: the build it gave up is left to the
    // next caller.
    const NeighbourGraph* neighbourGraph(const std::atomic<bool>* stop = nullptr) const;
    // The word graph if it is built, else null, without waiting.
    const NeighbourGraph* builtNeighbourGraph() const { return readyGraph.load(std::memory_order_acquire); }
    // The built word graph of the instance's dictionary, when that is the
    // dictionary given and its graph is built; null otherwise.
    static const NeighbourGraph* builtNeighbourGraphOf(const Dictionary& dictionary);

    static std::string trimWord(std::string word);
    // Capitals of any script to their small letters (UnicodeLetters: Ä to ä,
    // ẞ to ß), whatever the locale; bytes that are not UTF-8 stay.
    static void convertToLowerCase(std::string& word);
    // A word as typed, as it is looked up: without its format characters
    // (zero-width spaces, direction marks, soft hyphens: InvisibleCharacters),
    // trimmed and lower-cased.
    static std::string typedWord(std::string word);

    // The first problem with the two typed words (read as typedWord reads
    // them), or the empty string.
    std::string validateInput(std::string startWord, std::string endWord) const;
    // The same problem as a message with a "%s" where it quotes a word (so
    // that it can be translated), and that word, shortened for display.
    struct InputProblem
    {
        const char* message = nullptr; // null when the words are good
        std::string word;
    };
    InputProblem checkInput(std::string startWord, std::string endWord) const;

private:
    Match();
    explicit Match(const std::string& path);
    explicit Match(const std::vector<std::string>& words);
    explicit Match(const std::vector<std::string_view>& words);
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // Fills the set from "word_list.txt" in the working directory.
    void setupDictionary(Dictionary& dictionary);
    void loadWordList(const std::string& path, Dictionary& dictionary);
    // The instance, made by make() when there is none yet.
    template <typename Make>
    static Match* instanceMadeBy(Make make);

    // The path from fromStart's starting word to fromEnd's through the first
    // word, in fromStart's order, that both frontiers hold; empty when they
    // share none. The searches meet on the word graph instead: this joining
    // of two frontiers is kept for its tests.
    std::vector<std::string> match(const SearchFrontier& fromStart, const SearchFrontier& fromEnd) const;
    // The words of the frontier, in its order.
    std::vector<std::string> keyVectorFromMap(const SearchFrontier& frontier) const;
    friend struct MatchTestPeer;

    Dictionary dictionary;
    WordListLoad load;

    // Set once, under graphLock, and never changed until the instance goes.
    mutable std::unique_ptr<const NeighbourGraph> graph;
    mutable std::atomic<const NeighbourGraph*> readyGraph{nullptr};
    mutable std::mutex graphLock;
    mutable std::condition_variable graphChanged;
    mutable bool graphBuilding = false;

    // Atomic because the next-word field asks for the instance's graph
    // from the GUI thread while the threads search, and because instance()
    // reads it without the lock once it is set.
    static std::atomic<Match*> matchInstance;
    // Held through a first call's load, so that a second caller on another
    // thread waits for that load instead of starting its own. Only the
    // calls that find no instance take it.
    static std::mutex instanceLock;
};

#endif

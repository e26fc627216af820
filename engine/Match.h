#ifndef RUNGLE_MATCH_H
#define RUNGLE_MATCH_H

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "WordListFile.h"
#include "WordTypes.h"

// The word engine's single point of entry: owns the dictionary and offers
// the random word, the shortest-path search and the validation of typed words.
class Match
{
public:
    // The first call loads "word_list.txt" from the working directory.
    static Match* instance();
    // Like instance(), but a first call loads the given word list instead;
    // the dictionary is empty when that file cannot be read.
    static Match* instanceFromFile(const std::string& path);
    // Deleting the instance ends the singleton: the next instance() call
    // builds and loads a new one.
    ~Match();

    // Fills the set from "word_list.txt" in the working directory.
    void setupDictionary(Dictionary& dictionary);
    // Fills the set from the given file; false when it cannot be opened.
    static bool loadDictionaryFile(const std::string& path, Dictionary& dictionary);
    // How the instance's word list was read, and why it holds no words if so.
    const WordListLoad& getLoad() const { return load; }

    const Dictionary& getDictionary() const { return dictionary; }
    // Each word equally likely; the empty string when the dictionary is empty.
    // Only one thread may draw.
    std::string getRandomWordFromDictionary();

    std::vector<std::string> keyVectorFromMap(const WordGraph& m) const;
    std::vector<std::string> match(const WordGraph& m1, const WordGraph& m2) const;
    // The ladder from startWord to endWord (both trimmed and lower-cased),
    // empty when they are not connected or when stop was set during the search.
    std::vector<std::string> shortestPathFromStartWordToEndWord(
        std::string startWord, std::string endWord, const std::atomic<bool>* stop = nullptr) const;

    static std::string trimWord(std::string word);
    static void convertToLowerCase(std::string& word);

    // The first problem with the two typed words, or the empty string.
    std::string validateInput(std::string startWord, std::string endWord) const;

private:
    Match();
    explicit Match(const std::string& path);
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    void loadWordList(const std::string& path, Dictionary& dictionary);

    Dictionary dictionary;
    WordListLoad load;
    // Drawing by position is constant time through this index of the words,
    // built at the first draw.
    std::vector<const std::string*> wordIndex;
    std::once_flag wordIndexBuilt;

    static Match* matchInstance;
};

#endif

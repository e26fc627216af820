#ifndef RUNGLE_WORDSEARCH_H
#define RUNGLE_WORDSEARCH_H

#include <atomic>
#include <string>

#include "WordTypes.h"

// One side of the two-sided shortest-path search: grows, one breadth-first
// level per call, the set of dictionary words reachable from its start word,
// remembering for each the path that first reached it.
class WordSearch
{
public:
    // The dictionary is read through the reference and must outlive the search.
    WordSearch(const std::string& startWord, const Dictionary& dictionary);

    // Expands by one level. A set stop flag abandons the expansion part way;
    // the search is then unusable and only good for throwing away.
    void allPermutations(const std::atomic<bool>* stop = nullptr);

    int getNumberWordsEverUsed() const { return numberWordsEverUsed; }
    WordGraph& getWordsCurrent() { return wordsCurrent; }

private:
    typedef WordGraph::iterator iterator;

    void processWord(const std::string& word, iterator it);
    void deleteLetter(iterator it, const std::atomic<bool>* stop);
    void changeLetter(iterator it, const std::atomic<bool>* stop);
    void addLetter(iterator it, const std::atomic<bool>* stop);

    const std::string startWord;
    const Dictionary& dictionary;
    int numberWordsEverUsed;
    WordGraph wordsLast;
    Dictionary wordsEverUsed;
    WordGraph wordsCurrent;
    std::string candidate; // reused for every candidate built
};

#endif

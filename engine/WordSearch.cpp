#include "WordSearch.h"

#include "WordListUtil.h"

WordSearch::WordSearch(const std::string& startWord, const Dictionary& dictionary)
    : startWord(startWord), dictionary(dictionary), numberWordsEverUsed(1)
{
    wordsCurrent.emplace(startWord, std::vector<std::string>(1, startWord));
    wordsEverUsed.insert(startWord);
}

void WordSearch::allPermutations(const std::atomic<bool>* stop)
{
    // The frontier is only read from now on, so it moves instead of being copied.
    wordsLast = std::move(wordsCurrent);
    wordsCurrent.clear();
    for (iterator it = wordsLast.begin(); it != wordsLast.end(); ++it) {
        if (stop && stop->load(std::memory_order_relaxed))
            return;
        deleteLetter(it, stop);
        changeLetter(it, stop);
        addLetter(it, stop);
    }
    numberWordsEverUsed = static_cast<int>(wordsEverUsed.size());
}

void WordSearch::processWord(const std::string& word, iterator it)
{
    if (dictionary.find(word) == dictionary.end())
        return;
    if (!wordsEverUsed.insert(word).second)
        return;
    std::vector<std::string> path;
    path.reserve(it->second.size() + 1);
    path = it->second;
    path.push_back(word);
    wordsCurrent.emplace(word, std::move(path));
}

void WordSearch::deleteLetter(iterator it, const std::atomic<bool>* stop)
{
    auto admit = [this, it](const std::string& word) { processWord(word, it); };
    WordListUtil::forEachDeletion(it->first, candidate, admit, stop);
}

void WordSearch::changeLetter(iterator it, const std::atomic<bool>* stop)
{
    auto admit = [this, it](const std::string& word) { processWord(word, it); };
    WordListUtil::forEachChange(it->first, candidate, admit, stop);
}

void WordSearch::addLetter(iterator it, const std::atomic<bool>* stop)
{
    auto admit = [this, it](const std::string& word) { processWord(word, it); };
    WordListUtil::forEachAddition(it->first, candidate, admit, stop);
}

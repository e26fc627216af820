#include "WordManager.h"

void WordManager::addWord(wxString word)
{
    if (currentIndex < wordsSoFar.size())
        wordsSoFar.erase(wordsSoFar.begin() + currentIndex, wordsSoFar.end());
    wordsSoFar.push_back(word);
    ++currentIndex;
}

void WordManager::undo()
{
    if (currentIndex > 1)
        --currentIndex;
}

void WordManager::redo()
{
    if (currentIndex < wordsSoFar.size())
        ++currentIndex;
}

void WordManager::reset()
{
    currentIndex = 0;
    wordsSoFar.clear();
}

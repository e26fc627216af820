#include "StartEndPair.h"

StartEndPair::StartEndPair(const std::string& startWord, const std::string& endWord, int shortestPath)
    : startWord(startWord), endWord(endWord), shortestPath(shortestPath)
{
}

std::string StartEndPair::getStartWord() const
{
    return startWord;
}

std::string StartEndPair::getEndWord() const
{
    return endWord;
}

int StartEndPair::getShortestPath() const
{
    return shortestPath;
}

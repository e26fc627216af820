#ifndef RUNGLE_STARTENDPAIR_H
#define RUNGLE_STARTENDPAIR_H

#include <string>

// A ready game: two connected dictionary words and the number of steps of
// the shortest ladder between them. Never changed once made.
class StartEndPair
{
public:
    StartEndPair(const std::string& startWord, const std::string& endWord, int shortestPath);

    std::string getStartWord() const;
    std::string getEndWord() const;
    int getShortestPath() const;

private:
    std::string startWord;
    std::string endWord;
    int shortestPath;
};

#endif

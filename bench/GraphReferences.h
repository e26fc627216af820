#ifndef RUNGLE_GRAPHREFERENCES_H
#define RUNGLE_GRAPHREFERENCES_H

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "WordTypes.h"

typedef std::vector<std::string> Ladder;

// The engine before the graph, copied from Match, WordSearch and
// WordListUtil as they stood, so that the graph is still timed against the
// search it replaced.
namespace reference {

Ladder shortestPath(const std::string& startWord, const std::string& endWord, const Dictionary& dictionary);
std::set<std::string> nextWords(const std::string& word, const Dictionary& dictionary);
// Every word's next words, as a graph built from the reference would hold them.
std::vector<std::set<std::string>> build(const Dictionary& dictionary);

} // namespace reference

// The floor: the least a graph of word ids can be, written for the shipped
// list alone (a to z words, so every step goes both ways, and both words of
// a search in the list).
namespace bare {

struct Graph {
    std::vector<std::string> words;
    std::unordered_map<std::string_view, std::uint32_t> ids;
    std::vector<std::uint32_t> first;
    std::vector<std::uint32_t> next;
    std::vector<std::uint32_t> component;
};

Graph build(const Dictionary& dictionary);
Ladder shortestPath(const Graph& g, const std::string& start, const std::string& end);
std::set<std::string> nextWords(const Graph& g, const std::string& word);

} // namespace bare

#endif

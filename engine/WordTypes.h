#ifndef RUNGLE_WORDTYPES_H
#define RUNGLE_WORDTYPES_H

#include <string>
#include <vector>

#include <boost/functional/hash.hpp>
#include <boost/unordered_map.hpp>

#include "Dictionary.h"

// One side's frontier of a two-sided search: each word found at the latest
// level, with the path that first reached it (that side's starting word
// first, the key last).
typedef boost::unordered_map<std::string, std::vector<std::string>, boost::hash<std::string>>
    SearchFrontier;
// The frontier's first name, which its users still know it by.
typedef SearchFrontier WordGraph;

#endif

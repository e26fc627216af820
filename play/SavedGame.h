#ifndef RUNGLE_SAVEDGAME_H
#define RUNGLE_SAVEDGAME_H

#include <cstddef>
#include <string>
#include <vector>

#include "GameKind.h"
#include "Settings.h"
#include "WordLine.h"

// A game in play as it is kept between runs: all it takes to show it again
// exactly as it was.
struct SavedGame
{
    // A longer chain in a file is not one of ours.
    static constexpr std::size_t MAX_CHAIN_WORDS = WordLine::MAX_WORDS;

    std::string startWord;
    std::string endWord;
    int shortestPath = 0;
    // Every stored word of the chain, those that undo stepped back over
    // included, and how many of them are in effect.
    std::vector<std::string> chain;
    unsigned int position = 0;
    int hints = 0;
    // What the pair was drawn for, and the date of a daily puzzle (empty for
    // any other game).
    Settings settings;
    std::string dailyDate;
    // Where the pair came from, and whether the path calculator showed the
    // way to its ending word. Files written before these were kept read as
    // a random game that was not helped.
    GameKind::Kind kind = GameKind::RANDOM;
    bool helped = false;
    // A clue ladder's own ladder, from the starting word to the goal, and
    // the letters hints showed at each of its places; empty for any other
    // game. The clues are found again from the words as the game is played
    // on. Files written before clue ladders came have none.
    std::vector<std::string> clueLadder;
    std::vector<std::size_t> shownLetters;

    bool operator==(const SavedGame& other) const;

    // One "key=value" line each, after a first line that names the format.
    std::string toText() const;
    // False, leaving the game as it was, for a text that is not whole or
    // not ours. Whether its words make a game is for the game to judge.
    bool fromText(const std::string& text);
};

#endif

#ifndef RUNGLE_WORDLINE_H
#define RUNGLE_WORDLINE_H

#include <cstddef>
#include <string>
#include <vector>

// A list of words as the player's files keep it on one line (a kept game's
// chain, the daily's ladder): the words separated by single blanks.
class WordLine
{
public:
    // Far more words than any game is played with: a longer list is not one
    // of ours, and would only slow the start.
    static constexpr std::size_t MAX_WORDS = 5000;

    // A word as the word list holds one: 1 to WordListFile::MAX_WORD_LENGTH
    // bytes, none of them a blank, tab or line break. Anything else cannot
    // be a word of a game.
    static bool isWord(const std::string& text);
    // Words of that kind, at most MAX_WORDS, and what the line of them reads.
    static bool canKeep(const std::vector<std::string>& words);

    // The words of text, none for an empty one. False for a text that is not
    // whole words separated by single blanks, or that holds more than
    // MAX_WORDS (found so without taking in the rest); words are then empty.
    static bool parse(const std::string& text, std::vector<std::string>& words);
    static std::string join(const std::vector<std::string>& words);

private:
    WordLine() = delete;
};

#endif

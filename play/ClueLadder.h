#ifndef RUNGLE_CLUELADDER_H
#define RUNGLE_CLUELADDER_H

#include <cstddef>
#include <string>
#include <vector>

// The fixed ladder of a clue-ladder game: its words from the starting word
// to the goal, the clue of each rung between them, and how many letters of
// each rung hints have shown. Hints show a rung's letters from the left, so
// the board writes them in their places and the rest as empty boxes.
class ClueLadder
{
public:
    // No ladder.
    ClueLadder() = default;
    // words: the starting word, the rungs, the goal; clues: one for each
    // rung, in order. A ladder whose clues do not fit its rungs is none.
    ClueLadder(std::vector<std::string> words, std::vector<std::string> clues);

    bool empty() const { return ladder.empty(); }
    // Every word, the starting word and the goal included.
    const std::vector<std::string>& words() const { return ladder; }
    std::size_t size() const { return ladder.size(); }
    // Whether the place holds a rung to find, not the starting word or goal.
    bool isRung(std::size_t place) const { return place > 0 && place + 1 < ladder.size(); }
    // The clue of the rung; empty for any other place.
    const std::string& clueAt(std::size_t place) const;
    // The word's letters (UTF-8 characters); 0 past the end.
    std::size_t lettersAt(std::size_t place) const;
    // How many of the rung's letters show, from the left.
    std::size_t shownAt(std::size_t place) const;
    // Those letters themselves.
    std::string shownLettersAt(std::size_t place) const;
    // Shows the next hidden letter of the rung: true when every letter of it
    // shows now. Does nothing for a place that is no rung.
    bool showLetter(std::size_t place);
    // The letters shown of every place, as a kept game holds them; false,
    // changing nothing, when they do not fit the ladder.
    const std::vector<std::size_t>& shown() const { return shownLetters; }
    bool setShown(const std::vector<std::size_t>& letters);

private:
    std::vector<std::string> ladder;
    // One for each place, 0 at the ends.
    std::vector<std::string> clues;
    std::vector<std::size_t> shownLetters;
};

#endif

#ifndef RUNGLE_GAME_H
#define RUNGLE_GAME_H

#include <set>
#include <string>

#include <boost/shared_ptr.hpp>
#include <wx/string.h>

#include "StartEndPair.h"
#include "WordManager.h"
#include "WordTypes.h"

// The rules of one game, without a display: the pair in play, the player's
// chain with undo and redo, the words offered next and the win test. The
// window shows it and forwards the player's actions to it.
class Game
{
public:
    // The dictionary is read through the reference and must outlive the game.
    explicit Game(const Dictionary& dictionary);

    // Starts a game on the pair: the chain holds its starting word.
    void start(const boost::shared_ptr<StartEndPair>& pair);
    // No game: an empty chain, as while a new game waits for its pair.
    void clear();
    bool hasGame() const { return pair.get() != nullptr; }

    // Each step returns whether the chain now ends on the ending word. A pick
    // after an undo replaces what lay ahead; undo at the starting word and
    // redo at the last word do nothing.
    bool pick(const wxString& word);
    bool undo();
    bool redo();
    bool isWon() const;

    std::string getStartWord() const;
    std::string getEndWord() const;
    // Steps of the shortest ladder of the pair in play.
    int getShortestPath() const;
    // The player's steps so far: the words in effect, less the starting word.
    int getWordsUsed() const;
    wxString getCurrentWord() const;
    const WordManager& getWordManager() const { return wordManager; }
    // Every dictionary word one edit away from the current word, ascending.
    std::set<std::string> nextWords() const;

private:
    const Dictionary& dictionary;
    boost::shared_ptr<StartEndPair> pair;
    WordManager wordManager;
};

#endif

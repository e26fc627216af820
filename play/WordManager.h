#ifndef RUNGLE_WORDMANAGER_H
#define RUNGLE_WORDMANAGER_H

#include <vector>

#include <wx/string.h>

// The player's chain of words in the current game, with undo and redo.
// Words that undo stepped back over stay stored until the next pick
// replaces them.
class WordManager
{
public:
    WordManager() : currentIndex(0) {}

    void addWord(wxString word);
    void undo();
    void redo();

    // Every stored word, those beyond the current one included.
    const std::vector<wxString>& getWordList() const { return wordsSoFar; }
    // How many stored words are in effect, the starting word included.
    unsigned int getCurrentIndex() const { return currentIndex; }
    // Needs a chain: getCurrentIndex() of at least 1.
    wxString getCurrentWord() const { return wordsSoFar.at(currentIndex - 1); }
    void reset();

private:
    std::vector<wxString> wordsSoFar;
    unsigned int currentIndex;
};

#endif

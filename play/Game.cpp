#include "Game.h"

#include "WordListUtil.h"

Game::Game(const Dictionary& dictionary) : dictionary(dictionary)
{
}

void Game::start(const boost::shared_ptr<StartEndPair>& newPair)
{
    pair = newPair;
    wordManager.reset();
    if (pair)
        wordManager.addWord(WordListUtil::toWxString(pair->getStartWord()));
}

void Game::clear()
{
    pair.reset();
    wordManager.reset();
}

bool Game::pick(const wxString& word)
{
    if (!hasGame())
        return false;
    wordManager.addWord(word);
    return isWon();
}

bool Game::undo()
{
    wordManager.undo();
    return isWon();
}

bool Game::redo()
{
    wordManager.redo();
    return isWon();
}

bool Game::isWon() const
{
    return hasGame() && WordListUtil::toString(getCurrentWord()) == pair->getEndWord();
}

std::string Game::getStartWord() const
{
    return pair ? pair->getStartWord() : std::string();
}

std::string Game::getEndWord() const
{
    return pair ? pair->getEndWord() : std::string();
}

int Game::getShortestPath() const
{
    return pair ? pair->getShortestPath() : 0;
}

int Game::getWordsUsed() const
{
    return static_cast<int>(wordManager.getCurrentIndex()) - 1;
}

wxString Game::getCurrentWord() const
{
    return wordManager.getCurrentIndex() == 0 ? wxString() : wordManager.getCurrentWord();
}

std::set<std::string> Game::nextWords() const
{
    if (wordManager.getCurrentIndex() == 0)
        return std::set<std::string>();
    return WordListUtil::nextWords(WordListUtil::toString(getCurrentWord()), dictionary);
}

#include "Game.h"

#include <climits>

#include "Distances.h"
#include "NeighbourGraphBuilder.h"
#include "ShortestLadders.h"
#include "WordListUtil.h"

Game::Game(const Dictionary& dictionary) : dictionary(dictionary)
{
}

Game::~Game() = default;

void Game::useGraph(GraphSource source)
{
    graphSource = std::move(source);
    toEnd.reset();
}

void Game::onResult(ResultListener listener)
{
    resultListener = std::move(listener);
}

void Game::useClues(ClueSource source)
{
    clueSource = std::move(source);
}

void Game::start(const boost::shared_ptr<StartEndPair>& newPair, const Settings& settings, const std::string& daily)
{
    clear();
    if (!newPair)
        return;
    pair = newPair;
    drawnFor = settings;
    dailyDate = daily;
    state = PLAYING;
    wordManager.addWord(WordListUtil::toWxString(pair->getStartWord()));
    hinted.assign(1, false);
    solutionFrom = static_cast<std::size_t>(-1);
}

void Game::startClueLadder(const ClueLadder& ladder, const Settings& settings)
{
    if (ladder.empty()) {
        clear();
        return;
    }
    const std::vector<std::string>& words = ladder.words();
    start(boost::shared_ptr<StartEndPair>(
              new StartEndPair(words.front(), words.back(), static_cast<int>(words.size()) - 1)),
          settings);
    clueLadder = ladder;
    kind = GameKind::CLUE_LADDER;
}

bool Game::fitsClue(const std::string& word) const
{
    if (!isClueLadder())
        return true;
    const std::size_t place = wordManager.getCurrentIndex();
    return place < clueLadder.size() && clueLadder.words()[place] == word;
}

void Game::completeLadder()
{
    const std::size_t place = wordManager.getCurrentIndex();
    if (!isClueLadder() || place + 1 != clueLadder.size())
        return;
    wordManager.addWord(WordListUtil::toWxString(clueLadder.words().back()));
    hinted.resize(place);
    hinted.push_back(false);
}

void Game::clear()
{
    if (state == PLAYING)
        finish(GameResult::ABANDONED, getWordsUsed());
    pair.reset();
    wordManager.reset();
    hinted.clear();
    solutionFrom = static_cast<std::size_t>(-1);
    state = NO_GAME;
    drawnFor = Settings();
    dailyDate.clear();
    hintsUsed = 0;
    helped = false;
    kind = GameKind::RANDOM;
    clueLadder = ClueLadder();
    toEnd.reset();
}

void Game::finish(GameResult::Outcome outcome, int steps)
{
    state = outcome == GameResult::WON ? WON : outcome == GameResult::GIVEN_UP ? GIVEN_UP : NO_GAME;
    if (!resultListener)
        return;
    GameResult result;
    result.outcome = helped && outcome == GameResult::WON ? GameResult::GIVEN_UP : outcome;
    result.length = drawnFor.length;
    // A game only glanced at, as a player looking for a pair they like
    // does, is no game lost.
    result.counts = outcome != GameResult::ABANDONED || isTouched();
    result.steps = steps;
    result.shortestPath = getShortestPath();
    result.hints = hintsUsed;
    result.kind = kind;
    result.dailyDate = dailyDate;
    const std::vector<wxString>& words = wordManager.getWordList();
    for (std::size_t i = 0; i < wordManager.getCurrentIndex() && i < words.size(); ++i)
        result.ladder.push_back(WordListUtil::toString(words[i]));
    result.endWord = getEndWord();
    resultListener(result);
}

bool Game::checkWin()
{
    if (state == PLAYING && WordListUtil::toString(getCurrentWord()) == pair->getEndWord())
        finish(GameResult::WON, getWordsUsed());
    return isWon();
}

bool Game::pick(const wxString& word)
{
    if (state != PLAYING || !fitsClue(WordListUtil::toString(word)))
        return isWon();
    wordManager.addWord(word);
    // What lay ahead of the word is gone, its hints with it.
    hinted.resize(wordManager.getCurrentIndex() - 1);
    hinted.push_back(false);
    completeLadder();
    return checkWin();
}

bool Game::undo()
{
    if (state == PLAYING)
        wordManager.undo();
    return isWon();
}

bool Game::redo()
{
    if (state != PLAYING)
        return isWon();
    wordManager.redo();
    completeLadder();
    return checkWin();
}

bool Game::hint()
{
    if (isClueLadder())
        return clueHint();
    const Distances* d = state == PLAYING ? distances() : nullptr;
    if (!d)
        return false;
    const NeighbourGraph::WordId next = d->nextStep(currentId());
    if (next == NeighbourGraph::NO_WORD)
        return false;
    // A saved game may come with any count: it stays at the top rather
    // than wrap round.
    if (hintsUsed < INT_MAX)
        ++hintsUsed;
    const wxString word = WordListUtil::toWxString(std::string(graphInUse()->wordOf(next)));
    // Marked before the pick, which may win and end the game.
    hinted.resize(wordManager.getCurrentIndex());
    hinted.push_back(true);
    wordManager.addWord(word);
    checkWin();
    return true;
}

bool Game::clueHint()
{
    const std::size_t place = wordManager.getCurrentIndex();
    if (state != PLAYING || !clueLadder.isRung(place))
        return false;
    if (hintsUsed < INT_MAX)
        ++hintsUsed;
    if (!clueLadder.showLetter(place))
        return true;
    // Every letter shows: the word itself goes on its rung.
    hinted.resize(place);
    hinted.push_back(true);
    wordManager.addWord(WordListUtil::toWxString(clueLadder.words()[place]));
    completeLadder();
    checkWin();
    return true;
}

// The solution is the game's own ladder, whose clues the player read.
bool Game::clueSolution()
{
    if (state != PLAYING)
        return false;
    const int playerSteps = getWordsUsed();
    hinted.resize(wordManager.getCurrentIndex());
    for (std::size_t place = wordManager.getCurrentIndex(); place < clueLadder.size(); ++place)
        wordManager.addWord(WordListUtil::toWxString(clueLadder.words()[place]));
    finish(GameResult::GIVEN_UP, playerSteps);
    return true;
}

bool Game::showSolution()
{
    if (isClueLadder())
        return clueSolution();
    const Distances* d = state == PLAYING ? distances() : nullptr;
    if (!d)
        return false;
    // The solution's words are shown, not played: the steps are the player's.
    const int playerSteps = getWordsUsed();
    std::vector<std::string> ladder = d->ladderFrom(currentId());
    if (ladder.empty()) {
        // The player wandered where no step leads back: the solution is the
        // pair's own.
        ladder = d->ladderFrom(graphInUse()->idOf(pair->getStartWord()));
        if (ladder.empty())
            return false;
        wordManager.reset();
        wordManager.addWord(WordListUtil::toWxString(ladder.front()));
    }
    // The solution's words are no hints.
    hinted.resize(wordManager.getCurrentIndex());
    solutionFrom = wordManager.getCurrentIndex();
    for (std::size_t i = 1; i < ladder.size(); ++i)
        wordManager.addWord(WordListUtil::toWxString(ladder[i]));
    finish(GameResult::GIVEN_UP, playerSteps);
    return true;
}

void Game::markHelped()
{
    if (state == PLAYING)
        helped = true;
}

int Game::distanceToEnd() const
{
    const Distances* d = hasGame() ? distances() : nullptr;
    return d ? d->from(currentId()) : NO_LADDER;
}

const NeighbourGraph* Game::graphInUse() const
{
    if (graphSource)
        return graphSource();
    if (!ownGraph)
        ownGraph = std::make_unique<NeighbourGraph>(NeighbourGraphBuilder::make(dictionary));
    return ownGraph.get();
}

const Distances* Game::distances() const
{
    if (toEnd || !hasGame())
        return toEnd.get();
    toEnd = distancesTo(pair->getEndWord());
    return toEnd.get();
}

std::unique_ptr<Distances> Game::distancesTo(const std::string& endWord) const
{
    const NeighbourGraph* words = graphInUse();
    if (!words)
        return nullptr;
    const NeighbourGraph::WordId end = words->idOf(endWord);
    if (end == NeighbourGraph::NO_WORD)
        return nullptr;
    return std::make_unique<Distances>(*words, end);
}

bool Game::isHint(std::size_t rung) const
{
    return rung < hinted.size() && hinted[rung];
}

std::unique_ptr<ShortestLadders> Game::shortestLadders() const
{
    const Distances* toGoal = distances();
    if (!toGoal)
        return nullptr;
    const NeighbourGraph& words = *graphInUse();
    return std::make_unique<ShortestLadders>(words, words.idOf(getStartWord()), *toGoal);
}

NeighbourGraph::WordId Game::currentId() const
{
    return graphInUse()->idOf(WordListUtil::toString(getCurrentWord()));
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

bool Game::isTouched() const
{
    return wordManager.getWordList().size() > 1 || hintsUsed > 0;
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

bool Game::save(SavedGame& saved) const
{
    if (state != PLAYING)
        return false;
    saved = SavedGame();
    saved.startWord = pair->getStartWord();
    saved.endWord = pair->getEndWord();
    saved.shortestPath = pair->getShortestPath();
    for (const wxString& word : wordManager.getWordList())
        saved.chain.push_back(WordListUtil::toString(word));
    saved.position = wordManager.getCurrentIndex();
    saved.hints = hintsUsed;
    saved.settings.length = drawnFor.length;
    saved.settings.words = drawnFor.words;
    saved.dailyDate = dailyDate;
    saved.kind = kind;
    saved.helped = helped;
    saved.clueLadder = clueLadder.words();
    saved.shownLetters = clueLadder.shown();
    return true;
}

bool Game::restore(const SavedGame& saved, std::string& why)
{
    why = whyNotPlayable(saved);
    if (!why.empty())
        return false;
    // The file's own count is not trusted: the word list may have changed
    // since, or the file been edited.
    std::unique_ptr<Distances> ladders = distancesTo(saved.endWord);
    const NeighbourGraph* words = graphInUse();
    const int shortest = ladders && words ? ladders->from(words->idOf(saved.startWord)) : Distances::UNREACHABLE;
    if (shortest < 1) {
        why = "no ladder leads from \"" + saved.startWord + "\" to \"" + saved.endWord + "\"";
        return false;
    }
    ClueLadder ladder;
    why = restoreClueLadder(saved, shortest, ladder);
    if (!why.empty())
        return false;
    start(boost::shared_ptr<StartEndPair>(new StartEndPair(saved.startWord, saved.endWord, shortest)),
          saved.settings, saved.dailyDate);
    clueLadder = ladder;
    toEnd = std::move(ladders);
    for (std::size_t i = 1; i < saved.chain.size(); ++i)
        wordManager.addWord(WordListUtil::toWxString(saved.chain[i]));
    hinted.assign(wordManager.getWordList().size(), false);
    for (std::size_t i = saved.position; i < saved.chain.size(); ++i)
        wordManager.undo();
    hintsUsed = saved.hints;
    kind = saved.kind;
    helped = saved.helped;
    return true;
}

std::string Game::whyNotPlayable(const SavedGame& saved) const
{
    if (saved.chain.empty() || saved.chain.front() != saved.startWord || saved.position < 1 ||
        saved.position > saved.chain.size())
        return "its chain does not fit its pair";
    if (dictionary.count(saved.endWord) == 0)
        return "the word \"" + saved.endWord + "\" is not in the word list";
    for (std::size_t i = 0; i < saved.chain.size(); ++i) {
        if (dictionary.count(saved.chain[i]) == 0)
            return "the word \"" + saved.chain[i] + "\" is not in the word list";
        if (i > 0 && !isStep(saved.chain[i - 1], saved.chain[i]))
            return "\"" + saved.chain[i - 1] + "\" to \"" + saved.chain[i] + "\" is not one step";
    }
    // A game over is never saved; one that reads so is not played again.
    for (std::size_t i = 0; i < saved.position; ++i)
        if (saved.chain[i] == saved.endWord)
            return "it was already won";
    return std::string();
}

// The ladder must still be a shortest one here, the chain go along it, and
// each rung have its clue.
std::string Game::restoreClueLadder(const SavedGame& saved, int shortest, ClueLadder& ladder) const
{
    const std::vector<std::string>& words = saved.clueLadder;
    if (words.empty())
        return std::string();
    if (words.front() != saved.startWord || words.back() != saved.endWord ||
        static_cast<int>(words.size()) - 1 != shortest || saved.chain.size() > words.size())
        return "its clue ladder is not a shortest ladder of its pair";
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (dictionary.count(words[i]) == 0)
            return "the word \"" + words[i] + "\" is not in the word list";
        if (i > 0 && !isStep(words[i - 1], words[i]))
            return "\"" + words[i - 1] + "\" to \"" + words[i] + "\" is not one step";
        if (i < saved.chain.size() && saved.chain[i] != words[i])
            return "its chain leaves its clue ladder";
    }
    std::vector<std::string> clues;
    for (std::size_t i = 1; i + 1 < words.size(); ++i) {
        clues.push_back(clueSource ? clueSource(words[i]) : std::string());
        if (clues.back().empty())
            return "the word \"" + words[i] + "\" has no clue";
    }
    ladder = ClueLadder(words, clues);
    if (!ladder.setShown(saved.shownLetters))
        return "its letters shown do not fit its clue ladder";
    return std::string();
}

bool Game::isStep(const std::string& from, const std::string& to) const
{
    return WordListUtil::nextWords(from, dictionary).count(to) != 0;
}

#ifndef RUNGLE_GAME_H
#define RUNGLE_GAME_H

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <wx/string.h>

#include "ClueLadder.h"
#include "GameResult.h"
#include "NeighbourGraph.h"
#include "SavedGame.h"
#include "Settings.h"
#include "StartEndPair.h"
#include "WordManager.h"
#include "WordTypes.h"

class Distances;
class ShortestLadders;

// The rules of one game, without a display: the pair in play, the player's
// chain with undo and redo, the words offered next, the win, hints, giving
// up, and the game kept between runs. The window shows it and forwards the
// player's actions to it.
//
// A game is played from the moment it starts until it is won, given up
// (the solution shown) or abandoned (another game started, or no game
// left); each of these is told to the result listener once. A game
// abandoned before its first move is told too, as one that counts nowhere.
class Game
{
public:
    // Gives the dictionary's word graph, or null when there is none to be had.
    typedef std::function<const NeighbourGraph*()> GraphSource;
    typedef std::function<void(const GameResult&)> ResultListener;
    // The clue of a rung's word, empty when it has none to give.
    typedef std::function<std::string(const std::string& word)> ClueSource;

    enum State { NO_GAME, PLAYING, WON, GIVEN_UP };
    // What distanceToEnd gives when no ladder leads from the current word.
    static constexpr int NO_LADDER = -1;

    // The dictionary is read through the reference and must outlive the game.
    explicit Game(const Dictionary& dictionary);
    const Dictionary& getDictionary() const { return dictionary; }
    ~Game();

    // Where hints, solutions and distances find the word graph. Without a
    // source the game builds a graph of its own dictionary when first
    // needed, which suits a small list.
    void useGraph(GraphSource source);
    void onResult(ResultListener listener);
    // Where a kept clue ladder finds its clues again as it is restored.
    void useClues(ClueSource source);

    // Starts a game on the pair, drawn for the settings (a daily puzzle
    // gives its date): the chain holds its starting word. A game in play is
    // abandoned.
    void start(const boost::shared_ptr<StartEndPair>& pair, const Settings& drawnFor = Settings(),
               const std::string& dailyDate = std::string());
    // Starts a clue ladder, drawn for the settings: the game's ladder is
    // that one, the kind CLUE_LADDER. A game in play is abandoned; a ladder
    // that is none starts nothing.
    //
    // Its rules: a pick is taken only when it is the word of the next rung
    // (fitsClue), and once the last rung is found the goal follows, which
    // wins. A hint shows the next hidden letter of the next rung, from the
    // left; the hint that would show its last letter puts the word on the
    // rung instead, as a hint. The solution is the rest of the ladder. Undo
    // and redo go along the ladder as ever; letters once shown stay shown.
    void startClueLadder(const ClueLadder& ladder, const Settings& drawnFor = Settings());
    bool isClueLadder() const { return !clueLadder.empty(); }
    const ClueLadder& getClueLadder() const { return clueLadder; }
    // Whether the word is the one the next rung's clue means; any word is,
    // in a game that is no clue ladder.
    bool fitsClue(const std::string& word) const;
    // No game, as while a new game waits for its pair; a game in play is
    // abandoned.
    void clear();
    bool hasGame() const { return pair.get() != nullptr; }
    State getState() const { return state; }
    bool isPlaying() const { return state == PLAYING; }
    bool isWon() const { return state == WON; }

    // Each step returns whether the game is now won, which ends it. A pick
    // after an undo replaces what lay ahead; undo at the starting word and
    // redo at the last word do nothing, and so does every step once the game
    // is over.
    bool pick(const wxString& word);
    bool undo();
    bool redo();

    // Picks the next word of a shortest ladder from the current word to the
    // ending word, as the player would, and counts the hint. Ties go to the
    // first word in byte order. False when no game is in play or no ladder
    // leads on from the current word.
    bool hint();
    int getHintsUsed() const { return hintsUsed; }
    // Whether the word at that place of the chain was put there by a hint,
    // Undo's words ahead included. A kept game's hints show as moves.
    bool isHint(std::size_t rung) const;
    // Whether the word at that place was shown by Show Solution rather than
    // put there by the player.
    bool isFromSolution(std::size_t rung) const { return rung >= solutionFrom; }
    // Gives up: the chain goes on along a shortest ladder to the ending word
    // (from the starting word, should none lead on from the current one).
    // False when no game is in play or no ladder is known.
    bool showSolution();
    // Marks the game in play as helped (the path calculator showed a ladder
    // to its ending word): it goes on, but ends as a given-up game would,
    // even when the player then reaches the ending word. Does nothing when
    // no game is in play.
    void markHelped();
    bool isHelped() const { return helped; }
    // Steps from the current word to the ending word at best, or NO_LADDER.
    int distanceToEnd() const;
    // Every shortest ladder from the starting word to the ending word,
    // counted and step by step; null without a game or a word graph.
    std::unique_ptr<ShortestLadders> shortestLadders() const;

    std::string getStartWord() const;
    std::string getEndWord() const;
    // Steps of the shortest ladder of the pair in play.
    int getShortestPath() const;
    // The player's steps so far: the words in effect, less the starting word.
    int getWordsUsed() const;
    // Whether the player has made a move in the game: a word put on the
    // ladder (one since taken back with Undo still counts, as Redo may bring
    // it again) or a hint.
    bool isTouched() const;
    wxString getCurrentWord() const;
    const WordManager& getWordManager() const { return wordManager; }
    const Settings& getSettings() const { return drawnFor; }
    const std::string& getDailyDate() const { return dailyDate; }
    // Where the game in play came from (GameKind::of, as it starts), told
    // in its result. Starting or clearing a game sets it back to RANDOM.
    void setKind(GameKind::Kind gameKind) { kind = gameKind; }
    GameKind::Kind getKind() const { return kind; }
    // Every dictionary word one edit away from the current word, ascending.
    std::set<std::string> nextWords() const;

    // The game in play, to be shown again on the next start; false when no
    // game is in play.
    bool save(SavedGame& saved) const;
    // Plays the saved game on from where it was, its shortest ladder
    // measured anew. False, with the reason in why, when it cannot be played
    // on this dictionary: a word that is not in it, a step that is not one
    // edit, a pair no ladder joins, or a game already over.
    bool restore(const SavedGame& saved, std::string& why);

private:
    // steps: the player's own, as the result tells them.
    void finish(GameResult::Outcome outcome, int steps);
    bool checkWin();
    // The source's graph, or one of its own built when first asked for.
    const NeighbourGraph* graphInUse() const;
    const Distances* distances() const;
    std::unique_ptr<Distances> distancesTo(const std::string& endWord) const;
    NeighbourGraph::WordId currentId() const;
    bool isStep(const std::string& from, const std::string& to) const;
    std::string whyNotPlayable(const SavedGame& saved) const;
    std::string restoreClueLadder(const SavedGame& saved, int shortest, ClueLadder& ladder) const;
    // The goal after the last rung of a clue ladder.
    void completeLadder();
    bool clueHint();
    bool clueSolution();

    const Dictionary& dictionary;
    boost::shared_ptr<StartEndPair> pair;
    WordManager wordManager;
    // A flag a stored word of the chain.
    std::vector<bool> hinted;
    // Where the solution's words start in the chain; past its end while
    // none is shown.
    std::size_t solutionFrom = static_cast<std::size_t>(-1);
    State state = NO_GAME;
    Settings drawnFor;
    std::string dailyDate;
    int hintsUsed = 0;
    bool helped = false;
    GameKind::Kind kind = GameKind::RANDOM;
    GraphSource graphSource;
    ResultListener resultListener;
    ClueSource clueSource;
    ClueLadder clueLadder;
    // Built when first asked for, once per game.
    mutable std::unique_ptr<NeighbourGraph> ownGraph;
    mutable std::unique_ptr<Distances> toEnd;
};

#endif

// The rules of one game without a display: the pair in play, the chain, the
// words offered next, the win, hints and the solution.

#include <set>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <functional>

#include <gtest/gtest.h>

#include "BreadthFirst.h"
#include "Game.h"
#include "Match.h"
#include "NeighbourGraph.h"
#include "NeighbourGraphBuilder.h"
#include "PairDrawer.h"
#include "ShareText.h"
#include "WordListUtil.h"

namespace {

const Dictionary words{"cold", "cord", "card", "ward", "warm", "cords", "bold"};

boost::shared_ptr<StartEndPair> coldToWarm()
{
    return boost::make_shared<StartEndPair>("cold", "warm", 4);
}

enum Op { PICK, UNDO, REDO };

struct Step
{
    Op op;
    const char* word;  // for PICK
    bool won;
    int wordsUsed;
    const char* current;
    std::set<std::string> offered;
};

TEST(GameTest, StepsMoveTheChainAndTheWinEndsTheGame)
{
    Game game(words);
    game.start(coldToWarm());
    EXPECT_EQ(game.getWordsUsed(), 0);
    EXPECT_EQ(game.getCurrentWord(), "cold");
    EXPECT_FALSE(game.isWon());

    const Step steps[] = {
        {UNDO, "", false, 0, "cold", {"bold", "cord"}},
        {PICK, "cord", false, 1, "cord", {"card", "cold", "cords"}},
        {PICK, "card", false, 2, "card", {"cord", "ward"}},
        {UNDO, "", false, 1, "cord", {"card", "cold", "cords"}},
        {REDO, "", false, 2, "card", {"cord", "ward"}},
        {REDO, "", false, 2, "card", {"cord", "ward"}},
        {UNDO, "", false, 1, "cord", {"card", "cold", "cords"}},
        // A pick after an undo replaces what lay ahead.
        {PICK, "cords", false, 2, "cords", {"cord"}},
        {REDO, "", false, 2, "cords", {"cord"}},
        {UNDO, "", false, 1, "cord", {"card", "cold", "cords"}},
        {PICK, "card", false, 2, "card", {"cord", "ward"}},
        {PICK, "ward", false, 3, "ward", {"card", "warm"}},
        {PICK, "warm", true, 4, "warm", {"ward"}},
        // The win ends the game: no step leads off the ending word.
        {UNDO, "", true, 4, "warm", {"ward"}},
        {PICK, "ward", true, 4, "warm", {"ward"}},
    };
    int number = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(++number);
        bool won = false;
        switch (step.op) {
        case PICK: won = game.pick(step.word); break;
        case UNDO: won = game.undo(); break;
        case REDO: won = game.redo(); break;
        }
        EXPECT_EQ(won, step.won);
        EXPECT_EQ(game.isWon(), step.won);
        EXPECT_EQ(game.getWordsUsed(), step.wordsUsed);
        EXPECT_EQ(game.getCurrentWord(), step.current);
        EXPECT_EQ(game.nextWords(), step.offered);
    }
}

TEST(GameTest, ThePairInPlayIsKeptUntilClearedOrReplaced)
{
    Game game(words);
    EXPECT_FALSE(game.hasGame());
    EXPECT_FALSE(game.pick("cord")) << "no game, no move";
    EXPECT_TRUE(game.nextWords().empty());

    Settings hard;
    hard.length = Settings::HARD;
    game.start(coldToWarm(), hard, "2024-05-01");
    EXPECT_TRUE(game.hasGame());
    EXPECT_TRUE(game.isPlaying());
    EXPECT_EQ(game.getStartWord(), "cold");
    EXPECT_EQ(game.getEndWord(), "warm");
    EXPECT_EQ(game.getShortestPath(), 4);
    EXPECT_EQ(game.getSettings(), hard);
    EXPECT_EQ(game.getDailyDate(), "2024-05-01");
    game.pick("cord");

    game.start(boost::make_shared<StartEndPair>("ward", "card", 1));
    EXPECT_EQ(game.getWordsUsed(), 0) << "a new game starts a new chain";
    EXPECT_EQ(game.getCurrentWord(), "ward");
    EXPECT_EQ(game.getSettings(), Settings());
    EXPECT_EQ(game.getDailyDate(), "");

    game.clear();
    EXPECT_FALSE(game.hasGame());
    EXPECT_EQ(game.getState(), Game::NO_GAME);
    EXPECT_EQ(game.getWordsUsed(), -1);
    EXPECT_EQ(game.getCurrentWord(), "");
    EXPECT_FALSE(game.isWon());
    EXPECT_EQ(game.distanceToEnd(), Game::NO_LADDER);
}

// cat to dog in three steps by two ladders that part at "cot": through
// "cog" or through "dot". bat - bag - bog is a longer way round.
const Dictionary twoLadders{"cat", "cot", "cog", "dot", "dog", "bat", "bag", "bog"};

boost::shared_ptr<StartEndPair> catToDog()
{
    return boost::make_shared<StartEndPair>("cat", "dog", 3);
}

TEST(HintTest, FollowsAShortestLadderAndBreaksTiesByByteOrder)
{
    Game game(twoLadders);
    game.start(catToDog());
    EXPECT_TRUE(game.hint());
    EXPECT_EQ(game.getCurrentWord(), "cot");
    EXPECT_TRUE(game.hint());
    EXPECT_EQ(game.getCurrentWord(), "cog") << "cog and dot are both one step from dog; cog comes first";
    EXPECT_TRUE(game.hint());
    EXPECT_TRUE(game.isWon());
    EXPECT_EQ(game.getHintsUsed(), 3);
    EXPECT_FALSE(game.hint()) << "no hint once the game is over";
    EXPECT_EQ(game.getHintsUsed(), 3);

    // The same game always gets the same hints.
    Game again(twoLadders);
    again.start(catToDog());
    again.hint();
    again.hint();
    EXPECT_EQ(again.getCurrentWord(), "cog");
}

TEST(HintTest, ActsAsAPickFromWhereThePlayerIsAfterAnUndo)
{
    Game game(twoLadders);
    game.start(catToDog());
    game.pick("cot");
    game.pick("cat");
    game.undo();
    EXPECT_EQ(game.distanceToEnd(), 2);
    ASSERT_TRUE(game.hint());
    EXPECT_EQ(game.getCurrentWord(), "cog");
    EXPECT_EQ(game.distanceToEnd(), 1);
    EXPECT_EQ(game.getWordsUsed(), 2);
    game.redo();
    EXPECT_EQ(game.getCurrentWord(), "cog") << "the hint replaced what lay ahead";
    EXPECT_EQ(game.getHintsUsed(), 1);
}

// A hint's word is told apart from the player's own, wherever it stands in
// the chain: through Undo and Redo, and until a pick replaces it.
TEST(HintTest, TheChainKnowsWhichWordsAHintPutThere)
{
    struct Case
    {
        const char* name;
        std::function<void(Game&)> play;
        std::vector<bool> hints;  // a flag each stored word, the start first
    };
    const Case cases[] = {
        {"a pick", [](Game& g) { g.pick("cot"); }, {false, false}},
        {"a hint", [](Game& g) { g.hint(); }, {false, true}},
        {"a pick, then a hint", [](Game& g) { g.pick("cot"); g.hint(); }, {false, false, true}},
        {"a hint taken back", [](Game& g) { g.hint(); g.undo(); }, {false, true}},
        {"a hint taken back and made again", [](Game& g) { g.hint(); g.undo(); g.redo(); }, {false, true}},
        {"a hint replaced by a pick", [](Game& g) { g.hint(); g.undo(); g.pick("cot"); }, {false, false}},
        {"a hint that wins", [](Game& g) { g.hint(); g.hint(); g.hint(); }, {false, true, true, true}},
        {"the solution's words", [](Game& g) { g.hint(); g.showSolution(); }, {false, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(twoLadders);
        game.start(catToDog());
        c.play(game);
        const std::size_t stored = game.getWordManager().getWordList().size();
        ASSERT_EQ(stored, c.hints.size());
        for (std::size_t rung = 0; rung < stored; ++rung)
            EXPECT_EQ(game.isHint(rung), c.hints[rung]) << "rung " << rung;
        EXPECT_FALSE(game.isHint(stored)) << "past the chain";
    }
}

TEST(SolutionTest, EndsTheGameGivenUpAlongAShortestLadder)
{
    Game game(twoLadders);
    game.start(catToDog());
    game.pick("bat");
    game.pick("cat");
    game.undo();
    ASSERT_TRUE(game.showSolution());
    EXPECT_EQ(game.getState(), Game::GIVEN_UP);
    EXPECT_FALSE(game.isWon());
    // From bat the way round is the shorter, and replaces what lay ahead.
    EXPECT_EQ(game.getWordManager().getWordList(), (std::vector<wxString>{"cat", "bat", "bag", "bog", "dog"}));
    EXPECT_EQ(game.getWordsUsed(), 4);
    EXPECT_FALSE(game.pick("dot"));
    EXPECT_FALSE(game.showSolution()) << "only once";
    EXPECT_FALSE(game.hint());
}

// One-way steps: "Xa" loses its X to give "a", but no step puts it back,
// so from "a" the ending word "Xb" is out of reach.
const Dictionary oneWay{"Xa", "Xb", "a"};

// The board marks the solution's words apart from the player's: which they
// are, also when the solution starts again from the starting word, and
// none once another game starts.
TEST(SolutionTest, TheChainKnowsWhichWordsTheSolutionPutThere)
{
    struct Case
    {
        const char* name;
        const Dictionary& words;
        boost::shared_ptr<StartEndPair> pair;
        std::vector<std::string> picks;
        std::vector<bool> solution;  // a flag each stored word, the start first
    };
    const Case cases[] = {
        {"from the start", twoLadders, catToDog(), {}, {false, true, true, true}},
        {"after two picks", twoLadders, catToDog(), {"cot", "cog"}, {false, false, false, true}},
        {"from the pair's own start", oneWay, boost::make_shared<StartEndPair>("Xa", "Xb", 1), {"a"},
         {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(c.words);
        game.start(c.pair);
        for (const std::string& word : c.picks)
            game.pick(word);
        EXPECT_FALSE(game.isFromSolution(1)) << "none before it is shown";
        ASSERT_TRUE(game.showSolution());
        const std::size_t stored = game.getWordManager().getWordList().size();
        ASSERT_EQ(stored, c.solution.size());
        for (std::size_t rung = 0; rung < stored; ++rung)
            EXPECT_EQ(game.isFromSolution(rung), c.solution[rung]) << "rung " << rung;
        game.start(c.pair);
        EXPECT_FALSE(game.isFromSolution(1)) << "a new game has none";
    }
}


TEST(SolutionTest, FromAWordWithNoWayOnItIsThePairsOwnLadder)
{
    Game game(oneWay);
    game.start(boost::make_shared<StartEndPair>("Xa", "Xb", 1));
    EXPECT_EQ(game.distanceToEnd(), 1);
    game.pick("a");
    EXPECT_EQ(game.distanceToEnd(), Game::NO_LADDER);
    EXPECT_FALSE(game.hint());
    EXPECT_EQ(game.getHintsUsed(), 0);
    ASSERT_TRUE(game.showSolution());
    EXPECT_EQ(game.getWordManager().getWordList(), (std::vector<wxString>{"Xa", "Xb"}));
    EXPECT_EQ(game.getWordsUsed(), 1);
}

// What the player did before the game ended, as a list of moves: a word
// to pick, "<" for Undo, ">" for Redo, "?" for a hint.
void play(Game& game, const std::vector<std::string>& moves)
{
    for (const std::string& move : moves) {
        if (move == "<")
            game.undo();
        else if (move == ">")
            game.redo();
        else if (move == "?")
            game.hint();
        else
            game.pick(WordListUtil::toWxString(move));
    }
}

struct GivenUpCase
{
    const char* what;
    const Dictionary* dictionary;
    const char* start;
    const char* end;
    int shortest;
    std::vector<std::string> moves;
    int steps;
    std::vector<std::string> ladder;
};

// The solution shown is no move of the player's: the result's steps are the
// words in effect when it was asked for (a hinted one among them, as a hint
// plays as a pick), while its ladder is the solution, which the daily
// record shows again.
TEST(SolutionTest, TheResultCountsThePlayersStepsAndKeepsTheSolutionShown)
{
    const GivenUpCase cases[] = {
        {"untouched", &twoLadders, "cat", "dog", 3, {}, 0, {"cat", "cot", "cog", "dog"}},
        {"one hint", &twoLadders, "cat", "dog", 3, {"?"}, 1, {"cat", "cot", "cog", "dog"}},
        {"two hints", &twoLadders, "cat", "dog", 3, {"?", "?"}, 2, {"cat", "cot", "cog", "dog"}},
        {"a move taken back", &twoLadders, "cat", "dog", 3, {"bat", "bag", "<"}, 1,
         {"cat", "bat", "bag", "bog", "dog"}},
        {"a move taken back and played again", &twoLadders, "cat", "dog", 3, {"cot", "<", ">"}, 1,
         {"cat", "cot", "cog", "dog"}},
        {"a way back and on", &twoLadders, "cat", "dog", 3, {"cot", "cat", "bat"}, 3,
         {"cat", "cot", "cat", "bat", "bag", "bog", "dog"}},
        // No way on from "a": the pair's own ladder is shown instead of the
        // player's words, which still count.
        {"a word with no way on", &oneWay, "Xa", "Xb", 1, {"a"}, 1, {"Xa", "Xb"}},
    };
    for (const GivenUpCase& c : cases) {
        SCOPED_TRACE(c.what);
        Game game(*c.dictionary);
        std::vector<GameResult> results;
        game.onResult([&results](const GameResult& result) { results.push_back(result); });
        game.start(boost::make_shared<StartEndPair>(c.start, c.end, c.shortest));
        play(game, c.moves);
        ASSERT_TRUE(game.showSolution());
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].outcome, GameResult::GIVEN_UP);
        EXPECT_TRUE(results[0].counts) << "Show Solution counts even an untouched game";
        EXPECT_EQ(results[0].steps, c.steps);
        EXPECT_EQ(results[0].shortestPath, c.shortest);
        EXPECT_EQ(results[0].ladder, c.ladder);
        EXPECT_EQ(results[0].endWord, c.end);
    }
}

// One hint, then Show Solution, on a pair four steps apart: one step is
// shared, not the solution's four.
TEST(SolutionTest, TheSharedResultOfAGameGivenUpTellsThePlayersSteps)
{
    Game game(words);
    GameResult ended;
    game.onResult([&ended](const GameResult& result) { ended = result; });
    game.start(coldToWarm(), Settings(), "2026-12-16");
    ASSERT_TRUE(game.hint());
    ASSERT_TRUE(game.showSolution());
    const wxString shared = ShareText::daily("2026-12-16", ended);
    EXPECT_TRUE(shared.Contains("Steps: 1 (shortest ladder: 4)")) << shared;
    EXPECT_TRUE(shared.Contains("Hints used: 1")) << shared;
    EXPECT_TRUE(shared.Contains("Solution shown: yes")) << shared;
}

struct LeftCase
{
    const char* what;
    std::vector<std::string> moves;
    bool touched;
};

// A game left before its first move counts nowhere; any move makes it a
// game lost when left, a move taken back with Undo too.
TEST(GameTest, AGameLeftBeforeItsFirstMoveCountsNowhere)
{
    const LeftCase cases[] = {
        {"untouched", {}, false},
        {"Undo and Redo with nothing to take back", {"<", ">"}, false},
        {"one move", {"cord"}, true},
        {"one move taken back", {"cord", "<"}, true},
        {"a hint", {"?"}, true},
        {"a hint taken back", {"?", "<"}, true},
    };
    for (const LeftCase& c : cases) {
        for (bool byNewGame : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (byNewGame ? ", left for a new game" : ", left for no game"));
            Game game(words);
            std::vector<GameResult> results;
            game.onResult([&results](const GameResult& result) { results.push_back(result); });
            game.start(coldToWarm(), Settings(), "2026-12-16");
            play(game, c.moves);
            EXPECT_EQ(game.isTouched(), c.touched);
            if (byNewGame)
                game.start(coldToWarm());
            else
                game.clear();
            ASSERT_EQ(results.size(), 1u) << "every game in play is told of once as it ends";
            EXPECT_EQ(results[0].outcome, GameResult::ABANDONED);
            EXPECT_EQ(results[0].counts, c.touched);
        }
    }
}

// The shipped word list, and pairs far apart on it: each ending word with
// the first of the words farthest from it as the starting word. hammerings
// to yammered, 41 steps, is the list's longest ladder.
class ShippedListTest : public ::testing::TestWithParam<const char*>
{
protected:
    static void SetUpTestSuite()
    {
        dictionary = new Dictionary;
        ASSERT_TRUE(Match::loadDictionaryFile(RUNGLE_DATA_DIR "/word_list.txt", *dictionary));
        graph = new NeighbourGraph(NeighbourGraphBuilder::make(*dictionary));
    }
    static void TearDownTestSuite()
    {
        delete graph;
        delete dictionary;
    }

    // The engine's own two-sided search, to check the game's against.
    static int independentDistance(const Game& game)
    {
        const std::string current = WordListUtil::toString(game.getCurrentWord());
        return static_cast<int>(graph->shortestPath(current, game.getEndWord()).size()) - 1;
    }

    // The words of the shipped list can all be stepped back, so the
    // farthest word from the end is also the farthest to it.
    static boost::shared_ptr<StartEndPair> farthestPairTo(const std::string& end)
    {
        std::vector<std::uint16_t> steps;
        BreadthFirst::stepsFrom(*graph, graph->idOf(end), steps);
        NeighbourGraph::WordId start = 0;
        for (NeighbourGraph::WordId id = 0; id < steps.size(); ++id)
            if (steps[id] != PairDrawer::UNREACHED && (steps[start] == PairDrawer::UNREACHED || steps[id] > steps[start]))
                start = id;
        return boost::make_shared<StartEndPair>(std::string(graph->wordOf(start)), end, steps[start]);
    }

    static Dictionary* dictionary;
    static NeighbourGraph* graph;
};

Dictionary* ShippedListTest::dictionary = nullptr;
NeighbourGraph* ShippedListTest::graph = nullptr;

TEST_P(ShippedListTest, EachHintIsOneStepNearerAndTheShortestNumberWins)
{
    const boost::shared_ptr<StartEndPair> pair = farthestPairTo(GetParam());
    SCOPED_TRACE(pair->getStartWord() + " to " + pair->getEndWord());
    ASSERT_GE(pair->getShortestPath(), 5);
    Game game(*dictionary);
    game.start(pair);
    for (int left = pair->getShortestPath(); left > 0; --left) {
        ASSERT_EQ(independentDistance(game), left);
        const wxString before = game.getCurrentWord();
        ASSERT_TRUE(game.hint());
        EXPECT_EQ(WordListUtil::nextWords(WordListUtil::toString(before), *dictionary)
                      .count(WordListUtil::toString(game.getCurrentWord())),
                  1u)
            << "a hint is a word the drop-down offers";
        EXPECT_EQ(independentDistance(game), left - 1);
        EXPECT_EQ(game.isWon(), left == 1);
    }
    EXPECT_EQ(game.getHintsUsed(), pair->getShortestPath());
    EXPECT_EQ(game.getWordsUsed(), pair->getShortestPath());
}

TEST_P(ShippedListTest, TheSolutionIsAShortestLadderOfSteps)
{
    const boost::shared_ptr<StartEndPair> pair = farthestPairTo(GetParam());
    Game game(*dictionary);
    game.start(pair);
    // Two steps away from the ending word first, wherever they lead.
    for (int i = 0; i < 2; ++i)
        game.pick(WordListUtil::toWxString(*game.nextWords().rbegin()));
    const int from = independentDistance(game);
    const int before = game.getWordsUsed();
    ASSERT_TRUE(game.showSolution());

    const std::vector<wxString>& chain = game.getWordManager().getWordList();
    EXPECT_EQ(game.getWordsUsed(), before + from);
    EXPECT_EQ(chain.back(), WordListUtil::toWxString(pair->getEndWord()));
    for (std::size_t i = 1; i < chain.size(); ++i)
        EXPECT_EQ(WordListUtil::nextWords(WordListUtil::toString(chain[i - 1]), *dictionary)
                      .count(WordListUtil::toString(chain[i])),
                  1u)
            << chain[i - 1] << " to " << chain[i];
}

TEST_P(ShippedListTest, TheDistanceAfterEachStepIsTheSearchsOwn)
{
    const boost::shared_ptr<StartEndPair> pair = farthestPairTo(GetParam());
    Game game(*dictionary);
    game.start(pair);
    EXPECT_EQ(game.distanceToEnd(), pair->getShortestPath());
    // Wandering picks (the last word offered, then the first), undo, redo
    // and a hint.
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const std::set<std::string> offered = game.nextWords();
        switch (i % 6) {
        case 0: game.pick(WordListUtil::toWxString(*offered.rbegin())); break;
        case 1: game.pick(WordListUtil::toWxString(*offered.begin())); break;
        case 2: game.undo(); break;
        case 3: game.redo(); break;
        case 4: game.hint(); break;
        case 5: game.undo(); game.undo(); break;
        }
        EXPECT_EQ(game.distanceToEnd(), independentDistance(game)) << game.getCurrentWord();
    }
}

INSTANTIATE_TEST_SUITE_P(EndingWords, ShippedListTest, ::testing::Values("warm", "quiz", "stone", "lemon", "yammered"));

} // namespace

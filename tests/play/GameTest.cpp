// The rules of one game without a display: the pair in play, the chain, the
// words offered next, the win, hints and the solution.

#include <set>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "BreadthFirst.h"
#include "Game.h"
#include "Match.h"
#include "NeighbourGraph.h"
#include "NeighbourGraphBuilder.h"
#include "PairDrawer.h"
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

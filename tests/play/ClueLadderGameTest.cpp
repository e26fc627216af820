// A clue ladder as a game: its rungs taken in order and nothing else, the
// goal following the last rung, hints that show letters, the solution, undo
// and redo, the game kept for the next start, and its kind in the
// statistics, old statistics files included.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataFile.h"
#include "Game.h"
#include "SavedGame.h"
#include "Statistics.h"
#include "WordListUtil.h"

namespace {

// cold - cord - word - ward - warm, and beside it cord - card - ward.
const Dictionary words{"cold", "cord", "card", "word", "ward", "warm"};

ClueLadder coldToWarm()
{
    return ClueLadder({"cold", "cord", "word", "ward", "warm"},
                      {"a thin rope", "a unit of language", "a room in a hospital"});
}

std::vector<std::string> chainOf(const Game& game)
{
    std::vector<std::string> chain;
    const WordManager& manager = game.getWordManager();
    for (std::size_t i = 0; i < manager.getCurrentIndex(); ++i)
        chain.push_back(WordListUtil::toString(manager.getWordList()[i]));
    return chain;
}

class ClueLadderGameTest : public ::testing::Test
{
protected:
    ClueLadderGameTest() : game(words)
    {
        game.onResult([this](const GameResult& result) { results.push_back(result); });
        game.startClueLadder(coldToWarm());
    }

    Game game;
    std::vector<GameResult> results;
};

TEST_F(ClueLadderGameTest, TakesOnlyTheRungOfTheClueAndTheGoalFollowsTheLast)
{
    EXPECT_TRUE(game.isClueLadder());
    EXPECT_EQ(game.getKind(), GameKind::CLUE_LADDER);
    EXPECT_EQ(game.getShortestPath(), 4);
    EXPECT_EQ(game.getClueLadder().clueAt(1), "a thin rope");
    EXPECT_EQ(game.getClueLadder().lettersAt(2), 4u);
    game.pick("cord");
    // A word one step on, but not the one the clue means: refused.
    EXPECT_FALSE(game.fitsClue("card"));
    EXPECT_FALSE(game.pick("card"));
    EXPECT_EQ(chainOf(game), (std::vector<std::string>{"cold", "cord"}));
    game.pick("word");
    EXPECT_TRUE(game.pick("ward"));
    EXPECT_EQ(chainOf(game), (std::vector<std::string>{"cold", "cord", "word", "ward", "warm"}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, GameResult::WON);
    EXPECT_EQ(results[0].kind, GameKind::CLUE_LADDER);
    EXPECT_EQ(results[0].steps, 4);
}

// Each hint shows the next letter from the left; the one that would show
// the last puts the word on its rung, as a hint.
TEST_F(ClueLadderGameTest, HintsShowTheRungLetterByLetter)
{
    const std::vector<std::string> shown{"c", "co", "cor"};
    for (const std::string& letters : shown) {
        ASSERT_TRUE(game.hint());
        EXPECT_EQ(game.getClueLadder().shownLettersAt(1), letters);
        EXPECT_EQ(game.getWordsUsed(), 0);
    }
    ASSERT_TRUE(game.hint());
    EXPECT_EQ(chainOf(game), (std::vector<std::string>{"cold", "cord"}));
    EXPECT_TRUE(game.isHint(1));
    EXPECT_EQ(game.getHintsUsed(), 4);
    // The next hint is the next rung's.
    ASSERT_TRUE(game.hint());
    EXPECT_EQ(game.getClueLadder().shownLettersAt(2), "w");
    // Letters shown stay shown across undo and redo.
    game.undo();
    EXPECT_EQ(game.getClueLadder().shownLettersAt(1), "cord");
    ASSERT_TRUE(game.hint());
    EXPECT_EQ(chainOf(game), (std::vector<std::string>{"cold", "cord"}));
    EXPECT_EQ(game.getHintsUsed(), 6);
}

TEST_F(ClueLadderGameTest, TheLastRungByHintWinsAndTheSolutionIsTheLadder)
{
    game.pick("cord");
    game.pick("word");
    for (int i = 0; i < 4; ++i)
        game.hint();
    EXPECT_TRUE(game.isWon());
    EXPECT_FALSE(game.hint());

    game.startClueLadder(coldToWarm());
    game.pick("cord");
    ASSERT_TRUE(game.showSolution());
    EXPECT_EQ(chainOf(game), (std::vector<std::string>{"cold", "cord", "word", "ward", "warm"}));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].outcome, GameResult::GIVEN_UP);
    EXPECT_EQ(results[1].steps, 1);
}

TEST_F(ClueLadderGameTest, UndoAndRedoGoAlongTheLadder)
{
    game.pick("cord");
    game.pick("word");
    game.undo();
    EXPECT_TRUE(game.fitsClue("word"));
    game.redo();
    EXPECT_EQ(chainOf(game), (std::vector<std::string>{"cold", "cord", "word"}));
    // Redo onto the last rung brings the goal and the win.
    game.pick("ward");
    EXPECT_TRUE(game.isWon());
}

TEST_F(ClueLadderGameTest, IsKeptWithItsLadderAndLettersAndFindsItsCluesAgain)
{
    game.pick("cord");
    game.hint();
    SavedGame saved;
    ASSERT_TRUE(game.save(saved));
    SavedGame read;
    ASSERT_TRUE(read.fromText(saved.toText())) << saved.toText();
    EXPECT_EQ(read, saved);
    EXPECT_EQ(read.clueLadder, coldToWarm().words());

    Game again(words);
    std::string why;
    // Without clues a kept clue ladder cannot be played on.
    EXPECT_FALSE(again.restore(read, why));
    EXPECT_EQ(why, "the word \"cord\" has no clue");
    again.useClues([](const std::string& word) { return "clue of " + word; });
    ASSERT_TRUE(again.restore(read, why)) << why;
    EXPECT_TRUE(again.isClueLadder());
    EXPECT_EQ(again.getKind(), GameKind::CLUE_LADDER);
    EXPECT_EQ(again.getClueLadder().clueAt(2), "clue of word");
    EXPECT_EQ(again.getClueLadder().shownLettersAt(2), "w");
    EXPECT_FALSE(again.pick("card"));
    again.pick("word");
    EXPECT_TRUE(again.pick("ward"));

    // A ladder that is no longer a shortest one here is refused.
    SavedGame longer = read;
    longer.clueLadder = {"cold", "cord", "card", "word", "ward", "warm"};
    longer.shownLetters.assign(6, 0);
    EXPECT_FALSE(again.restore(longer, why));
}

TEST(ClueLadderSavedGameTest, HalfAClueLadderIsNoKeptGame)
{
    SavedGame saved;
    saved.startWord = "cold";
    saved.endWord = "warm";
    saved.shortestPath = 4;
    saved.chain = {"cold"};
    saved.position = 1;
    saved.kind = GameKind::CLUE_LADDER;
    saved.clueLadder = coldToWarm().words();
    saved.shownLetters = {0, 1, 0, 0, 0};
    const std::string text = saved.toText();
    SavedGame read;
    ASSERT_TRUE(read.fromText(text));
    for (const char* line : {"clue-letters=0 1 0 0 0\n", "clue-ladder=cold cord word ward warm\n"}) {
        std::string half = text;
        half.erase(half.find(line), std::string(line).size());
        EXPECT_FALSE(read.fromText(half)) << line;
    }
    std::string uneven = text;
    uneven.replace(uneven.find("0 1 0 0 0"), 9, "0 1 0 0");
    EXPECT_FALSE(read.fromText(uneven));
}

GameResult ended(GameKind::Kind kind, GameResult::Outcome outcome)
{
    GameResult result;
    result.outcome = outcome;
    result.length = Settings::EASY;
    result.steps = 4;
    result.shortestPath = 4;
    result.kind = kind;
    return result;
}

// Without one kind's lines: the text a file of that version held.
std::string withoutKind(const std::string& text, const std::string& kind)
{
    std::string kept;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at + 1);
        if (line.compare(0, kind.size(), kind) != 0)
            kept += line;
        at = end + 1;
    }
    return kept;
}

TEST(ClueLadderStatisticsTest, CountsAsAClueLadderAndOldFilesStillRead)
{
    Statistics statistics;
    statistics.add(ended(GameKind::CLUE_LADDER, GameResult::WON));
    statistics.add(ended(GameKind::CLUE_LADDER, GameResult::GIVEN_UP));
    statistics.add(ended(GameKind::SHARED, GameResult::WON));
    const KindStatistics::Counts clue = statistics.kinds().of(GameKind::CLUE_LADDER);
    EXPECT_EQ(clue, (KindStatistics::Counts{2, 1, 1}));
    EXPECT_EQ(statistics.kinds().of(GameKind::SHARED), (KindStatistics::Counts{1, 1, 0}));
    EXPECT_EQ(statistics.total().played, 3);
    EXPECT_NE(statistics.toText().find("kind.clue-ladder.played=2\n"), std::string::npos);

    Statistics read;
    ASSERT_TRUE(read.fromText(statistics.toText()));
    EXPECT_EQ(read, statistics);

    // A file written before clue ladders: its games are in the totals, and
    // no clue ladder is counted.
    Statistics old;
    old.add(ended(GameKind::SHARED, GameResult::WON));
    old.add(ended(GameKind::RANDOM, GameResult::GIVEN_UP));
    const std::string oldText = withoutKind(old.toText(), "kind.clue-ladder.");
    ASSERT_EQ(oldText.find("clue-ladder"), std::string::npos);
    ASSERT_TRUE(read.fromText(oldText)) << oldText;
    EXPECT_EQ(read, old);
    EXPECT_EQ(read.kinds().of(GameKind::CLUE_LADDER), KindStatistics::Counts());

    // But a clue ladder's lines come whole, and so do the first kinds'.
    std::string half = statistics.toText();
    half.erase(half.find("kind.clue-ladder.won=1\n"), 23);
    EXPECT_FALSE(read.fromText(half));
    EXPECT_FALSE(read.fromText(withoutKind(statistics.toText(), "kind.random.")));
}

} // namespace

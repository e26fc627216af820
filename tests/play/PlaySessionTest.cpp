// One player's session, driven case by case without a display: what New
// Game, the daily puzzle, codes, the path calculator and sharing decide,
// and what the window is then told to show.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CalculatorRule.h"
#include "EndOfGame.h"
#include "NeighbourGraphBuilder.h"
#include "PlaySession.h"
#include "PlayTestSupport.h"
#include "PuzzleCode.h"
#include "SavedGameFile.h"
#include "WindowState.h"

namespace {

const char* const TODAY = "2027-01-04";

// bold - cold - colt, cold - cord - card - ward - warm, cord - cords; zebra alone.
Dictionary words()
{
    return Dictionary{"bold", "cold", "colt", "cord", "card", "ward", "warm", "cords", "zebra"};
}

class PlaySessionTest : public ::testing::Test
{
protected:
    PlaySessionTest()
        : saved(std::cout.rdbuf(diagnostics.rdbuf())), dictionary(words()),
          graph(NeighbourGraphBuilder::make(dictionary)), session(dictionary, 2, outside())
    {
    }
    ~PlaySessionTest() override { std::cout.rdbuf(saved); }

    PlaySession::Outside outside()
    {
        PlaySession::Outside given;
        given.pairs.morePairs = [] {};
        given.pairs.enoughPairs = [] {};
        given.pairs.pairsFor = [](const Settings&, long) {};
        given.pairs.dailyPair = [this](const std::string& date, const Settings::Band&) { dailyAsked.push_back(date); };
        given.ladder = [this](const std::string& from, const std::string& to) { return graph.shortestPath(from, to); };
        given.today = [] { return std::string(TODAY); };
        given.graph = [this] { return &graph; };
        given.graphReady = [] { return true; };
        return given;
    }

    // A pair reported with its shortest ladder's word count.
    void stockPair(const std::string& start, const std::string& end)
    {
        const std::vector<std::string> ladder = graph.shortestPath(start, end);
        session.pairArrived(start, end, static_cast<int>(ladder.size()), 0);
    }

    void play(const std::vector<const char*>& moves)
    {
        for (const char* word : moves)
            session.pick(word);
    }

    WindowState state() const { return WindowState::of(session); }

    std::stringstream diagnostics;
    std::streambuf* saved;
    Dictionary dictionary;
    NeighbourGraph graph;
    std::vector<std::string> dailyAsked;
    PlaySession session;
};

// New Game takes a pair from the stock, waits for the next one, or is told
// why none will come.
TEST_F(PlaySessionTest, NewGameStartsWaitsOrIsRefused)
{
    struct Case
    {
        const char* name;
        bool stocked;
        // What the generator reports once the game waits: a pair, or none.
        bool pairComes;
        PlaySession::Stage first;
        PlaySession::Stage then;
        PlaySession::Notice::Kind notice;
        const char* status;
    };
    const Case cases[] = {
        {"a pair at hand", true, false, PlaySession::PLAYING, PlaySession::PLAYING, PlaySession::Notice::NONE,
         "0 Words Used"},
        {"the next pair", false, true, PlaySession::WAITING, PlaySession::PLAYING, PlaySession::Notice::NONE,
         "0 Words Used"},
        {"no pair for the settings", false, false, PlaySession::WAITING, PlaySession::NO_GAME,
         PlaySession::Notice::NO_NEW_GAME, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaySession fresh(dictionary, 2, outside());
        EXPECT_EQ(fresh.stage(), PlaySession::FRESH);
        if (c.stocked)
            fresh.pairArrived("cold", "warm", 5, 0);
        fresh.newGame();
        EXPECT_EQ(fresh.stage(), c.first);
        if (c.first == PlaySession::WAITING) {
            EXPECT_EQ(WindowState::of(fresh).status, "generating words...");
            if (c.pairComes)
                fresh.pairArrived("cold", "warm", 5, 0);
            else
                fresh.noPairs("This word list has no such pair.", 0);
        }
        EXPECT_EQ(fresh.stage(), c.then);
        EXPECT_EQ(fresh.notice().kind, c.notice);
        EXPECT_EQ(WindowState::of(fresh).status, c.status);
        if (c.then == PlaySession::PLAYING) {
            EXPECT_EQ(fresh.game().getEndWord(), "warm");
        }
    }
}

// Today's daily puzzle is played once; taking it again shows how it ended;
// an earlier date's daily is played as often as the player likes.
TEST_F(PlaySessionTest, DailyFirstPlayReplayAndPastDates)
{
    session.dailyPuzzle();
    EXPECT_EQ(session.stage(), PlaySession::WAITING);
    ASSERT_EQ(dailyAsked, std::vector<std::string>{TODAY});
    session.dailyArrived("cold", "warm", 5);
    ASSERT_EQ(session.stage(), PlaySession::PLAYING);
    EXPECT_EQ(session.game().getKind(), GameKind::DAILY);
    EXPECT_EQ(state().title, "Word Rungle - Daily Puzzle of 2027-01-04");
    play({"cord", "card", "ward", "warm"});
    EXPECT_EQ(session.notice().kind, PlaySession::Notice::WON);

    session.dailyPuzzle();
    EXPECT_EQ(dailyAsked.size(), 1u) << "a daily played is not asked for again";
    EXPECT_EQ(session.stage(), PlaySession::SHOWING_PLAYED);
    const WindowState shown = state();
    EXPECT_EQ(shown.status, "Today's Daily Puzzle is played: solved in 4 steps");
    EXPECT_EQ(shown.title, "Word Rungle - Daily Puzzle of 2027-01-04");
    EXPECT_EQ(shown.board.count, 5u);
    EXPECT_EQ(shown.board.goal, "warm");
    EXPECT_TRUE(shown.firstScreen);
    EXPECT_FALSE(shown.commands.undo);
    EXPECT_EQ(session.statistics().total().played, 1) << "a daily shown again counts nothing";

    for (int time = 0; time < 2; ++time) {
        session.pastDaily("2026-12-25");
        EXPECT_EQ(dailyAsked.back(), "2026-12-25");
        session.dailyArrived("bold", "colt", 3);
        ASSERT_EQ(session.stage(), PlaySession::PLAYING);
        EXPECT_EQ(session.game().getKind(), GameKind::PAST_DAILY);
        EXPECT_EQ(state().title, "Word Rungle - Daily Puzzle of 2026-12-25");
    }
}

// A code is opened into a game of its own kind, or refused with its reason
// and nothing changed.
TEST_F(PlaySessionTest, CodesOpenedOrRefused)
{
    stockPair("bold", "colt");
    session.newGame();
    session.pick("cold");
    const struct
    {
        std::string code;
        const char* reason;
    } refused[] = {
        {"not a code", "This is not a puzzle code: it has characters or a length that no code has."},
        {PuzzleCode::encode("cold", "cold"), "A puzzle needs two different words, not \"cold\" twice."},
        {PuzzleCode::encode("cold", "wxyz"), "The word \"wxyz\" is not in this game's word list."},
        {PuzzleCode::encode("cold", "zebra"), "No ladder joins these two words in this game's word list."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(session.openCode(c.code), c.reason);
        EXPECT_EQ(session.game().getEndWord(), "colt") << "the game in play goes on";
        EXPECT_EQ(session.game().getWordsUsed(), 1);
    }
    const std::string code = PuzzleCode::encode("cold", "warm");
    EXPECT_EQ(session.openCode(code), "");
    EXPECT_EQ(session.game().getKind(), GameKind::SHARED);
    EXPECT_EQ(session.game().getShortestPath(), 4);
    EXPECT_EQ(state().title, "Word Rungle - Puzzle " + code);
    EXPECT_EQ(session.statistics().total().played, 1) << "the game left counts";

    EXPECT_EQ(session.makeCode("Cold WARM").code, code);
    EXPECT_EQ(session.makeCode("cold").refusal, "Type two words: the starting word and the ending word.");
    EXPECT_FALSE(session.makeCode("cold zebra").refusal.empty());
}

// A word too long for a message box is shortened in the refusal, as in
// every other message that quotes one.
TEST_F(PlaySessionTest, ARefusedCodeQuotesALongWordShortened)
{
    const std::string pasted(60000, 'a');
    const wxString refusal = session.makeCode(wxString(pasted) + " cold").refusal;
    EXPECT_LT(refusal.length(), 120u) << refusal;
    EXPECT_TRUE(refusal.Contains(wxString::FromUTF8("\xE2\x80\xA6"))) << "the cut is marked";
}

// A code given as the program starts waits for the game kept from the last
// run: nothing of that game is lost or counted, and New Game plays the code.
TEST_F(PlaySessionTest, ACodeOnTheCommandLineWaitsForTheKeptGame)
{
    TempFolder folder;
    SavedGameFile file(folder.file("saved-game"));
    session.dailyPuzzle();
    session.dailyArrived("cold", "warm", 5);
    session.hint();
    session.useSavedGame(&file);
    session.keepGame();

    const std::string code = PuzzleCode::encode("bold", "colt");
    PlaySession next(dictionary, 2, outside());
    ASSERT_TRUE(next.useSavedGame(&file));
    EXPECT_EQ(next.openCodeOnStart(code), "");
    EXPECT_EQ(next.game().getKind(), GameKind::DAILY) << "the kept daily stays in play";
    EXPECT_EQ(next.game().getHintsUsed(), 1);
    EXPECT_EQ(WindowState::of(next).status, "Your kept game is back: New Game then plays the puzzle of the code.");
    EXPECT_EQ(next.statistics().total().played, 0);
    EXPECT_NE(TempFolder::contentOf(folder.file("saved-game")), "") << "the kept game is still kept";

    next.showSolution();
    EXPECT_EQ(WindowState::of(next).status, "New Game plays the puzzle of the code.");
    next.newGame();
    EXPECT_EQ(next.game().getKind(), GameKind::SHARED);
    EXPECT_EQ(next.game().getEndWord(), "colt");
    EXPECT_EQ(next.statistics().kinds().of(GameKind::DAILY).givenUp, 1) << "the daily counts once, as it ended";

    PlaySession fresh(dictionary, 2, outside());
    EXPECT_EQ(fresh.openCodeOnStart(code), "") << "without a kept game the code plays at once";
    EXPECT_EQ(fresh.game().getKind(), GameKind::SHARED);
    EXPECT_FALSE(fresh.openCodeOnStart("not a code").empty());
}

// A ladder to the game's ending word helps the game once; nothing else does.
TEST_F(PlaySessionTest, CalculatorHelpsAGameOnce)
{
    const wxString helped = CalculatorRule::message();
    struct Case
    {
        const char* ladder;
        bool inGame;
        bool helps;
    };
    const Case cases[] = {
        {"cord card ward warm", true, true},
        {"cold colt", true, false},
        {"warm", true, false},
        {"", true, false},
        {"cord card ward warm", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ladder);
        PlaySession fresh(dictionary, 2, outside());
        if (c.inGame) {
            fresh.pairArrived("cold", "warm", 5, 0);
            fresh.newGame();
            fresh.pick("cord");
        }
        fresh.calculating();
        EXPECT_EQ(WindowState::of(fresh).status, "calculating shortest path...");
        fresh.calculatorAnswered(c.ladder);
        EXPECT_EQ(fresh.game().isHelped(), c.helps);
        EXPECT_EQ(WindowState::of(fresh).status, c.helps ? helped : wxString(c.inGame ? "1 Word Used" : ""));
        if (!c.helps)
            continue;
        // Told once: the next answer puts the count back.
        fresh.calculatorAnswered(c.ladder);
        EXPECT_EQ(WindowState::of(fresh).status, "1 Word Used");
        fresh.pick("card");
        fresh.pick("ward");
        fresh.pick("warm");
        EXPECT_EQ(fresh.statistics().total().givenUp, 1) << "a helped game counts as given up however it ends";
    }
}

// Only a daily or a shared puzzle has a result to share; a daily shown as
// played shares how it ended.
TEST_F(PlaySessionTest, ShareTextByKindOfGame)
{
    EXPECT_EQ(session.shareText(), "");
    stockPair("cold", "bold");
    session.newGame();
    session.pick("bold");
    EXPECT_EQ(session.shareText(), "") << "random games have nothing to share";
    EXPECT_FALSE(state().commands.share);

    session.dailyPuzzle();
    session.dailyArrived("cold", "bold", 2);
    session.pick("bold");
    const wxString daily = session.shareText();
    EXPECT_TRUE(daily.StartsWith("Word Rungle\nDaily Puzzle of 2027-01-04\nSolved\nSteps: 1 (shortest ladder: 1)"))
        << daily;
    EXPECT_TRUE(state().commands.share);

    const std::string code = PuzzleCode::encode("cold", "warm");
    ASSERT_EQ(session.openCode(code), "");
    session.showSolution();
    const wxString coded = session.shareText();
    EXPECT_TRUE(coded.Contains("Puzzle " + code)) << coded;
    EXPECT_TRUE(coded.Contains("Solution shown: yes")) << coded;

    session.dailyPuzzle();
    EXPECT_EQ(session.stage(), PlaySession::SHOWING_PLAYED);
    EXPECT_EQ(session.shareText(), daily);
    session.resultShared();
    EXPECT_EQ(state().status, "The result is on the clipboard.");
}

// A game in play is kept when the window closes and played on at the next
// start, where it was.
TEST_F(PlaySessionTest, KeptGameResumesWhereItWas)
{
    TempFolder folder;
    SavedGameFile file(folder.file("saved-game"));
    stockPair("cold", "warm");
    session.newGame();
    play({"cord", "card"});
    session.undo();
    session.useSavedGame(&file);
    session.keepGame();

    PlaySession next(dictionary, 2, outside());
    ASSERT_TRUE(next.useSavedGame(&file));
    EXPECT_EQ(next.stage(), PlaySession::PLAYING);
    const WindowState resumed = WindowState::of(next);
    EXPECT_EQ(resumed.board.count, 2u);
    EXPECT_EQ(resumed.board.ladder.size(), 3u);
    EXPECT_TRUE(resumed.commands.undo);
    EXPECT_TRUE(resumed.commands.redo);
    EXPECT_EQ(resumed.status, "1 Word Used");

    PlaySession busy(dictionary, 2, outside());
    busy.newGame();
    EXPECT_FALSE(busy.useSavedGame(&file)) << "a window that waits for a game takes no kept one";
}

// What the window shows at each stage of a game.
TEST_F(PlaySessionTest, WindowStateForEachStage)
{
    struct Row
    {
        const char* name;
        std::function<void(PlaySession&)> reach;
        PlaySession::Stage stage;
        const char* status;
        const char* prompt;
        bool firstScreen, newGame, help, undo, redo, fieldOn;
    };
    const Row rows[] = {
        {"before the first game", [](PlaySession&) {}, PlaySession::FRESH, "", "Select Next Word", true, true,
         false, false, false, true},
        {"waiting for a pair", [](PlaySession& s) { s.newGame(); }, PlaySession::WAITING, "generating words...", "",
         false, false, false, false, false, false},
        {"playing, one move",
         [](PlaySession& s) {
             s.pairArrived("cold", "warm", 5, 0);
             s.newGame();
             s.pick("cord");
         },
         PlaySession::PLAYING, "1 Word Used", "Select Next Word", false, true, true, true, false, true},
        {"playing, a move undone",
         [](PlaySession& s) {
             s.pairArrived("cold", "warm", 5, 0);
             s.newGame();
             s.pick("cord");
             s.undo();
         },
         PlaySession::PLAYING, "0 Words Used", "Select Next Word", false, true, true, false, true, true},
        {"won",
         [](PlaySession& s) {
             s.pairArrived("cold", "bold", 2, 0);
             s.newGame();
             s.pick("bold");
         },
         PlaySession::WON, "1 Word Used", "Congratulations!", false, true, false, false, false, false},
        {"given up",
         [](PlaySession& s) {
             s.pairArrived("cold", "warm", 5, 0);
             s.newGame();
             s.showSolution();
         },
         PlaySession::GIVEN_UP, "Solution shown", "", false, true, false, false, false, false},
        {"refused", [](PlaySession& s) {
             s.newGame();
             s.pairsFailed("the generator stopped");
         },
         PlaySession::NO_GAME, "", "", true, true, false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlaySession fresh(dictionary, 2, outside());
        row.reach(fresh);
        const WindowState shown = WindowState::of(fresh);
        EXPECT_EQ(shown.stage, row.stage);
        EXPECT_EQ(shown.title, "Word Rungle");
        EXPECT_EQ(shown.status, row.status);
        EXPECT_EQ(shown.board.prompt, row.prompt);
        EXPECT_EQ(shown.firstScreen, row.firstScreen);
        EXPECT_EQ(shown.commands.newGame, row.newGame);
        EXPECT_EQ(shown.commands.help, row.help);
        EXPECT_EQ(shown.commands.undo, row.undo);
        EXPECT_EQ(shown.commands.redo, row.redo);
        EXPECT_EQ(shown.board.fieldOn, row.fieldOn);
    }
}

// Once a game ends the board tells how: the steps against the shortest
// ladder, praise for a shortest one, the hints, a daily's streak, and the
// shortest ladders step by step with the player's own words marked.
TEST_F(PlaySessionTest, TheEndOfAGameTellsHowItWentAgainstTheShortestLadders)
{
    struct Case
    {
        const char* name;
        bool daily;
        std::vector<const char*> moves;
        bool giveUp;
        const char* outcome;
        const char* praise;
        const char* streak;
        std::vector<const char*> steps;
    };
    const Case cases[] = {
        {"a shortest ladder", false, {"cord", "card", "ward", "warm"}, false,
         "Solved in 4 steps; the shortest ladder has 4.", "As short as a ladder can be!", "",
         {"1. cord (yours)", "2. card (yours)", "3. ward (yours)"}},
        {"a way round", false, {"colt", "cold", "cord", "card", "ward", "warm"}, false,
         "Solved in 6 steps; the shortest ladder has 4.", "", "", {"1. cord", "2. card", "3. ward"}},
        {"given up after a move", false, {"cord"}, true,
         "Solution shown after 1 step of yours; the shortest ladder has 4.", "", "",
         {"1. cord (yours)", "2. card", "3. ward"}},
        {"today's daily", true, {"cord", "card", "ward", "warm"}, false,
         "Solved in 4 steps; the shortest ladder has 4.", "As short as a ladder can be!", "Daily streak: 1 day.",
         {"1. cord (yours)", "2. card (yours)", "3. ward (yours)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaySession fresh(dictionary, 2, outside());
        if (c.daily) {
            fresh.dailyPuzzle();
            fresh.dailyArrived("cold", "warm", 5);
        } else {
            fresh.pairArrived("cold", "warm", 5, 0);
            fresh.newGame();
        }
        EXPECT_FALSE(EndOfGame::of(fresh).shown) << "nothing to tell while the game is in play";
        for (const char* word : c.moves)
            fresh.pick(word);
        if (c.giveUp)
            fresh.showSolution();
        const EndOfGame end = EndOfGame::of(fresh);
        ASSERT_TRUE(end.shown);
        EXPECT_EQ(end.outcome, c.outcome);
        EXPECT_EQ(end.praise, c.praise);
        EXPECT_EQ(end.hints, "0 hints used.");
        EXPECT_EQ(end.streak, c.streak);
        EXPECT_EQ(end.ladders, "1 shortest ladder leads to the goal.");
        EXPECT_EQ(end.steps, std::vector<wxString>(c.steps.begin(), c.steps.end()));
    }
}

// The distance shows only when chosen, and only while a game is in play
// with the word graph at hand.
TEST_F(PlaySessionTest, DistanceShownWhenChosen)
{
    stockPair("cold", "warm");
    session.newGame();
    EXPECT_EQ(state().statusFields, 1);
    session.toggleShowDistance();
    EXPECT_EQ(state().statusFields, 2);
    EXPECT_EQ(state().distance, "4 steps to go at best");
    session.pick("colt");
    EXPECT_EQ(state().distance, "5 steps to go at best");
    session.showSolution();
    EXPECT_EQ(state().distance, "");
    EXPECT_TRUE(state().settings.showDistance);
}

// A hint that finds no way on says so once, in a box of its own; a step
// that wins says so once too.
TEST_F(PlaySessionTest, NoticesAreShownOnce)
{
    stockPair("cold", "bold");
    session.newGame();
    session.hint();
    ASSERT_EQ(session.notice().kind, PlaySession::Notice::WON);
    EXPECT_EQ(session.notice().text, "Congratulations! You found a match in 1 steps.\n"
                                     "The shortest possible path has 1 steps.\nYou used 1 hint.");
    session.noticeShown();
    EXPECT_EQ(state().board.hinted, (std::vector<bool>{false, true})) << "the hint's rung is marked";
    session.undo();
    EXPECT_EQ(session.notice().kind, PlaySession::Notice::NONE) << "the game is over: nothing moves";

    // A pair no ladder joins, as no generator would report it.
    session.pairArrived("zebra", "cold", 2, 0);
    session.newGame();
    session.hint();
    EXPECT_EQ(session.notice().kind, PlaySession::Notice::NO_HINT);
    EXPECT_EQ(session.game().getWordsUsed(), 0);
}

} // namespace

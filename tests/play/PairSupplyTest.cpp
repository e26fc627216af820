// The pairs of new games: a New Game answered from the stock, by a wait that
// the next report ends, or by a refusal that says why; the work asked of the
// generator on the way; the settings in force and the daily puzzle.

#include <sys/stat.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PairSupply.h"
#include "PlayTestSupport.h"

namespace {

typedef std::vector<std::string> Requests;

class PairSupplyTest : public ::testing::Test
{
protected:
    // Two pairs wanted, so that the stock's bounds are reached in a few steps.
    PairSupplyTest() : saved(std::cout.rdbuf(diagnostics.rdbuf())), supply(2, recorder()) {}
    ~PairSupplyTest() override { std::cout.rdbuf(saved); }

    PairSupply::Requests recorder()
    {
        PairSupply::Requests requests;
        requests.morePairs = [this] { asked.push_back("more"); };
        requests.enoughPairs = [this] { asked.push_back("enough"); };
        requests.pairsFor = [this](const Settings& settings, long generation) {
            const Settings::Band band = Settings::band(settings.length);
            asked.push_back("pairs " + std::to_string(band.minSteps) + "-" + std::to_string(band.maxSteps) +
                            (settings.words == Settings::COMMON_WORDS ? " common" : " any") + " #" +
                            std::to_string(generation));
        };
        requests.dailyPair = [this](const std::string& date, const Settings::Band& band) {
            asked.push_back("daily " + date + " " + std::to_string(band.minSteps) + "-" +
                            std::to_string(band.maxSteps));
        };
        return requests;
    }

    // The requests made since the last look.
    Requests taken()
    {
        Requests result;
        result.swap(asked);
        return result;
    }

    PairSupply::Answer arrive(const std::string& start, long generation = 0)
    {
        return supply.pairArrived(start, "warm", 5, generation);
    }

    Settings easy() const
    {
        Settings settings;
        settings.length = Settings::EASY;
        return settings;
    }

    std::ostringstream diagnostics;
    std::streambuf* saved;
    Requests asked;
    PairSupply supply;
};

void expectStarted(const PairSupply::Answer& answer, const std::string& startWord)
{
    ASSERT_EQ(answer.outcome, PairSupply::STARTED);
    ASSERT_TRUE(answer.pair);
    EXPECT_EQ(answer.pair->getStartWord(), startWord);
}

TEST_F(PairSupplyTest, NewGameTakesTheOldestPairAtOnce)
{
    arrive("cold");
    arrive("cord");
    supply.choose([] {
        Settings view;
        view.showDistance = true;
        return view;
    }());
    const PairSupply::Answer answer = supply.newGame();
    expectStarted(answer, "cold");
    EXPECT_EQ(answer.pair->getEndWord(), "warm");
    EXPECT_EQ(answer.pair->getShortestPath(), 4);
    EXPECT_TRUE(answer.drawnFor.showDistance) << "counted under the settings in force";
    EXPECT_TRUE(answer.dailyDate.empty());
    EXPECT_FALSE(supply.isWaiting());
    expectStarted(supply.newGame(), "cord");
}

// With two wanted: the generator rests once a third pair is held, and is
// asked for more by every take that leaves fewer than two.
TEST_F(PairSupplyTest, AsksTheGeneratorToRestAboveWhatIsWantedAndForMoreBelowIt)
{
    const struct
    {
        const char* step;
        Requests expected;
    } steps[] = {{"arrive", {}}, {"arrive", {}}, {"arrive", {"enough"}}, {"arrive", {"enough"}},
                 {"take", {}},   {"take", {}},   {"take", {"more"}},     {"take", {"more"}},
                 {"take", {}}};
    for (const auto& step : steps) {
        if (std::string(step.step) == "arrive")
            arrive("cold");
        else
            supply.takePair();
        EXPECT_EQ(taken(), step.expected) << step.step << ", " << supply.pairsHeld() << " held after";
    }
}

TEST_F(PairSupplyTest, EmptyStockWaitsAndTheNextPairStartsTheGame)
{
    EXPECT_EQ(supply.newGame().outcome, PairSupply::WAITING);
    EXPECT_TRUE(supply.isWaiting());
    EXPECT_TRUE(taken().empty()) << "an empty take asks for nothing";

    expectStarted(arrive("cold"), "cold");
    EXPECT_FALSE(supply.isWaiting());
    EXPECT_EQ(supply.pairsHeld(), 0u);
    EXPECT_EQ(taken(), Requests{"more"});
    EXPECT_EQ(diagnostics.str(), "(Items in queue: 1) cold to warm in 4 steps\n");

    EXPECT_EQ(arrive("cord").outcome, PairSupply::NOT_ASKED) << "no game waits any more";
    EXPECT_EQ(supply.pairsHeld(), 1u);
}

TEST_F(PairSupplyTest, NewSettingsStartTheStockAfreshAndDropPairsDrawnBefore)
{
    arrive("cold");
    EXPECT_TRUE(supply.choose(easy()));
    EXPECT_EQ(taken(), Requests{"pairs 2-5 any #1"});
    EXPECT_EQ(supply.pairsHeld(), 0u);

    EXPECT_EQ(supply.newGame().outcome, PairSupply::WAITING);
    EXPECT_EQ(arrive("cord", 0).outcome, PairSupply::WAITING) << "a pair of the old settings";
    EXPECT_EQ(supply.pairsHeld(), 0u);
    const PairSupply::Answer answer = arrive("card", 1);
    expectStarted(answer, "card");
    EXPECT_EQ(answer.drawnFor.length, Settings::EASY);
}

TEST_F(PairSupplyTest, ChoosingTellsWhetherAnythingChangedAndRedrawsOnlyForOtherPairs)
{
    arrive("cold");
    EXPECT_FALSE(supply.choose(Settings()));
    Settings view;
    view.showDistance = true;
    EXPECT_TRUE(supply.choose(view));
    EXPECT_TRUE(taken().empty());
    EXPECT_EQ(supply.pairsHeld(), 1u) << "the distance shown draws no other pairs";

    Settings common = view;
    common.words = Settings::COMMON_WORDS;
    EXPECT_TRUE(supply.choose(common));
    EXPECT_EQ(taken(), Requests{"pairs 1-" + std::to_string(Settings::band(Settings::ANY_LENGTH).maxSteps) +
                                " common #1"});
    EXPECT_EQ(supply.settings(), common);
}

struct RefusalCase
{
    const char* name;
    bool banded;
    bool failed;
    const char* reason;
    const char* expected;
};

// The refusal reaches a New Game that waits, and every later one.
TEST_F(PairSupplyTest, NoPairToComeRefusesTheWaitingAndLaterNewGamesWithTheReason)
{
    const RefusalCase cases[] = {
        {"no pair", false, false, "", "This word list has no two connected words."},
        {"no pair, with why", false, false, "only one word", "This word list has no two connected words.\nonly one word"},
        {"no pair in the band", true, false, "", "This word list has no pair of the chosen length and words."},
        {"generator failed", false, true, "out of memory", "No more word pairs can be made: out of memory."}};
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        PairSupply fresh(2, recorder());
        // The first settings chosen are numbered 1.
        const long generation = c.banded && fresh.choose(easy()) ? 1 : 0;
        EXPECT_EQ(fresh.newGame().outcome, PairSupply::WAITING);
        const PairSupply::Answer answer =
            c.failed ? fresh.generatorFailed(c.reason) : fresh.noPairs(c.reason, generation);
        EXPECT_EQ(answer.outcome, PairSupply::REFUSED);
        EXPECT_EQ(answer.reason, c.expected);
        EXPECT_FALSE(fresh.isWaiting());
        const PairSupply::Answer later = fresh.newGame();
        EXPECT_EQ(later.outcome, PairSupply::REFUSED);
        EXPECT_EQ(later.reason, c.expected);
    }
}

TEST_F(PairSupplyTest, NoPairsForEarlierSettingsIsIgnoredAndNewSettingsForgetIt)
{
    supply.choose(easy());
    EXPECT_EQ(supply.noPairs("", 0).outcome, PairSupply::NOT_ASKED);
    EXPECT_TRUE(supply.problem().empty());

    supply.noPairs("", 1);
    EXPECT_FALSE(supply.problem().empty());
    supply.choose(Settings());
    EXPECT_TRUE(supply.problem().empty());
    EXPECT_EQ(supply.newGame().outcome, PairSupply::WAITING);
}

TEST_F(PairSupplyTest, AFailedGeneratorStaysFailedWhateverTheSettings)
{
    supply.generatorFailed("out of memory");
    supply.choose(easy());
    EXPECT_EQ(supply.newGame().outcome, PairSupply::REFUSED);
}

TEST_F(PairSupplyTest, DailyPuzzleWaitsForItsPairAndCountsAsMediumCommonWords)
{
    arrive("cold");
    taken();
    EXPECT_EQ(supply.dailyPuzzle("2026-12-16").outcome, PairSupply::WAITING);
    EXPECT_EQ(taken(), Requests{"daily 2026-12-16 6-9"});
    EXPECT_TRUE(supply.isWaiting());
    EXPECT_EQ(arrive("cord").outcome, PairSupply::WAITING) << "a stock pair does not end the daily wait";

    const PairSupply::Answer answer = supply.dailyArrived("bold", "ward", 6);
    expectStarted(answer, "bold");
    EXPECT_EQ(answer.pair->getShortestPath(), 5);
    EXPECT_EQ(answer.drawnFor.length, Settings::MEDIUM);
    EXPECT_EQ(answer.drawnFor.words, Settings::COMMON_WORDS);
    EXPECT_EQ(answer.dailyDate, "2026-12-16");
    EXPECT_FALSE(supply.isWaiting());
    EXPECT_EQ(supply.pairsHeld(), 2u) << "the stock is kept for the next New Game";
}

TEST_F(PairSupplyTest, DailyPairThatDoesNotExistIsRefused)
{
    supply.dailyPuzzle("2026-12-16");
    const PairSupply::Answer answer = supply.dailyArrived("", "", 0);
    EXPECT_EQ(answer.outcome, PairSupply::REFUSED);
    EXPECT_EQ(answer.reason, "This word list has no daily puzzle.");
}

// The daily puzzle is made of the common words: when their list is damaged,
// the refusal names the file and what is wrong with it, not the word list.
TEST_F(PairSupplyTest, NoDailyPairForWantOfCommonWordsNamesTheirFile)
{
    const std::string lead = "The daily puzzle is made of the common words, and there are none:\n";
    const struct {
        const char* name;
        const char* contents; // null: a FIFO; "-": no file
        std::size_t size;
        std::string reason;
    } cases[] = {
        {"Empty", "", 0, lead + "The list of common words %s holds no words."},
        {"Binary", "\x7f" "ELF\x02\x01\x01\0\0\0", 10, lead + "The list of common words %s is not a text file."},
        {"Fifo", nullptr, 0, lead + "The list of common words %s is not a regular file."},
        {"Missing", "-", 0, lead + "The list of common words %s does not exist."},
        // A sound list with no daily pair in it: the word list has none.
        {"Sound", "cold\nwarm\n", 10, "This word list has no daily puzzle."},
    };
    for (const auto& c : cases) {
        const TempFolder folder;
        const std::string path = folder.file("common_words.txt");
        if (!c.contents)
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        else if (std::string(c.contents) != "-")
            folder.write("common_words.txt", std::string(c.contents, c.size));
        supply.readCommonWordsFrom(path);
        supply.dailyPuzzle("2026-12-16");
        const PairSupply::Answer answer = supply.dailyArrived("", "", 0);
        EXPECT_EQ(answer.outcome, PairSupply::REFUSED) << c.name;
        EXPECT_EQ(answer.reason, wxString::Format(wxString::FromUTF8(c.reason.c_str()), path)) << c.name;
    }
}

// A New Game while the daily pair is on its way gives up the daily puzzle,
// and the other way round.
TEST_F(PairSupplyTest, TheLastCommandIsTheOneAnswered)
{
    supply.dailyPuzzle("2026-12-16");
    arrive("cold");
    expectStarted(supply.newGame(), "cold");
    EXPECT_EQ(supply.dailyArrived("bold", "ward", 6).outcome, PairSupply::NOT_ASKED);

    EXPECT_EQ(supply.newGame().outcome, PairSupply::WAITING);
    supply.dailyPuzzle("2026-12-17");
    EXPECT_EQ(arrive("cord").outcome, PairSupply::WAITING) << "for the daily pair";
    EXPECT_EQ(supply.dailyArrived("bold", "ward", 6).dailyDate, "2026-12-17");
}

} // namespace

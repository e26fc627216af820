// The Game menu's lengths, kinds of words and daily puzzle: what the window
// tells the generator, what it keeps of the pairs that come back, and what
// the player sees.

#include <wx/datetime.h>

#include "GuiTestSupport.h"

namespace {

class GameMenuTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        quiet();
        ModalInterceptor::instance().reset();
    }

    // A report as the generator sends it, with the settings' number.
    void reportFor(int id, const wxString& text, int number, long settings)
    {
        wxThreadEvent event(wxEVT_THREAD, id);
        event.SetString(text);
        event.SetInt(number);
        event.SetExtraLong(settings);
        SilenceCout silence;
        frame->OnThread(event);
    }

    std::vector<ThreadJob> drainJobs()
    {
        std::vector<ThreadJob> jobs;
        Queue* queue = Peer::workerQueue(*frame);
        while (queue->Stacksize() > 0)
            jobs.push_back(queue->Pop());
        return jobs;
    }
};

struct ChoiceCase
{
    int id;
    const char* job; // before the settings' number
    int lengthItem;
    int wordsItem;
};

TEST_F(GameMenuTest, EachChoiceIsCheckedAndTellsTheGeneratorItsBand)
{
    const ChoiceCase choices[] = {
        {ID_LENGTH_EASY, "2 5 0", ID_LENGTH_EASY, ID_WORDS_ANY},
        {ID_LENGTH_MEDIUM, "6 9 0", ID_LENGTH_MEDIUM, ID_WORDS_ANY},
        {ID_LENGTH_HARD, "10 14 0", ID_LENGTH_HARD, ID_WORDS_ANY},
        {ID_WORDS_COMMON, "10 14 1", ID_LENGTH_HARD, ID_WORDS_COMMON},
        {ID_LENGTH_ANY, "1 65000 1", ID_LENGTH_ANY, ID_WORDS_COMMON},
        // Back to the classic drawing of two words at random.
        {ID_WORDS_ANY, "0 0 0", ID_LENGTH_ANY, ID_WORDS_ANY},
    };
    long number = 0;
    for (const ChoiceCase& c : choices) {
        SCOPED_TRACE(c.job);
        reportFor(ThreadJob::ID_THREAD_PAIR_COMPLETE, "cold warm", 5, number);
        menuCommand(c.id);
        ++number;
        EXPECT_TRUE(Peer::startEndPairQueue(*frame).empty()) << "pairs of the old settings stay in the stock";
        const std::vector<ThreadJob> jobs = drainJobs();
        ASSERT_FALSE(jobs.empty());
        EXPECT_EQ(jobs.back().command, ThreadJob::ID_THREAD_SETTINGS);
        EXPECT_EQ(jobs.back().arg, wxString::Format("%s %ld", c.job, number));
        EXPECT_TRUE(Peer::menuBar(*frame)->IsChecked(c.lengthItem));
        EXPECT_TRUE(Peer::menuBar(*frame)->IsChecked(c.wordsItem));
        EXPECT_EQ(frame->getSettings().length, c.lengthItem - ID_LENGTH_ANY);
    }
    // Choosing what is already chosen changes nothing.
    reportFor(ThreadJob::ID_THREAD_PAIR_COMPLETE, "cold warm", 5, number);
    menuCommand(ID_WORDS_ANY);
    EXPECT_EQ(Peer::startEndPairQueue(*frame).size(), 1u);
    EXPECT_TRUE(drainJobs().empty());
}

TEST_F(GameMenuTest, OnlyPairsOfTheCurrentSettingsReachTheStock)
{
    menuCommand(ID_LENGTH_EASY);
    drainJobs();
    // Drawn before the change, still on its way.
    reportFor(ThreadJob::ID_THREAD_PAIR_COMPLETE, "cold warm", 5, 0);
    EXPECT_TRUE(Peer::startEndPairQueue(*frame).empty());
    reportFor(ThreadJob::ID_THREAD_PAIR_COMPLETE, "cord card", 2, 1);
    ASSERT_EQ(Peer::startEndPairQueue(*frame).size(), 1u);
    EXPECT_EQ(Peer::startEndPairQueue(*frame).front()->getStartWord(), "cord");
}

TEST_F(GameMenuTest, ANewGameWaitingTakesTheFirstPairOfTheNewSettings)
{
    menuCommand(ID_NEW_GAME);
    EXPECT_TRUE(Peer::waitingForPair(*frame));
    menuCommand(ID_LENGTH_MEDIUM);
    reportFor(ThreadJob::ID_THREAD_PAIR_COMPLETE, "cold warm", 5, 0);
    EXPECT_TRUE(Peer::waitingForPair(*frame)) << "a pair of the old settings started the game";
    reportFor(ThreadJob::ID_THREAD_PAIR_COMPLETE, "cold ward", 4, 1);
    EXPECT_FALSE(Peer::waitingForPair(*frame));
    EXPECT_EQ(Peer::startWord(*frame), "cold");
    EXPECT_EQ(Peer::endWord(*frame), "ward");
}

TEST_F(GameMenuTest, SettingsWithoutAnyPairAreSaidSoOnNewGame)
{
    menuCommand(ID_LENGTH_HARD);
    reportFor(ThreadJob::ID_THREAD_NO_PAIRS, "", 0, 1);
    menuCommand(ID_NEW_GAME);
    const std::vector<InterceptedDialog> boxes = ModalInterceptor::instance().messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "This word list has no pair of the chosen length and words.");
    EXPECT_FALSE(Peer::waitingForPair(*frame));
    EXPECT_EQ(statusText(), "");
    EXPECT_TRUE(Peer::firstScreen(*frame)->IsShown()) << "nothing to play is offered";
    // Another length may have pairs: the window asks again.
    menuCommand(ID_LENGTH_EASY);
    reportFor(ThreadJob::ID_THREAD_PAIR_COMPLETE, "cord card", 2, 2);
    menuCommand(ID_NEW_GAME);
    EXPECT_EQ(Peer::startWord(*frame), "cord");
}

TEST_F(GameMenuTest, TheDailyPuzzleIsAskedForByDateAndSaysSoInTheTitle)
{
    toolClick(ID_DAILY_PUZZLE);
    const std::vector<ThreadJob> jobs = drainJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].command, ThreadJob::ID_THREAD_DAILY_PAIR);
    const wxString today = wxDateTime::Today().FormatISODate();
    EXPECT_EQ(jobs[0].arg, today + " 6 9");
    EXPECT_EQ(statusText(), "generating words...");

    reportFor(ThreadJob::ID_THREAD_DAILY_PAIR, "cold ward", 4, 0);
    EXPECT_EQ(Peer::startWord(*frame), "cold");
    EXPECT_EQ(Peer::endWord(*frame), "ward");
    EXPECT_EQ(Peer::shortestPath(*frame), 3);
    EXPECT_EQ(frame->GetTitle(), "Word Rungle - Daily Puzzle of " + today);
    EXPECT_TRUE(Peer::startEndPairQueue(*frame).empty()) << "the daily pair is not taken from the stock";

    stockPair("cord card", 2);
    menuCommand(ID_NEW_GAME);
    EXPECT_EQ(frame->GetTitle(), "Word Rungle");
    // A daily answer that comes after New Game has no game to start.
    reportFor(ThreadJob::ID_THREAD_DAILY_PAIR, "cold warm", 5, 0);
    EXPECT_EQ(Peer::startWord(*frame), "cord");
}

TEST_F(GameMenuTest, AListWithoutADailyPuzzleSaysSo)
{
    dir->writeFile("common_words.txt", "cold\nwarm\n");
    menuCommand(ID_DAILY_PUZZLE);
    reportFor(ThreadJob::ID_THREAD_DAILY_PAIR, "", 0, 0);
    const std::vector<InterceptedDialog> boxes = ModalInterceptor::instance().messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "This word list has no daily puzzle.");
    EXPECT_TRUE(Peer::menuBar(*frame)->IsEnabled(ID_NEW_GAME));
}

// When the common words are what is missing, the box says which file is
// wrong and how, rather than blaming the word list.
TEST_F(GameMenuTest, ADamagedListOfCommonWordsIsNamed)
{
    const struct
    {
        const char* name;
        const char* content;
        const char* problem;
    } cases[] = {
        {"empty", "", "holds no words"},
        {"binary", "\x7f" "ELF\x02\x01\x01", "not a text file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModalInterceptor::instance().reset();
        dir->writeFile("common_words.txt", c.content);
        menuCommand(ID_DAILY_PUZZLE);
        reportFor(ThreadJob::ID_THREAD_DAILY_PAIR, "", 0, 0);
        const std::vector<InterceptedDialog> boxes = ModalInterceptor::instance().messageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].message.StartsWith("The daily puzzle is made of the common words, and there are none:"))
            << boxes[0].message;
        EXPECT_TRUE(boxes[0].message.Contains("common_words.txt")) << boxes[0].message;
        EXPECT_TRUE(boxes[0].message.Contains(c.problem)) << boxes[0].message;
    }
}

} // namespace

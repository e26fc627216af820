// Start-up with a dictionary that yields no word.

#include "GuiTestSupport.h"
#include "Match.h"

namespace {

struct EmptyDictionaryCase
{
    const char* name;
    bool fileExists;
    const char* content;
    const char* reason;
};

const EmptyDictionaryCase emptyDictionaries[] = {
    {"an empty file", true, "", "holds no words."},
    {"only white space", true, " \n\t\n  \n", "holds no words."},
    {"no file at all", false, "", "does not exist."},
};

TEST(EmptyDictionary, OneErrorBoxNoThreadAndTheWindowCloses)
{
    for (const EmptyDictionaryCase& c : emptyDictionaries) {
        SCOPED_TRACE(c.name);
        ModalInterceptor& boxes = ModalInterceptor::instance();
        boxes.reset();
        WorkDir dir({});
        if (c.fileExists)
            dir.writeFile("word_list.txt", c.content);
        else
            dir.removeFile("word_list.txt");

        RungleFrame* frame = makeFrame();

        ASSERT_EQ(boxes.dialogs().size(), 1u);
        const InterceptedDialog& box = boxes.dialogs()[0];
        EXPECT_TRUE(box.messageBox);
        // The specified sentence, then which file and why.
        const std::string message = box.message.ToStdString();
        EXPECT_EQ(message.rfind("There was a problem loading the dictionary file. The program will close.\n\n", 0), 0u)
            << message;
        EXPECT_NE(message.find("/word_list.txt " + std::string(c.reason)), std::string::npos) << message;
        EXPECT_TRUE(frame->failedToStart());
        EXPECT_EQ(box.caption, "Word Rungle");
        EXPECT_EQ(box.style & wxICON_MASK, wxICON_ERROR);
        EXPECT_FALSE(box.style & (wxCANCEL | wxYES_NO));

        EXPECT_FALSE(Peer::threadsStarted(*frame));
        EXPECT_TRUE(wxPendingDelete.Member(frame) || frame->IsBeingDeleted())
            << "the window did not ask to be closed";
        // The window is still complete until the toolkit deletes it.
        EXPECT_EQ(frame->GetClientSize().GetWidth(), std::max(480, Peer::panel(*frame)->GetSizer()->GetMinSize().x));

        // As the application would: shown, then deleted when the toolkit is idle.
        frame->Show(true);
        pumpFor(std::chrono::milliseconds(50));
        EXPECT_TRUE(wxTopLevelWindows.IsEmpty());
        EXPECT_EQ(boxes.dialogs().size(), 1u);
        // The window's destructor ended the dictionary's owner: a new one loads afresh.
        dir.writeFile("word_list.txt", "cold\ncord\n");
        Match* fresh = Match::instance();
        EXPECT_EQ(fresh->getDictionary().size(), 2u);
        delete fresh;
    }
}

TEST(NormalStart, NoBoxAndBothThreadsRun)
{
    ModalInterceptor::instance().reset();
    WorkDir dir(fixtureWords());
    RungleFrame* frame = makeFrame();
    EXPECT_TRUE(ModalInterceptor::instance().dialogs().empty());
    EXPECT_TRUE(Peer::threadsStarted(*frame));
    EXPECT_FALSE(wxPendingDelete.Member(frame));
    // No game is started on its own: the stock fills while the window waits.
    {
        SilenceCout silence;
        frame->Show(true);
        EXPECT_TRUE(pumpUntil([&] { return !Peer::startEndPairQueue(*frame).empty(); }));
    }
    EXPECT_EQ(Peer::startWord(*frame), "");
    EXPECT_EQ(Peer::endWord(*frame), "");
    EXPECT_TRUE(comboItems(Peer::combo(*frame)).empty());
    EXPECT_FALSE(Peer::waitingForPair(*frame));
    // Stopping twice, the second time from the destructor, is harmless.
    frame->stopBackgroundWork();
    EXPECT_FALSE(Peer::threadsStarted(*frame));
    destroyFrame(frame);
    EXPECT_TRUE(wxTopLevelWindows.IsEmpty());
}

// A start paints the first screen before it makes the path calculator and
// the play controls, which it does not show: the player must see the same
// window as if all had been made at once, and then get the rest.
TEST(NormalStart, TheHiddenPartsFollowTheFirstPaintAndChangeNothingInSight)
{
    ModalInterceptor::instance().reset();
    WorkDir dir(fixtureWords());
    RungleFrame* whole = makeFrame();
    whole->stopBackgroundWork();
    const wxSize wholeSize = whole->GetClientSize();
    destroyFrame(whole);

    RungleFrame* frame = makeFrame(wxSize(450, 500), Building::AFTER_FIRST_PAINT);
    frame->stopBackgroundWork();
    EXPECT_FALSE(Peer::calculatorMade(*frame));
    EXPECT_FALSE(Peer::playControlsMade(*frame));
    EXPECT_TRUE(frame->GetIcons().IsEmpty());
    EXPECT_EQ(frame->GetClientSize(), wholeSize);
    frame->Show(true);
    ASSERT_TRUE(pumpUntil([&] { return Peer::calculatorMade(*frame) && Peer::playControlsMade(*frame); },
                          std::chrono::seconds(10)));
    EXPECT_EQ(frame->GetClientSize(), wholeSize);
    EXPECT_FALSE(frame->GetIcons().IsEmpty());
    EXPECT_TRUE(Peer::firstScreen(*frame)->IsShown());
    EXPECT_FALSE(Peer::field(*frame)->IsShown());
    EXPECT_FALSE(Peer::buttonUndo(*frame)->IsShown());
    EXPECT_FALSE(Peer::calculatorMade(*frame) && Peer::panelTop(*frame)->IsShown());
    EXPECT_TRUE(ModalInterceptor::instance().dialogs().empty());
    destroyFrame(frame);
}

// Before the first paint, whatever needs a part not made yet makes it, and
// the first paint still makes the others.
TEST(NormalStart, TheCalculatorAskedForBeforeTheFirstPaintOpens)
{
    ModalInterceptor::instance().reset();
    WorkDir dir(fixtureWords());
    RungleFrame* frame = makeFrame(wxSize(450, 500), Building::AFTER_FIRST_PAINT);
    frame->stopBackgroundWork();
    dropPendingReports(*frame);
    ASSERT_FALSE(Peer::calculatorMade(*frame));
    frame->ProcessCommand(ID_PATH_CALCULATOR);
    ASSERT_TRUE(Peer::calculatorMade(*frame));
    EXPECT_TRUE(Peer::panelTop(*frame)->IsShown());
    EXPECT_TRUE(Peer::textBoxStartWord(*frame)->IsShown());
    // The rest still comes after the first paint.
    EXPECT_FALSE(Peer::playControlsMade(*frame));
    frame->Show(true);
    EXPECT_TRUE(pumpUntil([&] { return Peer::playControlsMade(*frame) && !frame->GetIcons().IsEmpty(); },
                          std::chrono::seconds(10)));
    destroyFrame(frame);
}

TEST(Exit, MenuItemClosesTheWindow)
{
    ModalInterceptor::instance().reset();
    WorkDir dir(fixtureWords());
    RungleFrame* frame = makeFrame();
    frame->stopBackgroundWork();
    dropPendingReports(*frame);
    frame->Show(true);
    frame->ProcessCommand(ID_EXIT);
    EXPECT_TRUE(wxPendingDelete.Member(frame) || frame->IsBeingDeleted());
    pumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(wxTopLevelWindows.IsEmpty());
}

} // namespace

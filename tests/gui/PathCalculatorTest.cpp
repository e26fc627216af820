// The path calculator: showing and hiding it, refused input, requests and
// their answers from the path finder thread, and Return in its text boxes.

#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "GuiTestSupport.h"

namespace {

using namespace std::chrono_literals;

// Notes every path result as it reaches the window, with what the window
// showed just before handling it.
class PathReportRecorder : public wxEventFilter
{
public:
    struct Record
    {
        wxString ladder;
        int wordCount;
        bool buttonEnabledBefore;
        wxString labelBefore;
    };

    explicit PathReportRecorder(RungleFrame& frame) : frame(frame) { wxEvtHandler::AddFilter(this); }
    ~PathReportRecorder() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_THREAD && event.GetId() == ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS) {
            const wxThreadEvent& report = static_cast<const wxThreadEvent&>(event);
            records.push_back({report.GetString(), report.GetInt(), Peer::buttonFindPath(frame)->IsEnabled(),
                               Peer::labelFindPathResult(frame)->GetLabel()});
        }
        return Event_Skip;
    }

    std::vector<Record> records;

private:
    RungleFrame& frame;
};

class PathCalculatorTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        pumpFor(50ms);
        hiddenSize = frame->GetSize();
    }

    void showCalculator()
    {
        menuCommand(ID_PATH_CALCULATOR);
        pumpFor(50ms);
        ASSERT_TRUE(Peer::panelTop(*frame)->IsShown());
    }

    void type(const wxString& start, const wxString& end)
    {
        Peer::textBoxStartWord(*frame)->ChangeValue(start);
        Peer::textBoxEndWord(*frame)->ChangeValue(end);
    }

    void clickFindPath() { click(Peer::buttonFindPath(*frame)); }

    void pressReturnIn(wxTextCtrl* box)
    {
        wxCommandEvent event(wxEVT_TEXT_ENTER, box->GetId());
        event.SetEventObject(box);
        event.SetString(box->GetValue());
        box->ProcessWindowEvent(event);
    }

    bool topWidgetsEnabled()
    {
        const bool button = Peer::buttonFindPath(*frame)->IsEnabled();
        const bool start = Peer::textBoxStartWord(*frame)->IsEnabled();
        const bool end = Peer::textBoxEndWord(*frame)->IsEnabled();
        EXPECT_TRUE(button == start && start == end) << "the top widgets disagree";
        return button && start && end;
    }

    bool waitForAnswer()
    {
        return pumpUntil([this] { return Peer::buttonFindPath(*frame)->IsEnabled(); });
    }

    void startGameWithOnePick()
    {
        // Pairs from the running generator may already wait in the stock.
        emptyStock();
        stockPair(wxT("cold warm"), 5);
        menuCommand(ID_NEW_GAME);
        pick(wxT("cord"));
        ASSERT_EQ(statusText(), "1 Word Used");
    }

    wxTopLevelWindow* own() { return Peer::calculatorWindow(*frame); }
    wxString result() { return Peer::labelFindPathResult(*frame)->GetLabel(); }
    wxString description() { return Peer::labelFindPathResultDescription(*frame)->GetLabel(); }

    SilenceCout silence;
    wxSize hiddenSize;
};

// ------------------------------------------------------------ show and hide

struct ToggleCase
{
    const char* name;
    bool showWithTool;
    bool hideWithTool;
};

TEST_F(PathCalculatorTest, ShowingAndHidingKeepsTheGamesWindowAndSwitchesToolAndMenuTogether)
{
    quiet();
    const ToggleCase cases[] = {
        {"menu, then menu", false, false},
        {"tool, then tool", true, true},
        {"menu, then tool", false, true},
        {"tool, then menu", true, false},
    };
    wxToolBar* toolBar = frame->GetToolBar();
    wxMenuBar* menuBar = Peer::menuBar(*frame);
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The focus starts elsewhere, so that showing has to move it.
        Peer::combo(*frame)->entry()->SetFocus();
        pumpFor(20ms);
        ASSERT_EQ(wxWindow::FindFocus(), Peer::combo(*frame)->entry());
        c.showWithTool ? toolClick(ID_PATH_CALCULATOR) : menuCommand(ID_PATH_CALCULATOR);
        pumpFor(50ms);
        EXPECT_TRUE(Peer::panelTop(*frame)->IsShown());
        EXPECT_TRUE(Peer::calculatorWindow(*frame)->IsShown());
        EXPECT_TRUE(toolBar->GetToolState(ID_PATH_CALCULATOR));
        EXPECT_EQ(menuBar->GetLabel(ID_PATH_CALCULATOR), "Hide &Path Calculator");
        EXPECT_EQ(wxWindow::FindFocus(), Peer::textBoxStartWord(*frame));
        // In a window of its own: the game's keeps its size and its board.
        EXPECT_EQ(frame->GetSize(), hiddenSize);
        wxTopLevelWindow* own = Peer::calculatorWindow(*frame);
        EXPECT_GE(own->GetClientSize().GetHeight(), own->GetSizer()->GetMinSize().GetHeight());
        EXPECT_GE(own->GetClientSize().GetWidth(), own->GetSizer()->GetMinSize().GetWidth());

        c.hideWithTool ? toolClick(ID_PATH_CALCULATOR) : menuCommand(ID_PATH_CALCULATOR);
        pumpFor(50ms);
        EXPECT_FALSE(Peer::panelTop(*frame)->IsShown());
        EXPECT_FALSE(Peer::calculatorWindow(*frame)->IsShown());
        EXPECT_FALSE(toolBar->GetToolState(ID_PATH_CALCULATOR));
        EXPECT_EQ(menuBar->GetLabel(ID_PATH_CALCULATOR), "Show &Path Calculator");
        EXPECT_EQ(frame->GetSize(), hiddenSize);
    }
}

// ------------------------------------------------------------ refused input

struct BadInputCase
{
    const char* start;
    const char* end;
    const char* message;
};

const BadInputCase badInputs[] = {
    {"", "warm", "Please enter starting word."},
    {" \t ", "", "Please enter starting word."},
    {"cold", "   ", "Please enter ending word."},
    {"cold card", "warm", "More than one word entered for starting word."},
    {"cold", "ward\twarm", "More than one word entered for ending word."},
    {"c0ld", "warm", "Your starting word contains non-letter characters."},
    {"cold", "war-m", "Your ending word contains non-letter characters."},
    {"Qzx", "warm", "Your starting word, \"qzx\", is not in the dictionary."},
    {"cold", "  WARMS ", "Your ending word, \"warms\", is not in the dictionary."},
};

TEST_F(PathCalculatorTest, RefusedInputShowsOneProblemBoxAndRestoresTheWindow)
{
    quiet();
    showCalculator();
    ModalInterceptor& boxes = ModalInterceptor::instance();
    for (bool duringGame : {false, true}) {
        if (duringGame)
            startGameWithOnePick();
        const wxString restoredStatus = duringGame ? wxT("1 Word Used") : wxT("");
        for (const BadInputCase& c : badInputs) {
            SCOPED_TRACE(testing::Message() << (duringGame ? "during a game: " : "before a game: ") << c.message);
            boxes.reset();
            bool disabledWhileShown = false;
            wxString statusWhileShown;
            boxes.onMessageBox = [&](const InterceptedDialog&) {
                disabledWhileShown = !Peer::buttonFindPath(*frame)->IsEnabled();
                statusWhileShown = statusText();
            };
            type(wxString::FromUTF8(c.start), wxString::FromUTF8(c.end));
            clickFindPath();

            ASSERT_EQ(boxes.dialogs().size(), 1u);
            const InterceptedDialog& box = boxes.dialogs()[0];
            EXPECT_TRUE(box.messageBox);
            EXPECT_EQ(box.message, wxString::FromUTF8(c.message));
            EXPECT_EQ(box.caption, "Problem");
            EXPECT_EQ(box.style & (wxOK | wxCANCEL | wxYES_NO), wxOK);
            EXPECT_TRUE(box.style & wxCENTRE);
            EXPECT_TRUE(disabledWhileShown);
            EXPECT_EQ(statusWhileShown, "calculating shortest path...");

            EXPECT_TRUE(topWidgetsEnabled());
            EXPECT_EQ(statusText(), restoredStatus);
            EXPECT_TRUE(drainFindPathJobs().empty()) << "a refused request reached the path finder";
            EXPECT_EQ(Peer::textBoxStartWord(*frame)->GetValue(), wxString::FromUTF8(c.start));
            EXPECT_EQ(Peer::textBoxEndWord(*frame)->GetValue(), wxString::FromUTF8(c.end));
            EXPECT_EQ(result(), "");
            EXPECT_EQ(description(), "Shortest Path");
        }
    }
}

// The calculator puts back the words used, which a waiting game has none of;
// the game still starts with the next pair.
TEST_F(PathCalculatorTest, RefusedInputWhileAGameWaitsLeavesItWaiting)
{
    quiet();
    showCalculator();
    menuCommand(ID_NEW_GAME);
    ASSERT_TRUE(Peer::waitingForPair(*frame));
    ASSERT_EQ(statusText(), "generating words...");

    type(wxT(""), wxT("warm"));
    clickFindPath();
    EXPECT_EQ(ModalInterceptor::instance().messageBoxes().size(), 1u);
    EXPECT_EQ(statusText(), "");
    EXPECT_TRUE(topWidgetsEnabled());
    EXPECT_TRUE(Peer::waitingForPair(*frame));
    EXPECT_FALSE(Peer::combo(*frame)->IsEnabled());
    EXPECT_FALSE(frame->GetToolBar()->GetToolEnabled(ID_NEW_GAME));

    reportPair(wxT("cold warm"), 5);
    EXPECT_FALSE(Peer::waitingForPair(*frame));
    EXPECT_EQ(Peer::startWord(*frame), "cold");
    EXPECT_EQ(statusText(), "0 Words Used");
}

// ------------------------------------------------------------ answers

struct RequestCase
{
    const char* start;
    const char* end;
    bool duringGame;
    const char* ladder;
    const char* description;
};

TEST_F(PathCalculatorTest, RequestDisablesTheCalculatorUntilItsLadderIsShown)
{
    const RequestCase cases[] = {
        {"cold", "warm", false, "cold cord card ward warm", "Shortest Path (4 steps)"},
        {"  COLD ", "Warm", false, "cold cord card ward warm", "Shortest Path (4 steps)"},
        {"\tBold", "CORDS  ", false, "bold cold cord cords", "Shortest Path (3 steps)"},
        {"cold", "cold", false, "cold", "Shortest Path (0 steps)"},
        {"cold", "bold", false, "cold bold", "Shortest Path (1 steps)"},
        {"ward", "Card", true, "ward card", "Shortest Path (1 steps)"},
    };
    showCalculator();
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.start << "' to '" << c.end << "'");
        if (c.duringGame && statusText().IsEmpty())
            startGameWithOnePick();
        type(c.start, c.end);
        clickFindPath();

        EXPECT_FALSE(topWidgetsEnabled());
        EXPECT_EQ(statusText(), "calculating shortest path...");
        EXPECT_EQ(result(), "");
        EXPECT_EQ(description(), "Shortest Path");

        ASSERT_TRUE(waitForAnswer()) << "no answer came";
        EXPECT_EQ(result(), c.ladder);
        EXPECT_EQ(description(), c.description);
        EXPECT_TRUE(topWidgetsEnabled());
        EXPECT_EQ(wxWindow::FindFocus(), Peer::buttonFindPath(*frame));
        EXPECT_EQ(statusText(), c.duringGame ? "1 Word Used" : "");
        EXPECT_TRUE(ModalInterceptor::instance().dialogs().empty());
    }
}

TEST_F(PathCalculatorTest, UnconnectedWordsGiveTheNoPathBox)
{
    showCalculator();
    // An earlier ladder is cleared by the new request.
    type(wxT("cold"), wxT("warm"));
    clickFindPath();
    ASSERT_TRUE(waitForAnswer());
    ASSERT_EQ(result(), "cold cord card ward warm");

    bool disabledWhileShown = false;
    ModalInterceptor::instance().onMessageBox = [&](const InterceptedDialog&) {
        disabledWhileShown = !Peer::buttonFindPath(*frame)->IsEnabled();
    };
    type(wxT("cold"), wxT("zebra"));
    clickFindPath();
    ASSERT_TRUE(waitForAnswer());

    const std::vector<InterceptedDialog> shown = ModalInterceptor::instance().messageBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "There is no possible path between these words.");
    EXPECT_EQ(shown[0].caption, "Result");
    EXPECT_EQ(shown[0].style & (wxOK | wxCANCEL | wxYES_NO), wxOK);
    EXPECT_TRUE(shown[0].style & wxCENTRE);
    EXPECT_TRUE(disabledWhileShown);
    EXPECT_EQ(result(), "");
    EXPECT_EQ(description(), "Shortest Path");
    EXPECT_TRUE(topWidgetsEnabled());
    EXPECT_EQ(statusText(), "");
}

TEST_F(PathCalculatorTest, LongLadderWrapsWithinThePanel)
{
    showCalculator();
    const wxSize before = own()->GetSize();
    type(wxT("aaaaaaaaaaaa"), wxT("BBBBBBBBBBBB"));
    clickFindPath();
    ASSERT_TRUE(waitForAnswer());
    pumpFor(100ms);

    EXPECT_EQ(description(), "Shortest Path (12 steps)");
    wxStaticText* label = Peer::labelFindPathResult(*frame);
    const std::vector<std::string> shown = lines(label->GetLabel());
    EXPECT_GT(shown.size(), 1u);
    std::string joined;
    for (const std::string& line : shown)
        joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, longLadder());
    const int limit = Peer::panelTop(*frame)->GetSize().GetWidth() - 5;
    EXPECT_GT(limit, 100);
    for (const std::string& line : shown)
        EXPECT_LE(label->GetTextExtent(wxString::FromUTF8(line)).GetWidth(), limit) << line;

    // The calculator's window grew to show every line, and no wider.
    EXPECT_EQ(own()->GetSize().GetWidth(), before.GetWidth());
    EXPECT_GT(own()->GetSize().GetHeight(), before.GetHeight());
    EXPECT_GE(own()->GetClientSize().GetHeight(), own()->GetSizer()->GetMinSize().GetHeight());
}

// Refused input clears the long ladder; the room it took goes with it.
TEST_F(PathCalculatorTest, RefusedInputAfterALongLadderGivesBackItsRoom)
{
    showCalculator();
    const wxSize before = own()->GetSize();
    type(wxT("aaaaaaaaaaaa"), wxT("BBBBBBBBBBBB"));
    clickFindPath();
    ASSERT_TRUE(waitForAnswer());
    pumpFor(100ms);
    ASSERT_GT(own()->GetSize().GetHeight(), before.GetHeight());

    ModalInterceptor::instance().reset();
    type(wxT(""), wxT("cat"));
    clickFindPath();
    ASSERT_EQ(ModalInterceptor::instance().dialogs().size(), 1u);
    EXPECT_EQ(result(), "");
    EXPECT_EQ(own()->GetSize(), before);
}

TEST_F(PathCalculatorTest, TwoPendingRequestsAreAnsweredInOrder)
{
    showCalculator();
    PathReportRecorder recorder(*frame);
    type(wxT("cold"), wxT("warm"));
    clickFindPath();
    // The button is disabled now; a second request can still be made.
    type(wxT("cold"), wxT("bold"));
    frame->findPath();
    ASSERT_TRUE(pumpUntil([&] { return recorder.records.size() == 2 && topWidgetsEnabled(); }));
    pumpFor(100ms);

    ASSERT_EQ(recorder.records.size(), 2u);
    EXPECT_EQ(recorder.records[0].ladder, "cold cord card ward warm");
    EXPECT_EQ(recorder.records[0].wordCount, 5);
    EXPECT_FALSE(recorder.records[0].buttonEnabledBefore);
    EXPECT_EQ(recorder.records[1].ladder, "cold bold");
    EXPECT_EQ(recorder.records[1].wordCount, 2);
    // The first answer had enabled the calculator and shown its ladder.
    EXPECT_TRUE(recorder.records[1].buttonEnabledBefore);
    EXPECT_EQ(recorder.records[1].labelBefore, "cold cord card ward warm");
    EXPECT_EQ(result(), "cold bold");
    EXPECT_EQ(description(), "Shortest Path (1 steps)");
}

TEST_F(PathCalculatorTest, HidingDoesNotCancelARequest)
{
    showCalculator();
    type(wxT("cold"), wxT("warm"));
    clickFindPath();
    menuCommand(ID_PATH_CALCULATOR);
    ASSERT_TRUE(waitForAnswer());
    pumpFor(50ms);
    EXPECT_FALSE(Peer::panelTop(*frame)->IsShown());
    EXPECT_EQ(result(), "cold cord card ward warm");
    EXPECT_EQ(description(), "Shortest Path (4 steps)");
    EXPECT_EQ(frame->GetSize(), hiddenSize);
}

// ------------------------------------------------------------ Return

enum Press { RETURN_IN_START, RETURN_IN_END, FIND_PATH_BUTTON };

struct ReturnCase
{
    const char* name;
    bool shown;
    Press press;
    const char* start;
    const char* end;
    int presses;
    const char* request;  // "" when no request may be sent
    size_t boxes;
};

// Return in a text box, or the Find Path button (which Return elsewhere in
// the window may press as the default button).
TEST_F(PathCalculatorTest, ReturnOrFindPathSendsOneRequestOnlyWhileShown)
{
    quiet();
    const ReturnCase cases[] = {
        {"Return in the starting word", true, RETURN_IN_START, "cold", "warm", 1, "cold warm", 0},
        {"Return in the ending word", true, RETURN_IN_END, "cold", "warm", 1, "cold warm", 0},
        {"Return, typed with blanks", true, RETURN_IN_START, " COLD ", "warm\t", 1, "COLD warm", 0},
        {"Return twice while the first is pending", true, RETURN_IN_END, "cold", "warm", 2, "cold warm", 0},
        {"Return with a refused word", true, RETURN_IN_START, "", "warm", 1, "", 1},
        {"Return with a refused word, twice", true, RETURN_IN_START, "cold", "zzz", 2, "", 2},
        {"Return while the calculator is hidden", false, RETURN_IN_START, "cold", "warm", 1, "", 0},
        {"Find Path", true, FIND_PATH_BUTTON, "cold", "warm", 1, "cold warm", 0},
        {"Find Path while the calculator is hidden", false, FIND_PATH_BUTTON, "cold", "warm", 1, "", 0},
        {"Find Path, refused word, while hidden", false, FIND_PATH_BUTTON, "", "", 1, "", 0},
    };
    ModalInterceptor& boxes = ModalInterceptor::instance();
    for (const ReturnCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (Peer::panelTop(*frame)->IsShown() != c.shown)
            menuCommand(ID_PATH_CALCULATOR);
        // With the path finder stopped, an earlier request is never answered.
        Peer::buttonFindPath(*frame)->Enable();
        Peer::textBoxStartWord(*frame)->Enable();
        Peer::textBoxEndWord(*frame)->Enable();
        frame->SetStatusText(wxEmptyString, 0);
        boxes.reset();
        type(c.start, c.end);
        for (int i = 0; i < c.presses; ++i) {
            switch (c.press) {
            case RETURN_IN_START: pressReturnIn(Peer::textBoxStartWord(*frame)); break;
            case RETURN_IN_END: pressReturnIn(Peer::textBoxEndWord(*frame)); break;
            case FIND_PATH_BUTTON: clickFindPath(); break;
            }
        }

        const std::vector<ThreadJob> jobs = drainFindPathJobs();
        if (*c.request) {
            ASSERT_EQ(jobs.size(), 1u);
            EXPECT_EQ(jobs[0].command, ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS);
            EXPECT_EQ(jobs[0].arg, c.request);
            EXPECT_FALSE(topWidgetsEnabled());
        } else {
            EXPECT_TRUE(jobs.empty());
            EXPECT_TRUE(topWidgetsEnabled());
        }
        EXPECT_EQ(boxes.dialogs().size(), c.boxes);
        EXPECT_EQ(statusText(), *c.request ? "calculating shortest path..." : "");
    }
}

// The same through the keyboard, when the X server lets the window have the
// keyboard focus. A key press goes through more of the toolkit than the
// event alone: a Return that the text box lets through would press the
// default button as well.
struct KeyCase
{
    const char* name;
    const char* start;
    const char* end;
    bool inEndBox;
    const char* request;  // "" when no request may be sent
    size_t boxes;
};

TEST_F(PathCalculatorTest, RealReturnKeySendsOneRequestOrShowsOneBox)
{
    quiet();
    showCalculator();
    const KeyCase cases[] = {
        {"good words, starting word box", "cold", "warm", false, "cold warm", 0},
        {"good words, ending word box", "Cold", "warm ", true, "Cold warm", 0},
        {"refused word", "", "warm", false, "", 1},
        {"refused word, ending word box", "cold", "qqq", true, "", 1},
    };
    bool keySeen = false;
    own()->Bind(wxEVT_CHAR_HOOK, [&keySeen](wxKeyEvent& event) {
        keySeen = true;
        event.Skip();
    });
    ModalInterceptor& boxes = ModalInterceptor::instance();
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Peer::buttonFindPath(*frame)->Enable();
        Peer::textBoxStartWord(*frame)->Enable();
        Peer::textBoxEndWord(*frame)->Enable();
        type(c.start, c.end);
        boxes.reset();
        own()->Raise();
        wxTextCtrl* box = c.inEndBox ? Peer::textBoxEndWord(*frame) : Peer::textBoxStartWord(*frame);
        box->SetFocus();
        pumpFor(200ms);

        keySeen = false;
        wxUIActionSimulator simulator;
        simulator.Char(WXK_RETURN);
        pumpUntil([&] { return Peer::findPathQueue(*frame)->Stacksize() > 0 || !boxes.dialogs().empty(); }, 3s);
        pumpFor(200ms);
        if (!keySeen)
            GTEST_SKIP() << "the simulated key did not reach the window";

        const std::vector<ThreadJob> jobs = drainFindPathJobs();
        if (*c.request) {
            ASSERT_EQ(jobs.size(), 1u);
            EXPECT_EQ(jobs[0].arg, c.request);
        } else {
            EXPECT_TRUE(jobs.empty());
        }
        EXPECT_EQ(boxes.dialogs().size(), c.boxes);
    }
}

} // namespace

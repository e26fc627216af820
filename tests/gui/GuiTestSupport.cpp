#include "GuiTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <unistd.h>
#include <wx/msgdlg.h>
#include <wx/toolbar.h>

#include "TypedMove.h"

namespace fs = std::filesystem;

// ------------------------------------------------------------ modal boxes

namespace {
ModalInterceptor* theInterceptor = nullptr;
}

ModalInterceptor& ModalInterceptor::instance()
{
    if (!theInterceptor) {
        theInterceptor = new ModalInterceptor();
        theInterceptor->Register();
    }
    return *theInterceptor;
}

void ModalInterceptor::release()
{
    if (theInterceptor)
        theInterceptor->Unregister();
    delete theInterceptor;
    theInterceptor = nullptr;
}

void ModalInterceptor::reset()
{
    seen.clear();
    onDialog = nullptr;
    onMessageBox = nullptr;
    messageBoxAnswer = wxID_OK;
}

std::vector<InterceptedDialog> ModalInterceptor::messageBoxes() const
{
    std::vector<InterceptedDialog> boxes;
    for (const InterceptedDialog& d : seen)
        if (d.messageBox)
            boxes.push_back(d);
    return boxes;
}

int ModalInterceptor::Enter(wxDialog* dialog)
{
    InterceptedDialog record;
    if (wxMessageDialog* box = dynamic_cast<wxMessageDialog*>(dialog)) {
        record.messageBox = true;
        record.message = box->GetMessage();
        record.extendedMessage = box->GetExtendedMessage();
        record.caption = box->GetTitle();
        record.style = box->GetMessageDialogStyle();
        seen.push_back(record);
        if (onMessageBox)
            onMessageBox(record);
        return messageBoxAnswer;
    } else {
        record.caption = dialog->GetTitle();
        record.style = dialog->GetWindowStyleFlag();
        seen.push_back(record);
        if (onDialog)
            onDialog(dialog);
    }
    return wxID_OK;
}

// ---------------------------------------------------------- working folder

WorkDir::WorkDir(const std::vector<std::string>& words)
{
    char pattern[] = "/tmp/rungle-gui-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;

    const fs::path data(RUNGLE_DATA_DIR);
    for (const char* name : {"13555.actionengine_play.gif", "16060.twowaycompare_co.gif", "10799.question.gif",
                             "daily_puzzle.gif", "new_game.svg", "path_calculator.svg", "daily_puzzle.svg",
                             "hint.svg", "help.svg",
                             "10073.wn_nav.png", "about.htm", "help.htm"})
        fs::copy_file(data / name, fs::path(folder) / name);
    fs::copy_file(data / "icons" / "org.wordrungle.Rungle.svg", fs::path(folder) / "org.wordrungle.Rungle.svg");

    std::string list;
    for (const std::string& word : words)
        list += word + "\n";
    writeFile("word_list.txt", list);

    previous = fs::current_path().string();
    fs::current_path(folder);
}

WorkDir::~WorkDir()
{
    std::error_code ignored;
    fs::current_path(previous, ignored);
    fs::remove_all(folder, ignored);
}

void WorkDir::writeFile(const std::string& name, const std::string& content) const
{
    std::ofstream out(fs::path(folder) / name, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out)
        throw std::runtime_error("cannot write " + name);
}

void WorkDir::removeFile(const std::string& name) const
{
    fs::remove(fs::path(folder) / name);
}

// ------------------------------------------------------------ dictionary

namespace {
std::string ladderWord(int bees)
{
    return std::string(bees, 'b') + std::string(12 - bees, 'a');
}
} // namespace

const std::vector<std::string>& fixtureWords()
{
    static const std::vector<std::string> words = [] {
        std::vector<std::string> w = {"bold", "cold", "colt", "cord", "cords", "card", "ward", "warm", "zebra"};
        for (int bees = 0; bees <= 12; ++bees)
            w.push_back(ladderWord(bees));
        return w;
    }();
    return words;
}

LanguageSources writeGermanSources(const WorkDir& dir)
{
    dir.writeFile("ngerman", "Bor\nTor\nT\xC3\xBCr\nT\xC3\xBCre\n");
    dir.writeFile("de_DE.lm", "\n\\data\\\nngram 1=2\n\n\\1-grams:\n1 <unk>\n300 Tor\n200 T\xC3\xBCr\n\n\\end\\\n");
    dir.writeFile("word_list.de.blocked", "");
    LanguageSources german;
    german.wordList = dir.path() + "/ngerman";
    german.frequencyModel = dir.path() + "/de_DE.lm";
    german.blockList = dir.path() + "/word_list.de.blocked";
    return german;
}

std::string longLadder()
{
    std::string ladder;
    for (int bees = 0; bees <= 12; ++bees)
        ladder += (bees ? " " : "") + ladderWord(bees);
    return ladder;
}

// ------------------------------------------------------------ event pumping

void pumpOnce()
{
    wxYield();
    wxTheApp->ProcessPendingEvents();
}

void pumpFor(std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    do {
        pumpOnce();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < end);
}

bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        pumpOnce();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// ------------------------------------------------------------ the window

RungleFrame* makeFrame(const wxSize& size, Building building)
{
    RungleFrame* frame = new RungleFrame(wxT("Word Rungle"), wxDefaultPosition, size);
    if (building == Building::WHOLE)
        frame->finishBuilding();
    return frame;
}

void dropPendingReports(RungleFrame& frame)
{
    frame.DeletePendingEvents();
    // Deleting the events leaves the window on the application's list of
    // handlers with events, where the next pass would look for them in vain.
    wxTheApp->RemovePendingEventHandler(&frame);
}

void destroyFrame(RungleFrame*& frame)
{
    if (!frame)
        return;
    frame->stopBackgroundWork();
    dropPendingReports(*frame);
    if (!wxPendingDelete.Member(frame))
        frame->Destroy();
    // Idle time is when the toolkit deletes the windows in wxPendingDelete.
    wxTheApp->ProcessIdle();
    frame = nullptr;
}

std::vector<wxString> comboItems(const NextWordField* field)
{
    return TypedMove::completions(wxEmptyString, field->nextWords());
}

std::vector<std::string> lines(const wxString& text)
{
    std::vector<std::string> result;
    std::istringstream in(text.ToStdString());
    std::string line;
    while (std::getline(in, line))
        result.push_back(line);
    return result;
}

SilenceCout::SilenceCout() : saved(std::cout.rdbuf(nullptr))
{
}

SilenceCout::~SilenceCout()
{
    std::cout.clear();
    std::cout.rdbuf(saved);
}

// ------------------------------------------------------------ fixture

void FrameTest::SetUp()
{
    ModalInterceptor::instance().reset();
    dir.reset(new WorkDir(words()));
    frame = makeFrame();
    frame->Show(true);
}

void FrameTest::TearDown()
{
    destroyFrame(frame);
    ModalInterceptor::instance().reset();
    dir.reset();
    EXPECT_TRUE(wxTopLevelWindows.IsEmpty()) << "a window outlived its test";
}

void FrameTest::quiet()
{
    frame->stopBackgroundWork();
    dropPendingReports(*frame);
    drainWorkerJobs();
    emptyStock();
}

void FrameTest::emptyStock()
{
    Peer::emptyStock(*frame);
}

void FrameTest::report(int id, const wxString& text, int number)
{
    wxThreadEvent event(wxEVT_THREAD, id);
    event.SetString(text);
    event.SetInt(number);
    frame->OnThread(event);
}

void FrameTest::reportPair(const wxString& words, int wordCount)
{
    report(ThreadJob::ID_THREAD_PAIR_COMPLETE, words, wordCount);
}

void FrameTest::stockPair(const wxString& words, int wordCount)
{
    SilenceCout silence;
    reportPair(words, wordCount);
}

std::vector<ThreadJob::ThreadCommand> FrameTest::drainWorkerJobs()
{
    std::vector<ThreadJob::ThreadCommand> commands;
    Queue* queue = Peer::workerQueue(*frame);
    while (queue->Stacksize() > 0)
        commands.push_back(queue->Pop().command);
    return commands;
}

std::vector<ThreadJob> FrameTest::drainFindPathJobs()
{
    std::vector<ThreadJob> jobs;
    Queue* queue = Peer::findPathQueue(*frame);
    while (queue->Stacksize() > 0)
        jobs.push_back(queue->Pop());
    return jobs;
}

wxString FrameTest::statusText()
{
    return frame->GetStatusBar()->GetStatusText(0);
}

void FrameTest::menuCommand(int id)
{
    frame->ProcessCommand(id);
}

void FrameTest::toolClick(int id)
{
    wxToolBar* toolBar = frame->GetToolBar();
    const wxToolBarToolBase* tool = toolBar->FindById(id);
    ASSERT_NE(tool, nullptr);
    bool down = false;
    // A click on a check tool turns it over before the command is sent.
    if (tool->CanBeToggled()) {
        down = !toolBar->GetToolState(id);
        toolBar->ToggleTool(id, down);
    }
    toolBar->OnLeftClick(id, down);
}

void FrameTest::click(wxButton* button)
{
    ASSERT_TRUE(button->IsEnabled()) << button->GetLabel() << " cannot be clicked";
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

void FrameTest::pick(const wxString& word)
{
    NextWordField* field = Peer::combo(*frame);
    ASSERT_TRUE(field->IsEnabled());
    const std::vector<wxString> offered = comboItems(field);
    ASSERT_NE(std::find(offered.begin(), offered.end(), word), offered.end()) << word << " is not offered";
    field->pick(word);
}

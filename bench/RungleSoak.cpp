// Soak driver: keeps the real game window busy for a long time (ten minutes
// by default) with New Game, picks, undo and redo, path requests and the
// About dialog, then closes it the normal way. It compares the resident
// memory at the end with that after the first minute and fails when it grew
// by more than 10%.
//
//   rungle_soak [--seconds N]     run from the folder that holds the data files
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/wx.h>

#include "CommandIds.h"
#include "Match.h"
#include "NextWordField.h"
#include "RungleFrame.h"

namespace {

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Answers message boxes at once, and lets the About and Help dialogs really
// open, closing them a moment later.
class DialogCloser : public wxModalDialogHook
{
public:
    DialogCloser() { closeTimer.Bind(wxEVT_TIMER, &DialogCloser::OnCloseTimer, this); }

    bool isOpen() const { return openDialog != nullptr; }
    int messageBoxes = 0;
    int dialogs = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (dynamic_cast<wxMessageDialogBase*>(dialog)) {
            ++messageBoxes;
            return wxID_OK;
        }
        ++dialogs;
        openDialog = dialog;
        closeTimer.StartOnce(150);
        return wxID_NONE;
    }

    void Exit(wxDialog* dialog) override
    {
        if (dialog == openDialog)
            openDialog = nullptr;
    }

private:
    void OnCloseTimer(wxTimerEvent&)
    {
        if (openDialog)
            openDialog->EndModal(wxID_OK);
    }

    wxDialog* openDialog = nullptr;
    wxTimer closeTimer;
};

} // namespace

class SoakApp : public wxApp
{
public:
    bool OnInit() override;
    int OnRun() override;

private:
    void OnTick(wxTimerEvent&);
    void act();
    void finish();
    void send(wxWindow* target, wxEventType type, int id);
    void newGame();
    void pick();
    void undoOrRedo(int id);
    void askForPath();
    void openAbout();
    std::string randomWord();

    RungleFrame* frame = nullptr;
    DialogCloser closer;
    wxTimer tick;
    std::chrono::steady_clock::time_point start;
    double seconds = 600;
    long baselineKiB = 0;
    int status = 0;
    std::mt19937 random{12345};
    std::vector<std::string> words;
    long actions = 0;
    long pathRequests = 0;
    long games = 0;
    long picks = 0;
};

bool SoakApp::OnInit()
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i] == "--seconds")
            argv[i + 1].ToDouble(&seconds);
    }
    frame = new RungleFrame("Word Rungle", wxDefaultPosition, wxSize(450, 500));
    frame->Show(true);
    SetTopWindow(frame);
    for (const std::string& word : Match::instance()->getDictionary())
        words.push_back(word);
    if (words.empty())
        return false;
    closer.Register();
    tick.Bind(wxEVT_TIMER, &SoakApp::OnTick, this);
    tick.Start(15);
    start = std::chrono::steady_clock::now();
    return true;
}

int SoakApp::OnRun()
{
    const int result = wxApp::OnRun();
    return result != 0 ? result : status;
}

void SoakApp::OnTick(wxTimerEvent&)
{
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (baselineKiB == 0 && elapsed >= std::min(60.0, seconds / 2)) {
        baselineKiB = residentKiB();
        std::fprintf(stderr, "soak: resident after %.0f s: %ld KiB\n", elapsed, baselineKiB);
    }
    if (elapsed >= seconds) {
        finish();
        return;
    }
    if (!closer.isOpen())
        act();
}

void SoakApp::act()
{
    ++actions;
    const int choice = std::uniform_int_distribution<int>(0, 99)(random);
    if (choice < 8)
        newGame();
    else if (choice < 60)
        pick();
    else if (choice < 72)
        undoOrRedo(ID_BUTTON_UNDO);
    else if (choice < 84)
        undoOrRedo(ID_BUTTON_REDO);
    else if (choice < 98)
        askForPath();
    else
        openAbout();
}

void SoakApp::finish()
{
    tick.Stop();
    const long endKiB = residentKiB();
    const double growth = baselineKiB > 0 ? 100.0 * (endKiB - baselineKiB) / baselineKiB : 0.0;
    std::fprintf(stderr,
                 "soak: resident at the end: %ld KiB (%+.1f%%); %ld actions, %ld games, %ld moves, %ld path requests, "
                 "%d message boxes, %d dialogs\n",
                 endKiB, growth, actions, games, picks, pathRequests, closer.messageBoxes, closer.dialogs);
    if (growth > 10.0) {
        std::fprintf(stderr, "soak: FAILED: resident memory grew by more than 10%%\n");
        status = 1;
    }
    // A driver that no longer finds the field would soak nothing of play.
    if (games > 0 && picks == 0) {
        std::fprintf(stderr, "soak: FAILED: no move was made\n");
        status = 1;
    }
    frame->Close(true);
}

void SoakApp::send(wxWindow* target, wxEventType type, int id)
{
    wxCommandEvent event(type, id);
    event.SetEventObject(target);
    target->ProcessWindowEvent(event);
}

void SoakApp::newGame()
{
    if (!frame->GetMenuBar()->IsEnabled(ID_NEW_GAME))
        return;
    ++games;
    send(frame, wxEVT_MENU, ID_NEW_GAME);
}

// One of the next words offered, as a pick from the field's list makes it.
void SoakApp::pick()
{
    wxWindow* entry = frame->FindWindow(ID_COMBO_BOX);
    NextWordField* field = entry ? dynamic_cast<NextWordField*>(entry->GetParent()) : nullptr;
    if (!field || !field->IsShown() || !field->IsEnabled() || field->nextWords().empty())
        return;
    const std::set<std::string>& offered = field->nextWords();
    auto word = offered.begin();
    std::advance(word, std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(random));
    ++picks;
    field->pick(wxString::FromUTF8(word->c_str()));
}

void SoakApp::undoOrRedo(int id)
{
    wxWindow* button = frame->FindWindow(id);
    if (button && button->IsEnabled())
        send(button, wxEVT_BUTTON, id);
}

std::string SoakApp::randomWord()
{
    return words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(random)];
}

void SoakApp::askForPath()
{
    wxWindow* button = frame->FindWindow(ID_BUTTON_FIND_PATH);
    if (!button || !button->IsEnabled())
        return;
    if (!button->GetParent()->IsShown())
        send(frame, wxEVT_MENU, ID_PATH_CALCULATOR);
    std::vector<wxTextCtrl*> boxes;
    for (wxWindow* child : button->GetParent()->GetChildren()) {
        if (wxTextCtrl* box = dynamic_cast<wxTextCtrl*>(child))
            boxes.push_back(box);
    }
    if (boxes.size() != 2)
        return;
    // Now and then a word the validation refuses.
    const bool refused = std::uniform_int_distribution<int>(0, 9)(random) == 0;
    boxes[0]->ChangeValue(refused ? wxString("12x") : wxString(randomWord()));
    boxes[1]->ChangeValue(wxString(randomWord()));
    ++pathRequests;
    send(button, wxEVT_BUTTON, ID_BUTTON_FIND_PATH);
}

void SoakApp::openAbout()
{
    send(frame, wxEVT_MENU, ID_ABOUT);
}

wxIMPLEMENT_APP(SoakApp);

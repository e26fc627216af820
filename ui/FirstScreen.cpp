#include "FirstScreen.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "Caption.h"
#include "CommandIds.h"
#include "MainMenus.h"
#include "Settings.h"

namespace {

const int GAP = 4;

// The lengths by name alone, in two columns, so that the screen fits the
// window's least width; their bands of steps show as the items' tips.
wxArrayString lengthLabels()
{
    wxArrayString labels;
    for (int length = 0; length < Settings::LENGTH_COUNT; ++length)
        labels.Add(MainMenus::lengthName(static_cast<Settings::Length>(length)));
    return labels;
}

// The menu's texts without their mnemonics, which belong to the menu.
wxArrayString wordsLabels()
{
    wxArrayString labels;
    for (int words = 0; words < Settings::WORDS_COUNT; ++words)
        labels.Add(wxStripMenuCodes(MainMenus::wordsLabel(static_cast<Settings::Words>(words))));
    return labels;
}

} // namespace

FirstScreen::FirstScreen(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    buildControls();
    buildSizers();
}

// Made in the order a screen reader and the Tab key go through them.
void FirstScreen::buildControls()
{
    heading = makeCaption(this, _("What would you like to play?"));
    lengthChoice.reset(new ChoiceButtons(this, _("Length"), lengthLabels(), 2));
    for (int length = 0; length < Settings::LENGTH_COUNT; ++length)
        lengthChoice->button(length)->SetToolTip(
            wxStripMenuCodes(MainMenus::lengthLabel(static_cast<Settings::Length>(length))));
    wordsChoice.reset(new ChoiceButtons(this, _("Words"), wordsLabels(), 1));
    buttonNewGame = new wxButton(this, wxID_ANY, _("&New Game"));
    buttonDaily = new wxButton(this, wxID_ANY, _("&Daily Puzzle"));
    buttonClueLadder = new wxButton(this, wxID_ANY, _("C&lue Ladder"));

    lengthChoice->onChoose([this](int item) { sendCommand(ID_LENGTH_ANY + item); });
    wordsChoice->onChoose([this](int item) { sendCommand(ID_WORDS_ANY + item); });
    buttonNewGame->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { sendCommand(ID_NEW_GAME); });
    buttonDaily->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { sendCommand(ID_DAILY_PUZZLE); });
    buttonClueLadder->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { sendCommand(ID_CLUE_LADDER); });
}

// The heading over the two choices side by side, the buttons under them:
// narrow enough for the window's least width, and about as tall as the
// play controls it stands in for.
void FirstScreen::buildSizers()
{
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    // In the middle of the board when it has the board to itself.
    sizer->AddStretchSpacer();
    sizer->Add(heading, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, GAP);
    wxBoxSizer* choices = new wxBoxSizer(wxHORIZONTAL);
    choices->Add(lengthChoice->sizer(), 0, wxEXPAND | wxLEFT | wxRIGHT, GAP);
    choices->Add(wordsChoice->sizer(), 0, wxEXPAND | wxLEFT | wxRIGHT, GAP);
    sizer->Add(choices, 0, wxALIGN_CENTER_HORIZONTAL);
    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(buttonNewGame, 0, wxALL, GAP);
    buttons->Add(buttonDaily, 0, wxALL, GAP);
    buttons->Add(buttonClueLadder, 0, wxALL, GAP);
    sizer->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, GAP);
    sizer->AddStretchSpacer();
    SetSizer(sizer);
}

// Up through the board to the frame, as the menu item itself would send it.
void FirstScreen::sendCommand(int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(this);
    ProcessWindowEvent(command);
}

void FirstScreen::show(const Settings& settings, bool newGameOn)
{
    if (settings.length != lengthChoice->selection())
        lengthChoice->select(settings.length);
    if (settings.words != wordsChoice->selection())
        wordsChoice->select(settings.words);
    if (buttonNewGame->IsEnabled() != newGameOn)
        buttonNewGame->Enable(newGameOn);
    if (buttonClueLadder->IsEnabled() != newGameOn)
        buttonClueLadder->Enable(newGameOn);
}

void FirstScreen::focusNewGame()
{
    if (buttonNewGame->IsEnabled())
        buttonNewGame->SetFocus();
}

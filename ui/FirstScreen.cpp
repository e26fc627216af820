#include "FirstScreen.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "Caption.h"
#include "CommandIds.h"
#include "MainMenus.h"
#include "Settings.h"
#include "WordLanguage.h"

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

// Each language under its own name, under the other choices and before the
// buttons in the order of the Tab key.
void FirstScreen::showLanguages(const std::vector<std::string>& languages, const std::string& language)
{
    if (languages.size() < 2)
        return;
    if (!languageChoice) {
        wxArrayString names;
        for (const std::string& code : WordLanguage::codes()) {
            if (std::find(languages.begin(), languages.end(), code) == languages.end())
                continue;
            languageCodes.push_back(code);
            names.Add(WordLanguage::ownName(code));
        }
        // In a row of its own under the others: beside them, the screen
        // would outgrow a small screen's width at double scale.
        languageChoice.reset(new ChoiceButtons(this, _("Language"), names, static_cast<int>(names.GetCount())));
        languageChoice->onChoose([this](int item) {
            const std::vector<std::string>& codes = WordLanguage::codes();
            const auto at = std::find(codes.begin(), codes.end(), languageCodes[static_cast<std::size_t>(item)]);
            sendCommand(ID_LANGUAGE_FIRST + static_cast<int>(at - codes.begin()));
        });
        // After the spacer, the heading and the other choices.
        GetSizer()->Insert(3, languageChoice->sizer(), 0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxLEFT | wxRIGHT, GAP);
        // The buttons of a choice are children of its box, the box this one's.
        wxWindow* last = languageChoice->button(languageChoice->count() - 1);
        while (last->GetParent() != this)
            last = last->GetParent();
        buttonNewGame->MoveAfterInTabOrder(last);
        buttonDaily->MoveAfterInTabOrder(buttonNewGame);
        Layout();
    }
    const auto at = std::find(languageCodes.begin(), languageCodes.end(), language);
    const int item = static_cast<int>(at - languageCodes.begin());
    if (at != languageCodes.end() && item != languageChoice->selection())
        languageChoice->select(item);
}

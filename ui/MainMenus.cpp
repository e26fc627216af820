#include "MainMenus.h"

#include <algorithm>

#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/imaggif.h>
#include <wx/imagpng.h>
#include <wx/toolbar.h>

#include "CommandIds.h"
#include "HintImage.h"
#include "LanguageBands.h"
#include "ShortcutsWindow.h"
#include "ToolImages.h"
#include "WordLanguage.h"
#include "WordListLanguage.h"

namespace {

// The window's icon, and the application's drawing at the larger sizes a
// desktop shows in its task switcher or on a high-density screen.
wxIconBundle windowIcons()
{
    wxIconBundle icons;
    const wxIcon picture = ToolImages::icon(wxT("10073.wn_nav.png"));
    if (picture.IsOk())
        icons.AddIcon(picture);
    const wxBitmapBundle drawing = ToolImages::fromDrawing(wxT("org.wordrungle.Rungle.svg"));
    if (drawing.IsOk()) {
        for (int size : {64, 128, 256})
            icons.AddIcon(drawing.GetIcon(wxSize(size, size)));
    }
    return icons;
}

} // namespace

MainMenus::MainMenus(wxFrame* frame) : frame(frame)
{
    buildMenuBar();
    buildToolBar();
}

void MainMenus::buildMenuBar()
{
    menuFile = new wxMenu();
    // The shortcuts follow the desktop's conventions; the texts themselves
    // are the game's own.
    menuFile->Append(ID_NEW_GAME, _("&New Game") + "\tCtrl+N");
    menuFile->Append(ID_PATH_CALCULATOR, _("Show &Path Calculator"));
    menuFile->AppendSeparator();
    menuFile->Append(ID_PRINT_SHEET, _("Print Puzzle &Sheet..."));
    menuFile->AppendSeparator();
    menuFile->Append(ID_EXIT, _("E&xit") + "\tCtrl+Q");

    wxMenu* menuEdit = new wxMenu();
    menuEdit->Append(wxID_UNDO, _("&Undo") + "\tCtrl+Z");
    menuEdit->Append(wxID_REDO, _("&Redo") + "\tCtrl+Shift+Z");

    menuGame = buildGameMenu();

    menuHelp = new wxMenu();
    menuHelp->Append(ID_ABOUT, _("&About..."));
    menuHelp->AppendSeparator();
    menuHelp->Append(ID_HELP, _("&Help") + "\tF1");
    // The window needs nothing of the game: it is opened from here.
    menuHelp->Append(ID_KEYBOARD_SHORTCUTS, ShortcutsWindow::menuText());
    frame->Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ShortcutsWindow::show(this->frame); }, ID_KEYBOARD_SHORTCUTS);

    menuBar = new wxMenuBar();
    menuBar->Append(menuFile, _("&File"));
    menuBar->Append(menuEdit, _("&Edit"));
    menuBar->Append(menuGame, _("&Game"));
    menuBar->Append(menuHelp, _("&Help"));
    frame->SetMenuBar(menuBar);
}

// The lengths show their bands, so that the player knows what each means:
// those of the list's language.
wxString MainMenus::lengthLabel(Settings::Length length)
{
    if (length == Settings::ANY_LENGTH)
        return _("&Any Length");
    const wxString labels[] = {wxString(), _("&Easy (%s steps)"), _("&Medium (%s steps)"), _("&Hard (%s steps)")};
    const Settings::Band steps = LanguageBands::band(WordListLanguage::current(), length);
    const wxString dash(wxUniChar(0x2013));
    const wxString range = wxString::Format("%d", steps.minSteps) + dash + wxString::Format("%d", steps.maxSteps);
    return wxString::Format(labels[length], range);
}

wxString MainMenus::lengthName(Settings::Length length)
{
    const wxString names[] = {_("Any Length"), _("Easy"), _("Medium"), _("Hard")};
    return names[length];
}

wxString MainMenus::wordsLabel(Settings::Words words)
{
    return words == Settings::COMMON_WORDS ? _("&Common Words") : _("Any &Word");
}

wxMenu* MainMenus::buildGameMenu()
{
    wxMenu* menu = new wxMenu();
    for (int length = 0; length < Settings::LENGTH_COUNT; ++length)
        menu->AppendRadioItem(ID_LENGTH_ANY + length, lengthLabel(static_cast<Settings::Length>(length)));
    menu->AppendSeparator();
    for (int words = 0; words < Settings::WORDS_COUNT; ++words)
        menu->AppendRadioItem(ID_WORDS_ANY + words, wordsLabel(static_cast<Settings::Words>(words)));
    menu->AppendSeparator();
    menu->Append(ID_DAILY_PUZZLE, _("&Daily Puzzle"));
    menu->Append(ID_CLUE_LADDER, _("C&lue Ladder"));
    menu->Append(ID_PAST_DAILY, _("Past Dail&y Puzzle..."));
    menu->Append(ID_OPEN_PUZZLE_CODE, _("&Open Puzzle Code..."));
    menu->Append(ID_MAKE_PUZZLE, _("Ma&ke Puzzle..."));
    menu->Append(ID_SHARE_RESULT, _("Sha&re Result"));
    menu->AppendSeparator();
    // Mnemonics apart from the lengths' and the kinds' above.
    menu->Append(ID_HINT, _("H&int") + "\tCtrl+H");
    menu->Append(ID_SHOW_SOLUTION, _("Show &Solution"));
    menu->AppendCheckItem(ID_SHOW_DISTANCE, _("Show Dista&nce"));
    menu->AppendSeparator();
    menu->Append(ID_STATISTICS, _("S&tatistics..."));
    return menu;
}

// Only where there is a choice; each language under its own name, which
// its players look for whatever the interface speaks.
void MainMenus::showLanguages(const WindowState& state)
{
    if (state.languages.size() < 2)
        return;
    const std::vector<std::string>& codes = WordLanguage::codes();
    if (!shownOnce) {
        wxMenu* choices = new wxMenu();
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (std::find(state.languages.begin(), state.languages.end(), codes[i]) != state.languages.end())
                choices->AppendRadioItem(ID_LANGUAGE_FIRST + static_cast<int>(i), WordLanguage::ownName(codes[i]));
        // After the lengths and the kinds of words, before their separator.
        const std::size_t place = Settings::LENGTH_COUNT + 1 + Settings::WORDS_COUNT;
        menuGame->Insert(place, wxID_ANY, _("&Language of the Words"), choices);
    }
    const auto at = std::find(codes.begin(), codes.end(), state.language);
    const int id = ID_LANGUAGE_FIRST + static_cast<int>(at - codes.begin());
    if (at != codes.end() && menuBar->FindItem(id))
        menuBar->Check(id, true);
}

void MainMenus::showWindowIcons()
{
    frame->SetIcons(windowIcons());
}

void MainMenus::buildToolBar()
{
    wxToolBar* toolBar = frame->CreateToolBar();
    // Registered once per process, whichever frame gets there first.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF))
        wxImage::AddHandler(new wxGIFHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const wxBitmapBundle playBitmap = ToolImages::load(wxT("new_game.svg"), wxT("13555.actionengine_play.gif"));
    const wxBitmapBundle pathBitmap = ToolImages::load(wxT("path_calculator.svg"), wxT("16060.twowaycompare_co.gif"));
    const wxBitmapBundle dailyBitmap = ToolImages::load(wxT("daily_puzzle.svg"), wxT("daily_puzzle.gif"));
    wxBitmapBundle hintBitmap = ToolImages::fromDrawing(wxT("hint.svg"));
    if (!hintBitmap.IsOk())
        hintBitmap = HintImage::make(ToolImages::size().GetHeight());
    const wxBitmapBundle helpBitmap = ToolImages::load(wxT("help.svg"), wxT("10799.question.gif"));

    toolBar->AddTool(ID_NEW_GAME, _("New Game"), playBitmap, _("New Game"), wxITEM_NORMAL);
    toolBar->AddTool(ID_PATH_CALCULATOR, _("Path Calculator"), pathBitmap, _("Path Calculator"), wxITEM_CHECK);
    toolBar->AddTool(ID_DAILY_PUZZLE, _("Daily Puzzle"), dailyBitmap, _("Daily Puzzle"), wxITEM_NORMAL);
    toolBar->AddTool(ID_HINT, _("Hint"), hintBitmap, _("Hint"), wxITEM_NORMAL);
    toolBar->AddSeparator();
    toolBar->AddTool(ID_HELP, _("Help"), helpBitmap, _("Help"), wxITEM_NORMAL);
    toolBar->Realize();
}

void MainMenus::enable(int id, bool on, bool tool)
{
    menuBar->Enable(id, on);
    if (tool)
        frame->GetToolBar()->EnableTool(id, on);
}

void MainMenus::show(const WindowState& state, bool open)
{
    const WindowState::Commands& on = state.commands;
    if (!shownOnce || on.newGame != commands.newGame) {
        enable(ID_NEW_GAME, on.newGame, true);
        enable(ID_CLUE_LADDER, on.newGame, false);
    }
    if (!shownOnce || on.help != commands.help) {
        enable(ID_HINT, on.help, true);
        enable(ID_SHOW_SOLUTION, on.help, false);
    }
    if (!shownOnce || on.undo != commands.undo)
        enable(wxID_UNDO, on.undo, false);
    if (!shownOnce || on.redo != commands.redo)
        enable(wxID_REDO, on.redo, false);
    if (!shownOnce || on.share != commands.share)
        enable(ID_SHARE_RESULT, on.share, false);
    if (!shownOnce || state.language != language)
        showLanguages(state);
    if (!shownOnce || !(state.settings == settings)) {
        menuBar->Check(ID_LENGTH_ANY + state.settings.length, true);
        menuBar->Check(ID_WORDS_ANY + state.settings.words, true);
        menuBar->Check(ID_SHOW_DISTANCE, state.settings.showDistance);
    }
    if (!shownOnce || open != calculatorOpen) {
        frame->GetToolBar()->ToggleTool(ID_PATH_CALCULATOR, open);
        menuFile->FindChildItem(ID_PATH_CALCULATOR)
            ->SetItemLabel(open ? _("Hide &Path Calculator") : _("Show &Path Calculator"));
    }
    commands = on;
    settings = state.settings;
    language = state.language;
    calculatorOpen = open;
    shownOnce = true;
}

#ifndef RUNGLE_MAINMENUS_H
#define RUNGLE_MAINMENUS_H

#include <wx/frame.h>
#include <wx/menu.h>

#include "Settings.h"
#include "WindowState.h"

// The window's commands as the player sees them: the menu bar, the tool bar
// and the window's icons, built on the frame, and the state they show
// (enabled, checked, the path calculator's label), as the window state
// says. The commands they send (CommandIds.h) are bound by the class that
// handles them; a new command gets its item here.
class MainMenus
{
public:
    // Builds the menu bar and the tool bar; the frame owns them.
    explicit MainMenus(wxFrame* frame);
    // The window's icon at every size a desktop may show: drawn at large
    // sizes, so a start does it after the window's first paint.
    void showWindowIcons();

    // Each command enabled and each choice checked as the state says, on
    // the menu and the tool bar together; the path calculator's tool pressed
    // in while it is open, and its item saying what choosing it will do.
    void show(const WindowState& state, bool calculatorOpen);

    // The Game menu's texts, mnemonics included, of a length (with its band
    // of steps) and of a kind of words.
    static wxString lengthLabel(Settings::Length length);
    // A length's name alone, without mnemonic or band.
    static wxString lengthName(Settings::Length length);
    static wxString wordsLabel(Settings::Words words);

private:
    void buildMenuBar();
    wxMenu* buildGameMenu();
    void buildToolBar();
    void enable(int id, bool on, bool tool);
    void showLanguages(const WindowState& state);

    // What the menus show now, so that only a change is written.
    WindowState::Commands commands;
    Settings settings;
    std::string language;
    bool calculatorOpen = false;
    bool shownOnce = false;

    wxFrame* frame;
    wxMenu* menuFile;
    wxMenu* menuHelp;
    wxMenu* menuGame;
    wxMenuBar* menuBar;

    friend struct RungleFrameTestPeer;
};

#endif

#ifndef RUNGLE_MAINMENUS_H
#define RUNGLE_MAINMENUS_H

#include <wx/frame.h>
#include <wx/menu.h>

#include "Settings.h"

// The window's commands as the player sees them: the menu bar, the tool bar
// and the window's icons, built on the frame, and the state they show
// (enabled, checked, the path calculator's label). The commands they send
// are the frame's to handle (CommandIds.h); a new command gets its item
// here and its handler in the frame's event table.
class MainMenus
{
public:
    // Builds the menu bar and the tool bar; the frame owns them.
    explicit MainMenus(wxFrame* frame);
    // The window's icon at every size a desktop may show: drawn at large
    // sizes, so a start does it after the window's first paint.
    void showWindowIcons();

    // New Game, on the menu and the tool bar together.
    void enableNewGame(bool on);
    // Hint and Show Solution, on the menu and the tool bar together.
    void enableGameCommands(bool on);
    // The path calculator's tool pressed in or out, and its menu item
    // saying what choosing it will do.
    void showPathCalculatorOpen(bool open);
    // The Game menu's length, words and Show Distance as chosen.
    void showSettings(const Settings& settings);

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

    wxFrame* frame;
    wxMenu* menuFile;
    wxMenu* menuHelp;
    wxMenu* menuGame;
    wxMenuBar* menuBar;

    friend struct RungleFrameTestPeer;
};

#endif

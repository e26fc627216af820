#ifndef RUNGLE_SHORTCUTSWINDOW_H
#define RUNGLE_SHORTCUTSWINDOW_H

#include <vector>

#include <wx/dialog.h>

// Every keyboard shortcut of the game, grouped by where it works, as GNOME's
// games show theirs on Ctrl+?. Made of plain text controls, so that a screen
// reader reads each key and what it does.
class ShortcutsWindow : public wxDialog
{
public:
    struct Shortcut
    {
        wxString keys;
        wxString action;
    };
    struct Section
    {
        wxString title;
        std::vector<Shortcut> shortcuts;
    };

    explicit ShortcutsWindow(wxWindow* parent);

    // Opens the window over parent until the player closes it.
    static void show(wxWindow* parent);
    // The Help menu's item for the window, with its accelerator.
    static wxString menuText();

    // What the window lists, in the player's language.
    static std::vector<Section> sections();
    // A key with its modifiers as the player reads it, such as "Ctrl+Shift+Z";
    // flags are the toolkit's wxACCEL_ values, key a letter or a WXK_ code.
    static wxString keys(int flags, int key);

    // The names of the texts in the window, for looking them up.
    static const char* const KEYS;
    static const char* const ACTION;
    static const char* const SECTION;

private:
    void buildControls();
};

#endif

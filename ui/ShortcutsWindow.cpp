/*
 * Builds a modal dialog that lists key combinations beside what they do, under section titles. The
 * list comes from sections(), which spells its keys through keys() and keyName() so that modifiers
 * and key names are translated in one place. buildControls() turns that list into static texts in
 * a single grid, and show() runs the dialog until it is closed. The key that opens the window is
 * one constant, shared by the menu text and the list.
 */
#include "ShortcutsWindow.h"

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

const char* const ShortcutsWindow::KEYS = "shortcutKeys";
const char* const ShortcutsWindow::ACTION = "shortcutAction";
const char* const ShortcutsWindow::SECTION = "shortcutSection";

namespace {

const int BORDER = 12;
// GNOME's own shortcut for this window; on most layouts Ctrl+Shift+/.
const int SHORTCUTS_KEY = '?';

wxString keyName(int key)
{
    switch (key) {
    case WXK_RETURN:
        return _("Enter");
    case WXK_ESCAPE:
        return _("Esc");
    case WXK_UP:
        return _("Up Arrow");
    case WXK_DOWN:
        return _("Down Arrow");
    default:
        break;
    }
    // The WXK_F codes are consecutive, so the number is an offset from F1: WXK_F10 gives 9 + 1,
    // hence "F10".
    if (key >= WXK_F1 && key <= WXK_F24)
        return wxString::Format("F%d", key - WXK_F1 + 1);
    // Other codes are taken as characters, so a special key without a case above would show as a
    // stray character; add a case before listing one.
    return wxString(wxUniChar(key)).Upper();
}

} // namespace

ShortcutsWindow::ShortcutsWindow(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, _("Keyboard Shortcuts"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    buildControls();
    // Fit() needs the sizer filled by buildControls(), and centring needs the final size, so the
    // order matters.
    Fit();
    CentreOnParent();
}

void ShortcutsWindow::show(wxWindow* parent)
{
    // ShowModal() returns only once the dialog is closed, so a local object lives long enough.
    ShortcutsWindow window(parent);
    window.ShowModal();
}

wxString ShortcutsWindow::menuText()
{
    // wxWidgets splits a menu text at the tab: label before it, accelerator after it. The raw
    // string keeps the key names untranslated.
    return _("&Keyboard Shortcuts") + "\t" + wxAcceleratorEntry(wxACCEL_CTRL, SHORTCUTS_KEY).ToRawString();
}

// Modifiers are added in a fixed order whatever way the flags were combined: Ctrl and Shift with
// 'Z' give "Ctrl+Shift+Z", and flags of 0 leave the bare key name.
wxString ShortcutsWindow::keys(int flags, int key)
{
    wxString text;
    if (flags & wxACCEL_CTRL)
        text += _("Ctrl") + "+";
    if (flags & wxACCEL_ALT)
        text += _("Alt") + "+";
    if (flags & wxACCEL_SHIFT)
        text += _("Shift") + "+";
    return text + keyName(key);
}

// The same keys as the menus' accelerators and the window's own handling
// of keys; a test holds the two together.
std::vector<ShortcutsWindow::Section> ShortcutsWindow::sections()
{
    return {
        {_("Game"),
         {{keys(wxACCEL_CTRL, 'N'), _("Start a new game")},
          {keys(wxACCEL_CTRL, 'H'), _("Show a hint")},
          {keys(wxACCEL_CTRL, 'Z'), _("Undo the last word")},
          {keys(wxACCEL_CTRL | wxACCEL_SHIFT, 'Z'), _("Redo the word undone")},
          {keys(0, WXK_DOWN) + _(" or ") + keys(0, WXK_UP), _("Open the list of next words")}}},
        {_("Path Calculator"), {{keys(0, WXK_RETURN), _("Find the shortest path between the two words")}}},
        {_("General"),
         {{keys(0, WXK_F1), _("Show the help")},
          {keys(wxACCEL_CTRL, SHORTCUTS_KEY), _("Show the keyboard shortcuts")},
          {keys(0, WXK_F10), _("Open the menu bar")},
          {_("Alt") + "+" + _("underlined letter"), _("Choose that menu, item or button")},
          {keys(0, WXK_ESCAPE), _("Close a dialog")},
          {keys(wxACCEL_CTRL, 'Q'), _("Quit the game")}}},
    };
}

void ShortcutsWindow::buildControls()
{
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    const wxFont bold = GetFont().Bold();
    // One grid for every section, so that the keys and their actions line
    // up in two columns from top to bottom.
    wxFlexGridSizer* grid = new wxFlexGridSizer(2, BORDER / 3, 2 * BORDER);
    for (const Section& section : sections()) {
        wxStaticText* title = new wxStaticText(this, wxID_ANY, section.title, wxDefaultPosition, wxDefaultSize, 0,
                                               SECTION);
        title->SetFont(bold);
        // The gap above a title separates it from the section before, so the first title, added to
        // an empty grid, gets none.
        grid->Add(title, 0, wxTOP, grid->IsEmpty() ? 0 : BORDER);
        // The empty cell fills the title's second column; without it the first shortcut's keys
        // would land there and every later pair would shift by one.
        grid->AddSpacer(0);
        for (const Shortcut& shortcut : section.shortcuts) {
            grid->Add(new wxStaticText(this, wxID_ANY, shortcut.keys, wxDefaultPosition, wxDefaultSize, 0, KEYS));
            grid->Add(new wxStaticText(this, wxID_ANY, shortcut.action, wxDefaultPosition, wxDefaultSize, 0, ACTION));
        }
    }
    sizer->Add(grid, 0, wxLEFT | wxRIGHT | wxTOP, BORDER);
    wxButton* close = new wxButton(this, wxID_CLOSE);
    close->SetDefault();
    close->SetFocus();
    sizer->Add(close, 0, wxALL | wxALIGN_RIGHT, BORDER);
    // With the button's id as both affirmative and escape id, wxDialog itself ends the modal loop
    // on a click or Esc, so no handler is bound.
    SetAffirmativeId(wxID_CLOSE);
    SetEscapeId(wxID_CLOSE);
}

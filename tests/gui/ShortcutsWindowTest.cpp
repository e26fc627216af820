// The keyboard shortcuts window: what it lists, against what the menus
// really answer to, and in the player's language.

#include <set>

#include <wx/accel.h>

#include "GuiTestSupport.h"
#include "ShortcutsWindow.h"
#include "Translations.h"

namespace {

// Holds the shortcuts window against the menus it describes. The listed keys come from the
// window's static sections, the real ones from a walk through the frame's menu bar, and both are
// compared as text written by ShortcutsWindow::keys. What a player sees is read back from the
// labels of the window's children, picked by name. The language test swaps the program-wide
// translations, so they are dropped again after each language and after each test.
std::set<wxString> listedKeys()
{
    std::set<wxString> keys;
    for (const ShortcutsWindow::Section& section : ShortcutsWindow::sections())
        for (const ShortcutsWindow::Shortcut& shortcut : section.shortcuts)
            keys.insert(shortcut.keys);
    return keys;
}

// Appends to found in menu order and calls itself for submenus, however deep they go.
void collectAccelerators(wxMenu* menu, std::vector<wxAcceleratorEntry>& found)
{
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (item->GetSubMenu())
            collectAccelerators(item->GetSubMenu(), found);
        // GetAccel hands over a new object that the caller must delete, or null for an item
        // without an accelerator.
        std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        if (accel)
            found.push_back(*accel);
    }
}

// The texts of one name in the window, in the order a screen reader meets them.
std::vector<wxString> textsNamed(wxWindow* window, const char* name)
{
    std::vector<wxString> texts;
    // Looks at direct children only, so texts moved into a nested panel would no longer be found.
    for (wxWindow* child : window->GetChildren())
        if (child->GetName() == name)
            texts.push_back(child->GetLabel());
    return texts;
}

struct KeysCase
{
    int flags;
    int key;
    const char* text;
};

TEST(ShortcutsWindowKeys, ReadAsTheMenusWriteThem)
{
    // The last case fixes two rules at once: Ctrl is written before Alt whatever the order of the
    // flags, and a lower-case q is shown as Q.
    const KeysCase cases[] = {
        {wxACCEL_CTRL, 'N', "Ctrl+N"},       {wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', "Ctrl+Shift+Z"},
        {wxACCEL_CTRL, '?', "Ctrl+?"},       {0, WXK_F1, "F1"},
        {0, WXK_F10, "F10"},                 {0, WXK_RETURN, "Enter"},
        {0, WXK_DOWN, "Down Arrow"},         {wxACCEL_ALT | wxACCEL_CTRL, 'q', "Ctrl+Alt+Q"},
    };
    for (const KeysCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShortcutsWindow::keys(c.flags, c.key), c.text);
    }
}

class ShortcutsWindowTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        quiet();
    }

    void TearDown() override
    {
        // Also covers a language test that stops at a failed ASSERT before dropping its
        // translations, which would otherwise reach the tests that expect English.
        wxTranslations::Set(nullptr);
        FrameTest::TearDown();
    }
};

TEST_F(ShortcutsWindowTest, ListsEveryAcceleratorOfTheMenusAndItsOwn)
{
    std::vector<wxAcceleratorEntry> accelerators;
    wxMenuBar* bar = frame->GetMenuBar();
    for (size_t menu = 0; menu < bar->GetMenuCount(); ++menu)
        collectAccelerators(bar->GetMenu(menu), accelerators);
    // The window's own item is among them, on its Ctrl+?.
    const auto own = std::find_if(accelerators.begin(), accelerators.end(), [](const wxAcceleratorEntry& accel) {
        return accel.GetFlags() == wxACCEL_CTRL && accel.GetKeyCode() == '?';
    });
    EXPECT_NE(own, accelerators.end()) << "no menu item answers to Ctrl+?";
    // Guards the loop below, which would pass without checking anything if the walk had found no
    // accelerators.
    ASSERT_GE(accelerators.size(), 6u);

    const std::set<wxString> listed = listedKeys();
    for (const wxAcceleratorEntry& accel : accelerators) {
        const wxString keys = ShortcutsWindow::keys(accel.GetFlags(), accel.GetKeyCode());
        // Checked in one direction only: the window may list keys that belong to no menu item, but
        // no menu accelerator may be absent from it.
        EXPECT_TRUE(listed.count(keys)) << keys << " is a menu accelerator the window does not list";
    }
}

TEST_F(ShortcutsWindowTest, ShowsEachShortcutAsTextInItsSection)
{
    ShortcutsWindow window(frame);
    std::vector<wxString> titles, keys, actions;
    size_t count = 0;
    for (const ShortcutsWindow::Section& section : ShortcutsWindow::sections()) {
        titles.push_back(section.title);
        for (const ShortcutsWindow::Shortcut& shortcut : section.shortcuts) {
            keys.push_back(shortcut.keys);
            actions.push_back(shortcut.action);
            ++count;
        }
    }
    // Whole vectors are compared, so the order matters as well as the texts.
    EXPECT_EQ(textsNamed(&window, ShortcutsWindow::SECTION), titles);
    EXPECT_EQ(textsNamed(&window, ShortcutsWindow::KEYS), keys);
    EXPECT_EQ(textsNamed(&window, ShortcutsWindow::ACTION), actions);
    // No key listed twice, each with something to say.
    EXPECT_EQ(listedKeys().size(), count);
    for (const wxString& action : actions)
        EXPECT_FALSE(action.empty());
    EXPECT_EQ(window.GetTitle(), "Keyboard Shortcuts");
    EXPECT_EQ(window.GetEscapeId(), wxID_CLOSE);
    // Escape acts through the button with the escape id, so that button has to exist.
    EXPECT_NE(window.FindWindow(wxID_CLOSE), nullptr);
}

TEST_F(ShortcutsWindowTest, ShowOpensItModallyOverTheWindow)
{
    ModalInterceptor& boxes = ModalInterceptor::instance();
    boxes.reset();
    wxString title;
    wxWindow* parent = nullptr;
    // Title and parent are copied out while the dialog is up, so the checks after show need not
    // touch it.
    boxes.onDialog = [&](wxDialog* dialog) {
        // On failure only the lambda ends. The title then stays empty and the check on it below
        // fails too.
        ASSERT_NE(dynamic_cast<ShortcutsWindow*>(dialog), nullptr);
        title = dialog->GetTitle();
        parent = dialog->GetParent();
    };
    ShortcutsWindow::show(frame);
    EXPECT_EQ(boxes.dialogs().size(), 1u);
    EXPECT_EQ(title, "Keyboard Shortcuts");
    EXPECT_EQ(parent, frame);
}

TEST_F(ShortcutsWindowTest, TheHelpMenuOpensIt)
{
    wxMenuBar* bar = frame->GetMenuBar();
    wxMenu* help = bar->GetMenu(bar->FindMenu("Help"));
    ASSERT_NE(help, nullptr);
    wxMenuItem* item = help->FindItem(ID_KEYBOARD_SHORTCUTS);
    ASSERT_NE(item, nullptr);
    // GetItemLabel keeps the mnemonic and the accelerator, so the whole menu text is compared and
    // not just the visible words.
    EXPECT_EQ(item->GetItemLabel(), ShortcutsWindow::menuText());
    ModalInterceptor& boxes = ModalInterceptor::instance();
    boxes.reset();
    bool opened = false;
    // Written anew for each dialog, so the count of one is what ties the result to a single
    // window.
    boxes.onDialog = [&](wxDialog* dialog) { opened = dynamic_cast<ShortcutsWindow*>(dialog) != nullptr; };
    menuCommand(ID_KEYBOARD_SHORTCUTS);
    EXPECT_EQ(boxes.dialogs().size(), 1u);
    EXPECT_TRUE(opened);
}

struct LanguageCase
{
    wxLanguage language;
    const char* title;
    const char* menuText;
    // The shortcut as the window writes it in this language, used to find the row that should hold
    // the action below.
    const char* keys;
    const char* action;
};

TEST_F(ShortcutsWindowTest, SpeaksThePlayersLanguage)
{
    const LanguageCase cases[] = {
        {wxLANGUAGE_GERMAN, "Tastenkürzel", "&Tastenkürzel\tCtrl+?", "Strg+Umschalt+Z",
         "Das zurückgenommene Wort wiederholen"},
        {wxLANGUAGE_FRENCH, "Raccourcis clavier", "&Raccourcis clavier\tCtrl+?", "Ctrl+Maj+Z",
         "Rétablir le mot annulé"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.title);
        // Comes before the window is built, because its labels are filled with translated texts on
        // construction.
        Translations::setUp(RUNGLE_BUILD_BIN_DIR, "/nonexistent", c.language);
        ShortcutsWindow window(frame);
        // The expected texts are UTF-8 and hold letters such as ü and é, so they are converted
        // explicitly instead of by the current locale.
        EXPECT_EQ(window.GetTitle(), wxString::FromUTF8(c.title));
        // The accelerator itself stays as the toolkit reads it.
        EXPECT_EQ(ShortcutsWindow::menuText(), wxString::FromUTF8(c.menuText));
        const std::vector<wxString> keys = textsNamed(&window, ShortcutsWindow::KEYS);
        const std::vector<wxString> actions = textsNamed(&window, ShortcutsWindow::ACTION);
        const auto at = std::find(keys.begin(), keys.end(), wxString::FromUTF8(c.keys));
        // Without a match the index below would point past the last action.
        ASSERT_NE(at, keys.end());
        // Keys and actions run in parallel, so the position of Strg+Umschalt+Z among the keys is
        // also that of its action.
        EXPECT_EQ(actions[at - keys.begin()], wxString::FromUTF8(c.action));
        wxTranslations::Set(nullptr);
    }
}

} // namespace

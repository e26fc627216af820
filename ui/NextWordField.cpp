#include "NextWordField.h"

#include <algorithm>

#include <gtk/gtk.h>

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "AccessibleName.h"
#include "CommonWords.h"
#include "NextWordList.h"
#include "TypedMove.h"
#include "WordListUtil.h"

namespace {

bool isKey(const wxKeyEvent& event, int key, int numpadKey)
{
    return event.GetKeyCode() == key || event.GetKeyCode() == numpadKey;
}

void holdKeyboard(wxWindow* window, bool hold)
{
    GtkWidget* widget = window->GetHandle();
    GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    if (!gdkWindow)
        return;
    GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(gdkWindow));
    if (!seat)
        return;
    if (hold)
        gdk_seat_grab(seat, gdkWindow, GDK_SEAT_CAPABILITY_KEYBOARD, TRUE, nullptr, nullptr, nullptr, nullptr);
    else
        gdk_seat_ungrab(seat);
}

// The toolkit's own arrow of a drop-down, drawn in the theme's colours; the
// button never takes the keyboard from the field beside it.
void lookLikeADropDown(wxButton* button)
{
    GtkWidget* widget = button->GetHandle();
    gtk_button_set_image(GTK_BUTTON(widget), gtk_image_new_from_icon_name("pan-down-symbolic", GTK_ICON_SIZE_BUTTON));
    gtk_button_set_always_show_image(GTK_BUTTON(widget), TRUE);
    gtk_widget_set_focus_on_click(widget, FALSE);
}

} // namespace

NextWordField::NextWordField(wxWindow* parent, wxWindowID entryId, const Dictionary& dictionary)
    : wxPanel(parent, wxID_ANY), dictionary(dictionary)
{
    text = new wxTextCtrl(this, entryId, wxEmptyString);
    text->SetHint(_("Type or pick the next word"));
    button = new wxButton(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    lookLikeADropDown(button);
    button->SetToolTip(_("Show the next words"));
    AccessibleName::set(button, _("Show the next words"));
    popup = new NextWordList(this);
    popup->nameForScreenReader(_("Next words"), text);
    // The whole hint in sight, in any language and at any text size.
    text->SetMinSize(wxSize(text->GetSizeFromTextSize(text->GetTextExtent(text->GetHint())).x, -1));
    reason = new wxStaticText(this, wxID_ANY, wxEmptyString);
    // Room for a reason's line, so that the ladder keeps its height when a
    // short one comes and goes.
    reason->SetMinSize(wxSize(-1, reason->GetCharHeight()));

    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(text, 1, wxEXPAND);
    row->Add(button, 0, wxEXPAND);
    // The field keeps the button's height when the button hides for a clue
    // ladder: the toolkit's entry alone can measure shorter than it shows.
    row->SetMinSize(wxSize(-1, std::max(text->GetBestSize().y, button->GetBestSize().y)));
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(row, 0, wxEXPAND);
    sizer->Add(reason, 0, wxEXPAND | wxTOP, 2);
    SetSizer(sizer);

    text->Bind(wxEVT_KEY_DOWN, &NextWordField::OnKeyDown, this);
    text->Bind(wxEVT_TEXT, &NextWordField::OnText, this);
    text->Bind(wxEVT_KILL_FOCUS, &NextWordField::OnKillFocus, this);
    button->Bind(wxEVT_BUTTON, &NextWordField::OnButton, this);
    popup->onHighlight([this](const wxString&) { tellHighlight(); });
    popup->onPick([this](const wxString& word) { pick(word); });
    popup->onClickElsewhere([this] { closeList(); });
    setAccessibleName();
}

NextWordField::~NextWordField()
{
    followWindow(false);
}

void NextWordField::onHighlight(HighlightListener listener)
{
    highlightListener = listener;
}

void NextWordField::useCommonWords(const CommonWords* words)
{
    commonWords = words;
}

void NextWordField::showStep(const wxString& word, const std::set<std::string>& nextWords)
{
    closeList();
    current = word;
    offered = nextWords;
    text->ChangeValue(wxEmptyString);
    typedBefore.clear();
    typedAfter.clear();
    typedNow.clear();
    lastEdit = Edit::NONE;
    showReason(wxEmptyString);
    setAccessibleName();
}

void NextWordField::clearStep()
{
    showStep(wxEmptyString, std::set<std::string>());
}

void NextWordField::typeOnly(TypedJudge judge)
{
    const bool listed = !judge;
    typedJudge = std::move(judge);
    if (button->IsShown() == listed)
        return;
    closeList();
    button->Show(listed);
    text->SetHint(listed ? _("Type or pick the next word") : _("Type the word of the clue"));
    Layout();
}

void NextWordField::enterTyped()
{
    closeList();
    const TypedMove::Result result = typedJudge ? typedJudge(text->GetValue())
                                                : TypedMove::check(current, text->GetValue(), offered, dictionary, folding);
    if (!result.isMove()) {
        showReason(result.reason);
        return;
    }
    showReason(wxEmptyString);
    if (moveListener)
        moveListener(result.word);
}

void NextWordField::pick(const wxString& word)
{
    closeList();
    showReason(wxEmptyString);
    if (moveListener && !word.empty())
        moveListener(word);
}

void NextWordField::openList()
{
    std::vector<wxString> words = TypedMove::completions(text->GetValue(), offered);
    if (words.empty())
        words = TypedMove::completions(wxEmptyString, offered);
    showList(words, 0);
}

void NextWordField::closeList()
{
    if (popup->IsShown()) {
        popup->Hide();
        followWindow(false);
    }
    tellHighlight();
}

bool NextWordField::isListShown() const
{
    return popup->IsShown();
}

bool NextWordField::Enable(bool enable)
{
    if (!enable)
        closeList();
    const bool changed = wxPanel::Enable(enable);
    // GTK without animations leaves the button drawn as it was.
    if (changed)
        button->Refresh();
    return changed;
}

wxString NextWordField::highlightedWord() const
{
    const int n = popup->IsShown() ? popup->highlighted() : -1;
    return n >= 0 ? popup->row(n).word : wxString();
}

// The list under the field holds words, each with its mark; highlight is
// the row highlighted first, -1 for none.
void NextWordField::showList(const std::vector<wxString>& words, int highlight)
{
    if (words.empty() || !IsEnabled()) {
        closeList();
        return;
    }
    std::vector<NextWordList::Row> rows;
    rows.reserve(words.size());
    for (const wxString& word : words)
        rows.push_back({word, markFor(word)});
    popup->fill(rows);
    if (!popup->IsShown()) {
        const wxRect field(text->GetScreenPosition(), wxSize(button->GetScreenRect().GetRight() -
                                                                 text->GetScreenPosition().x + 1,
                                                             text->GetSize().y));
        popup->showUnder(field);
        followWindow(true);
    }
    popup->highlight(highlight);
    tellHighlight();
}

void NextWordField::moveHighlight(int by)
{
    const int last = popup->count() - 1;
    const int from = popup->highlighted();
    int to = from < 0 ? (by > 0 ? 0 : last) : from + by;
    to = std::max(0, std::min(to, last));
    if (to != from) {
        popup->highlight(to);
        tellHighlight();
    }
}

void NextWordField::tellHighlight()
{
    const wxString word = highlightedWord();
    if (word == highlightTold)
        return;
    highlightTold = word;
    if (highlightListener)
        highlightListener(word);
}

wxString NextWordField::markFor(const wxString& word) const
{
    if (commonWords && commonWords->isCommon(WordListUtil::toString(word)))
        // TRANSLATORS: beside a word in the list of next words, for the words most players know.
        return _("common");
    return wxString();
}

void NextWordField::showReason(const wxString& textShown)
{
    if (reasonShown == textShown)
        return;
    reasonShown = textShown;
    reason->SetLabel(textShown);
    reason->Wrap(std::max(GetClientSize().x, 1));
}

void NextWordField::setAccessibleName()
{
    AccessibleName::set(text, current.empty() ? _("Next word") : wxString::Format(_("Next word after %s"), current));
}

// The open list stays under the field: when the window moves, changes size,
// opens a menu or is left, the list closes. While it is open the window holds the
// keyboard, as the toolkit's own drop-downs do, so that the keys reach the
// list even where no window manager gave the window the keyboard.
void NextWordField::followWindow(bool follow)
{
    wxWindow* window = follow ? wxGetTopLevelParent(this) : followed;
    if (!window || (follow && followed == window))
        return;
    const wxEventType changes[] = {wxEVT_MOVE, wxEVT_SIZE, wxEVT_ICONIZE, wxEVT_MENU_OPEN};
    for (wxEventType type : changes) {
        if (follow)
            window->Bind(type, &NextWordField::OnWindowChange, this);
        else
            window->Unbind(type, &NextWordField::OnWindowChange, this);
    }
    if (follow)
        window->Bind(wxEVT_ACTIVATE, &NextWordField::OnActivate, this);
    else
        window->Unbind(wxEVT_ACTIVATE, &NextWordField::OnActivate, this);
    holdKeyboard(window, follow);
    followed = follow ? window : nullptr;
}

void NextWordField::OnKeyDown(wxKeyEvent& event)
{
    // The reason answered the last Return; the next key starts anew.
    showReason(wxEmptyString);
    const bool shown = popup->IsShown();
    const bool plain = !event.HasAnyModifiers();
    if (undoTyping(event))
        return;
    if (isKey(event, WXK_RETURN, WXK_NUMPAD_ENTER) && plain) {
        const wxString word = highlightedWord();
        word.empty() ? enterTyped() : pick(word);
    } else if (isKey(event, WXK_DOWN, WXK_NUMPAD_DOWN) && (plain || event.GetModifiers() == wxMOD_ALT)) {
        shown ? moveHighlight(1) : openList();
    } else if (isKey(event, WXK_UP, WXK_NUMPAD_UP) && plain && shown) {
        moveHighlight(-1);
    } else if (isKey(event, WXK_PAGEDOWN, WXK_NUMPAD_PAGEDOWN) && plain && shown) {
        moveHighlight(popup->rowsInSight() - 1);
    } else if (isKey(event, WXK_PAGEUP, WXK_NUMPAD_PAGEUP) && plain && shown) {
        moveHighlight(1 - popup->rowsInSight());
    } else if (event.GetKeyCode() == WXK_ESCAPE && shown) {
        closeList();
    } else {
        if (event.GetKeyCode() == WXK_TAB)
            closeList();
        event.Skip();
    }
}

// Ctrl+Z and Ctrl+Shift+Z on the typing, kept from the window's Edit menu:
// true when the key was the field's. The toolkit's entry keeps no typing
// to take back, so the field keeps it.
bool NextWordField::undoTyping(const wxKeyEvent& event)
{
    const int modifiers = event.GetModifiers();
    if (event.GetKeyCode() != 'Z' || (modifiers != wxMOD_CONTROL && modifiers != (wxMOD_CONTROL | wxMOD_SHIFT)))
        return false;
    if (modifiers == wxMOD_CONTROL) {
        if (typedNow.empty())
            return false;
        typedAfter.push_back(typedNow);
        // Typing that came without keys (none does today) is taken back whole.
        const wxString before = typedBefore.empty() ? wxString() : typedBefore.back();
        if (!typedBefore.empty())
            typedBefore.pop_back();
        restore(before);
        return true;
    }
    if (typedAfter.empty())
        // Nothing to make again, but the typing is not the game's to throw away.
        return !typedNow.empty();
    typedBefore.push_back(typedNow);
    const wxString after = typedAfter.back();
    typedAfter.pop_back();
    restore(after);
    return true;
}

// A run of letters added, or of letters taken away, is one step back.
void NextWordField::remember(const wxString& typed)
{
    const Edit edit = typed.length() > typedNow.length() ? Edit::ADDED : Edit::TAKEN;
    if (edit != lastEdit || typed.length() == typedNow.length())
        typedBefore.push_back(typedNow);
    lastEdit = edit;
    typedAfter.clear();
    typedNow = typed;
}

void NextWordField::restore(const wxString& typed)
{
    typedNow = typed;
    // The next letter starts a step of its own.
    lastEdit = Edit::RESTORED;
    text->ChangeValue(typed);
    text->SetInsertionPointEnd();
    followTyping();
}

void NextWordField::OnText(wxCommandEvent& event)
{
    event.Skip();
    remember(text->GetValue());
    followTyping();
}

// What is typed is completed from the next words that begin with it, none
// highlighted, so that Return still takes what is typed.
void NextWordField::followTyping()
{
    if (TypedMove::normalise(text->GetValue()).empty()) {
        closeList();
        return;
    }
    showList(TypedMove::completions(text->GetValue(), offered), -1);
}

void NextWordField::OnButton(wxCommandEvent& WXUNUSED(event))
{
    text->SetFocus();
    popup->IsShown() ? closeList() : openList();
}

// Only the keyboard going to another of the program's windows closes the
// list: a window that was never given the keyboard loses it to nobody.
void NextWordField::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    if (event.GetWindow())
        closeList();
}

void NextWordField::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (!event.GetActive())
        closeList();
}

void NextWordField::OnWindowChange(wxEvent& event)
{
    event.Skip();
    closeList();
}

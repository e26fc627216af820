#include "NextWordField.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/sizer.h>

#include "AccessibleName.h"
#include "NextWordCompleter.h"
#include "TypedMove.h"
#include "WordListUtil.h"

NextWordField::NextWordField(wxWindow* parent, wxWindowID comboId, const Dictionary& dictionary)
    : wxPanel(parent, wxID_ANY), dictionary(dictionary)
{
    combo = new wxComboBox(this, comboId, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                           wxTE_PROCESS_ENTER);
    combo->SetHint(_("Type or pick the next word"));
    // The whole hint in sight, in any language and at any text size.
    combo->SetMinSize(wxSize(combo->GetSizeFromTextSize(combo->GetTextExtent(combo->GetHint())).x, -1));
    combo->AutoComplete(new NextWordCompleter(offered));
    reason = new wxStaticText(this, wxID_ANY, wxEmptyString);
    // Room for a reason of two lines, so that the window keeps its height
    // when one comes and goes.
    reason->SetMinSize(wxSize(-1, 2 * reason->GetCharHeight()));

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(combo, 0, wxEXPAND);
    sizer->Add(reason, 0, wxEXPAND | wxTOP, 2);
    SetSizer(sizer);

    combo->Bind(wxEVT_COMBOBOX, &NextWordField::OnPick, this);
    combo->Bind(wxEVT_KEY_DOWN, &NextWordField::OnKeyDown, this);
    setAccessibleName();
}

void NextWordField::showStep(const wxString& word, const std::set<std::string>& nextWords)
{
    current = word;
    offered = nextWords;
    wxArrayString items;
    items.reserve(offered.size());
    for (const std::string& next : offered)
        items.Add(WordListUtil::toWxString(next));
    // One call for the whole list keeps a long refill quick.
    combo->Set(items);
    combo->ChangeValue(wxEmptyString);
    showReason(wxEmptyString);
    setAccessibleName();
}

void NextWordField::clearStep()
{
    showStep(wxEmptyString, std::set<std::string>());
}

void NextWordField::enterTyped()
{
    const TypedMove::Result result = TypedMove::check(current, combo->GetValue(), offered, dictionary);
    if (!result.isMove()) {
        showReason(result.reason);
        return;
    }
    showReason(wxEmptyString);
    if (moveListener)
        moveListener(result.word);
}

void NextWordField::showReason(const wxString& text)
{
    if (reasonShown == text)
        return;
    reasonShown = text;
    reason->SetLabel(text);
    reason->Wrap(std::max(GetClientSize().x, 1));
}

void NextWordField::setAccessibleName()
{
    AccessibleName::set(combo, current.empty() ? _("Next word")
                                               : wxString::Format(_("Next word after %s"), current));
}

void NextWordField::OnPick(wxCommandEvent& event)
{
    const wxString word = event.GetString().empty() ? combo->GetStringSelection() : event.GetString();
    showReason(wxEmptyString);
    if (moveListener && !word.empty())
        moveListener(word);
}

void NextWordField::OnKeyDown(wxKeyEvent& event)
{
    // The reason answered the last Return; the next key starts anew.
    showReason(wxEmptyString);
    const int key = event.GetKeyCode();
    // wxGTK's combo box sends no text-enter event of its own.
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers()) {
        enterTyped();
        return;
    }
    const bool arrow = key == WXK_UP || key == WXK_DOWN || key == WXK_NUMPAD_UP || key == WXK_NUMPAD_DOWN;
    // The arrows open the whole list rather than step through it, where
    // under GTK each step would be a move, typed letters or not: the
    // completions under typed letters are for the eye and the mouse.
    if (arrow && !event.HasAnyModifiers() && combo->GetCount() > 0) {
        combo->Popup();
        return;
    }
    event.Skip();
}

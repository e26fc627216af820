#include "LadderView.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "Accessibility.h"
#include "AccessibleName.h"
#include "ClueRungs.h"
#include "CommonWords.h"
#include "RungMarks.h"
#include "StringConversion.h"
#include "WordMeaning.h"

namespace {

const int GAP = 2;

// A letter as label markup: the markup's own characters quoted, and a
// literal ampersand doubled, as a single one would be a mnemonic.
wxString escaped(const wxString& text)
{
    wxString out;
    for (const wxUniChar c : text) {
        if (c == '&')
            out += "&amp;&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

wxString colour(wxSystemColour which)
{
    return wxSystemSettings::GetColour(which).GetAsString(wxC2S_HTML_SYNTAX);
}

} // namespace

LadderView::LadderView(wxWindow* parent, wxWindowID id, int rowsShown)
    : wxPanel(parent, id), rowsShown(rowsShown)
{
    buildFonts();
    takeThemeColours();
    // The starting word's label stays, empty without a ladder, so that the
    // board has one height with or without a game. Made first, as a screen
    // reader reads the children in the order they were made.
    startLabel = new wxStaticText(this, wxID_ANY, wxEmptyString);
    startLabel->SetFont(endFont);
    startLabel->Bind(wxEVT_LEFT_DOWN, &LadderView::OnClick, this);
    area = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxHSCROLL);
    // Nothing to reach until a ladder shows.
    area->SetCanFocus(false);
    rungSizer = new wxBoxSizer(wxVERTICAL);
    // A clue ladder's rungs to find come under those found, always last.
    wxBoxSizer* clueSizer = new wxBoxSizer(wxVERTICAL);
    rungSizer->Add(clueSizer, 0, wxEXPAND);
    area->SetSizer(rungSizer);

    goalCaption = new wxStaticText(this, wxID_ANY, _("Goal"));
    goal = new wxStaticText(this, wxID_ANY, wxEmptyString);
    goal->SetFont(endFont);

    wxBoxSizer* goalRow = new wxBoxSizer(wxHORIZONTAL);
    goalRow->Add(goalCaption, 0, wxALIGN_CENTER_VERTICAL | wxALL, GAP);
    goalRow->Add(goal, 1, wxALIGN_CENTER_VERTICAL | wxALL, GAP);
    // The starting word stands above the rungs and the goal below them,
    // both in sight however far the rungs scroll.
    outerSizer = new wxBoxSizer(wxVERTICAL);
    outerSizer->Add(startLabel, 0, wxLEFT | wxRIGHT | wxTOP, 2 * GAP);
    outerSizer->Add(area, 1, wxEXPAND | wxALL, GAP);
    outerSizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, GAP);
    outerSizer->Add(goalRow, 0, wxEXPAND | wxALL, GAP);
    SetSizer(outerSizer);

    // At the least, room for the starting word and rowsShown rungs of a
    // dozen letters.
    const wxSize letter = area->GetTextExtent("m");
    wxSize rung, start;
    area->GetTextExtent("mmmmmmmmmmmm", &rung.x, &rung.y, nullptr, nullptr, &rungFont);
    area->GetTextExtent("mmmmmmmmmmmm", &start.x, &start.y, nullptr, nullptr, &endFont);
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, area);
    rowHeight = rung.y + 2 * GAP;
    leastArea = wxSize(std::max(rung.x, start.x) + scrollBar + 4 * GAP, rowsShown * rowHeight + 2 * GAP);
    area->SetMinSize(leastArea);
    clues.reset(new ClueRungs(area, clueSizer, rungFont));
    area->SetScrollRate(letter.x, rung.y / 2 + 1);
    // An empty label measures short until it is shown: the two end words
    // keep a line of their own font, so that showing the window or a word
    // does not change the board's height.
    startLabel->SetMinSize(wxSize(-1, start.y));
    goal->SetMinSize(wxSize(-1, start.y));
    // The width too is taken before any word shows, so that the window's
    // least size does not follow the words: the goal row is the widest,
    // its caption beside a dozen letters. A longer word is cut short.
    SetMinSize(wxSize(std::max(area->GetMinSize().x + 2 * GAP, goalCaption->GetBestSize().x + start.x + 4 * GAP), -1));
    // No caption without a goal to name.
    goalCaption->Hide();

    // A label has no window of its own in GTK: the click reaches the window
    // under it, the ladder's for the starting word.
    Bind(wxEVT_LEFT_DOWN, &LadderView::OnClick, this);
    area->Bind(wxEVT_LEFT_DOWN, &LadderView::OnClick, this);
    area->Bind(wxEVT_SIZE, &LadderView::OnAreaSize, this);
    // The goal is a label of the ladder's own: its click reaches the ladder.
    goal->Bind(wxEVT_LEFT_DOWN, &LadderView::OnClick, this);
    // The rung area holds only labels, so it takes the focus itself, in the
    // order of Tab, for the keys that move along the ladder.
    area->Bind(wxEVT_KEY_DOWN, &LadderView::OnKey, this);
    area->Bind(wxEVT_SET_FOCUS, &LadderView::OnFocus, this);
    area->Bind(wxEVT_KILL_FOCUS, &LadderView::OnFocus, this);
    area->Bind(wxEVT_PAINT, &LadderView::OnPaint, this);
    Bind(wxEVT_PAINT, &LadderView::OnPaint, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &LadderView::OnSysColourChanged, this);
}

LadderView::~LadderView() = default;

void LadderView::showClues(const std::vector<WindowState::ClueRung>& places, std::size_t found)
{
    if (!clues->show(places, found))
        return;
    // Wide enough for a clue's line, and narrow again for another game.
    const int wanted = std::max(leastArea.x, clues->widthWanted());
    if (area->GetMinSize().x != wanted) {
        area->SetMinSize(wxSize(wanted, leastArea.y));
        GetParent()->Layout();
    }
    clues->wrap(std::max(area->GetClientSize().x, wanted) - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, area));
    refit();
}

void LadderView::buildFonts()
{
    const wxFont body = GetFont();
    rungFont = wxFont(wxFontInfo(body.GetFractionalPointSize() * 1.25).Family(wxFONTFAMILY_TELETYPE));
    endFont = wxFont(wxFontInfo(body.GetFractionalPointSize() * 1.6).Family(wxFONTFAMILY_TELETYPE).Bold());
}

void LadderView::clear()
{
    dropRungsFrom(0);
    setGoal(wxEmptyString);
    current = 0;
    showClues(std::vector<WindowState::ClueRung>(), 0);
    refit();
    nameKeyTarget();
    // An empty ladder is no stop of Tab: there is nothing on it to reach.
    area->SetCanFocus(false);
}

void LadderView::showLadder(const std::vector<wxString>& chain, std::size_t count, const wxString& goalWord,
                            const std::vector<bool>& hints, const std::vector<bool>& solution)
{
    area->SetCanFocus(count > 0);
    count = std::min(count, chain.size());
    const auto originAt = [&hints, &solution](std::size_t rung) {
        if (rung < solution.size() && solution[rung])
            return SOLUTION;
        return rung < hints.size() && hints[rung] ? HINT : PLAYER;
    };
    const bool another = count == 0 || goalWord != goalText || words.empty() || chain[0] != words[0];
    // Undo, redo and a pick change only the end of the chain: the rungs
    // before the first that differs (in its word or who put it there) stay.
    const std::size_t most = another ? 0 : std::min(words.size(), count);
    std::size_t kept = 0;
    while (kept < most && words[kept] == chain[kept] && origins[kept] == originAt(kept))
        ++kept;
    dropRungsFrom(kept);
    if (another)
        setGoal(goalWord);
    words.insert(words.end(), chain.begin() + kept, chain.begin() + count);
    origins.resize(kept);
    for (std::size_t rung = kept; rung < count; ++rung)
        origins.push_back(originAt(rung));
    labelRungs();
    // The keyboard goes on from the newest rung.
    current = words.empty() ? 0 : words.size() - 1;
    refit();
    nameKeyTarget();
    Refresh();
    area->Refresh();
}

wxStaticText* LadderView::rungLabel(std::size_t rung) const
{
    if (rung == 0)
        return words.empty() ? nullptr : startLabel;
    if (rung < firstLabelled || rung >= firstLabelled + labels.size())
        return nullptr;
    return labels[rung - firstLabelled];
}

wxString LadderView::rungMarkup(std::size_t rung) const
{
    const wxString& word = words.at(rung);
    const RungMarks::Mark mark = rung == 0 ? RungMarks::Mark() : RungMarks::between(words[rung - 1], word);
    wxString markup;
    for (std::size_t i = 0; i <= word.length(); ++i) {
        if (mark.kind == RungMarks::DELETED && mark.index == i)
            markup += deletionMark;
        if (i == word.length())
            break;
        const bool marked = (mark.kind == RungMarks::CHANGED || mark.kind == RungMarks::ADDED) && mark.index == i;
        markup += marked ? markOpen + escaped(word[i]) + markClose : escaped(word[i]);
    }
    if (isCommon(rung))
        markup += " <small>" + commonMark() + "</small>";
    if (origins.at(rung) == HINT)
        markup += " <small><i>" + escaped(hintMark()) + "</i></small>";
    if (origins.at(rung) == SOLUTION)
        markup += " <small><i>" + escaped(solutionMark()) + "</i></small>";
    return markup;
}

bool LadderView::isCommon(std::size_t rung) const
{
    return commonWords && commonWords->isCommon(StringConversion::toString(words.at(rung)));
}

void LadderView::useCommonWords(const CommonWords* list)
{
    commonWords = list;
    for (std::size_t rung = 0; rung < words.size(); rung = rung == 0 ? firstLabelled : rung + 1)
        if (wxStaticText* label = rungLabel(rung))
            showRung(label, rung);
}

wxString LadderView::commonMark()
{
    return wxString::FromUTF8("\u2605");
}

wxString LadderView::hintMark()
{
    // TRANSLATORS: beside a rung of the ladder that a hint put there.
    return _("hint");
}

wxString LadderView::solutionMark()
{
    // TRANSLATORS: beside a rung of the ladder that Show Solution put there.
    return _("solution");
}

// The star alone would be read as its Unicode name, in English.
wxString LadderView::commonName(const wxString& word)
{
    // TRANSLATORS: what a screen reader says for a word of the common list.
    return wxString::Format(_("%s, common word"), word);
}

// The marked letter stands out as a selection does in the current theme,
// and in bold, so that it shows without colour too; where a letter was
// taken out, a caret stands between the letters either side.
void LadderView::takeThemeColours()
{
    const wxString highlight = colour(wxSYS_COLOUR_HIGHLIGHT);
    markOpen = "<span background=\"" + highlight + "\" foreground=\"" + colour(wxSYS_COLOUR_HIGHLIGHTTEXT) + "\"><b>";
    markClose = "</b></span>";
    deletionMark = "<span foreground=\"" + highlight + "\"><b>" + wxString::FromUTF8("\u2038") + "</b></span>";
}

wxStaticText* LadderView::makeLabel(std::size_t rung)
{
    wxStaticText* label = new wxStaticText(area, wxID_ANY, wxEmptyString);
    label->SetFont(rungFont);
    label->Bind(wxEVT_LEFT_DOWN, &LadderView::OnClick, this);
    showRung(label, rung);
    return label;
}

void LadderView::showRung(wxStaticText* label, std::size_t rung)
{
    label->SetLabelMarkup(rungMarkup(rung));
    // The letter marks are for the eye: a screen reader reads the word,
    // whether it is common, and what changed.
    AccessibleName::set(label, rungSpoken(rung));
}

// Forgets the rungs from the given one on, and their labels.
void LadderView::dropRungsFrom(std::size_t rung)
{
    while (!labels.empty() && firstLabelled + labels.size() > std::max<std::size_t>(rung, 1)) {
        labels.back()->Destroy();
        labels.pop_back();
    }
    if (rung == 0) {
        startLabel->SetLabel(wxEmptyString);
        AccessibleName::set(startLabel, wxEmptyString);
    }
    if (rung == 0 && gapLine) {
        gapLine->Destroy();
        gapLine = nullptr;
    }
    words.resize(std::min(words.size(), rung));
}

// Gives labels to the starting word and to the last MAX_RUNGS_SHOWN rungs,
// making and destroying only those that come into or leave that range.
void LadderView::labelRungs()
{
    if (words.empty()) {
        updateGapLine();
        return;
    }
    if (startLabel->GetLabel().empty())
        showRung(startLabel, 0);
    const std::size_t wanted = std::max<std::size_t>(1, words.size() > MAX_RUNGS_SHOWN ? words.size() - MAX_RUNGS_SHOWN : 1);
    if (labels.empty())
        firstLabelled = wanted;
    while (firstLabelled < wanted && !labels.empty()) {
        labels.front()->Destroy();
        labels.pop_front();
        ++firstLabelled;
    }
    if (labels.empty())
        firstLabelled = wanted;
    // After an undo, rungs that were left out come back into view.
    while (firstLabelled > wanted) {
        --firstLabelled;
        wxStaticText* label = makeLabel(firstLabelled);
        labels.push_front(label);
        // After the starting word and the line that counts the left-out rungs.
        rungSizer->Insert(gapLine ? 1 : 0, label, 0, wxALL, GAP);
    }
    for (std::size_t rung = firstLabelled + labels.size(); rung < words.size(); ++rung) {
        wxStaticText* label = makeLabel(rung);
        labels.push_back(label);
        rungSizer->Insert(rungSizer->GetItemCount() - 1, label, 0, wxALL, GAP);
    }
    updateGapLine();
}

// The line exists only while rungs are left out: wxGTK moves even hidden
// children when the ladder scrolls, which GTK refuses.
void LadderView::updateGapLine()
{
    const std::size_t leftOut = words.empty() ? 0 : firstLabelled - 1;
    if (leftOut == 0) {
        if (gapLine)
            gapLine->Destroy();
        gapLine = nullptr;
        return;
    }
    if (!gapLine) {
        gapLine = new wxStaticText(area, wxID_ANY, wxEmptyString);
        rungSizer->Insert(0, gapLine, 0, wxALL, GAP);
    }
    const int count = static_cast<int>(leftOut);
    gapLine->SetLabel(wxString::Format(wxPLURAL("(%d word not shown)", "(%d words not shown)", count), count));
}

void LadderView::setGoal(const wxString& word)
{
    goalText = word;
    // As text: a word of another word list may hold an "&".
    goal->SetLabelText(word);
    goalCaption->Show(!word.empty());
    Layout();
}

int LadderView::rungHeight() const
{
    return rowHeight;
}

int LadderView::hiddenHeight() const
{
    area->FitInside();
    return std::max(0, area->GetVirtualSize().y - area->GetClientSize().y);
}

void LadderView::refit()
{
    area->FitInside();
    area->Layout();
    showNewestRung();
}

// The newest rung stays in sight, also when the board first gets its size
// or is resized.
void LadderView::showNewestRung()
{
    int perUnitX = 0, perUnitY = 0;
    area->GetScrollPixelsPerUnit(&perUnitX, &perUnitY);
    int hidden = area->GetVirtualSize().y - area->GetClientSize().y;
    // In a clue ladder, the clue of the rung to find next, under the
    // newest rungs found.
    if (clues->count() > 0) {
        const wxWindow* clue = clues->clueLabel(0);
        const int bottom = area->CalcUnscrolledPosition(clue->GetPosition()).y + clue->GetSize().y + 3 * GAP;
        hidden = std::min(hidden, bottom - area->GetClientSize().y);
    }
    if (perUnitY > 0)
        area->Scroll(0, hidden > 0 ? (hidden + perUnitY - 1) / perUnitY : 0);
}

void LadderView::OnAreaSize(wxSizeEvent& event)
{
    event.Skip();
    if (clues->count() > 0)
        clues->wrap(event.GetSize().x - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, area));
    // After the scrolled window has laid itself out for its new size.
    CallAfter([this] {
        // Clues wrapped anew take another height.
        if (clues->count() > 0)
            area->FitInside();
        showNewestRung();
    });
}

void LadderView::OnClick(wxMouseEvent& event)
{
    event.Skip();
    const wxWindow* from = static_cast<wxWindow*>(event.GetEventObject());
    const wxPoint at = from->ClientToScreen(event.GetPosition());
    for (std::size_t rung = 0; rung < words.size(); rung = rung == 0 ? firstLabelled : rung + 1) {
        const wxStaticText* label = rungLabel(rung);
        if (label && label->GetScreenRect().Contains(at)) {
            moveTo(rung);
            return;
        }
    }
    if (!words.empty() && goal->GetScreenRect().Contains(at))
        moveTo(words.size());
}

// A theme switched while the game runs: the marks take the new colours.
void LadderView::OnSysColourChanged(wxSysColourChangedEvent& event)
{
    event.Skip();
    takeThemeColours();
    for (std::size_t rung = 0; rung < words.size(); rung = rung == 0 ? firstLabelled : rung + 1)
        if (wxStaticText* label = rungLabel(rung))
            label->SetLabelMarkup(rungMarkup(rung));
}

wxString LadderView::rungSpoken(std::size_t rung) const
{
    if (rung == words.size())
        // TRANSLATORS: what a screen reader says for the ladder's goal word.
        return wxString::Format(_("%s, the goal"), goalText);
    wxString heard = isCommon(rung) ? commonName(words.at(rung)) : words.at(rung);
    if (origins.at(rung) == HINT)
        // TRANSLATORS: what a screen reader says for a rung a hint put there.
        heard = wxString::Format(_("%s, from a hint"), heard);
    if (origins.at(rung) == SOLUTION)
        // TRANSLATORS: what a screen reader says for a rung Show Solution put there.
        heard = wxString::Format(_("%s, from the solution"), heard);
    return rung == 0 ? heard : RungMarks::spoken(words[rung - 1], words[rung], heard);
}

void LadderView::useMeanings(const Meanings* list)
{
    meanings = list;
    nameKeyTarget();
}

// The label of a place the keyboard stops at: a rung or the goal.
wxStaticText* LadderView::stopLabel(std::size_t rung) const
{
    return rung == words.size() ? (words.empty() ? nullptr : goal) : rungLabel(rung);
}

// The starting word, the rungs with labels, then the goal: a long ladder's
// rungs left out are skipped, as they show nowhere.
std::size_t LadderView::nextStop(std::size_t rung, int direction) const
{
    if (direction > 0)
        return rung == 0 ? std::min(firstLabelled, words.size()) : std::min(rung + 1, words.size());
    return rung <= firstLabelled ? 0 : rung - 1;
}

void LadderView::moveTo(std::size_t rung)
{
    if (words.empty())
        return;
    current = std::min(rung, words.size());
    bringIntoSight(current);
    nameKeyTarget();
    Refresh();
    area->Refresh();
    if (rungListener)
        rungListener(current);
}

// Scrolls the rung area just as far as puts the rung in sight.
void LadderView::bringIntoSight(std::size_t rung)
{
    const wxStaticText* label = stopLabel(rung);
    int perUnitX = 0, perUnitY = 0;
    area->GetScrollPixelsPerUnit(&perUnitX, &perUnitY);
    if (!label || label->GetParent() != area || perUnitY <= 0)
        return;
    const wxRect shown(area->ScreenToClient(label->GetScreenPosition()), label->GetSize());
    const int top = area->CalcUnscrolledPosition(shown.GetTopLeft()).y - GAP;
    const int bottom = top + shown.height + 2 * GAP;
    if (shown.y - GAP < 0)
        area->Scroll(-1, top / perUnitY);
    else if (shown.GetBottom() + GAP >= area->GetClientSize().y)
        area->Scroll(-1, (bottom - area->GetClientSize().y + perUnitY - 1) / perUnitY);
}

// The focused ladder reads as the rung the keyboard is on, what changed
// and what the word means: a screen reader speaks the focused window's name
// again when it changes, so each move is heard whole. The meaning is looked
// up here rather than read off the meanings beside the ladder, which is
// another view's.
void LadderView::nameKeyTarget()
{
    if (words.empty()) {
        Accessibility::nameFocusPart(area, _("Ladder"), wxEmptyString);
        return;
    }
    const wxString spoken = rungSpoken(current);
    const wxString meaning = meaningLine(rungWord(current));
    // TRANSLATORS: a screen reader on the ladder: the rung as it is read, then the first line of its meaning.
    Accessibility::nameFocusPart(area, meaning.empty() ? spoken : wxString::Format(_("%s. Meaning: %s"), spoken, meaning),
                                 meaning);
}

wxString LadderView::meaningLine(const wxString& word) const
{
    if (!meanings || !meanings->isAvailable() || word.empty())
        return wxString();
    const WordMeaning found = WordMeaning::of(*meanings, StringConversion::toString(word), 1);
    return found.found ? wxString::FromUTF8(found.glosses[0].c_str()) : _("no meaning found");
}

void LadderView::OnKey(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_UP:
    case WXK_NUMPAD_UP:
        moveTo(nextStop(current, -1));
        return;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        moveTo(nextStop(current, 1));
        return;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        moveTo(0);
        return;
    case WXK_END:
    case WXK_NUMPAD_END:
        moveTo(words.size());
        return;
    default:
        event.Skip();
    }
}

// The meaning beside the ladder follows the keyboard onto the ladder.
void LadderView::OnFocus(wxFocusEvent& event)
{
    event.Skip();
    if (event.GetEventType() == wxEVT_SET_FOCUS && !words.empty())
        moveTo(current);
    Refresh();
    area->Refresh();
}

wxRect LadderView::focusFrame() const
{
    const wxStaticText* label = area->HasFocus() ? stopLabel(current) : nullptr;
    if (!label)
        return wxRect();
    const wxWindow* parent = label->GetParent();
    return wxRect(parent->ScreenToClient(label->GetScreenPosition()), label->GetSize()).Inflate(GAP);
}

// The frame is drawn on the window under the label, which GTK paints first.
void LadderView::OnPaint(wxPaintEvent& event)
{
    wxWindow* window = static_cast<wxWindow*>(event.GetEventObject());
    wxPaintDC dc(window);
    const wxStaticText* label = area->HasFocus() ? stopLabel(current) : nullptr;
    if (!label || label->GetParent() != window)
        return;
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), GAP));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const wxRect frame = focusFrame();
    dc.DrawRectangle(frame.x + 1, frame.y + 1, frame.width - 1, frame.height - 1);
}

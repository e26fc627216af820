#include "LadderView.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "AccessibleName.h"
#include "CommonWords.h"
#include "RungMarks.h"
#include "StringConversion.h"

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
    rungSizer = new wxBoxSizer(wxVERTICAL);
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

    // The board keeps this size however long the ladder grows: room for the
    // starting word and rowsShown rungs of a dozen letters.
    const wxSize letter = area->GetTextExtent("m");
    wxSize rung, start;
    area->GetTextExtent("mmmmmmmmmmmm", &rung.x, &rung.y, nullptr, nullptr, &rungFont);
    area->GetTextExtent("mmmmmmmmmmmm", &start.x, &start.y, nullptr, nullptr, &endFont);
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, area);
    area->SetMinSize(wxSize(std::max(rung.x, start.x) + scrollBar + 4 * GAP, rowsShown * (rung.y + 2 * GAP) + 2 * GAP));
    area->SetScrollRate(letter.x, rung.y / 2 + 1);
    // An empty label measures short until it is shown: the two end words
    // keep a line of their own font, so that showing the window or a word
    // does not change the board's height.
    startLabel->SetMinSize(wxSize(-1, start.y));
    goal->SetMinSize(wxSize(-1, start.y));
    // No caption without a goal to name.
    goalCaption->Hide();

    // A label has no window of its own in GTK: the click reaches the window
    // under it, the ladder's for the starting word.
    Bind(wxEVT_LEFT_DOWN, &LadderView::OnClick, this);
    area->Bind(wxEVT_LEFT_DOWN, &LadderView::OnClick, this);
    area->Bind(wxEVT_SIZE, &LadderView::OnAreaSize, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &LadderView::OnSysColourChanged, this);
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
    refit();
}

void LadderView::showLadder(const std::vector<wxString>& chain, std::size_t count, const wxString& goalWord)
{
    count = std::min(count, chain.size());
    const bool another = count == 0 || goalWord != goal->GetLabelText() || words.empty() || chain[0] != words[0];
    // Undo, redo and a pick change only the end of the chain: the rungs
    // below the last one that still matches stay.
    std::size_t kept = another ? 0 : std::min(words.size(), count);
    while (kept > 0 && words[kept - 1] != chain[kept - 1])
        --kept;
    dropRungsFrom(kept);
    if (another)
        setGoal(goalWord);
    words.insert(words.end(), chain.begin() + kept, chain.begin() + count);
    labelRungs();
    refit();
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
    // The letter marks are for the eye: a screen reader reads the word, and
    // whether it is common.
    AccessibleName::set(label, isCommon(rung) ? commonName(words[rung]) : words[rung]);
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
        rungSizer->Add(label, 0, wxALL, GAP);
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
    // As text: a word of another word list may hold an "&".
    goal->SetLabelText(word);
    goalCaption->Show(!word.empty());
    Layout();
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
    const int hidden = area->GetVirtualSize().y - area->GetClientSize().y;
    if (perUnitY > 0)
        area->Scroll(0, hidden > 0 ? (hidden + perUnitY - 1) / perUnitY : 0);
}

void LadderView::OnAreaSize(wxSizeEvent& event)
{
    event.Skip();
    // After the scrolled window has laid itself out for its new size.
    CallAfter([this] { showNewestRung(); });
}

void LadderView::OnClick(wxMouseEvent& event)
{
    event.Skip();
    if (!rungListener)
        return;
    const wxWindow* from = static_cast<wxWindow*>(event.GetEventObject());
    const wxPoint at = from->ClientToScreen(event.GetPosition());
    for (std::size_t rung = 0; rung < words.size(); rung = rung == 0 ? firstLabelled : rung + 1) {
        const wxStaticText* label = rungLabel(rung);
        if (label && label->GetScreenRect().Contains(at)) {
            rungListener(rung);
            return;
        }
    }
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

#ifndef RUNGLE_LADDERVIEW_H
#define RUNGLE_LADDERVIEW_H

#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>

class CommonWords;
class wxBoxSizer;

// The player's chain as a ladder: one word a rung, the starting word large
// at the top, each later word with the letter it changed or added marked
// (by weight and colour) or the place it lost a letter marked, and the
// ending word apart at the foot as the goal.
//
// The view keeps its size: rungs scroll inside it and the newest one is
// kept in sight. Each rung is a native label whose accessible name is its
// word, so that a screen reader reads the ladder as words. A very long
// ladder shows its starting word, a line that counts the words left out,
// and its last MAX_RUNGS_SHOWN words. A common word's rung ends in a star,
// which a screen reader reads as words.
class LadderView : public wxPanel
{
public:
    typedef std::function<void(std::size_t rung)> RungListener;
    static constexpr std::size_t MAX_RUNGS_SHOWN = 60;

    // rowsShown: how many rungs under the starting word fit without scrolling.
    explicit LadderView(wxWindow* parent, wxWindowID id = wxID_ANY, int rowsShown = 8);

    // Shows the first count of words as the ladder toward goal. Only the
    // rungs that differ from those shown are rebuilt: a chain that changed by
    // a pick, an undo or a redo costs a rung or two, whatever its length.
    // A different starting word or goal rebuilds the whole ladder.
    void showLadder(const std::vector<wxString>& words, std::size_t count, const wxString& goal);
    // No ladder and no goal, as before a game.
    void clear();
    // Called with the rung's position in the chain when the player clicks it.
    void onRungSelected(RungListener listener) { rungListener = listener; }
    // Marks the rungs whose words the list holds; null marks none. The list
    // must outlive the view.
    void useCommonWords(const CommonWords* list);
    // The mark of a common word, as the eye sees it and as a screen reader
    // reads it.
    static wxString commonMark();
    static wxString commonName(const wxString& word);

    std::size_t rungCount() const { return words.size(); }
    const wxString& rungWord(std::size_t rung) const { return words.at(rung); }
    // The label of a rung; null for a rung of a long ladder that is left out.
    wxStaticText* rungLabel(std::size_t rung) const;
    wxStaticText* goalLabel() const { return goal; }
    wxScrolledWindow* rungArea() const { return area; }
    // The markup a rung's label shows.
    wxString rungMarkup(std::size_t rung) const;

private:
    void buildFonts();
    void takeThemeColours();
    void dropRungsFrom(std::size_t rung);
    void labelRungs();
    wxStaticText* makeLabel(std::size_t rung);
    void showRung(wxStaticText* label, std::size_t rung);
    bool isCommon(std::size_t rung) const;
    void updateGapLine();
    void setGoal(const wxString& word);
    void refit();
    void showNewestRung();
    void OnAreaSize(wxSizeEvent& event);
    void OnClick(wxMouseEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);

    wxScrolledWindow* area;
    wxBoxSizer* outerSizer;
    wxBoxSizer* rungSizer;
    wxStaticText* gapLine = nullptr;
    wxStaticText* goalCaption;
    wxStaticText* goal;
    wxFont rungFont;
    wxFont endFont;
    int rowsShown;
    wxString markOpen;
    wxString markClose;
    wxString deletionMark;

    std::vector<wxString> words;
    // The starting word's label, and the labels of the rungs from
    // firstLabelled on.
    wxStaticText* startLabel = nullptr;
    std::deque<wxStaticText*> labels;
    std::size_t firstLabelled = 1;
    RungListener rungListener;
    const CommonWords* commonWords = nullptr;
};

#endif

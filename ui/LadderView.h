#ifndef RUNGLE_LADDERVIEW_H
#define RUNGLE_LADDERVIEW_H

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>

#include "WindowState.h"

class ClueRungs;
class CommonWords;
class Meanings;
class wxBoxSizer;

// The player's chain as a ladder: one word a rung, the starting word large
// at the top, each later word with the letter it changed or added marked
// (by weight and colour) or the place it lost a letter marked, and the
// ending word apart at the foot as the goal.
//
// The view takes the height it is given: rungs that do not fit scroll
// inside it and the newest one is kept in sight. Each rung is a native label whose accessible name is its
// word and the letter that changed, came or went, so that a screen reader
// reads the ladder as words and moves. The rungs take the focus as one: the
// arrows, Home and End move along them and the goal, a frame marks the rung
// the keyboard is on, and the ladder's accessible name is that rung's and
// its meaning's first line. A very long
// ladder shows its starting word, a line that counts the words left out,
// and its last MAX_RUNGS_SHOWN words. A common word's rung ends in a star,
// which a screen reader reads as words.
class LadderView : public wxPanel
{
public:
    typedef std::function<void(std::size_t rung)> RungListener;
    static constexpr std::size_t MAX_RUNGS_SHOWN = 60;
    // The rungs under the starting word that always fit.
    static constexpr int LEAST_RUNGS = 3;

    // rowsShown: how many rungs under the starting word fit at the least;
    // the view grows with the room it is given.
    explicit LadderView(wxWindow* parent, wxWindowID id = wxID_ANY, int rowsShown = LEAST_RUNGS);
    ~LadderView() override;

    // Shows the first count of words as the ladder toward goal. Only the
    // rungs that differ from those shown are rebuilt: a chain that changed by
    // a pick, an undo or a redo costs a rung or two, whatever its length.
    // A different starting word or goal rebuilds the whole ladder.
    // hints and solution: which of the words a hint or Show Solution put
    // there, each marked apart from the player's own; none by default.
    void showLadder(const std::vector<wxString>& words, std::size_t count, const wxString& goal,
                    const std::vector<bool>& hints = std::vector<bool>(),
                    const std::vector<bool>& solution = std::vector<bool>());
    // A clue ladder's rungs still to find, under those found (the first
    // found places of the ladder), each with its clue and its letters
    // (ClueRungs); places empty for another game. The first of them is
    // kept in sight, and the ladder widens for the clues.
    void showClues(const std::vector<WindowState::ClueRung>& places, std::size_t found);
    const ClueRungs& clueRungs() const { return *clues; }
    // No ladder and no goal, as before a game.
    void clear();
    // Called with the rung's position in the chain when the player clicks it
    // or moves to it by key; rungCount() stands for the goal.
    void onRungSelected(RungListener listener) { rungListener = listener; }
    // What the words mean, read with the rung the keyboard is on; null for
    // none. The meanings must outlive the view.
    void useMeanings(const Meanings* list);
    // Marks the rungs whose words the list holds; null marks none. The list
    // must outlive the view.
    void useCommonWords(const CommonWords* list);
    // The mark of a common word, as the eye sees it and as a screen reader
    // reads it.
    static wxString commonMark();
    static wxString commonName(const wxString& word);
    // What marks a rung a hint put there, for the eye.
    static wxString hintMark();
    static wxString solutionMark();
    // The height one rung takes.
    int rungHeight() const;
    // How much taller the rung area would have to be to show every rung.
    int hiddenHeight() const;

    std::size_t rungCount() const { return words.size(); }
    // The word of a rung; rungCount() gives the goal.
    const wxString& rungWord(std::size_t rung) const { return rung == words.size() ? goalText : words.at(rung); }
    // The rung the keyboard is on; rungCount() for the goal.
    std::size_t currentRung() const { return current; }
    // The window that takes the focus for the rungs.
    wxWindow* keyTarget() const { return area; }
    // What a screen reader says for a rung: its word and what changed.
    wxString rungSpoken(std::size_t rung) const;
    // The label of a rung; null for a rung of a long ladder that is left out.
    wxStaticText* rungLabel(std::size_t rung) const;
    wxStaticText* goalLabel() const { return goal; }
    wxScrolledWindow* rungArea() const { return area; }
    // The markup a rung's label shows.
    wxString rungMarkup(std::size_t rung) const;
    // The frame around the rung the keyboard is on, in the label's parent's
    // coordinates; empty while the ladder has no focus.
    wxRect focusFrame() const;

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
    wxStaticText* stopLabel(std::size_t rung) const;
    std::size_t nextStop(std::size_t rung, int direction) const;
    void moveTo(std::size_t rung);
    void bringIntoSight(std::size_t rung);
    void nameKeyTarget();
    wxString meaningLine(const wxString& word) const;
    void OnClick(wxMouseEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);

    wxScrolledWindow* area;
    wxBoxSizer* outerSizer;
    wxBoxSizer* rungSizer;
    std::unique_ptr<ClueRungs> clues;
    wxSize leastArea;
    wxStaticText* gapLine = nullptr;
    wxStaticText* goalCaption;
    wxStaticText* goal;
    wxFont rungFont;
    wxFont endFont;
    int rowsShown;
    int rowHeight = 0;
    wxString markOpen;
    wxString markClose;
    wxString deletionMark;

    std::vector<wxString> words;
    // Beside words: who put the word there.
    enum Origin { PLAYER, HINT, SOLUTION };
    std::vector<Origin> origins;
    // The starting word's label, and the labels of the rungs from
    // firstLabelled on.
    wxStaticText* startLabel = nullptr;
    std::deque<wxStaticText*> labels;
    std::size_t firstLabelled = 1;
    wxString goalText;
    std::size_t current = 0;
    RungListener rungListener;
    const CommonWords* commonWords = nullptr;
    const Meanings* meanings = nullptr;
};

#endif

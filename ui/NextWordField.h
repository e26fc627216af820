#ifndef RUNGLE_NEXTWORDFIELD_H
#define RUNGLE_NEXTWORDFIELD_H

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "TypedMove.h"
#include "LetterFolding.h"
#include "WordTypes.h"

class CommonWords;
class NextWordList;

// Where the player gives the next word: typed, with the next words that
// begin with the typed letters listed under the field to complete it, or
// picked from the list of every next word, opened by the arrow keys or the
// button beside the field. Return on a next word makes the move just as a
// pick does; Return on anything else makes none and says why under the
// field, until the next key. The list is at most a dozen rows high; the
// common words are marked in it. Ctrl+Z takes back the typing while the
// field holds some, and Ctrl+Shift+Z makes it again, as in any text field;
// on an empty field both keys are the Edit menu's, which undo and redo moves.
class NextWordField : public wxPanel
{
public:
    typedef std::function<void(const wxString& word)> MoveListener;
    typedef std::function<void(const wxString& word)> HighlightListener;
    // Judges what was typed as the next word, in place of the field's own
    // judgement against the next words it offers.
    typedef std::function<TypedMove::Result(const wxString& typed)> TypedJudge;

    // entryId is the typing field's identifier. The dictionary tells a word
    // that is not one edit away from one that is no word at all; it must
    // outlive the field.
    NextWordField(wxWindow* parent, wxWindowID entryId, const Dictionary& dictionary);
    ~NextWordField() override;

    // Called with the word of every move, typed or picked.
    void onMove(MoveListener listener) { moveListener = listener; }
    // Which typed letters count as one, as the list's language has it.
    void useFolding(const LetterFolding& rule) { folding = rule; }
    // Called with the word highlighted in the open list or the completion
    // whenever it changes, and with an empty word when none is.
    void onHighlight(HighlightListener listener);
    // The common words, marked as such among the next words; null marks
    // none. They must outlive the field.
    void useCommonWords(const CommonWords* words);

    // The game at a word: its next words offered, the field empty, no
    // reason shown, and the field named after the word for a screen reader.
    void showStep(const wxString& current, const std::set<std::string>& nextWords);
    // No game: nothing offered, no name of a word.
    void clearStep();
    // Words are typed only, and judged by judge, without a list of next
    // words to pick from (a clue ladder's would give the rung away); an
    // empty judge gives the field back its list and its own judgement.
    void typeOnly(TypedJudge judge);

    // What Return does: the move, or the reason there is none.
    void enterTyped();
    // What a pick from the list does: the move of that word.
    void pick(const wxString& word);

    // Opens the list of the next words that begin with what is typed (all
    // of them when none does), the first highlighted.
    void openList();
    void closeList();
    bool isListShown() const;

    bool Enable(bool enable = true) override;

    wxTextCtrl* entry() const { return text; }
    wxButton* dropButton() const { return button; }
    NextWordList* list() const { return popup; }
    wxStaticText* reasonLabel() const { return reason; }
    // The reason shown, before the label wraps it to the field's width.
    const wxString& reasonText() const { return reasonShown; }
    const wxString& currentWord() const { return current; }
    const std::set<std::string>& nextWords() const { return offered; }
    // The word highlighted in the open list; empty when none is.
    wxString highlightedWord() const;

private:
    void showList(const std::vector<wxString>& words, int highlight);
    void moveHighlight(int by);
    void tellHighlight();
    wxString markFor(const wxString& word) const;
    void showReason(const wxString& text);
    void setAccessibleName();
    void followWindow(bool follow);
    bool undoTyping(const wxKeyEvent& event);
    void remember(const wxString& typed);
    void restore(const wxString& typed);
    void followTyping();
    void OnKeyDown(wxKeyEvent& event);
    void OnText(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnWindowChange(wxEvent& event);
    void OnActivate(wxActivateEvent& event);

    const Dictionary& dictionary;
    wxTextCtrl* text;
    wxButton* button;
    NextWordList* popup;
    wxStaticText* reason;
    wxWindow* followed = nullptr;
    wxString reasonShown;
    wxString current;
    wxString highlightTold;
    std::set<std::string> offered;
    // The typing of this step: what the field held before each run of
    // letters added or taken away, and what Ctrl+Z took back.
    enum class Edit { NONE, ADDED, TAKEN, RESTORED };
    std::vector<wxString> typedBefore;
    std::vector<wxString> typedAfter;
    wxString typedNow;
    Edit lastEdit = Edit::NONE;
    MoveListener moveListener;
    LetterFolding folding;
    HighlightListener highlightListener;
    TypedJudge typedJudge;
    const CommonWords* commonWords = nullptr;
};

#endif

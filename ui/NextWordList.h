#ifndef RUNGLE_NEXTWORDLIST_H
#define RUNGLE_NEXTWORDLIST_H

#include <functional>
#include <vector>

#include <wx/dataview.h>
#include <wx/eventfilter.h>
#include <wx/popupwin.h>

// The open list under the next-word field: a native list, so that a screen
// reader reads each row, the word and its mark beside it. It never takes the
// keyboard: the field keeps it, for typing, and moves the highlight here.
// At most MOST_ROWS rows are in sight; the rest scroll.
class NextWordList : public wxPopupWindow, private wxEventFilter
{
public:
    typedef std::function<void(const wxString& word)> WordListener;

    static constexpr int MOST_ROWS = 12;

    struct Row
    {
        wxString word;
        wxString mark;  // empty for none
    };

    explicit NextWordList(wxWindow* owner);
    ~NextWordList() override;

    // The rows in this order, none highlighted.
    void fill(const std::vector<Row>& rows);
    // Shows the list under the field, whose place on the screen is given,
    // or over it where the screen ends too soon below.
    void showUnder(const wxRect& field);

    int count() const { return static_cast<int>(shown.size()); }
    const Row& row(int n) const { return shown[n]; }
    // The highlighted row, or -1.
    int highlighted() const;
    // Highlights row n, brought into sight; -1 highlights none.
    void highlight(int n);
    // The rows in sight at once.
    int rowsInSight() const;
    // The height of one row, in pixels.
    int rowHeight() const;

    wxDataViewListCtrl* rowsControl() const { return list; }

    // The name a screen reader gives the list, and the field whose typing
    // it completes.
    void nameForScreenReader(const wxString& name, wxWindow* field);

    // The mouse moved the highlight, to a word or off every word.
    void onHighlight(WordListener listener) { highlightListener = listener; }
    // A row was clicked.
    void onPick(WordListener listener) { pickListener = listener; }
    // A mouse button was pressed on something else than the list and the
    // field that owns it.
    void onClickElsewhere(std::function<void()> listener) { elsewhereListener = listener; }

    bool Show(bool show = true) override;

private:
    int FilterEvent(wxEvent& event) override;
    wxSize sizeFor(int width) const;
    void OnSelection(wxDataViewEvent& event);
    void OnActivated(wxDataViewEvent& event);

    wxDataViewListCtrl* list;
    std::vector<Row> shown;
    bool quiet = false;  // the highlight is being moved from the keyboard
    int keyRow = -1;     // the row the keyboard highlighted last
    // Where the pointer was when the list opened: a list that opens under a
    // pointer at rest must not take the highlight from the keyboard.
    wxPoint pointerAtShow;
    bool pointerMoved = false;
    WordListener highlightListener;
    WordListener pickListener;
    std::function<void()> elsewhereListener;
    bool filtering = false;
};

#endif

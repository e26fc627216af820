/*
 * Fills, places and highlights a popup of two text columns, word and mark, and reports what the
 * mouse does there through listeners. The owner calls fill first, since showUnder sizes the window
 * from the rows held, and highlight after that. Row n of the control is entry n of shown, so one
 * index serves for both. Selection events can come from the pointer or from the code's own calls;
 * quiet, keyRow and the pointer's place at opening tell them apart.
 */
#include "NextWordList.h"

#include <algorithm>

#include <gtk/gtk.h>

#include <wx/display.h>
#include <wx/utils.h>

namespace {

// The mark as markup: slanted and a little faint. A screen reader reads the
// text alone.
wxString quietMarkup(const wxString& mark)
{
    if (mark.empty())
        return mark;
    wxString text = mark;
    // The ampersand must be replaced first, or it would be escaped again inside the entities that
    // the next two lines put in.
    text.Replace("&", "&amp;");
    text.Replace("<", "&lt;");
    text.Replace(">", "&gt;");
    return "<span style=\"italic\" alpha=\"70%\">" + text + "</span>";
}

GtkTreeView* treeOf(wxDataViewListCtrl* list)
{
    return GTK_TREE_VIEW(list->GtkGetTreeView());
}

} // namespace

NextWordList::NextWordList(wxWindow* owner) : wxPopupWindow(owner, wxBORDER_SIMPLE)
{
    list = new wxDataViewListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxDV_NO_HEADER | wxDV_SINGLE | wxBORDER_NONE);
    list->AppendTextColumn(wxEmptyString, wxDATAVIEW_CELL_INERT, wxCOL_WIDTH_AUTOSIZE);
    wxDataViewColumn* marks = list->AppendTextColumn(wxEmptyString, wxDATAVIEW_CELL_INERT, wxCOL_WIDTH_AUTOSIZE);
    // The mark in a quieter hand than the word it stands beside.
    if (wxDataViewTextRenderer* renderer = dynamic_cast<wxDataViewTextRenderer*>(marks->GetRenderer()))
        renderer->EnableMarkup();
    GtkTreeView* tree = treeOf(list);
    // As in the toolkit's own drop-downs: the row under the pointer is the
    // highlighted one, and one click takes it.
    gtk_tree_view_set_hover_selection(tree, TRUE);
    gtk_tree_view_set_activate_on_single_click(tree, TRUE);
    gtk_tree_view_set_enable_search(tree, FALSE);

    list->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &NextWordList::OnSelection, this);
    list->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, &NextWordList::OnActivated, this);
}

NextWordList::~NextWordList()
{
    // Destroyed while still open, the list would otherwise leave a dangling pointer in the
    // program's filter chain.
    if (filtering)
        wxEvtHandler::RemoveFilter(this);
}

bool NextWordList::Show(bool show)
{
    // While open, every press of a mouse button in the program is looked at,
    // so that one elsewhere closes the list as it would a drop-down.
    if (show != filtering) {
        show ? wxEvtHandler::AddFilter(this) : wxEvtHandler::RemoveFilter(this);
        filtering = show;
    }
    return wxPopupWindow::Show(show);
}

// Climbs from the pressed window through its parents, so that a press on a child of the list or of
// its owner counts as inside. Every path returns Event_Skip: the press still reaches its target.
int NextWordList::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type != wxEVT_LEFT_DOWN && type != wxEVT_RIGHT_DOWN && type != wxEVT_MIDDLE_DOWN)
        return Event_Skip;
    wxWindow* window = wxDynamicCast(event.GetEventObject(), wxWindow);
    for (wxWindow* w = window; w; w = w->GetParent())
        if (w == this || w == GetParent())
            return Event_Skip;
    // Put off until the press has been handled, as the listener may hide the list and so take this
    // filter out of the chain being walked. The listener is checked again because it runs later.
    if (window && elsewhereListener)
        CallAfter([this] {
            if (elsewhereListener)
                elsewhereListener();
        });
    return Event_Skip;
}

void NextWordList::fill(const std::vector<Row>& rows)
{
    quiet = true;
    list->DeleteAllItems();
    shown = rows;
    for (const Row& r : shown) {
        wxVector<wxVariant> values;
        values.push_back(wxVariant(r.word));
        values.push_back(wxVariant(quietMarkup(r.mark)));
        list->AppendItem(values);
    }
    quiet = false;
}

void NextWordList::showUnder(const wxRect& field)
{
    const wxSize size = sizeFor(field.width);
    int display = wxDisplay::GetFromWindow(GetParent());
    const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0 : display).GetClientArea();
    int y = field.GetBottom() + 1;
    // Goes above only if the list fits there; otherwise it stays below, even if cut off. On a
    // screen 768 high from 0, with a field at 700 that is 30 high, a list of 200 would start at
    // 730 and end at 930, so it opens at 500.
    if (y + size.y > screen.GetBottom() && field.y - size.y >= screen.y)
        y = field.y - size.y;
    SetSize(field.x, y, size.x, size.y);
    list->SetSize(GetClientSize());
    pointerAtShow = wxGetMousePosition();
    pointerMoved = false;
    Show();
}

void NextWordList::nameForScreenReader(const wxString& name, wxWindow* field)
{
    AtkObject* table = gtk_widget_get_accessible(list->GtkGetTreeView());
    AtkObject* pane = gtk_widget_get_accessible(list->GetHandle());
    for (AtkObject* object : {table, pane})
        if (object)
            atk_object_set_name(object, name.utf8_str());
    // Told as a completion is: the field controls the list it opens.
    AtkObject* typing = field ? gtk_widget_get_accessible(field->GetHandle()) : nullptr;
    if (typing && table) {
        atk_object_add_relationship(typing, ATK_RELATION_CONTROLLER_FOR, table);
        atk_object_add_relationship(table, ATK_RELATION_CONTROLLED_BY, typing);
    }
}

int NextWordList::highlighted() const
{
    return list->GetSelectedRow();
}

void NextWordList::highlight(int n)
{
    quiet = true;
    keyRow = n;
    if (n < 0 || n >= count()) {
        list->UnselectAll();
    } else {
        list->SelectRow(n);
        list->EnsureVisible(list->RowToItem(n));
    }
    quiet = false;
}

int NextWordList::rowsInSight() const
{
    return std::max(1, list->GetClientSize().y / std::max(1, rowHeight()));
}

int NextWordList::rowHeight() const
{
    GtkTreeView* tree = treeOf(list);
    GtkTreeViewColumn* column = gtk_tree_view_get_column(tree, 0);
    gint height = 0;
    if (column)
        gtk_tree_view_column_cell_get_size(column, nullptr, nullptr, nullptr, nullptr, &height);
    gint separator = 0;
    gtk_widget_style_get(GTK_WIDGET(tree), "vertical-separator", &separator, NULL);
    // Before the first row has been measured the cell has no height yet.
    return std::max(height, GetCharHeight()) + separator;
}

wxSize NextWordList::sizeFor(int width) const
{
    // An empty list still gets the height of one row; 30 rows get the height of 12.
    const int rows = std::max(1, std::min(count(), MOST_ROWS));
    const wxSize frame = GetSize() - GetClientSize();
    return wxSize(width, rows * rowHeight() + frame.y);
}

void NextWordList::OnSelection(wxDataViewEvent& WXUNUSED(event))
{
    if (quiet)
        return;
    // Until the pointer leaves the place it had at opening, a selection change is undone by
    // highlighting keyRow again; quiet keeps that from looping back here. After the first move the
    // pointer's choice stands, until the next showUnder.
    if (!pointerMoved && wxGetMousePosition() == pointerAtShow) {
        highlight(keyRow);
        return;
    }
    pointerMoved = true;
    if (!highlightListener)
        return;
    const int n = highlighted();
    highlightListener(n >= 0 && n < count() ? shown[n].word : wxString());
}

void NextWordList::OnActivated(wxDataViewEvent& event)
{
    // An item that is no row gives -1, which the check below drops.
    const int n = list->ItemToRow(event.GetItem());
    if (n >= 0 && n < count() && pickListener)
        pickListener(shown[n].word);
}

#include "PageView.h"

#include <algorithm>

#include <gtk/gtk.h>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/translation.h>

#include "HtmlWindow.h"

namespace {

// Room around the text, as the page view had, and between paragraphs.
const int MARGIN = 8;
const int PARAGRAPH_GAP = 4;

wxString readPage(const wxString& file)
{
    wxFile in;
    if (!wxFileName::FileExists(file) || !in.Open(file))
        return wxString();
    std::string bytes(static_cast<size_t>(std::max<wxFileOffset>(in.Length(), 0)), '\0');
    if (!bytes.empty() && in.Read(&bytes[0], bytes.size()) != static_cast<ssize_t>(bytes.size()))
        return wxString();
    return HtmlWindow::pageFromBytes(bytes);
}

wxColour themeColour(const char* name)
{
    wxString colour(name);
    HtmlWindow::fillInThemeColours(colour);
    return wxColour(colour);
}

GtkTextView* textViewOf(const wxTextCtrl* control)
{
    GtkWidget* scrolled = control->GetHandle();
    GtkWidget* child = scrolled && GTK_IS_BIN(scrolled) ? gtk_bin_get_child(GTK_BIN(scrolled)) : nullptr;
    return child && GTK_IS_TEXT_VIEW(child) ? GTK_TEXT_VIEW(child) : nullptr;
}

// A blank line before each heading but the first sets the sections apart.
bool blankBefore(const PageText& text, size_t line)
{
    return line > 0 && text.lines[line].heading;
}

wxString escaped(const wxString& text)
{
    gchar* escaped = g_markup_escape_text(text.utf8_str(), -1);
    const wxString result = wxString::FromUTF8(escaped);
    g_free(escaped);
    return result;
}

} // namespace

PageView::PageView(wxWindow* parent, const wxSize& size, const wxString& name)
    : wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, size,
                 wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2 | wxTE_WORDWRAP | wxTE_NOHIDESEL | wxBORDER_NONE,
                 wxDefaultValidator, name)
{
    if (GtkTextView* view = textViewOf(this)) {
        // A caret that the arrows move line by line, which a screen reader
        // follows and reads.
        gtk_text_view_set_cursor_visible(view, TRUE);
        gtk_text_view_set_left_margin(view, MARGIN);
        gtk_text_view_set_right_margin(view, MARGIN);
        gtk_text_view_set_top_margin(view, MARGIN);
        gtk_text_view_set_bottom_margin(view, MARGIN);
        gtk_text_view_set_pixels_below_lines(view, PARAGRAPH_GAP);
    }
    Bind(wxEVT_LEFT_UP, &PageView::onLeftUp, this);
    Bind(wxEVT_MOTION, &PageView::onMotion, this);
    Bind(wxEVT_KEY_DOWN, &PageView::onKeyDown, this);
}

bool PageView::load(const wxString& location)
{
    wxTranslations* translations = wxTranslations::Get();
    const wxString language = translations ? translations->GetBestTranslation("rungle") : wxString();
    const wxString file = HtmlWindow::pageInLanguage(location.BeforeFirst('#'), language);
    const wxString html = readPage(file);
    page = html.empty() ? wxString() : file;
    show(PageText::parse(html));
    goTo(location.Contains("#") ? anchorStart(location.AfterFirst('#')) : 0);
    return !html.empty();
}

void PageView::show(const PageText& text)
{
    shown = text;
    lineStarts.clear();
    linkRanges.clear();
    Clear();
    for (size_t line = 0; line < text.lines.size(); ++line) {
        if (line > 0)
            AppendText(blankBefore(text, line) ? "\n\n" : "\n");
        lineStarts.push_back(GetLastPosition());
        addLine(text.lines[line]);
    }
}

void PageView::addLine(const PageLine& line)
{
    const wxFont base = GetFont();
    const wxColour link = themeColour("@ACCENT@");
    for (const PageRun& run : line.runs) {
        wxFont font = line.heading ? base.Larger() : base;
        font.SetWeight(run.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
        font.SetStyle(run.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
        font.SetUnderlined(!run.href.empty());
        const wxColour colour = !run.href.empty() ? link : run.colour.empty() ? wxNullColour : wxColour(run.colour);
        const long from = GetLastPosition();
        SetDefaultStyle(wxTextAttr(colour.IsOk() ? colour : GetForegroundColour(), wxNullColour, font));
        AppendText(run.text);
        if (!run.href.empty())
            linkRanges.push_back(Link{from, GetLastPosition(), run.href});
    }
    SetDefaultStyle(wxTextAttr(GetForegroundColour(), wxNullColour, base));
}

long PageView::lineStart(size_t line) const
{
    return line < lineStarts.size() ? lineStarts[line] : GetLastPosition();
}

long PageView::anchorStart(const wxString& anchor) const
{
    const auto found = shown.anchors.find(anchor);
    return found == shown.anchors.end() ? 0 : lineStart(found->second);
}

wxString PageView::linkAt(long position) const
{
    for (const Link& link : linkRanges)
        if (position >= link.from && position < link.to)
            return link.href;
    return wxString();
}

void PageView::follow(const wxString& href)
{
    if (HtmlWindow::isWebLink(href)) {
        HtmlWindow::openInBrowser(href);
    } else if (href.StartsWith("#")) {
        goTo(anchorStart(href.Mid(1)));
    } else if (!href.empty()) {
        // Another page, beside this one.
        const wxString folder = wxFileName(page).GetPath();
        load(folder.empty() || wxFileName(href).IsAbsolute() ? href : folder + wxFILE_SEP_PATH + href);
    }
}

// The caret at the position, and its line at the top of the view.
void PageView::goTo(long position)
{
    SetInsertionPoint(position);
    GtkTextView* view = textViewOf(this);
    if (!view)
        return;
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
    gtk_text_view_scroll_to_mark(view, gtk_text_buffer_get_insert(buffer), 0.0, TRUE, 0.0, 0.0);
}

void PageView::setReadName(const wxString& name)
{
    if (GtkTextView* view = textViewOf(this))
        atk_object_set_name(gtk_widget_get_accessible(GTK_WIDGET(view)), name.utf8_str());
}

wxString PageView::readName() const
{
    GtkTextView* view = textViewOf(this);
    const gchar* name = view ? atk_object_get_name(gtk_widget_get_accessible(GTK_WIDGET(view))) : nullptr;
    return name ? wxString::FromUTF8(name) : wxString();
}

// Through the accessible text object, as a screen reader gets it.
wxString PageView::readText() const
{
    GtkTextView* view = textViewOf(this);
    AtkObject* accessible = view ? gtk_widget_get_accessible(GTK_WIDGET(view)) : nullptr;
    if (!accessible || !ATK_IS_TEXT(accessible))
        return wxString();
    gchar* text = atk_text_get_text(ATK_TEXT(accessible), 0, -1);
    const wxString result = text ? wxString::FromUTF8(text) : wxString();
    g_free(text);
    return result;
}

int PageView::textHeight() const
{
    GtkTextView* view = textViewOf(this);
    if (!view)
        return GetCharHeight() * static_cast<int>(lineStarts.size());
    wxString markup;
    for (size_t line = 0; line < shown.lines.size(); ++line) {
        if (line > 0)
            markup += blankBefore(shown, line) ? "\n\n" : "\n";
        const wxString text = escaped(shown.lines[line].text());
        markup += shown.lines[line].heading ? "<span size=\"larger\" weight=\"bold\">" + text + "</span>" : text;
    }
    PangoLayout* layout = gtk_widget_create_pango_layout(GTK_WIDGET(view), nullptr);
    pango_layout_set_markup(layout, markup.utf8_str(), -1);
    pango_layout_set_width(layout, std::max(1, GetClientSize().GetWidth() - 2 * MARGIN) * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    const int paragraphs = GetNumberOfLines();
    g_object_unref(layout);
    return height + 2 * MARGIN + paragraphs * PARAGRAPH_GAP;
}

void PageView::onLeftUp(wxMouseEvent& event)
{
    event.Skip();
    long position = 0;
    if (HitTest(event.GetPosition(), &position) != wxTE_HT_ON_TEXT)
        return;
    const wxString href = linkAt(position);
    // Once the click is over, as the page may change under it.
    if (!href.empty() && !HasSelection())
        CallAfter([this, href] { follow(href); });
}

void PageView::onMotion(wxMouseEvent& event)
{
    event.Skip();
    long position = 0;
    const bool onLink = HitTest(event.GetPosition(), &position) == wxTE_HT_ON_TEXT && !linkAt(position).empty();
    SetCursor(onLink ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
}

void PageView::onKeyDown(wxKeyEvent& event)
{
    const bool enter = event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER;
    const wxString href = enter && !event.HasAnyModifiers() ? linkAt(GetInsertionPoint()) : wxString();
    if (href.empty())
        event.Skip();
    else
        follow(href);
}

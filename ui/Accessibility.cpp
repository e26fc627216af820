#include "Accessibility.h"

#include <gtk/gtk.h>

#include <wx/window.h>

namespace {

AtkObject* accessibleOf(wxWindow* window)
{
    GtkWidget* widget = window ? window->GetHandle() : nullptr;
    return widget ? gtk_widget_get_accessible(widget) : nullptr;
}

AtkObject* focusPartOf(wxWindow* window)
{
    GtkWidget* widget = window ? (window->m_wxwindow ? window->m_wxwindow : window->GetHandle()) : nullptr;
    return widget ? gtk_widget_get_accessible(widget) : nullptr;
}

wxString fromUtf8(const gchar* text)
{
    return text ? wxString::FromUTF8(text) : wxString();
}

} // namespace

void Accessibility::nameChart(wxWindow* window, const wxString& name)
{
    AtkObject* accessible = accessibleOf(window);
    if (!accessible)
        return;
    atk_object_set_name(accessible, name.utf8_str());
    atk_object_set_role(accessible, ATK_ROLE_CHART);
}

void Accessibility::nameText(wxWindow* window, const wxString& name, const wxString& text)
{
    AtkObject* accessible = accessibleOf(window);
    if (!accessible)
        return;
    atk_object_set_name(accessible, name.utf8_str());
    atk_object_set_description(accessible, text.utf8_str());
    atk_object_set_role(accessible, ATK_ROLE_DOCUMENT_FRAME);
}

void Accessibility::describe(wxWindow* window, const wxString& description)
{
    AtkObject* accessible = accessibleOf(window);
    if (accessible)
        atk_object_set_description(accessible, description.utf8_str());
}

wxString Accessibility::name(wxWindow* window)
{
    AtkObject* accessible = accessibleOf(window);
    return accessible ? fromUtf8(atk_object_get_name(accessible)) : wxString();
}

wxString Accessibility::description(wxWindow* window)
{
    AtkObject* accessible = accessibleOf(window);
    return accessible ? fromUtf8(atk_object_get_description(accessible)) : wxString();
}

void Accessibility::nameFocusPart(wxWindow* window, const wxString& name, const wxString& description)
{
    AtkObject* accessible = focusPartOf(window);
    if (!accessible)
        return;
    atk_object_set_name(accessible, name.utf8_str());
    atk_object_set_description(accessible, description.utf8_str());
}

wxString Accessibility::focusPartName(wxWindow* window)
{
    AtkObject* accessible = focusPartOf(window);
    return accessible ? fromUtf8(atk_object_get_name(accessible)) : wxString();
}

wxString Accessibility::focusPartDescription(wxWindow* window)
{
    AtkObject* accessible = focusPartOf(window);
    return accessible ? fromUtf8(atk_object_get_description(accessible)) : wxString();
}


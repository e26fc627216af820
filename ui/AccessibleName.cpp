/*
 * Sets and reads a widget's accessible name through GTK and ATK functions that are looked up by
 * name in the running process. The lookup happens once, on first use, and set() and get() test its
 * result before they call through any of the pointers.
 */
#include "AccessibleName.h"

#include <dlfcn.h>

#include <wx/window.h>

namespace {

// Only pointers cross this boundary, so the GTK and ATK types can stay opaque.
typedef void* (*GetAccessible)(void* widget);
typedef void (*SetName)(void* accessible, const char* name);
typedef const char* (*GetName)(void* accessible);

struct Atk
{
    GetAccessible getAccessible = nullptr;
    SetName setName = nullptr;
    GetName getName = nullptr;

    // The getter is left out because setting a name works without it; get() tests for it
    // separately.
    bool ok() const { return getAccessible && setName; }
};

template <typename F>
F lookUp(const char* name)
{
    // RTLD_DEFAULT searches what the process has already loaded, so no library is opened here, and
    // a symbol that is not found gives null.
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

const Atk& atk()
{
    // A static local is initialised once, so a lookup that failed is not tried again.
    static const Atk found = [] {
        Atk a;
        a.getAccessible = lookUp<GetAccessible>("gtk_widget_get_accessible");
        a.setName = lookUp<SetName>("atk_object_set_name");
        a.getName = lookUp<GetName>("atk_object_get_name");
        return a;
    }();
    return found;
}

void nameWidget(void* widget, const wxString& name)
{
    void* accessible = atk().getAccessible(widget);
    if (accessible)
        atk().setName(accessible, name.utf8_str());
}

} // namespace

bool AccessibleName::set(wxWindow* window, const wxString& name)
{
    if (!window || !atk().ok())
        return false;
    void* widget = window->GetHandle();
    if (!widget)
        return false;
    nameWidget(widget, name);
    return true;
}

wxString AccessibleName::get(wxWindow* window)
{
    if (!window || !atk().ok() || !atk().getName || !window->GetHandle())
        return wxString();
    void* accessible = atk().getAccessible(window->GetHandle());
    const char* name = accessible ? atk().getName(accessible) : nullptr;
    return name ? wxString::FromUTF8(name) : wxString();
}

#include "WordListPreload.h"

#include <system_error>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <pango/pangocairo.h>

#include "Match.h"

namespace {

// The first text the window measures would otherwise wait for the font
// configuration to be read and its caches opened, which the whole process
// shares: a font looked up here, on a font map of this thread's own, does
// that while the window's first parts are made.
void readFontConfiguration()
{
    PangoFontMap* fonts = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(fonts);
    PangoFontDescription* description = pango_font_description_from_string("Sans 10");
    PangoFont* font = pango_font_map_load_font(fonts, context, description);
    if (font)
        g_object_unref(font);
    pango_font_description_free(description);
    g_object_unref(context);
    g_object_unref(fonts);
}

// The theme draws a radio button's mark from a scalable icon: the first
// one the window makes would otherwise load the picture reader for them,
// and the library behind it, and start that library up.
void loadScalablePictureReader()
{
    static const char picture[] =
        "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><circle cx='8' cy='8' r='4'/></svg>";
    GdkPixbufLoader* reader = gdk_pixbuf_loader_new_with_type("svg", nullptr);
    if (!reader)
        return;
    gdk_pixbuf_loader_write(reader, reinterpret_cast<const guchar*>(picture), sizeof picture - 1, nullptr);
    gdk_pixbuf_loader_close(reader, nullptr);
    g_object_unref(reader);
}

} // namespace

WordListPreload::WordListPreload()
{
    try {
        reader = std::thread([] {
            readFontConfiguration();
            loadScalablePictureReader();
            Match::instance();
        });
    } catch (const std::system_error&) {
        // No thread to spare: the first caller of Match::instance() loads.
    }
}

WordListPreload::~WordListPreload()
{
    finish();
}

void WordListPreload::finish()
{
    if (reader.joinable())
        reader.join();
}

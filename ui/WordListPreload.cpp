#include "WordListPreload.h"

#include <system_error>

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

} // namespace

WordListPreload::WordListPreload()
{
    try {
        reader = std::thread([] {
            readFontConfiguration();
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

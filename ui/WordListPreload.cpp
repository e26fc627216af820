#include "WordListPreload.h"

#include <string>
#include <system_error>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <pango/pangocairo.h>

#include "LanguageListCache.h"
#include "LanguageWordList.h"
#include "Match.h"
#include "WordListLanguage.h"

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

// Both are done long before the window needs them, while the toolkit's
// start and the window's making want every processor there is, with the
// display server's share: this thread takes what they leave. Linux gives
// each thread a priority of its own; a thread the window came to wait for
// still gets the processor the waiting one leaves.
void yieldToTheWindow()
{
#ifdef SYS_gettid
    const int lower = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), lower);
#endif
}

} // namespace

WordListPreload::WordListPreload()
{
    // The list of the language the settings choose, rather than the shipped
    // one that would then be read for nothing; made beside the font
    // configuration rather than after it, since it takes longer than the
    // toolkit's start.
    const std::string code = WordListLanguage::chosenBeforeToolkit();
    if (code != "en") {
        WordListLanguage::expectAhead(code);
        try {
            // Not yielding: the window waits for it.
            maker = std::thread([code] {
                WordListLanguage::prepareAhead(code, LanguageWordList::debianSources(code, std::string()),
                                               LanguageListCache::userFolder());
            });
        } catch (const std::system_error&) {
            // WordListLanguage::prepare() makes the chosen list itself.
            WordListLanguage::cancelAhead();
        }
    }
    try {
        reader = std::thread([code] {
            yieldToTheWindow();
            readFontConfiguration();
            if (code == "en")
                Match::instance();
        });
    } catch (const std::system_error&) {
        // No thread to spare: the first caller of Match::instance() loads.
    }
}

WordListPreload::~WordListPreload()
{
    if (reader.joinable())
        reader.join();
    if (maker.joinable())
        maker.join();
}

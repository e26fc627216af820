#ifndef RUNGLE_TRANSLATIONS_H
#define RUNGLE_TRANSLATIONS_H

#include <wx/string.h>
#include <wx/translation.h>

// The game's texts in the player's language: the catalogs are looked for in
// the build tree's locale/ folder beside bin/, then under the install
// prefix's share/locale. Under the C locale, or for a language without a
// catalog, the texts stay as written.
class Translations
{
public:
    // Chooses the language from the environment (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG), or the one given.
    static void setUp(const wxString& programFolder, const wxString& installPrefix,
                      wxLanguage language = wxLANGUAGE_DEFAULT);

private:
    Translations() = delete;
};

#endif

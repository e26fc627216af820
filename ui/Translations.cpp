#include "Translations.h"

#include <vector>

#include <wx/filename.h>
#include <wx/uilocale.h>

#include "CatalogLoader.h"

namespace {

// Whether any of the player's languages has the game's catalog or the
// toolkit's.
bool hasAnyCatalog(const CatalogLoader& loader)
{
    for (const char* domain : {"rungle", "wxstd-" wxSTRINGIZE(wxMAJOR_VERSION) "." wxSTRINGIZE(wxMINOR_VERSION), "wxstd"}) {
        if (!loader.GetAvailableTranslations(domain).empty())
            return true;
    }
    return false;
}

} // namespace

void Translations::setUp(const wxString& programFolder, const wxString& installPrefix, wxLanguage language)
{
    // The C library's locale only matters to the toolkit here: the word
    // engine lower-cases A to Z itself, whatever the locale.
    wxUILocale::UseDefault();
    const std::vector<wxString> folders = {programFolder + "/../locale", installPrefix + "/share/locale"};
    for (const wxString& folder : folders)
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(folder);
    wxTranslations* translations = new wxTranslations();
    wxTranslations::Set(translations);
    std::vector<wxString> languages;
    if (language != wxLANGUAGE_DEFAULT) {
        translations->SetLanguage(language);
        languages.push_back(wxUILocale::GetLanguageCanonicalName(language));
    }
    CatalogLoader* loader = new CatalogLoader(folders, languages);
    translations->SetLoader(loader);
    // Asking the toolkit for a catalog that is not there still builds its
    // table of every language it knows, a few milliseconds of every start
    // in English.
    if (!hasAnyCatalog(*loader))
        return;
    translations->AddStdCatalog();
    translations->AddCatalog("rungle");
}

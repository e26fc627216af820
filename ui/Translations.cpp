#include "Translations.h"

#include <vector>

#include <wx/filename.h>
#include <wx/uilocale.h>

#include "CatalogLoader.h"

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
    translations->SetLoader(new CatalogLoader(folders, languages));
    translations->AddStdCatalog();
    translations->AddCatalog("rungle");
}

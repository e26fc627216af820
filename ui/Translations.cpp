#include "Translations.h"

#include <wx/filename.h>
#include <wx/uilocale.h>

void Translations::setUp(const wxString& programFolder, const wxString& installPrefix, wxLanguage language)
{
    // The C library's locale only matters to the toolkit here: the word
    // engine lower-cases A to Z itself, whatever the locale.
    wxUILocale::UseDefault();
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(programFolder + "/../locale");
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(installPrefix + "/share/locale");
    wxTranslations* translations = new wxTranslations();
    wxTranslations::Set(translations);
    if (language != wxLANGUAGE_DEFAULT)
        translations->SetLanguage(language);
    translations->AddStdCatalog();
    translations->AddCatalog("rungle");
}

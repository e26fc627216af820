#ifndef RUNGLE_CATALOGLOADER_H
#define RUNGLE_CATALOGLOADER_H

#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/translation.h>

// Reads catalogs as the toolkit's own file loader does, but learns which
// languages have one by looking only in the folders of the languages the
// player prefers (or the one language asked for). The toolkit's loader lists
// every language folder on its search path for that, hundreds of them under
// /usr/share/locale, which cost a start more than the catalogs themselves.
class CatalogLoader : public wxFileTranslationsLoader
{
public:
    // The folders that hold a folder per language (as share/locale does);
    // the languages in the order of preference, or none for the player's.
    CatalogLoader(const std::vector<wxString>& folders, const std::vector<wxString>& languages);

    wxArrayString GetAvailableTranslations(const wxString& domain) const override;

private:
    bool hasCatalog(const wxString& domain, const wxString& language) const;

    std::vector<wxString> folders;
    std::vector<wxString> languages;
};

#endif

/*
 * Finds the languages that have a catalog by testing for single .mo files. The constructor adds
 * the system's folders after the given ones; GetAvailableTranslations then widens the wanted
 * languages with their base languages and keeps, in order, those for which hasCatalog finds a
 * file.
 */
#include "CatalogLoader.h"

#include <algorithm>

#include <wx/filename.h>
#include <wx/uilocale.h>
#include <wx/utils.h>

namespace {

// The player's languages, most wanted first, each followed by its base
// language (de for de_AT), as the toolkit falls back to it.
std::vector<wxString> withBaseLanguages(const std::vector<wxString>& wanted)
{
    std::vector<wxString> languages;
    for (const wxString& language : wanted) {
        for (const wxString& name : {language, language.BeforeFirst('_')}) {
            // For de_AT and de_DE the result is de_AT, de, de_DE: the second de is already there.
            // A name without an underscore comes out of BeforeFirst whole, so it too is met twice
            // and added once.
            if (!name.empty() && std::find(languages.begin(), languages.end(), name) == languages.end())
                languages.push_back(name);
        }
    }
    return languages;
}

} // namespace

CatalogLoader::CatalogLoader(const std::vector<wxString>& folders, const std::vector<wxString>& languages)
    : folders(folders), languages(languages)
{
    // Where the toolkit looks besides the program's own folders.
    this->folders.push_back(wxGetInstallPrefix() + "/share/locale");
    this->folders.push_back("/usr/share/locale");
    wxString path;
    if (wxGetEnv("LC_PATH", &path) && !path.empty())
        this->folders.push_back(path);
}

wxArrayString CatalogLoader::GetAvailableTranslations(const wxString& domain) const
{
    std::vector<wxString> wanted = languages;
    if (wanted.empty()) {
        for (const wxString& language : wxUILocale::GetPreferredUILanguages())
            wanted.push_back(language);
    }
    wxArrayString available;
    for (const wxString& language : withBaseLanguages(wanted)) {
        if (hasCatalog(domain, language))
            available.push_back(language);
    }
    return available;
}

bool CatalogLoader::hasCatalog(const wxString& domain, const wxString& language) const
{
    for (const wxString& folder : folders) {
        // Both layouts are accepted: for de, the file may lie in de/LC_MESSAGES or directly in de.
        // One hit in any folder is enough.
        for (const wxString& place : {folder + "/" + language + "/LC_MESSAGES", folder + "/" + language}) {
            if (wxFileName::FileExists(place + "/" + domain + ".mo"))
                return true;
        }
    }
    return false;
}

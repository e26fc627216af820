#include "WordLanguage.h"

#include <algorithm>

#include <wx/intl.h>

namespace {

bool holds(const std::vector<std::string>& codes, const std::string& code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

const std::vector<std::string>& WordLanguage::codes()
{
    static const std::vector<std::string> all{"en", "de", "fr", "es"};
    return all;
}

wxString WordLanguage::ownName(const std::string& code)
{
    if (code == "de")
        return "Deutsch";
    if (code == "fr")
        return wxString::FromUTF8("Fran\xC3\xA7" "ais");
    if (code == "es")
        return wxString::FromUTF8("Espa\xC3\xB1ol");
    return "English";
}

wxString WordLanguage::translatedName(const std::string& code)
{
    if (code == "de")
        return _("German");
    if (code == "fr")
        return _("French");
    if (code == "es")
        return _("Spanish");
    return _("English");
}

std::string WordLanguage::package(const std::string& code)
{
    if (code == "de")
        return "wngerman";
    if (code == "fr")
        return "wfrench";
    if (code == "es")
        return "wspanish";
    return std::string();
}

std::string WordLanguage::played(const std::string& chosen, const std::string& interfaceLanguage,
                                 const std::vector<std::string>& available)
{
    if (!chosen.empty())
        return holds(available, chosen) ? chosen : "en";
    const std::string spoken = interfaceLanguage.substr(0, 2);
    return holds(codes(), spoken) && holds(available, spoken) ? spoken : "en";
}

wxString WordLanguage::notInstalled(const std::string& code)
{
    // TRANSLATORS: the language's name, then the Debian package's.
    return wxString::Format(_("This puzzle is in %s, whose word list is not installed (Debian's %s package)."),
                            translatedName(code), package(code));
}

wxString WordLanguage::statisticsTitle(const std::string& played, const std::vector<std::string>& available)
{
    if (available.size() < 2)
        return _("Statistics");
    // TRANSLATORS: the statistics window's title, with the language of the words they are of.
    return wxString::Format(_("Statistics: %s"), translatedName(played));
}

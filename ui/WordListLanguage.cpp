#include "WordListLanguage.h"

#include <wx/translation.h>

#include "ErrorLine.h"
#include "LanguageListCache.h"
#include "LanguageWordList.h"
#include "Match.h"
#include "PairSettings.h"
#include "WordLanguage.h"

namespace {

std::string prepared = "en";
std::vector<std::string> installed{"en"};

// Why a language's list could not be made, in one line.
std::string problemOf(const LanguageWords& made)
{
    if (made.status == LanguageWords::UNREADABLE)
        return made.problem;
    std::string packages;
    for (const std::string& package : made.missingPackages)
        packages += (packages.empty() ? "" : ", ") + package;
    return "its files are missing (" + packages + ")";
}

// Another language's list goes; the next window reads the shipped one.
void useShippedList()
{
    if (prepared != "en")
        delete Match::instance();
    PairSettings::useCommonWords({});
    prepared = "en";
}

} // namespace

void WordListLanguage::prepare(const Settings& settings, const std::vector<std::string>& available,
                               const Sources& sources, const std::string& cacheFolder)
{
    installed = available;
    const std::string code = WordLanguage::played(settings.language, interfaceLanguage(), available);
    // Another language's list is made afresh: the window that played it
    // last may have let it go.
    if (code == "en") {
        useShippedList();
        return;
    }
    const LanguageWords made = cacheFolder.empty() ? LanguageWordList::make(code, sources(code))
                                                   : LanguageListCache(cacheFolder).load(code, sources(code));
    if (made.status != LanguageWords::MADE || made.words.empty()) {
        ErrorLine::write("the " + code + " word list could not be made: " + problemOf(made) +
                         "; the English list is played");
        useShippedList();
        return;
    }
    // The shipped list may still be loading on another thread
    // (WordListPreload): it is waited for and let go.
    delete Match::instance();
    Match::instanceFromWords(made.words);
    PairSettings::useCommonWords(made.commonWords);
    prepared = code;
}

void WordListLanguage::prepare(const Settings& settings)
{
    std::vector<std::string> available{"en"};
    for (const std::string& code : LanguageWordList::installed(std::string()))
        available.push_back(code);
    prepare(settings, available,
            [](const std::string& code) { return LanguageWordList::debianSources(code, std::string()); },
            LanguageListCache::userFolder());
}

const std::string& WordListLanguage::current()
{
    return prepared;
}

const std::vector<std::string>& WordListLanguage::available()
{
    return installed;
}

std::string WordListLanguage::interfaceLanguage()
{
    wxTranslations* translations = wxTranslations::Get();
    if (!translations)
        return std::string();
    return translations->GetBestTranslation("rungle", wxLANGUAGE_ENGLISH_US).ToStdString();
}

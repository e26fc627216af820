#include "WordListLanguage.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include <wx/translation.h>

#include "DataFile.h"
#include "ErrorLine.h"
#include "LanguageListCache.h"
#include "LanguageWordList.h"
#include "Match.h"
#include "PairSettings.h"
#include "WordLanguage.h"

namespace {

std::string prepared = "en";
std::vector<std::string> installed{"en"};
std::vector<std::string> languageCommonWords;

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

// The list made ahead of prepare(), on the preload thread.
struct Ahead
{
    std::mutex lock;
    std::condition_variable done;
    // BUILDING: the list was read and the word list is being built from
    // it, which a first Match::instance() waits for.
    enum { NONE, WORKING, BUILDING, DONE } state = NONE;
    std::string code;
    bool made = false;
    std::vector<std::string> commonWords;
};

Ahead ahead;

// True when the list made ahead is code's, now the word list (or being
// built into it); the list of another language is let go. Waits for the
// list to be read, or made.
bool takeAhead(const std::string& code)
{
    std::unique_lock<std::mutex> lock(ahead.lock);
    if (ahead.state == Ahead::NONE)
        return false;
    // The window may be made while the word list is built, when it is the
    // one to play: its Match::instance() waits for it.
    ahead.done.wait(lock, [&code] {
        return ahead.state == Ahead::DONE || (ahead.state == Ahead::BUILDING && ahead.code == code);
    });
    const bool building = ahead.state == Ahead::BUILDING;
    ahead.state = Ahead::NONE;
    if (!building && !ahead.made)
        return false;
    if (ahead.code != code) {
        delete Match::instance();
        return false;
    }
    PairSettings::useCommonWords(ahead.commonWords);
    ahead.commonWords.clear();
    return true;
}

// The [Game] Language of a settings file as wxFileConfig writes it; empty
// when there is none, or the file cannot be read.
std::string languageInSettings(const std::string& path)
{
    std::string text;
    if (DataFile(path).read(text) != DataFile::READ)
        return std::string();
    const char* blanks = " \t\r";
    std::string section, chosen;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t first = line.find_first_not_of(blanks);
        if (first == std::string::npos)
            continue;
        line = line.substr(first, line.find_last_not_of(blanks) - first + 1);
        if (line[0] == '[') {
            section = line;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (section != "[Game]" || equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, line.find_last_not_of(blanks, equals - 1) + 1);
        const std::size_t value = line.find_first_not_of(blanks, equals + 1);
        if (key == "Language")
            chosen = value == std::string::npos ? std::string() : line.substr(value);
    }
    std::string language;
    return Settings::parseLanguage(chosen, language) ? language : std::string();
}

// SettingsFile::defaultPath(), without the toolkit.
std::string settingsPath()
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && configHome[0] == '/')
        return std::string(configHome) + "/rungle/settings.conf";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config/rungle/settings.conf";
}

std::vector<std::string> installedLanguages()
{
    std::vector<std::string> available{"en"};
    for (const std::string& code : LanguageWordList::installed(std::string()))
        available.push_back(code);
    return available;
}

// Another language's list goes; the next window reads the shipped one.
void useShippedList()
{
    if (prepared != "en")
        delete Match::instance();
    PairSettings::useCommonWords({});
    languageCommonWords.clear();
    prepared = "en";
}

} // namespace

void WordListLanguage::prepare(const Settings& settings, const std::vector<std::string>& available,
                               const Sources& sources, const std::string& cacheFolder)
{
    installed = available;
    const std::string code = WordLanguage::played(settings.language, interfaceLanguage(), available);
    if (takeAhead(code)) {
        prepared = code;
        return;
    }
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
    languageCommonWords = made.commonWords;
    prepared = code;
}

void WordListLanguage::prepare(const Settings& settings)
{
    prepare(settings, installedLanguages(),
            [](const std::string& code) { return LanguageWordList::debianSources(code, std::string()); },
            LanguageListCache::userFolder());
}

std::string WordListLanguage::chosenBeforeToolkit()
{
    return chosenIn(settingsPath(), installedLanguages());
}

std::string WordListLanguage::chosenIn(const std::string& settingsPath, const std::vector<std::string>& available)
{
    return WordLanguage::played(languageInSettings(settingsPath), interfaceLanguage(), available);
}

void WordListLanguage::expectAhead(const std::string& code)
{
    std::lock_guard<std::mutex> lock(ahead.lock);
    ahead.state = Ahead::WORKING;
    ahead.code = code;
    ahead.made = false;
}

void WordListLanguage::prepareAhead(const std::string& code, const LanguageSources& sources,
                                    const std::string& cacheFolder)
{
    // The kept list is read as views into its file, the words never each
    // a string of their own: the start waits for this.
    const LanguageListCache cache(cacheFolder);
    LanguageListCache::Kept kept;
    bool usable = false;
    std::vector<std::string> commonWords;
    if (cache.read(code, sources, kept) == LanguageListCache::FRESH) {
        // The start goes on once the list is read, while the word list is
        // built: its common words are ready. Unless a word list was already
        // made: then prepare() does it all.
        bool building = false;
        Match::instanceFromWordViews(kept.words, [&kept, &building] {
            building = true;
            std::lock_guard<std::mutex> lock(ahead.lock);
            ahead.commonWords = std::move(kept.commonWords);
            ahead.made = true;
            ahead.state = Ahead::BUILDING;
            ahead.done.notify_all();
        });
        if (building) {
            std::lock_guard<std::mutex> lock(ahead.lock);
            if (ahead.state == Ahead::BUILDING)
                ahead.state = Ahead::DONE;
            ahead.done.notify_all();
            return;
        }
    } else {
        LanguageWords made = cache.load(code, sources);
        usable = made.status == LanguageWords::MADE && !made.words.empty() &&
                 Match::instanceFromWords(made.words)->getDictionary().size() == made.words.size();
        commonWords = std::move(made.commonWords);
    }
    std::lock_guard<std::mutex> lock(ahead.lock);
    ahead.made = usable;
    ahead.commonWords = std::move(commonWords);
    ahead.state = Ahead::DONE;
    ahead.done.notify_all();
}

void WordListLanguage::cancelAhead()
{
    std::lock_guard<std::mutex> lock(ahead.lock);
    ahead.state = Ahead::NONE;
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

const std::vector<std::string>& WordListLanguage::commonWords()
{
    return languageCommonWords;
}

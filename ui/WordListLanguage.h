#ifndef RUNGLE_WORDLISTLANGUAGE_H
#define RUNGLE_WORDLISTLANGUAGE_H

#include <functional>
#include <string>
#include <vector>

// Not included: the X11 headers the program reads define Status.
struct LanguageSources;
#include "Settings.h"

// The language whose words a window plays, chosen as the game starts: its
// list becomes the word list (Match::instance()) and its common words the
// pair generator's. The list, its graph and the threads that search it are
// made for one list, so a language chosen later takes effect at the next
// start. Call it while no window holds the word list.
class WordListLanguage
{
public:
    // Where a language's files are; Debian's in the game.
    typedef std::function<LanguageSources(const std::string& code)> Sources;

    // Makes the list of the language the settings choose (WordLanguage::
    // played, with the interface's language) the word list; English, the
    // shipped list, when that one is English or cannot be made (said on
    // standard error). available: English and the installed languages.
    // A list made is kept in cacheFolder (LanguageListCache) and read back
    // from there at the next start; with no folder it is made each time.
    static void prepare(const Settings& settings, const std::vector<std::string>& available,
                        const Sources& sources, const std::string& cacheFolder = std::string());
    // The same with Debian's files, the data folder (the working folder)
    // and the player's cache folder.
    static void prepare(const Settings& settings);

    // Before the toolkit starts, on the thread that starts it: the language
    // the settings file chooses, as prepare() will find it, read without
    // the toolkit and without changing the file (a damaged one is
    // SettingsFile's to report).
    static std::string chosenBeforeToolkit();
    // The same from a settings file and the languages available.
    static std::string chosenIn(const std::string& settingsPath, const std::vector<std::string>& available);
    // So that a chosen language's list is made while the toolkit starts, as
    // the English one is read (WordListPreload): expectAhead() on the
    // starting thread, then prepareAhead() on another; prepare() waits for
    // it and takes its list when it is the language it would make.
    // cancelAhead() when no other thread could be started.
    static void expectAhead(const std::string& code);
    static void prepareAhead(const std::string& code, const LanguageSources& sources,
                             const std::string& cacheFolder);
    static void cancelAhead();

    // The language prepared, "en" before any.
    static const std::string& current();
    // Its common words when it is not English (whose are common_words.txt).
    static const std::vector<std::string>& commonWords();
    static const std::vector<std::string>& available();
    // The interface's language ("de", "fr_FR"...), empty for none.
    static std::string interfaceLanguage();

private:
    WordListLanguage() = delete;
};

#endif

#ifndef RUNGLE_WORDLANGUAGE_H
#define RUNGLE_WORDLANGUAGE_H

#include <string>
#include <vector>

#include <wx/string.h>

// The languages whose words the game plays: English, shipped with the game,
// and the lists LanguageWordList makes from Debian's packages.
class WordLanguage
{
public:
    // "en", "de", "fr", "es", in the order the choices are offered.
    static const std::vector<std::string>& codes();
    // A language's name in its own language, as the choices show it: a
    // player looks for their own language under its own name.
    static wxString ownName(const std::string& code);
    // A language's name in the player's interface language.
    static wxString translatedName(const std::string& code);
    // The Debian package whose word list a language needs.
    static std::string package(const std::string& code);

    // The language played: the one chosen when it is available; when none
    // is chosen, the interface's ("de_DE.UTF-8", "fr", ...) when available;
    // else English.
    static std::string played(const std::string& chosen, const std::string& interfaceLanguage,
                              const std::vector<std::string>& available);

    // Why a puzzle of a language that is not available cannot be played.
    static wxString notInstalled(const std::string& code);

    // The statistics window's title: each language keeps its own
    // statistics, so it names the one played wherever there is a choice.
    static wxString statisticsTitle(const std::string& played, const std::vector<std::string>& available);

private:
    WordLanguage() = delete;
};

#endif

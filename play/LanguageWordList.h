#ifndef RUNGLE_LANGUAGEWORDLIST_H
#define RUNGLE_LANGUAGEWORDLIST_H

#include <cstddef>
#include <string>
#include <vector>

// Where one language's words come from: Debian's installed files, read at
// run time (their licences are not ours, so nothing of them is shipped), and
// the game's own list of words never to offer. A test points them at
// fixtures.
struct LanguageSources
{
    // One word a line, as the wordlist packages install them.
    std::string wordList;
    // onboard-data's model: its unigram counts rank the common words.
    std::string frequencyModel;
    // A Hunspell dictionary whose accepted forms of the model's words join
    // the list; empty when the word list already holds every form.
    std::string spellingAffixes;
    std::string spellingDictionary;
    // data/word_list.<code>.blocked, in the game's data folder.
    std::string blockList;
};

// One language's list as the game plays it: every word lower-case UTF-8,
// made only of the language's letters; and its common words.
struct LanguageWords
{
    enum Status { MADE, UNKNOWN_LANGUAGE, NOT_INSTALLED, UNREADABLE };

    Status status = MADE;
    // NOT_INSTALLED: the Debian packages whose files are missing.
    std::vector<std::string> missingPackages;
    // UNREADABLE: the file and the system's reason, in one line.
    std::string problem;
    // Sorted in byte order, each once.
    std::vector<std::string> words;
    // Words of the list, the most frequent first: a word's frequency rank
    // is its index plus one.
    std::vector<std::string> commonWords;
};

// Makes the German, French and Spanish lists from wngerman, wfrench and
// wspanish (with the forms of hunspell-es that onboard's Spanish model
// attests, less the lemmas hunspell-es spells only as names), and ranks
// their common words by onboard's models. German names stay: no source
// marks them (wngerman capitalises them as it does every noun, and
// hunspell-de-de gives them the flags of nouns).
class LanguageWordList
{
public:
    // How many of the model's most frequent list words are common.
    static constexpr std::size_t COMMON_WORDS = 10000;

    // The languages this class makes lists for: "de", "fr", "es".
    static const std::vector<std::string>& codes();
    // The codes whose installed files are all present, in codes()' order.
    // Only looks at the files; reads none.
    static std::vector<std::string> installed(const std::string& dataFolder);
    // Debian's paths for a language, the block list in dataFolder (the
    // working folder when empty). Every path is empty for an unknown code.
    static LanguageSources debianSources(const std::string& code, const std::string& dataFolder);
    // The Debian packages that install each file of a language's sources.
    static std::vector<std::string> packagesMissing(const std::string& code, const LanguageSources& sources);

    static LanguageWords make(const std::string& code, const std::string& dataFolder);
    static LanguageWords make(const std::string& code, const LanguageSources& sources);

private:
    LanguageWordList() = delete;
};

#endif

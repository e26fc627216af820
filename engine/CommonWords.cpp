#include "CommonWords.h"


namespace {

// Blanks separate the words, so a control character left inside one means
// the file is not a list of words at all.
bool holdsControlCharacter(const Dictionary& words)
{
    for (const std::string& word : words)
        for (char c : word) {
            const unsigned char byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte == 0x7F)
                return true;
        }
    return false;
}

} // namespace

// Marks a text for the translators; the window translates it when it shows it.
#define N_(text) text

WordListLoad CommonWords::load(const std::string& path)
{
    Dictionary found;
    read = WordListFile::load(path, found);
    loaded = true;
    notText = read.opened() && holdsControlCharacter(found);
    if (notText)
        found.clear();
    words.swap(found);
    return read;
}

void CommonWords::use(const std::vector<std::string>& list)
{
    Dictionary given;
    for (const std::string& word : list)
        given.insert(word);
    words.swap(given);
    read = WordListLoad();
    loaded = false;
    notText = false;
}

const char* CommonWords::problemTemplate() const
{
    if (!loaded)
        return nullptr;
    if (notText)
        return N_("The list of common words %s is not a text file.");
    switch (read.status) {
    case WordListLoad::LOADED:
        return nullptr;
    case WordListLoad::MISSING:
        return N_("The list of common words %s does not exist.");
    case WordListLoad::NOT_REGULAR:
        return N_("The list of common words %s is not a regular file.");
    case WordListLoad::UNREADABLE:
        // TRANSLATORS: the second %s is the system's reason, in the system's language.
        return N_("The list of common words %s cannot be read: %s.");
    case WordListLoad::TOO_LARGE:
        // TRANSLATORS: the second %s is a number of mebibytes.
        return N_("The list of common words %s is larger than %s MiB.");
    case WordListLoad::EMPTY:
        return N_("The list of common words %s holds no words.");
    }
    return nullptr;
}

std::string CommonWords::problemFile(std::size_t maxPathBytes) const
{
    return read.problemFile(maxPathBytes);
}

std::string CommonWords::problem(std::size_t maxPathBytes) const
{
    const char* sentence = problemTemplate();
    if (!sentence)
        return std::string();
    return WordListLoad::filled(sentence, problemFile(maxPathBytes), problemDetail());
}

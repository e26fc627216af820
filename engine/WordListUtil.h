#ifndef RUNGLE_WORDLISTUTIL_H
#define RUNGLE_WORDLISTUTIL_H

#include <set>
#include <string>
#include <vector>

#include <wx/string.h>

#include "StringConversion.h"
#include "WordTypes.h"

// Word helpers without state of their own: the one-edit candidates of a
// word, the split of a two-word text, and the string conversions.
class WordListUtil
{
public:
    // Every dictionary word one edit away from word, without word itself.
    // Never waits for the word graph: the window calls it.
    static std::set<std::string> nextWords(const std::string& word, const Dictionary& dictionary);

    // The conversions of StringConversion, under the names the rest of the
    // program knows them by.
    static wxString toWxString(const std::string& s) { return StringConversion::toWxString(s); }
    static std::string toString(const wxString& w) { return StringConversion::toString(w); }

    // The two words of a job's or report's text, split at its first blank.
    static std::string firstWord(const std::string& s);
    static std::string secondWord(const std::string& s);

    // Calls visit(candidate) for every one-edit candidate of word, in the
    // fixed order: deletions, then changes, then additions, of a byte each,
    // the letters put in being the given ones (a to z when none are given).
    // The candidate is a buffer reused from one call to the next. Over a
    // word's units (Alphabet), each a whole letter.
    template <typename Visit>
    static void forEachCandidate(const std::string& word, std::string& buffer, Visit&& visit);
    template <typename Visit>
    static void forEachCandidate(const std::string& word, const std::vector<unsigned char>& letters,
                                 std::string& buffer, Visit&& visit);

private:
    WordListUtil() = delete;

    static std::vector<std::string> deleteLetter(const std::string& word);
    static std::vector<std::string> changeLetter(const std::string& word);
    static std::vector<std::string> addLetter(const std::string& word);

    template <typename Visit>
    static void forEachDeletion(const std::string& word, std::string& buffer, Visit& visit);
    static const std::vector<unsigned char>& aToZ();
    template <typename Visit>
    static void forEachChange(const std::string& word, const std::vector<unsigned char>& letters,
                              std::string& buffer, Visit& visit);
    template <typename Visit>
    static void forEachAddition(const std::string& word, const std::vector<unsigned char>& letters,
                                std::string& buffer, Visit& visit);

    friend struct WordListUtilTestPeer;
};

template <typename Visit>
void WordListUtil::forEachDeletion(const std::string& word, std::string& buffer, Visit& visit)
{
    for (std::string::size_type i = 0; i < word.size(); ++i) {
        buffer.assign(word, 0, i);
        buffer.append(word, i + 1, std::string::npos);
        visit(buffer);
    }
}

template <typename Visit>
void WordListUtil::forEachChange(const std::string& word, const std::vector<unsigned char>& letters,
                                 std::string& buffer, Visit& visit)
{
    buffer = word;
    for (std::string::size_type i = 0; i < word.size(); ++i) {
        for (unsigned char letter : letters) {
            buffer[i] = static_cast<char>(letter);
            visit(buffer);
        }
        buffer[i] = word[i];
    }
}

template <typename Visit>
void WordListUtil::forEachAddition(const std::string& word, const std::vector<unsigned char>& letters,
                                   std::string& buffer, Visit& visit)
{
    for (std::string::size_type i = 0; i <= word.size(); ++i) {
        buffer.assign(word, 0, i);
        buffer.push_back('a');
        buffer.append(word, i, std::string::npos);
        for (unsigned char letter : letters) {
            buffer[i] = static_cast<char>(letter);
            visit(buffer);
        }
    }
}

template <typename Visit>
void WordListUtil::forEachCandidate(const std::string& word, std::string& buffer, Visit&& visit)
{
    forEachCandidate(word, aToZ(), buffer, visit);
}

template <typename Visit>
void WordListUtil::forEachCandidate(const std::string& word, const std::vector<unsigned char>& letters,
                                    std::string& buffer, Visit&& visit)
{
    forEachDeletion(word, buffer, visit);
    forEachChange(word, letters, buffer, visit);
    forEachAddition(word, letters, buffer, visit);
}

#endif

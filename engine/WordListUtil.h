#ifndef RUNGLE_WORDLISTUTIL_H
#define RUNGLE_WORDLISTUTIL_H

#include <set>
#include <string>
#include <vector>

#include <wx/string.h>

#include "WordTypes.h"

// Stateless word helpers: the one-edit candidates of a word, and the
// conversions between the engine's narrow strings and the toolkit's strings.
class WordListUtil
{
public:
    // Every dictionary word one edit away from word, without word itself.
    // Never waits for the word graph: the window calls it.
    static std::set<std::string> nextWords(const std::string& word, const Dictionary& dictionary);

    // Decoded as UTF-8. A NUL byte or a byte that is not UTF-8 becomes a
    // private-use character of plane 16 (U+100000 plus the byte), so that
    // distinct words never convert to the same text.
    static wxString toWxString(const std::string& s);
    // The inverse of toWxString: toString(toWxString(s)) == s for any bytes.
    // Other text is encoded as UTF-8; a NUL, a surrogate half or a value past
    // U+10FFFF comes out as '?', which the input validation refuses.
    static std::string toString(const wxString& w);

    // At most maxChars characters of s, then "…" when some were cut off, so
    // that a long word cannot stretch a message past the screen. Never cuts
    // a UTF-8 sequence in two.
    static std::string shortenForDisplay(const std::string& s, std::size_t maxChars = DISPLAY_WORD_LENGTH);
    static constexpr std::size_t DISPLAY_WORD_LENGTH = 30;

    static std::string firstWord(const std::string& s);
    static std::string secondWord(const std::string& s);

    // Calls visit(candidate) for every one-edit candidate of word, in the
    // fixed order: deletions, then changes, then additions. The candidate is
    // a buffer reused from one call to the next.
    template <typename Visit>
    static void forEachCandidate(const std::string& word, std::string& buffer, Visit&& visit);

private:
    WordListUtil() = delete;

    static std::vector<std::string> deleteLetter(const std::string& word);
    static std::vector<std::string> changeLetter(const std::string& word);
    static std::vector<std::string> addLetter(const std::string& word);

    template <typename Visit>
    static void forEachDeletion(const std::string& word, std::string& buffer, Visit& visit);
    template <typename Visit>
    static void forEachChange(const std::string& word, std::string& buffer, Visit& visit);
    template <typename Visit>
    static void forEachAddition(const std::string& word, std::string& buffer, Visit& visit);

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
void WordListUtil::forEachChange(const std::string& word, std::string& buffer, Visit& visit)
{
    buffer = word;
    for (std::string::size_type i = 0; i < word.size(); ++i) {
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            buffer[i] = letter;
            visit(buffer);
        }
        buffer[i] = word[i];
    }
}

template <typename Visit>
void WordListUtil::forEachAddition(const std::string& word, std::string& buffer, Visit& visit)
{
    for (std::string::size_type i = 0; i <= word.size(); ++i) {
        buffer.assign(word, 0, i);
        buffer.push_back('a');
        buffer.append(word, i, std::string::npos);
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            buffer[i] = letter;
            visit(buffer);
        }
    }
}

template <typename Visit>
void WordListUtil::forEachCandidate(const std::string& word, std::string& buffer, Visit&& visit)
{
    forEachDeletion(word, buffer, visit);
    forEachChange(word, buffer, visit);
    forEachAddition(word, buffer, visit);
}

#endif

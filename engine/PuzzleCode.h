#ifndef RUNGLE_PUZZLECODE_H
#define RUNGLE_PUZZLECODE_H

#include <functional>
#include <string>
#include <vector>

#include "WordTypes.h"

// A puzzle of two words as a short code a player can send to another, such
// as "1C5V-K8ZD-Q7W3-NMB1-4". The code holds the words themselves, not their
// places in a list, so it opens in any copy of the game whose list has both
// words and joins them.
//
// The words are lightly scrambled, so that they do not show at a glance
// (this hides them, it does not protect them), written in Crockford's base
// 32, after a version digit and before a checksum, in groups of four. Reading
// ignores case, hyphens and whatever cannot be seen (white space of any kind,
// line breaks, zero-width and direction marks), and takes I and L for 1 and
// O for 0.
//
// A puzzle of another language than English carries its language's code
// before its words, after a version digit of its own; English codes are as
// they always were, and a code without a language is English.
//
// A clue ladder's code holds every word of its ladder instead, after a
// version digit of its own (an older game finds it newer, not garbled), so
// that it opens as the same ladder wherever that ladder is still a shortest
// one.
class PuzzleCode
{
public:
    enum Problem {
        NONE,
        // Not a code at all: a character no code has, cut short or too long.
        GARBLED,
        // Made by a later version of the game: whole, with a higher version digit.
        NEWER_VERSION,
        // A code with a character mistyped (the version digit too), left out
        // or swapped.
        BAD_CHECKSUM,
        SAME_WORD,
        // The word is not in this word list.
        UNKNOWN_WORD,
        // No ladder joins the two words in this word list.
        NOT_CONNECTED,
        // A clue ladder's words are no shortest ladder in this word list: a
        // step that is not one edit, or a shorter ladder found.
        NOT_A_LADDER,
        // A puzzle of another language than this word list's (Result's
        // language says which): its words are not looked for here.
        OTHER_LANGUAGE
    };

    // The shortest ladder from one word to another, empty when there is none.
    typedef std::function<std::vector<std::string>(const std::string& start, const std::string& end)> FindLadder;

    struct Result
    {
        Problem problem = NONE;
        // The word a refusal names (UNKNOWN_WORD, SAME_WORD).
        std::string word;
        std::string code;
        std::string startWord;
        std::string endWord;
        // Steps of the shortest ladder, when the puzzle can be played.
        int shortestPath = 0;
        // A clue ladder's words, from the starting word to the goal; empty
        // for a code of two words.
        std::vector<std::string> ladder;
        // The language of the words ("en", "de", ...).
        std::string language = "en";

        bool ok() const { return problem == NONE; }
    };

    // The code of a puzzle: refused when a word is not in the dictionary,
    // when both are the same, or when no ladder joins them. The words are
    // taken exactly as given.
    static Result make(const std::string& startWord, const std::string& endWord, const Dictionary& dictionary,
                       const FindLadder& findLadder, const std::string& language = "en");
    // The puzzle of a code, checked as make checks it; OTHER_LANGUAGE, with
    // the words and the language read, for a code of another language than
    // the dictionary's.
    static Result open(const std::string& code, const Dictionary& dictionary, const FindLadder& findLadder,
                       const std::string& dictionaryLanguage = "en");

    // The text alone, with no word list: encode writes any two words that hold
    // no blank; decode gives GARBLED, NEWER_VERSION, BAD_CHECKSUM or NONE.
    static std::string encode(const std::string& startWord, const std::string& endWord,
                              const std::string& language = "en");
    static Problem decode(const std::string& code, std::string& startWord, std::string& endWord);
    // A clue ladder's code: at most 16 words, each as encode takes them.
    // Reading either kind with decodeWords gives every word the code holds,
    // two for a pair; decode gives a ladder's two ends.
    static std::string encodeLadder(const std::vector<std::string>& words);
    static Problem decodeWords(const std::string& code, std::vector<std::string>& words);
    // The same, with the code's language: "en" for a code without one.
    static Problem decodeWords(const std::string& code, std::vector<std::string>& words, std::string& language);

    // Why a problem refuses the puzzle, in English, with "%s" where the word
    // goes for UNKNOWN_WORD and SAME_WORD; marked for translation. Empty for
    // NONE.
    static const char* message(Problem problem);
    // The message with the word in place, for the command line.
    static std::string describe(const Result& result);

private:
    PuzzleCode() = delete;
    static Result check(Result result, const Dictionary& dictionary, const FindLadder& findLadder);
    static Result checkLadder(Result result, const Dictionary& dictionary);
    static std::string encodeText(char version, const std::string& text);
    // The code as the version given would write it, for the tests of codes
    // of later versions.
    static std::string encodeAs(char version, const std::string& startWord, const std::string& endWord);
    friend struct PuzzleCodeTestPeer;
};

#endif

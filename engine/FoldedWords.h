#ifndef RUNGLE_FOLDEDWORDS_H
#define RUNGLE_FOLDEDWORDS_H

#include <string>
#include <utility>
#include <vector>

#include "LetterFolding.h"
#include "WordTypes.h"

// A word list's words by their folded spelling (LetterFolding), so that a
// typed word finds the list word it means in a lookup. Only the words whose
// key is not the word itself are indexed: an English list, and the words
// of a to z of the others, cost nothing. Read-only once made; the
// dictionary must outlive it and stay as it was.
class FoldedWords
{
public:
    FoldedWords(const Dictionary& dictionary, const LetterFolding& folding,
                const LetterFolding::Frequency& frequency = LetterFolding::Frequency());

    // The list word typed means: typed itself when the list holds it, else
    // the word shown of those that fold together with it; empty when none
    // does.
    std::string meant(const std::string& typed) const;

private:
    const Dictionary& dictionary;
    LetterFolding folding;
    // Each key with the word shown of those that fold to it, by key.
    std::vector<std::pair<std::string, std::string>> shown;
};

#endif

#ifndef RUNGLE_RUNGMARKS_H
#define RUNGLE_RUNGMARKS_H

#include <cstddef>
#include <vector>

#include <wx/string.h>

// Which letter of a rung is new: the one changed or added since the rung
// above, or the place where a letter was taken out. Positions count
// characters of the rung's own word.
class RungMarks
{
public:
    enum Kind {
        NONE,     // the first rung, or a word that is not one edit from the one above
        CHANGED,  // the letter at index replaces another
        ADDED,    // the letter at index is new
        DELETED   // a letter stood before index (index == size: at the end)
    };

    struct Mark
    {
        Kind kind = NONE;
        std::size_t index = 0;

        bool operator==(const Mark& other) const { return kind == other.kind && index == other.index; }
    };

    // The mark of word under previous.
    static Mark between(const wxString& previous, const wxString& word);
    // One mark a word: the first has none, each other one is marked against
    // the word before it.
    static std::vector<Mark> ofLadder(const std::vector<wxString>& words);
    // What a screen reader says for word under previous: heard (the word as
    // it is read; the word itself when empty), then the letter that changed,
    // came or went, as one translated sentence. Only heard where the two
    // words are not one edit apart.
    static wxString spoken(const wxString& previous, const wxString& word, const wxString& heard = wxString());

private:
    RungMarks() = delete;

    static std::size_t commonPrefix(const wxString& a, const wxString& b);
    static std::size_t commonSuffix(const wxString& a, const wxString& b, std::size_t prefix);
};

#endif

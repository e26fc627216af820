#ifndef RUNGLE_TYPEDMOVE_H
#define RUNGLE_TYPEDMOVE_H

#include <set>
#include <string>
#include <vector>

#include <wx/string.h>

#include "LetterFolding.h"
#include "WordTypes.h"

// What the player typed as the next word: the move it makes, or why it is
// none; and the next words that complete what is typed so far.
class TypedMove
{
public:
    enum Verdict {
        MOVE,
        EMPTY,            // nothing typed
        SAME_WORD,        // the current word itself
        NOT_A_WORD,       // not in the word list
        NOT_ONE_EDIT,     // a word, but more than one edit away
        NOT_THE_CLUE      // in a clue ladder, a move, but not to the word of the clue
    };

    struct Result
    {
        Verdict verdict = EMPTY;
        // The word of the move as the list spells it; for a refusal, the
        // typed word as it was compared.
        wxString word;
        // Empty for a move; otherwise the reason in the player's language.
        wxString reason;

        bool isMove() const { return verdict == MOVE; }
    };

    // Judges typed as the next word after current. Blanks around it and the
    // format characters in it (zero-width spaces, direction marks, soft
    // hyphens: InvisibleCharacters) are ignored, and capitals are read as
    // small letters, as the word list holds only small letters; nextWords are
    // the words one edit from current. A word that is not one of them as
    // typed is the next word it folds together with under the list's
    // language's rule, if one does ("strasse" for "straße").
    static Result check(const wxString& current, const wxString& typed, const std::set<std::string>& nextWords,
                        const Dictionary& dictionary, const LetterFolding& folding = LetterFolding());

    // The next words that begin with typed (read as check reads it), in the
    // order of nextWords. Nothing typed offers them all.
    static std::vector<wxString> completions(const wxString& typed, const std::set<std::string>& nextWords);

    // A move the game refuses: in a clue ladder, a word one edit away that
    // is not the one the rung's clue means.
    static Result notTheClue(const wxString& word);

    // The typed text as it is compared with the word list.
    static std::string normalise(const wxString& typed);

private:
    TypedMove() = delete;

    static wxString reasonFor(Verdict verdict, const std::string& current, const std::string& typed);
    static wxString quoted(const std::string& word);
};

#endif

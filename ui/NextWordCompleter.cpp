/*
 * Appends to res what TypedMove::completions finds for the prefix in nextWords.
 */
#include "NextWordCompleter.h"

#include "TypedMove.h"

void NextWordCompleter::GetCompletions(const wxString& prefix, wxArrayString& res)
{
    for (const wxString& word : TypedMove::completions(prefix, nextWords))
        res.push_back(word);
}

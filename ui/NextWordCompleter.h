#ifndef RUNGLE_NEXTWORDCOMPLETER_H
#define RUNGLE_NEXTWORDCOMPLETER_H

#include <set>
#include <string>

#include <wx/textcompleter.h>

// Completes what the player types with the words one edit from the current
// word, read from a set that the field owning it keeps up to date.
class NextWordCompleter : public wxTextCompleterSimple
{
public:
    explicit NextWordCompleter(const std::set<std::string>& nextWords) : nextWords(nextWords) {}

    void GetCompletions(const wxString& prefix, wxArrayString& res) override;

private:
    const std::set<std::string>& nextWords;
};

#endif

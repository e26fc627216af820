#include "DataFolder.h"

#include <wx/filename.h>

namespace {

const char* const WORD_LIST = "word_list.txt";
const char* const PAGES[] = {"about.htm", "help.htm"};

// Anything of that name counts, even a folder or an unreadable file: the
// frame then says what is wrong with it, rather than the game quietly
// taking another list.
bool holds(const wxString& folder, const wxString& name)
{
    return !folder.empty() && wxFileName::Exists(wxFileName(folder, name).GetFullPath());
}

bool holdsAnyGameFile(const wxString& folder)
{
    if (holds(folder, WORD_LIST))
        return true;
    for (const char* page : PAGES)
        if (holds(folder, page))
            return true;
    return false;
}

} // namespace

wxString DataFolder::choose(const wxString& working, const std::vector<wxString>& candidates)
{
    if (holdsAnyGameFile(working))
        return working;
    for (const wxString& folder : candidates)
        if (holds(folder, WORD_LIST))
            return folder;
    for (const wxString& folder : candidates)
        if (holdsAnyGameFile(folder))
            return folder;
    return working;
}

wxString DataFolder::installPrefix(const wxString& programPath, const wxString& prefixFromProgram)
{
    if (programPath.empty())
        return wxString();
    wxFileName prefix = wxFileName::DirName(wxFileName(programPath).GetPath() + "/" + prefixFromProgram);
    prefix.Normalize(wxPATH_NORM_DOTS);
    return prefix.GetPath();
}

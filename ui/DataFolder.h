#ifndef RUNGLE_DATAFOLDER_H
#define RUNGLE_DATAFOLDER_H

#include <vector>

#include <wx/string.h>

// The game reads its word list, images and pages from its working folder.
// Started from anywhere else (a desktop menu, a terminal in another folder),
// it moves into the folder its files were built or installed in.
class DataFolder
{
public:
    // The folder to work in. The working folder when it holds any of the
    // game's files: one prepared for the game is used even with its list
    // missing, and the player is told so. Otherwise the first candidate
    // holding the word list, else the first holding any of the game's files,
    // so that a missing list is reported where the game really looked; else
    // the working folder.
    static wxString choose(const wxString& working, const std::vector<wxString>& candidates);

    // The install prefix of the program at programPath, prefixFromProgram
    // being the way from the program's folder to the prefix (such as ".."):
    // found from where the program is, so that a moved install still works.
    static wxString installPrefix(const wxString& programPath, const wxString& prefixFromProgram);

private:
    DataFolder() = delete;
};

#endif

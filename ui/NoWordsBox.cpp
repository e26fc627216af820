#include "NoWordsBox.h"

#include <wx/msgdlg.h>

#include "ErrorLine.h"
#include "WordListFile.h"
#include "WordListUtil.h"

namespace {

const std::size_t MESSAGE_PATH_LENGTH = 80;

// Why the word list gave no words, in the player's language, the file's path
// cut to its last maxPathBytes.
wxString loadProblem(const WordListLoad& load, std::size_t maxPathBytes)
{
    const char* sentence = load.problemTemplate();
    if (!sentence)
        return wxString();
    return wxString::Format(wxGetTranslation(sentence), WordListUtil::toWxString(load.problemFile(maxPathBytes)),
                            WordListUtil::toWxString(load.problemDetail()));
}

} // namespace

void NoWordsBox::show(const WordListLoad& load)
{
    ErrorLine::write(std::string(loadProblem(load, std::string::npos).utf8_str()));
    // A deep folder must not stretch the box past the screen.
    wxMessageBox(_("There was a problem loading the dictionary file. The program will close.") + "\n\n" +
                     loadProblem(load, MESSAGE_PATH_LENGTH),
                 _("Word Rungle"), wxICON_ERROR);
}

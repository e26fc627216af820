#include "ToolkitLog.h"

#include <iostream>

void ToolkitLog::DoLogTextAtLevel(wxLogLevel level, const wxString& text)
{
    // Status texts and the toolkit's chatter are for its own debugging.
    if (level > wxLOG_Message)
        return;
    std::cerr << "rungle: " << text.utf8_str() << std::endl;
}

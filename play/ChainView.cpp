#include "ChainView.h"

#include <algorithm>

wxString ChainView::text(const std::vector<wxString>& chain, std::size_t count, std::size_t maxWords)
{
    const std::size_t end = std::min(count, chain.size());
    const std::size_t first = end > maxWords ? end - maxWords : 0;
    wxString shown;
    if (first > 0)
        shown = wxString::FromUTF8("\xE2\x80\xA6 ");
    for (std::size_t i = first; i < end; ++i)
        shown += chain[i] + wxT(" ");
    return shown;
}

#ifndef RUNGLE_CHAINVIEW_H
#define RUNGLE_CHAINVIEW_H

#include <cstddef>
#include <vector>

#include <wx/string.h>

// The part of the player's chain the window shows. A chain can be far longer
// than a window shows at once (a game kept between runs may hold thousands
// of words), and wrapping the whole of it costs the square of its length:
// only its last words are shown, behind an ellipsis, so that showing it
// costs the same however long it grows.
class ChainView
{
public:
    static constexpr std::size_t MAX_WORDS_SHOWN = 100;

    // The first count words of chain (the words in effect), each followed by
    // a blank; past maxWords, an ellipsis and a blank, then the last
    // maxWords of them.
    static wxString text(const std::vector<wxString>& chain, std::size_t count,
                         std::size_t maxWords = MAX_WORDS_SHOWN);

private:
    ChainView() = delete;
};

#endif

#include "RungMarks.h"

#include <algorithm>

std::size_t RungMarks::commonPrefix(const wxString& a, const wxString& b)
{
    const std::size_t shorter = std::min(a.length(), b.length());
    std::size_t n = 0;
    while (n < shorter && a[n] == b[n])
        ++n;
    return n;
}

// Letters shared at the ends, counting none that the prefix already took.
std::size_t RungMarks::commonSuffix(const wxString& a, const wxString& b, std::size_t prefix)
{
    const std::size_t room = std::min(a.length(), b.length()) - prefix;
    std::size_t n = 0;
    while (n < room && a[a.length() - 1 - n] == b[b.length() - 1 - n])
        ++n;
    return n;
}

// One edit leaves at most one letter between the shared start and the
// shared end of the two words. Where a doubled letter makes the place
// ambiguous ("bat" to "batt"), the place after the shared start is marked.
RungMarks::Mark RungMarks::between(const wxString& previous, const wxString& word)
{
    Mark mark;
    const std::size_t prefix = commonPrefix(previous, word);
    const std::size_t suffix = commonSuffix(previous, word, prefix);
    const std::size_t leftInPrevious = previous.length() - prefix - suffix;
    const std::size_t leftInWord = word.length() - prefix - suffix;
    if (leftInPrevious == 1 && leftInWord == 1)
        mark.kind = CHANGED;
    else if (leftInPrevious == 0 && leftInWord == 1)
        mark.kind = ADDED;
    else if (leftInPrevious == 1 && leftInWord == 0)
        mark.kind = DELETED;
    else
        return mark;
    mark.index = prefix;
    return mark;
}

std::vector<RungMarks::Mark> RungMarks::ofLadder(const std::vector<wxString>& words)
{
    std::vector<Mark> marks;
    marks.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i)
        marks.push_back(i == 0 ? Mark() : between(words[i - 1], words[i]));
    return marks;
}

#include "RungMarks.h"

#include <algorithm>

#include <wx/intl.h>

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

// Whole sentences, so that each language can place the word and the
// letters as it needs.
wxString RungMarks::spoken(const wxString& previous, const wxString& word, const wxString& heard)
{
    const wxString said = heard.empty() ? word : heard;
    const Mark mark = between(previous, word);
    switch (mark.kind) {
    case CHANGED:
        // TRANSLATORS: a screen reader on a rung: the word, the letter it lost, the letter in its place.
        return wxString::Format(_("%s: %s changed to %s"), said, wxString(previous[mark.index]), wxString(word[mark.index]));
    case ADDED:
        if (mark.index == 0)
            // TRANSLATORS: a screen reader on a rung: the word, then the letter put before the others.
            return wxString::Format(_("%s: %s added at the start"), said, wxString(word[0]));
        if (mark.index + 1 == word.length())
            // TRANSLATORS: a screen reader on a rung: the word, then the letter put after the others.
            return wxString::Format(_("%s: %s added at the end"), said, wxString(word[mark.index]));
        // TRANSLATORS: a screen reader on a rung: the word, the letter put in, the letter it follows.
        return wxString::Format(_("%s: %s added after %s"), said, wxString(word[mark.index]),
                                wxString(word[mark.index - 1]));
    case DELETED:
        // TRANSLATORS: a screen reader on a rung: the word, then the letter taken out.
        return wxString::Format(_("%s: %s deleted"), said, wxString(previous[mark.index]));
    case NONE:
        break;
    }
    return said;
}

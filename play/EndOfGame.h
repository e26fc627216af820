#ifndef RUNGLE_ENDOFGAME_H
#define RUNGLE_ENDOFGAME_H

#include <vector>

#include <wx/string.h>

class PlaySession;

// What the board tells once a game is won or its solution shown, in the
// player's language: the steps against the shortest ladder, a word of
// praise when they are equal, the hints, the daily streak after a daily,
// and the shortest ladders themselves: how many there are, and at each
// step the words that lie on one of them, the player's own word marked
// where it is one.
struct EndOfGame
{
    bool shown = false;
    wxString outcome;
    // Empty unless the player's ladder was as short as can be.
    wxString praise;
    wxString hints;
    // Empty but after today's daily.
    wxString streak;
    wxString ladders;
    // One line a step between the two words: "2. card, cord (yours)".
    std::vector<wxString> steps;

    static EndOfGame of(const PlaySession& session);

    bool operator==(const EndOfGame& other) const;
    bool operator!=(const EndOfGame& other) const { return !(*this == other); }
};

#endif

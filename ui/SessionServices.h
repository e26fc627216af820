#ifndef RUNGLE_SESSIONSERVICES_H
#define RUNGLE_SESSIONSERVICES_H

#include "PlaySession.h"

class BackgroundWork;
class Match;

// What a play session needs from outside, as the window provides it: the
// pair generator's work, the dictionary's ladders and word graph, and the
// player's date.
class SessionServices
{
public:
    // Both must outlive the session.
    static PlaySession::Outside of(BackgroundWork& work, const Match& match);

private:
    SessionServices() = delete;
};

#endif

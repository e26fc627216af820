#ifndef RUNGLE_PLAYCOMMANDS_H
#define RUNGLE_PLAYCOMMANDS_H

#include <functional>

class PlaySession;
class wxWindow;

// The Game menu's commands that help with the game in play or choose the
// next one: Hint, the lengths and kinds of words, Show Distance and
// Statistics. The session decides; these bind the commands on the parent
// window, hand them to it and ask for the window to be shown again.
class PlayCommands
{
public:
    PlayCommands(PlaySession& session, wxWindow* parent, std::function<void()> refresh);

private:
    void statistics();

    PlaySession& session;
    wxWindow* parent;
    std::function<void()> refresh;
};

#endif

#ifndef RUNGLE_STATISTICSDIALOG_H
#define RUNGLE_STATISTICSDIALOG_H

#include <functional>

#include <wx/dialog.h>

#include <string>

#include "GameKind.h"
#include "Statistics.h"

class WinChart;
class wxChoice;
class wxStaticText;

enum
{
    ID_STATISTICS_GROUP = 100,
    ID_STATISTICS_RESET = 101
};

// The player's record: games played, won and given up, the win rate, the
// streaks, the steps over the shortest ladder, the hints, and a chart of
// the wins, for one length setting or for all. Reset asks first.
class StatisticsDialog : public wxDialog
{
public:
    // The statistics are read through the reference while the dialog is
    // open; reset is called when the player confirms a reset, and must
    // leave them empty.
    StatisticsDialog(wxWindow* parent, const Statistics& statistics, std::function<void()> reset);

    // What the numbers are counted over, in the order of the choice: all
    // the games, then each length of Settings.
    enum Group { ALL = 0 };
    void showGroup(int group);

    // The names of the value texts, for looking them up.
    static const char* const PLAYED;
    static const char* const WON;
    static const char* const GIVEN_UP;
    static const char* const WIN_RATE;
    static const char* const STREAK;
    static const char* const BEST_STREAK;
    static const char* const DAILY_STREAK;
    static const char* const BEST_DAILY_STREAK;
    // The games of a kind, named "kind." and GameKind::name.
    static std::string kindName(GameKind::Kind kind);
    static const char* const AVERAGE_EXTRA_STEPS;
    static const char* const HINTS;
    static const char* const CHART;
    static const char* const CHART_TEXT;

private:
    void buildControls();
    wxStaticText* addValue(wxSizer* grid, const wxString& caption, const char* name);
    void refresh();
    void showKinds();
    void OnGroup(wxCommandEvent& event);
    void OnReset(wxCommandEvent& event);

    const Statistics& statistics;
    std::function<void()> reset;
    wxChoice* group;
    wxStaticText* played;
    wxStaticText* won;
    wxStaticText* givenUp;
    wxStaticText* dailyStreak;
    wxStaticText* bestDailyStreak;
    wxStaticText* kinds[GameKind::COUNT];
    wxStaticText* winRate;
    wxStaticText* streak;
    wxStaticText* bestStreak;
    wxStaticText* averageExtraSteps;
    wxStaticText* hints;
    WinChart* chart;
    // The chart's figures in words, for those who cannot see the bars.
    wxStaticText* chartText;
};

#endif

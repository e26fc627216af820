#include "StatisticsDialog.h"

#include <cmath>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "PuzzleCommands.h"
#include "WinChart.h"

const char* const StatisticsDialog::PLAYED = "played";
const char* const StatisticsDialog::WON = "won";
const char* const StatisticsDialog::GIVEN_UP = "givenUp";
const char* const StatisticsDialog::WIN_RATE = "winRate";
const char* const StatisticsDialog::STREAK = "streak";
const char* const StatisticsDialog::BEST_STREAK = "bestStreak";
const char* const StatisticsDialog::DAILY_STREAK = "dailyStreak";
const char* const StatisticsDialog::BEST_DAILY_STREAK = "bestDailyStreak";
const char* const StatisticsDialog::AVERAGE_EXTRA_STEPS = "averageExtraSteps";
const char* const StatisticsDialog::HINTS = "hints";
const char* const StatisticsDialog::CHART = "chart";
const char* const StatisticsDialog::CHART_TEXT = "chartText";

namespace {

const int BORDER = 8;

wxString number(int value)
{
    return wxString::Format("%d", value);
}

} // namespace

StatisticsDialog::StatisticsDialog(wxWindow* parent, const Statistics& statistics, std::function<void()> reset)
    : wxDialog(parent, wxID_ANY, _("Statistics")), statistics(statistics), reset(std::move(reset))
{
    buildControls();
    Bind(wxEVT_CHOICE, &StatisticsDialog::OnGroup, this, ID_STATISTICS_GROUP);
    Bind(wxEVT_BUTTON, &StatisticsDialog::OnReset, this, ID_STATISTICS_RESET);
    showGroup(ALL);
    Fit();
}

void StatisticsDialog::buildControls()
{
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);

    wxArrayString groups;
    groups.Add(_("All Lengths"));
    groups.Add(_("Any Length"));
    groups.Add(_("Easy"));
    groups.Add(_("Medium"));
    groups.Add(_("Hard"));
    group = new wxChoice(this, ID_STATISTICS_GROUP, wxDefaultPosition, wxDefaultSize, groups);
    sizer->Add(group, 0, wxALL | wxEXPAND, BORDER);

    wxFlexGridSizer* grid = new wxFlexGridSizer(2, BORDER / 2, 2 * BORDER);
    grid->AddGrowableCol(1);
    played = addValue(grid, _("Games played:"), PLAYED);
    won = addValue(grid, _("Won:"), WON);
    givenUp = addValue(grid, _("Given up:"), GIVEN_UP);
    winRate = addValue(grid, _("Win rate:"), WIN_RATE);
    streak = addValue(grid, _("Current streak of wins:"), STREAK);
    bestStreak = addValue(grid, _("Best streak of wins:"), BEST_STREAK);
    averageExtraSteps = addValue(grid, _("Average steps over the shortest ladder:"), AVERAGE_EXTRA_STEPS);
    hints = addValue(grid, _("Hints used:"), HINTS);
    dailyStreak = addValue(grid, _("Daily puzzles won in a row:"), DAILY_STREAK);
    bestDailyStreak = addValue(grid, _("Best run of daily puzzles won:"), BEST_DAILY_STREAK);
    // Whatever the length chosen above: each kind counts over all lengths.
    const wxString kindCaptions[GameKind::COUNT] = {_("Random puzzles:"), _("Daily puzzles:"),
                                                    _("Past daily puzzles:"), _("Puzzles from codes:"),
                                                    _("Clue ladders:")};
    for (int kind = 0; kind < GameKind::COUNT; ++kind)
        kinds[kind] = addValue(grid, kindCaptions[kind], kindName(static_cast<GameKind::Kind>(kind)).c_str());
    sizer->Add(grid, 0, wxLEFT | wxRIGHT | wxEXPAND, BORDER);

    sizer->Add(new wxStaticText(this, wxID_ANY, _("Wins by steps over the shortest ladder:")), 0,
               wxLEFT | wxRIGHT | wxTOP, BORDER);
    chart = new WinChart(this, wxID_ANY);
    chart->SetName(CHART);
    sizer->Add(chart, 1, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, BORDER);
    chartText = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, CHART_TEXT);
    sizer->Add(chartText, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, BORDER);

    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ID_STATISTICS_RESET, _("&Reset...")), 0, wxRIGHT, BORDER);
    buttons->AddStretchSpacer();
    wxButton* close = new wxButton(this, wxID_OK, _("&Close"));
    close->SetDefault();
    buttons->Add(close);
    sizer->Add(buttons, 0, wxALL | wxEXPAND, BORDER);
    SetEscapeId(wxID_OK);
}

wxStaticText* StatisticsDialog::addValue(wxSizer* grid, const wxString& caption, const char* name)
{
    grid->Add(new wxStaticText(this, wxID_ANY, caption));
    wxStaticText* value =
        new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT, name);
    grid->Add(value, 0, wxALIGN_RIGHT);
    return value;
}

void StatisticsDialog::showGroup(int chosen)
{
    group->SetSelection(chosen);
    refresh();
}

void StatisticsDialog::refresh()
{
    const int chosen = group->GetSelection();
    const Statistics::Counts& counts = chosen <= ALL ? statistics.total()
                                                     : statistics.forLength(static_cast<Settings::Length>(chosen - 1));
    played->SetLabel(number(counts.played));
    won->SetLabel(number(counts.won));
    givenUp->SetLabel(number(counts.givenUp));
    winRate->SetLabel(wxString::Format(_("%d%%"), static_cast<int>(std::lround(100 * counts.winRate()))));
    streak->SetLabel(number(counts.streak));
    bestStreak->SetLabel(number(counts.bestStreak));
    averageExtraSteps->SetLabel(wxString::Format("%.1f", counts.averageExtraSteps()));
    hints->SetLabel(number(counts.hints));
    showKinds();
    chart->setWins(counts.winsByExtraSteps);
    chartText->SetLabel(WinChart::describe(counts.winsByExtraSteps));
    chartText->Wrap(chart->GetMinSize().x);
    Layout();
}

std::string StatisticsDialog::kindName(GameKind::Kind kind)
{
    return std::string("kind.") + GameKind::name(kind);
}

void StatisticsDialog::showKinds()
{
    const DailyRecord& daily = statistics.daily();
    dailyStreak->SetLabel(number(daily.streak(PuzzleCommands::today())));
    bestDailyStreak->SetLabel(number(daily.bestStreak()));
    for (int kind = 0; kind < GameKind::COUNT; ++kind) {
        const KindStatistics::Counts& counts = statistics.kinds().of(static_cast<GameKind::Kind>(kind));
        kinds[kind]->SetLabel(wxString::Format(wxPLURAL("%d played, %d won", "%d played, %d won", counts.played),
                                               counts.played, counts.won));
    }
}

void StatisticsDialog::OnGroup(wxCommandEvent& WXUNUSED(event))
{
    refresh();
}

void StatisticsDialog::OnReset(wxCommandEvent& WXUNUSED(event))
{
    wxMessageDialog ask(this, _("Reset the statistics of every length? This cannot be undone."),
                        _("Reset Statistics"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    if (ask.ShowModal() != wxID_YES)
        return;
    reset();
    refresh();
}

#include "ShareText.h"

#include <wx/translation.h>

#include "LocaleDate.h"

wxString ShareText::daily(const std::string& date, const GameResult& result)
{
    return lines(wxString::Format(_("Daily Puzzle of %s"), LocaleDate::formatIso(date)), result);
}

wxString ShareText::daily(const DailyRecord::Day& day)
{
    GameResult result;
    result.outcome = day.outcome;
    result.steps = day.steps;
    result.shortestPath = day.shortestPath;
    result.hints = day.hints;
    return daily(day.date, result);
}

wxString ShareText::coded(const std::string& code, const GameResult& result)
{
    return lines(wxString::Format(_("Puzzle %s"), wxString::FromUTF8(code.c_str())), result);
}

wxString ShareText::clueLadder(const std::string& code, const GameResult& result)
{
    return lines(wxString::Format(_("Clue Ladder %s"), wxString::FromUTF8(code.c_str())), result);
}

wxString ShareText::lines(const wxString& puzzle, const GameResult& result)
{
    wxString ending;
    switch (result.outcome) {
    case GameResult::WON:
        ending = _("Solved");
        break;
    case GameResult::GIVEN_UP:
        ending = _("Not solved");
        break;
    case GameResult::ABANDONED:
        ending = _("Left unfinished");
        break;
    }
    const bool shown = result.outcome == GameResult::GIVEN_UP;
    return _("Word Rungle") + "\n" + puzzle + "\n" + ending + "\n" +
           wxString::Format(_("Steps: %d (shortest ladder: %d)"), result.steps, result.shortestPath) + "\n" +
           wxString::Format(_("Hints used: %d"), result.hints) + "\n" +
           (shown ? _("Solution shown: yes") : _("Solution shown: no"));
}

#ifndef RUNGLE_LOCALEDATE_H
#define RUNGLE_LOCALEDATE_H

#include <string>

#include <wx/string.h>
#include <wx/uilocale.h>

#include "CalendarDay.h"

// A date as the player's locale writes it: 16.12.2026 in Germany,
// 16/12/2026 in France, 12/16/2026 in the United States. Under the C locale,
// whose own form (12/16/26) is ambiguous, the ISO form 2026-12-16.
class LocaleDate
{
public:
    // In the locale the toolkit took from the environment.
    static wxString format(const CalendarDay& day);
    static wxString format(const CalendarDay& day, const wxUILocale& locale);
    // The same for a "YYYY-MM-DD" date, as the game keeps them; a text that
    // is no date comes back as it is.
    static wxString formatIso(const std::string& iso);

private:
    LocaleDate() = delete;
};

#endif

#include "LocaleDate.h"

#include <wx/datetime.h>

namespace {

bool isCLocale(const wxString& name)
{
    return name.empty() || name == "C" || name == "POSIX" || name.StartsWith("C.");
}

} // namespace

wxString LocaleDate::format(const CalendarDay& day)
{
    return format(day, wxUILocale::GetCurrent());
}

wxString LocaleDate::format(const CalendarDay& day, const wxUILocale& locale)
{
    const wxString pattern = locale.GetInfo(wxLOCALE_SHORT_DATE_FMT);
    if (isCLocale(locale.GetName()) || pattern.empty())
        return wxString::FromAscii(day.iso().c_str());
    const wxDateTime date(static_cast<wxDateTime::wxDateTime_t>(day.day()),
                          static_cast<wxDateTime::Month>(day.month() - 1), day.year());
    return date.Format(pattern);
}

wxString LocaleDate::formatIso(const std::string& iso)
{
    CalendarDay day;
    if (!CalendarDay::parse(iso, day))
        return wxString::FromUTF8(iso.c_str());
    return format(day);
}

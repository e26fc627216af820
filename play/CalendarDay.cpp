#include "CalendarDay.h"

#include <cctype>
#include <cstdio>

namespace {

bool isLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysIn(int year, int month)
{
    static const int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : DAYS[month - 1];
}

bool digitsAt(const std::string& text, std::size_t from, std::size_t count, int& value)
{
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

bool CalendarDay::parse(const std::string& iso, CalendarDay& day)
{
    int year = 0;
    int month = 0;
    int date = 0;
    if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-' || !digitsAt(iso, 0, 4, year) ||
        !digitsAt(iso, 5, 2, month) || !digitsAt(iso, 8, 2, date))
        return false;
    if (year < 1 || month < 1 || month > 12 || date < 1 || date > daysIn(year, month))
        return false;
    day = CalendarDay(year, month, date);
    return true;
}

// Howard Hinnant's days_from_civil and civil_from_days, on years that start
// in March so that the leap day comes last.
long CalendarDay::number() const
{
    const long year = m <= 2 ? y - 1 : y;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CalendarDay CalendarDay::fromNumber(long number)
{
    const long z = number + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long dayOfEra = z - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long shifted = (5 * dayOfYear + 2) / 153;
    const int date = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return CalendarDay(year, month, date);
}

std::string CalendarDay::iso() const
{
    char text[40];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d", y, m, d);
    return text;
}

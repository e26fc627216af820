#ifndef RUNGLE_CALENDARDAY_H
#define RUNGLE_CALENDARDAY_H

#include <string>

// A date of the Gregorian calendar, without a time or a time zone: the day
// a daily puzzle belongs to. Dates are always given in, never read from a
// clock here, so that the rules that use them can be tried on any date.
class CalendarDay
{
public:
    // 1970-01-01.
    CalendarDay() = default;

    // "YYYY-MM-DD", a real date of the years 1 to 9999; false otherwise,
    // leaving day as it was.
    static bool parse(const std::string& iso, CalendarDay& day);
    // The day so many days after 1970-01-01 (before it when negative).
    static CalendarDay fromNumber(long number);

    int year() const { return y; }
    // 1 to 12, and 1 to 31.
    int month() const { return m; }
    int day() const { return d; }
    // Days since 1970-01-01: the difference of two numbers is the days
    // between, across months, leap days and years' ends.
    long number() const;
    std::string iso() const;

    CalendarDay next() const { return fromNumber(number() + 1); }
    CalendarDay previous() const { return fromNumber(number() - 1); }

    bool operator==(const CalendarDay& other) const { return number() == other.number(); }
    bool operator!=(const CalendarDay& other) const { return !(*this == other); }
    bool operator<(const CalendarDay& other) const { return number() < other.number(); }

private:
    CalendarDay(int year, int month, int day) : y(year), m(month), d(day) {}

    int y = 1970;
    int m = 1;
    int d = 1;
};

#endif

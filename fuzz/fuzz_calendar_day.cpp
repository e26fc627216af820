// A date as the game reads it back from the player's files, or from a text
// given in for the daily puzzle: "YYYY-MM-DD". The parse must take exactly
// the real dates of the years 1 to 9999 and nothing else; a date taken must
// write back as the same text, count its days like a plain walk through the
// calendar, and step across months, leap days and years' ends both ways.
// The text shown for it (C locale) is the text itself, and a text that is
// no date is shown as it is.
//
// Input: the text, then optionally a NUL and one byte: a number of days to
// step forward (0 to 255) from the date.

#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/string.h>

#include "CalendarDay.h"
#include "FuzzSupport.h"
#include "LocaleDate.h"

namespace {

bool leap(int year)
{
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

int monthLength(int year, int month)
{
    if (month == 2)
        return leap(year) ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

bool digit(char c)
{
    return c >= '0' && c <= '9';
}

// The definition, written out: four digits, a dash, two, a dash, two, and a
// day that the month of that year has.
bool referenceParse(const std::string& text, int& year, int& month, int& day)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!digit(text[i]))
            return false;
    year = std::stoi(text.substr(0, 4));
    month = std::stoi(text.substr(5, 2));
    day = std::stoi(text.substr(8, 2));
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= monthLength(year, month);
}

// Days from 1970-01-01, by whole years, then months, then days.
long referenceNumber(int year, int month, int day)
{
    long days = 0;
    for (int y = 1970; y < year; ++y)
        days += leap(y) ? 366 : 365;
    for (int y = year; y < 1970; ++y)
        days -= leap(y) ? 366 : 365;
    for (int m = 1; m < month; ++m)
        days += monthLength(year, m);
    return days + day - 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    std::size_t textSize = 0;
    while (textSize < size && data[textSize] != 0)
        ++textSize;
    const std::string text(bytes, textSize);
    const int forward = textSize + 1 < size ? data[textSize + 1] : 1;

    CalendarDay parsed = CalendarDay::fromNumber(12345);
    const CalendarDay before = parsed;
    int year = 0;
    int month = 0;
    int day = 0;
    const bool real = referenceParse(text, year, month, day);
    const bool taken = CalendarDay::parse(text, parsed);
    FUZZ_CHECK(taken == real, "the parse takes exactly the real dates of the years 1 to 9999");

    const wxString shown = LocaleDate::formatIso(text);
    if (!taken) {
        FUZZ_CHECK(parsed == before, "a text refused leaves the day as it was");
        FUZZ_CHECK(shown == wxString::FromUTF8(text.c_str()), "a text that is no date is shown as it is");
        return 0;
    }
    FUZZ_CHECK(parsed.year() == year && parsed.month() == month && parsed.day() == day, "the date read is the text's");
    FUZZ_CHECK(parsed.iso() == text, "a date taken writes back as the same text");
    FUZZ_CHECK(shown == wxString::FromAscii(text.c_str()), "under the C locale a date is shown in ISO form");
    FUZZ_CHECK(parsed.number() == referenceNumber(year, month, day), "days are counted as the calendar has them");
    FUZZ_CHECK(CalendarDay::fromNumber(parsed.number()) == parsed, "a day number gives its date back");

    // Walk forward a day at a time, then back in one step.
    CalendarDay walked = parsed;
    int y = year;
    int m = month;
    int d = day;
    for (int i = 0; i < forward; ++i) {
        walked = walked.next();
        if (++d > monthLength(y, m)) {
            d = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
        FUZZ_CHECK(walked.year() == y && walked.month() == m && walked.day() == d, "the next day is the calendar's");
        FUZZ_CHECK(walked.previous().next() == walked, "a step back undoes a step on");
    }
    FUZZ_CHECK(CalendarDay::fromNumber(walked.number() - forward) == parsed, "stepping back lands on the date");
    // Past 9999 the day still counts, but its text is no date the parse takes.
    CalendarDay reread;
    FUZZ_CHECK(CalendarDay::parse(walked.iso(), reread) == (y <= 9999), "a stepped date reads back while in range");
    return 0;
}

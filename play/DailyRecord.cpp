#include "DailyRecord.h"

#include <climits>
#include <sstream>

#include "CalendarDay.h"
#include "WordLine.h"

namespace {

const char* const KEYS[] = {"daily.date",  "daily.outcome",  "daily.steps",       "daily.shortest", "daily.hints",
                            "daily.ladder", "daily.last-won", "daily.streak", "daily.best-streak"};

const char* const END_KEY = "daily.end";

const char* const OUTCOMES[] = {"won", "given-up", "abandoned"};

bool parseOutcome(const std::string& text, GameResult::Outcome& outcome)
{
    for (int i = 0; i <= GameResult::ABANDONED; ++i) {
        if (text == OUTCOMES[i]) {
            outcome = static_cast<GameResult::Outcome>(i);
            return true;
        }
    }
    return false;
}

// Empty, or a real date.
bool parseDate(const std::string& text, CalendarDay& day)
{
    return text.empty() || CalendarDay::parse(text, day);
}

bool isDayBefore(const std::string& earlier, const std::string& later)
{
    CalendarDay a;
    CalendarDay b;
    return CalendarDay::parse(earlier, a) && CalendarDay::parse(later, b) && a.next() == b;
}

} // namespace

bool DailyRecord::Day::operator==(const Day& other) const
{
    return date == other.date && outcome == other.outcome && steps == other.steps &&
           shortestPath == other.shortestPath && hints == other.hints && ladder == other.ladder &&
           endWord == other.endWord;
}

bool DailyRecord::operator==(const DailyRecord& other) const
{
    return last == other.last && lastWon == other.lastWon && current == other.current && best == other.best;
}

const DailyRecord::Day* DailyRecord::playedOn(const std::string& date) const
{
    return !date.empty() && date == last.date ? &last : nullptr;
}

DailyRecord::Entry DailyRecord::record(const Day& day)
{
    CalendarDay date;
    if (!CalendarDay::parse(day.date, date) || !WordLine::canKeep(day.ladder))
        return Entry::NOT_RECORDED;
    CalendarDay lastDate;
    if (!last.date.empty() && CalendarDay::parse(last.date, lastDate)) {
        if (lastDate == date)
            return Entry::ENDED_BEFORE;
        if (date < lastDate && lastDate.number() - date.number() <= CLOCK_GAP_DAYS)
            return Entry::NOT_RECORDED;
    }
    DailyRecord next = *this;
    next.enter(day, date);
    // What is written must read back: a record that would not is not kept.
    if (!next.addsUp())
        return Entry::NOT_RECORDED;
    *this = next;
    return Entry::RECORDED;
}

void DailyRecord::enter(const Day& day, const CalendarDay& date)
{
    last = day;
    // A finished ladder ends at the goal, whatever was given for it.
    if (!finishedLadderEnd().empty())
        last.endWord = finishedLadderEnd();
    CalendarDay won;
    // A win dated after this daily went with the record it replaces.
    if (!lastWon.empty() && CalendarDay::parse(lastWon, won) && date < won)
        lastWon.clear();
    if (day.outcome != GameResult::WON) {
        current = 0;
        return;
    }
    // A streak at the top of the range stays there rather than wrap round.
    if (!isDayBefore(lastWon, day.date))
        current = 1;
    else if (current < INT_MAX)
        ++current;
    lastWon = day.date;
    if (current > best)
        best = current;
}

int DailyRecord::streak(const std::string& today) const
{
    if (lastWon.empty())
        return 0;
    return lastWon == today || isDayBefore(lastWon, today) ? current : 0;
}

std::string DailyRecord::toText() const
{
    std::ostringstream out;
    const bool played = !last.date.empty();
    out << "daily.date=" << last.date << '\n'
        << "daily.outcome=" << (played ? OUTCOMES[last.outcome] : "") << '\n'
        << "daily.steps=" << last.steps << '\n'
        << "daily.shortest=" << last.shortestPath << '\n'
        << "daily.hints=" << last.hints << '\n'
        << "daily.ladder=" << WordLine::join(last.ladder) << '\n'
        << END_KEY << '=' << last.endWord << '\n'
        << "daily.last-won=" << lastWon << '\n'
        << "daily.streak=" << current << '\n'
        << "daily.best-streak=" << best << '\n';
    return out.str();
}

bool DailyRecord::takeFrom(DataFile::Values& values)
{
    DataFile::Values mine;
    std::string endWord;
    bool hasEnd = false;
    const auto end = values.find(END_KEY);
    if (end != values.end()) {
        endWord = end->second;
        hasEnd = true;
        values.erase(end);
    }
    for (const char* key : KEYS) {
        const auto found = values.find(key);
        if (found == values.end())
            continue;
        mine.insert(*found);
        values.erase(found);
    }
    if (mine.empty()) {
        if (hasEnd)
            return false;
        *this = DailyRecord();
        return true;
    }
    if (mine.size() != std::size(KEYS))
        return false;

    DailyRecord read;
    CalendarDay day;
    read.last.date = mine["daily.date"];
    read.lastWon = mine["daily.last-won"];
    const bool played = !read.last.date.empty();
    if (!parseDate(read.last.date, day) || !parseDate(read.lastWon, day) ||
        (played ? !parseOutcome(mine["daily.outcome"], read.last.outcome) : !mine["daily.outcome"].empty()) ||
        !DataFile::parseNumber(mine["daily.steps"], read.last.steps) ||
        !DataFile::parseNumber(mine["daily.shortest"], read.last.shortestPath) ||
        !DataFile::parseNumber(mine["daily.hints"], read.last.hints) ||
        !WordLine::parse(mine["daily.ladder"], read.last.ladder) ||
        !DataFile::parseNumber(mine["daily.streak"], read.current) ||
        !DataFile::parseNumber(mine["daily.best-streak"], read.best))
        return false;
    read.last.endWord = hasEnd ? endWord : read.finishedLadderEnd();
    if (!read.addsUp())
        return false;
    *this = read;
    return true;
}

// What a damaged or hand-made file gives away: a record no run of dailies
// leaves behind.
bool DailyRecord::addsUp() const
{
    if (current > best || (!lastWon.empty() && best == 0) || (current > 0 && lastWon.empty()))
        return false;
    if (last.date.empty())
        return last.steps == 0 && last.shortestPath == 0 && last.hints == 0 && last.ladder.empty() &&
               last.endWord.empty() && lastWon.empty();
    CalendarDay date;
    CalendarDay won;
    if (!lastWon.empty() && CalendarDay::parse(last.date, date) && CalendarDay::parse(lastWon, won) && date < won)
        return false;
    // The last win is the last daily, unless a loss since ended the streak.
    if (last.outcome == GameResult::WON ? lastWon != last.date : current != 0)
        return false;
    // Hints are not bounded by the steps: undo takes a hinted step back.
    if (last.shortestPath < 1 || !ladderFitsSteps())
        return false;
    // A record written before the ending word was kept has none for a daily
    // left unfinished.
    if (last.outcome == GameResult::ABANDONED)
        return last.endWord.empty() || WordLine::isWord(last.endWord);
    return last.endWord == last.ladder.back();
}

// A given-up daily keeps the solution shown, which the player's own steps
// do not measure: it only joins its two ends. Any other ladder is the
// player's steps.
bool DailyRecord::ladderFitsSteps() const
{
    if (last.outcome == GameResult::GIVEN_UP)
        return last.ladder.size() >= 2;
    return last.ladder.size() == static_cast<std::size_t>(last.steps) + 1;
}

// A won or given-up daily's ladder ends at its goal.
std::string DailyRecord::finishedLadderEnd() const
{
    return last.outcome == GameResult::ABANDONED || last.ladder.empty() ? std::string() : last.ladder.back();
}

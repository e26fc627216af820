#include "DailyRecord.h"

#include <sstream>

#include "CalendarDay.h"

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

bool isWord(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (static_cast<unsigned char>(c) <= ' ')
            return false;
    return true;
}

// Words separated by single blanks; none for an empty text.
bool parseLadder(const std::string& text, std::vector<std::string>& ladder)
{
    ladder.clear();
    if (text.empty())
        return true;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = text.find(' ', start);
        ladder.push_back(text.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (!isWord(ladder.back()))
            return false;
        if (space == std::string::npos)
            return true;
        start = space + 1;
    }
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

bool DailyRecord::record(const Day& day)
{
    CalendarDay date;
    CalendarDay lastDate;
    if (!CalendarDay::parse(day.date, date))
        return false;
    if (!last.date.empty() && CalendarDay::parse(last.date, lastDate) && !(lastDate < date))
        return false;
    last = day;
    // A finished ladder ends at the goal, whatever was given for it, so that
    // what is written reads back.
    if (!finishedLadderEnd().empty())
        last.endWord = finishedLadderEnd();
    if (day.outcome != GameResult::WON) {
        current = 0;
        return true;
    }
    current = isDayBefore(lastWon, day.date) ? current + 1 : 1;
    lastWon = day.date;
    if (current > best)
        best = current;
    return true;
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
        << "daily.ladder=";
    for (std::size_t i = 0; i < last.ladder.size(); ++i)
        out << (i ? " " : "") << last.ladder[i];
    out << '\n'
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
        !parseLadder(mine["daily.ladder"], read.last.ladder) ||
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
    if (current > best || (best > 0) != !lastWon.empty())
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
        return last.endWord.empty() || isWord(last.endWord);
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

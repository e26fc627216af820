#include "PairSupply.h"

#include <iostream>

#include <wx/translation.h>

#include "CalendarDay.h"
#include "CommonWords.h"
#include "StringConversion.h"

namespace {

// A deep folder must not stretch the message box past the screen.
const std::size_t REASON_PATH_BYTES = 80;

} // namespace

PairSupply::PairSupply(std::size_t wanted, Requests requests) : requests(std::move(requests)), stock(wanted)
{
}

bool PairSupply::choose(const Settings& chosen)
{
    if (chosen == inForce)
        return false;
    const bool drawsOthers = !chosen.drawsLike(inForce);
    inForce = chosen;
    // The distance shown is a view: it draws no other pairs.
    if (drawsOthers)
        requests.pairsFor(inForce, stock.startAfresh());
    return true;
}

PairSupply::Answer PairSupply::newGame()
{
    waitingForDaily = false;
    waitingForPair = false;
    const Pair pair = takePair();
    if (pair)
        return started(pair, inForce);
    if (!stock.problem().empty())
        return refused(stock.problem());
    waitingForPair = true;
    return unchanged();
}

// The same pair for everyone on the same day with the same word lists,
// whatever the settings: a Medium puzzle of common words.
PairSupply::Answer PairSupply::dailyPuzzle(const std::string& date)
{
    waitingForPair = false;
    // A clock past 9999 (or a date given wrong) is told so at once, rather
    // than have a pair drawn for a day the game cannot keep or show.
    CalendarDay day;
    if (!CalendarDay::parse(date, day)) {
        waitingForDaily = false;
        return refused(wxString::Format(_("There is no daily puzzle for %s: daily puzzles are for the years 1 to 9999."),
                                        wxString::FromUTF8(date.c_str())));
    }
    waitingForDaily = true;
    dailyDate = date;
    requests.dailyPair(date, Settings::band(Settings::MEDIUM));
    return unchanged();
}

PairSupply::Pair PairSupply::takePair()
{
    bool wantMore = false;
    const Pair pair = stock.take(wantMore);
    if (wantMore)
        requests.morePairs();
    return pair;
}

PairSupply::Answer PairSupply::pairArrived(const std::string& startWord, const std::string& endWord, int wordCount,
                                           long generation)
{
    // Pairs drawn for settings since changed are no longer wanted.
    if (!stock.isCurrent(generation))
        return unchanged();
    const int shortestPath = wordCount - 1;
    const bool enough = stock.add(Pair(new StartEndPair(startWord, endWord, shortestPath)));
    std::cout << "(Items in queue: " << stock.pairs().size() << ") " << startWord << " to " << endWord << " in "
              << shortestPath << " steps" << std::endl;
    if (enough)
        requests.enoughPairs();
    return answerWaiting();
}

PairSupply::Answer PairSupply::noPairs(const wxString& reason, long generation)
{
    if (!stock.isCurrent(generation))
        return unchanged();
    wxString problem = inForce.isClassic() ? _("This word list has no two connected words.")
                                           : _("This word list has no pair of the chosen length and words.");
    if (!reason.empty())
        problem += "\n" + wxGetTranslation(reason);
    stock.noPairs(problem);
    return answerWaiting();
}

PairSupply::Answer PairSupply::generatorFailed(const wxString& reason)
{
    stock.generatorFailed(wxString::Format(_("No more word pairs can be made: %s."), wxGetTranslation(reason)));
    return answerWaiting();
}

PairSupply::Answer PairSupply::dailyArrived(const std::string& startWord, const std::string& endWord, int wordCount)
{
    if (!waitingForDaily)
        return unchanged();
    waitingForDaily = false;
    if (startWord.empty())
        return refused(noDailyReason());
    Settings daily;
    daily.length = Settings::MEDIUM;
    daily.words = Settings::COMMON_WORDS;
    return started(Pair(new StartEndPair(startWord, endWord, wordCount - 1)), daily, dailyDate);
}

// The generator finds no daily pair without common words, so a list of them
// that is missing or damaged is the reason, not the word list. Read only when
// no pair came: nothing is kept of it.
wxString PairSupply::noDailyReason() const
{
    if (!commonWordsPath.empty()) {
        CommonWords common;
        common.load(commonWordsPath);
        if (const char* sentence = common.problemTemplate())
            return _("The daily puzzle is made of the common words, and there are none:") + "\n" +
                   wxString::Format(wxGetTranslation(sentence),
                                    StringConversion::toWxString(common.problemFile(REASON_PATH_BYTES)),
                                    StringConversion::toWxString(common.problemDetail()));
    }
    return _("This word list has no daily puzzle.");
}

PairSupply::Answer PairSupply::answerWaiting()
{
    return waitingForPair ? newGame() : unchanged();
}

PairSupply::Answer PairSupply::unchanged() const
{
    Answer answer;
    answer.outcome = isWaiting() ? WAITING : NOT_ASKED;
    return answer;
}

PairSupply::Answer PairSupply::started(const Pair& pair, const Settings& drawnFor, const std::string& date)
{
    Answer answer;
    answer.outcome = STARTED;
    answer.pair = pair;
    answer.drawnFor = drawnFor;
    answer.dailyDate = date;
    return answer;
}

PairSupply::Answer PairSupply::refused(const wxString& reason)
{
    Answer answer;
    answer.outcome = REFUSED;
    answer.reason = reason;
    return answer;
}

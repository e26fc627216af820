#include "EndOfGame.h"

#include <algorithm>
#include <memory>
#include <string>

#include <wx/translation.h>

#include "PlaySession.h"
#include "ShortestLadders.h"
#include "WordListUtil.h"
#include "WordManager.h"

namespace {

wxString outcomeOf(const GameResult& result)
{
    if (result.outcome == GameResult::WON)
        return wxString::Format(wxPLURAL("Solved in %d step; the shortest ladder has %d.",
                                         "Solved in %d steps; the shortest ladder has %d.", result.steps),
                                result.steps, result.shortestPath);
    return wxString::Format(wxPLURAL("Solution shown after %d step of yours; the shortest ladder has %d.",
                                     "Solution shown after %d steps of yours; the shortest ladder has %d.",
                                     result.steps),
                            result.steps, result.shortestPath);
}

wxString laddersOf(const ShortestLadders& ladders)
{
    if (!ladders.countIsExact())
        return _("More shortest ladders than can be counted lead to the goal.");
    const unsigned long count = static_cast<unsigned long>(ladders.count());
    const int shown = static_cast<int>(std::min<unsigned long>(count, 1000000000UL));
    return wxString::Format(wxPLURAL("%lu shortest ladder leads to the goal.", "%lu shortest ladders lead to the goal.",
                                     shown),
                            count);
}

// The words of each step between the two ends, the player's own at that
// step marked where it lies on a shortest ladder.
std::vector<wxString> stepsOf(const ShortestLadders& ladders, const std::vector<std::string>& players)
{
    std::vector<wxString> lines;
    for (int step = 1; step < ladders.length(); ++step) {
        const std::string& mine = static_cast<std::size_t>(step) < players.size() ? players[step] : std::string();
        wxString words;
        for (const std::string& word : ladders.wordsAt(step)) {
            if (!words.empty())
                words += ", ";
            const wxString shown = WordListUtil::toWxString(word);
            // TRANSLATORS: the player's own word among a step's shortest-ladder words.
            words += word == mine ? wxString::Format(_("%s (yours)"), shown) : shown;
        }
        // TRANSLATORS: a step's number, then the words that lie on a shortest ladder there.
        lines.push_back(wxString::Format(_("%d. %s"), step, words));
    }
    return lines;
}

// The words the player put on the ladder, the start first: a shown
// solution's words are not the player's.
std::vector<std::string> playersLadder(const Game& game, const GameResult& result)
{
    std::vector<std::string> words;
    const std::vector<wxString>& chain = game.getWordManager().getWordList();
    const std::size_t count = std::min<std::size_t>(chain.size(), static_cast<std::size_t>(result.steps) + 1);
    for (std::size_t i = 0; i < count; ++i)
        words.push_back(WordListUtil::toString(chain[i]));
    return words;
}

} // namespace

EndOfGame EndOfGame::of(const PlaySession& session)
{
    EndOfGame end;
    const PlaySession::Stage stage = session.stage();
    const GameResult* result = session.lastEnd();
    if ((stage != PlaySession::WON && stage != PlaySession::GIVEN_UP) || !result)
        return end;
    end.shown = true;
    end.outcome = outcomeOf(*result);
    if (result->outcome == GameResult::WON && result->steps == result->shortestPath)
        end.praise = _("As short as a ladder can be!");
    end.hints = wxString::Format(wxPLURAL("%d hint used.", "%d hints used.", result->hints), result->hints);
    if (result->kind == GameKind::DAILY) {
        const int streak = session.statistics().daily().streak(session.today());
        end.streak = wxString::Format(wxPLURAL("Daily streak: %d day.", "Daily streak: %d days.", streak), streak);
    }
    const std::unique_ptr<ShortestLadders> ladders = session.game().shortestLadders();
    if (ladders && ladders->length() > 0) {
        end.ladders = laddersOf(*ladders);
        end.steps = stepsOf(*ladders, playersLadder(session.game(), *result));
    }
    return end;
}

bool EndOfGame::operator==(const EndOfGame& other) const
{
    return shown == other.shown && outcome == other.outcome && praise == other.praise && hints == other.hints &&
           streak == other.streak && ladders == other.ladders && steps == other.steps;
}

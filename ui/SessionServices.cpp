#include "SessionServices.h"

#include <memory>

#include "BackgroundWork.h"
#include "ClueFinder.h"
#include "LanguageBands.h"
#include "Match.h"
#include "Meanings.h"
#include "PuzzleCommands.h"
#include "WordListLanguage.h"
#include "WordListUtil.h"

namespace {

// The background work the pair supply asks for, in the generator's terms.
PairSupply::Requests pairRequests(BackgroundWork& work)
{
    PairSupply::Requests requests;
    requests.morePairs = [&work] { work.requestMorePairs(); };
    requests.enoughPairs = [&work] { work.haveEnoughPairs(); };
    requests.pairsFor = [&work](const Settings& settings, long generation) {
        if (settings.isClassic()) {
            work.drawAnyPairs(generation);
            return;
        }
        const Settings::Band band = LanguageBands::band(WordListLanguage::current(), settings.length);
        work.drawPairs(band.minSteps, band.maxSteps, settings.words == Settings::COMMON_WORDS, generation);
    };
    // The daily's band is Medium's in the list's language.
    requests.dailyPair = [&work](const std::string& date, const Settings::Band&) {
        const Settings::Band band = LanguageBands::band(WordListLanguage::current(), Settings::MEDIUM);
        work.findDailyPair(WordListUtil::toWxString(date), band.minSteps, band.maxSteps);
    };
    return requests;
}

} // namespace

PlaySession::Outside SessionServices::of(BackgroundWork& work, const Match& match)
{
    PlaySession::Outside outside;
    outside.pairs = pairRequests(work);
    outside.ladder = [&match](const std::string& from, const std::string& to) {
        return match.shortestPathFromStartWordToEndWord(from, to);
    };
    outside.today = &PuzzleCommands::today;
    // Hints, the solution and the distance search the graph the pair
    // generator builds; the commands that need it wait until it is there.
    outside.graph = [&match] { return match.neighbourGraph(); };
    outside.graphReady = [&match] { return match.builtNeighbourGraph() != nullptr; };
    // Where the pair generator and the board read them too: the data folder.
    outside.commonWordsFile = "common_words.txt";
    // WordNet of its own, which reads nothing until a clue is looked up;
    // without WordNet's files there are no clue ladders, and the command
    // says why.
    const std::shared_ptr<const Meanings> meanings = std::make_shared<const Meanings>();
    if (meanings->isAvailable())
        outside.clue = [meanings](const std::string& word) { return ClueFinder::clueOf(*meanings, word); };
    outside.listLanguage = WordListLanguage::current();
    outside.languages = WordListLanguage::available();
    return outside;
}

#include "PairSettings.h"

#include <chrono>
#include <sstream>

#include <wx/translation.h>

#include "DailyPuzzle.h"
#include "WordListFile.h"

PairSettings::PairSettings()
    : classic(true),
      band{1, 1},
      common(false),
      generation(0),
      random(std::random_device{}() ^
             static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())),
      drawerGraph(nullptr)
{
}

bool PairSettings::parse(const std::string& text)
{
    std::istringstream in(text);
    int minSteps = 0;
    int maxSteps = 0;
    int commonOnly = 0;
    long number = 0;
    if (!(in >> minSteps >> maxSteps >> commonOnly >> number))
        return false;
    classic = minSteps <= 0;
    band = {minSteps, maxSteps};
    common = commonOnly != 0;
    generation = number;
    drawer.reset();
    return true;
}

namespace {

std::vector<std::string> givenCommonWords;

} // namespace

void PairSettings::useCommonWords(const std::vector<std::string>& words)
{
    givenCommonWords = words;
}

const std::vector<std::string>& PairSettings::commonWords()
{
    if (!givenCommonWords.empty())
        return givenCommonWords;
    // Read by the generator's thread only, once.
    static const std::vector<std::string> words = [] {
        Dictionary read;
        WordListFile::load("common_words.txt", read);
        return std::vector<std::string>(read.begin(), read.end());
    }();
    return words;
}

std::vector<NeighbourGraph::WordId> PairSettings::ends(const NeighbourGraph& graph, bool commonOnly) const
{
    return commonOnly ? PairDrawer::idsOf(graph, commonWords()) : PairDrawer::allIds(graph);
}

PairDrawer::Result PairSettings::draw(const NeighbourGraph& graph, PairDrawer::Pair& pair,
                                      const std::atomic<bool>* stop)
{
    if (!drawer || drawerGraph != &graph) {
        drawer = std::make_unique<PairDrawer>(graph, ends(graph, common));
        drawerGraph = &graph;
    }
    return drawer->draw(band, [this] { return random(); }, pair, stop);
}

std::string PairSettings::noPairReason() const
{
    if (common && commonWords().empty())
        return wxTRANSLATE("The list of common words, common_words.txt, could not be read.");
    return std::string();
}

bool PairSettings::daily(const NeighbourGraph& graph, const std::string& text, PairDrawer::Pair& pair)
{
    std::istringstream in(text);
    std::string date;
    PairDrawer::Band dailyBand{0, 0};
    if (!(in >> date >> dailyBand.minSteps >> dailyBand.maxSteps))
        return false;
    return DailyPuzzle::find(graph, ends(graph, true), dailyBand, date, pair);
}

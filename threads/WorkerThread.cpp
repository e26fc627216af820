#include "WorkerThread.h"

#include <algorithm>

#include <wx/stopwatch.h>
#include <wx/translation.h>

#include "Match.h"
#include "ThreadFailure.h"
#include "WordListUtil.h"

WorkerThread::WorkerThread(Queue* jobQueue, int id)
    : wxThread(wxTHREAD_JOINABLE),
      jobQueue(jobQueue),
      id(id),
      matchObject(Match::instance()),
      requestMore(true),
      stopRequested(false),
      reportGate(stopRequested),
      pairSupply(SUPPLY_UNKNOWN),
      toldNoPairs(-1)
{
    wxASSERT(jobQueue);
    Create(0);
}

void WorkerThread::RequestStop()
{
    reportGate.close();
    wakeUp.cutShort();
}

wxThread::ExitCode WorkerThread::Entry()
{
    ExitCode exitCode = 0;
    const std::string failure = ThreadFailure::run([this, &exitCode] {
        try {
            while (!stopRequested)
                OnJob();
        } catch (ThreadJob::ThreadCommand& command) {
            jobQueue->Report(command, wxEmptyString, id);
            exitCode = reinterpret_cast<ExitCode>(static_cast<wxIntPtr>(command));
        }
    });
    // A failed generator stops for good: what failed once (memory, mostly)
    // would fail again, and the window is told once instead of over and over.
    if (!failure.empty())
        report(ThreadJob::ID_THREAD_FAILED, failure, ThreadJob::ID_THREAD_PAIR_COMPLETE);
    return exitCode;
}

void WorkerThread::OnJob()
{
    readJob();
    if (!requestMore || toldNoPairs == pairSettings.getGeneration()) {
        idle();
        return;
    }
    // A window stalled (or too busy to read) must not turn its reports into
    // memory without bound.
    if (jobQueue->unhandledReports() >= MAX_UNHANDLED_REPORTS) {
        wakeUp.wait(std::chrono::milliseconds(UNHANDLED_PAUSE_MS));
        return;
    }
    if (pairSettings.isClassic())
        drawClassic();
    else
        drawForSettings();
}

void WorkerThread::drawClassic()
{
    if (!dictionaryHasPairs()) {
        if (pairSupply == SUPPLY_NONE) {
            report(ThreadJob::ID_THREAD_NO_PAIRS, noPairs, 0);
            toldNoPairs = pairSettings.getGeneration();
        }
        return;
    }
    std::string startWord;
    std::string endWord;
    int shortestPath = 0;
    if (findConnectedPair(startWord, endWord, shortestPath))
        report(ThreadJob::ID_THREAD_PAIR_COMPLETE, startWord + " " + endWord, shortestPath);
}

void WorkerThread::drawForSettings()
{
    const NeighbourGraph* graph = matchObject->neighbourGraph(&stopRequested);
    if (!graph)
        return;
    PairDrawer::Pair pair;
    switch (pairSettings.draw(*graph, pair, &stopRequested)) {
    case PairDrawer::FOUND:
        report(ThreadJob::ID_THREAD_PAIR_COMPLETE, pair.startWord + " " + pair.endWord, pair.steps + 1);
        break;
    case PairDrawer::NO_PAIR:
        report(ThreadJob::ID_THREAD_NO_PAIRS, pairSettings.noPairReason(), 0);
        toldNoPairs = pairSettings.getGeneration();
        break;
    case PairDrawer::STOPPED:
        break;
    }
}

// The same pair for everyone: the date and the lists alone decide it.
void WorkerThread::answerDaily(const wxString& arg)
{
    const NeighbourGraph* graph = matchObject->neighbourGraph(&stopRequested);
    if (!graph)
        return;
    PairDrawer::Pair pair;
    if (pairSettings.daily(*graph, WordListUtil::toString(arg), pair))
        report(ThreadJob::ID_THREAD_DAILY_PAIR, pair.startWord + " " + pair.endWord, pair.steps + 1);
    else
        report(ThreadJob::ID_THREAD_DAILY_PAIR, std::string(), 0);
}

void WorkerThread::report(ThreadJob::ThreadCommand command, const std::string& text, int number)
{
    const wxString wxText = WordListUtil::toWxString(text);
    reportGate.pass([&] { jobQueue->Report(command, wxText, number, pairSettings.getGeneration()); });
}

// At most one job per cycle, so that jobs waiting together are read in turn.
void WorkerThread::readJob()
{
    if (jobQueue->Empty())
        return;
    const ThreadJob job = jobQueue->Pop();
    if (job.command == ThreadJob::ID_THREAD_REQUEST_MORE) {
        requestMore = true;
    } else if (job.command == ThreadJob::ID_THREAD_HAVE_ENOUGH) {
        requestMore = false;
    } else if (job.command == ThreadJob::ID_THREAD_SETTINGS) {
        // The window emptied its stock for the new settings: what it said
        // of the old stock no longer holds.
        if (pairSettings.parse(WordListUtil::toString(job.arg))) {
            requestMore = true;
            dropStockJobs();
        }
    } else if (job.command == ThreadJob::ID_THREAD_DAILY_PAIR) {
        answerDaily(job.arg);
    }
}

// The jobs about the stock that were waiting when the settings changed; a
// daily puzzle or newer settings among them are still answered.
void WorkerThread::dropStockJobs()
{
    while (!jobQueue->Empty() && !stopRequested) {
        const ThreadJob job = jobQueue->Pop();
        if (job.command == ThreadJob::ID_THREAD_DAILY_PAIR)
            answerDaily(job.arg);
        else if (job.command == ThreadJob::ID_THREAD_SETTINGS)
            pairSettings.parse(WordListUtil::toString(job.arg));
    }
}

void WorkerThread::idle()
{
    wakeUp.wait(std::chrono::milliseconds(IDLE_PAUSE_MS));
}

// Drawing can only succeed if some word, searched in lower case as every
// drawn word is, has a dictionary word one edit away; without one the
// drawing would never end, so the window is told once and nothing is drawn.
// The generator is the first to need the word graph, so it builds it here,
// and the look for a word with a neighbour then runs on the graph.
bool WorkerThread::dictionaryHasPairs()
{
    if (pairSupply != SUPPLY_UNKNOWN)
        return pairSupply == SUPPLY_SOME;
    if (!matchObject->neighbourGraph(&stopRequested))
        return false;
    const Dictionary& dictionary = matchObject->getDictionary();
    bool someLowerCase = false;
    for (const std::string& word : dictionary) {
        if (stopRequested)
            return false;
        std::string lower = word;
        Match::convertToLowerCase(lower);
        someLowerCase = someLowerCase || lower == word;
        if (dictionary.size() >= 2 && !WordListUtil::nextWords(lower, dictionary).empty()) {
            pairSupply = SUPPLY_SOME;
            return true;
        }
    }
    pairSupply = SUPPLY_NONE;
    noPairs = noPairsReason(dictionary.size(), someLowerCase);
    return false;
}

std::string WorkerThread::noPairsReason(std::size_t wordCount, bool someLowerCase)
{
    if (wordCount < 2)
        return wxTRANSLATE("It holds fewer than two different words.");
    if (!someLowerCase)
        return wxTRANSLATE("Words are played in lower case, and every word of this list has capital letters.");
    return std::string();
}

// False when the thread was asked to stop before a pair was found. Two
// spellings of one word, such as cat and Cat, are searched as the same word
// and give a ladder of one word: they are drawn again like an unconnected pair.
// A pair in two parts of the word graph is thrown away without a search: it
// would find nothing, so every connected pair stays as likely as before.
// A list with few connected pairs can keep the drawing going for long: it
// then pauses between rounds, longer each time, so that it does not hold a
// processor for as long as it searches in vain.
bool WorkerThread::findConnectedPair(std::string& startWord, std::string& endWord, int& shortestPath)
{
    wxStopWatch inVain;
    long pauseMs = 0;
    do {
        if (inVain.Time() > VAIN_ROUND_MS) {
            pauseMs = std::min<long>(std::max<long>(2 * pauseMs, MIN_BACK_OFF_MS), MAX_BACK_OFF_MS);
            wakeUp.wait(std::chrono::milliseconds(pauseMs));
            inVain.Start();
        }
        if (stopRequested)
            return false;
        startWord = matchObject->getRandomWordFromDictionary();
        endWord = startWord;
        while (endWord == startWord)
            endWord = matchObject->getRandomWordFromDictionary();
        // Words in parts of the list no step joins are turned away before
        // any search.
        shortestPath = static_cast<int>(
            matchObject->shortestPathFromStartWordToEndWord(startWord, endWord, &stopRequested).size());
    } while (shortestPath < 2);
    return !stopRequested;
}

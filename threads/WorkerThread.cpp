#include "WorkerThread.h"

#include <algorithm>

#include <wx/stopwatch.h>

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
      wakeUp(0, 0),
      pairSupply(SUPPLY_UNKNOWN)
{
    wxASSERT(jobQueue);
    Create(0);
}

void WorkerThread::RequestStop()
{
    {
        wxMutexLocker lock(reportLock);
        stopRequested = true;
    }
    wakeUp.Post();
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
    if (!requestMore || !dictionaryHasPairs()) {
        idle();
        return;
    }
    std::string startWord;
    std::string endWord;
    int shortestPath = 0;
    if (!findConnectedPair(startWord, endWord, shortestPath))
        return;
    report(ThreadJob::ID_THREAD_PAIR_COMPLETE, startWord + " " + endWord, shortestPath);
}

void WorkerThread::report(ThreadJob::ThreadCommand command, const std::string& text, int number)
{
    const wxString wxText = WordListUtil::toWxString(text);
    wxMutexLocker lock(reportLock);
    if (stopRequested)
        return;
    jobQueue->Report(command, wxText, number);
}

// At most one job per cycle, so that jobs waiting together are read in turn.
void WorkerThread::readJob()
{
    if (jobQueue->Empty())
        return;
    const ThreadJob job = jobQueue->Pop();
    if (job.command == ThreadJob::ID_THREAD_REQUEST_MORE)
        requestMore = true;
    else if (job.command == ThreadJob::ID_THREAD_HAVE_ENOUGH)
        requestMore = false;
}

void WorkerThread::idle()
{
    wakeUp.WaitTimeout(IDLE_PAUSE_MS);
}

// Drawing can only succeed if some word, searched in lower case as every
// drawn word is, has a dictionary word one edit away; without one the
// drawing would never end, so the window is told once and nothing is drawn.
bool WorkerThread::dictionaryHasPairs()
{
    if (pairSupply != SUPPLY_UNKNOWN)
        return pairSupply == SUPPLY_SOME;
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
    report(ThreadJob::ID_THREAD_NO_PAIRS, noPairsReason(dictionary.size(), someLowerCase), 0);
    return false;
}

std::string WorkerThread::noPairsReason(std::size_t wordCount, bool someLowerCase)
{
    if (wordCount < 2)
        return "It holds fewer than two different words.";
    if (!someLowerCase)
        return "Words are played in lower case, and every word of this list has capital letters.";
    return std::string();
}

// False when the thread was asked to stop before a pair was found. Two
// spellings of one word, such as cat and Cat, are searched as the same word
// and give a ladder of one word: they are drawn again like an unconnected pair.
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
            wakeUp.WaitTimeout(pauseMs);
            inVain.Start();
        }
        if (stopRequested)
            return false;
        startWord = matchObject->getRandomWordFromDictionary();
        endWord = startWord;
        while (endWord == startWord)
            endWord = matchObject->getRandomWordFromDictionary();
        shortestPath = static_cast<int>(
            matchObject->shortestPathFromStartWordToEndWord(startWord, endWord, &stopRequested).size());
    } while (shortestPath < 2);
    return !stopRequested;
}

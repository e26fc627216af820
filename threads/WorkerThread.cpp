#include "WorkerThread.h"

#include "Match.h"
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
    try {
        while (!stopRequested)
            OnJob();
    } catch (ThreadJob::ThreadCommand& command) {
        jobQueue->Report(command, wxEmptyString, id);
        return reinterpret_cast<ExitCode>(static_cast<wxIntPtr>(command));
    }
    return 0;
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
    const std::string startEndString = startWord + " " + endWord;
    const wxString wxStartEndString = WordListUtil::toWxString(startEndString);
    wxMutexLocker lock(reportLock);
    if (stopRequested)
        return;
    jobQueue->Report(ThreadJob::ID_THREAD_PAIR_COMPLETE, wxStartEndString, shortestPath);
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

// Drawing can only succeed if some word has a dictionary word one edit away
// that a search from it would find; without one the drawing would never end.
bool WorkerThread::dictionaryHasPairs()
{
    if (pairSupply != SUPPLY_UNKNOWN)
        return pairSupply == SUPPLY_SOME;
    const Dictionary& dictionary = matchObject->getDictionary();
    if (dictionary.size() < 2) {
        pairSupply = SUPPLY_NONE;
        return false;
    }
    for (const std::string& word : dictionary) {
        if (stopRequested)
            return false;
        std::string lower = word;
        Match::convertToLowerCase(lower);
        if (lower == word && !WordListUtil::nextWords(word, dictionary).empty()) {
            pairSupply = SUPPLY_SOME;
            return true;
        }
    }
    pairSupply = SUPPLY_NONE;
    return false;
}

// False when the thread was asked to stop before a pair was found. Two
// spellings of one word, such as cat and Cat, are searched as the same word
// and give a ladder of one word: they are drawn again like an unconnected pair.
bool WorkerThread::findConnectedPair(std::string& startWord, std::string& endWord, int& shortestPath)
{
    do {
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

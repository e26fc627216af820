#include "BackgroundWork.h"

#include <algorithm>

#include "FindPathThread.h"
#include "ThreadJob.h"
#include "WordListUtil.h"
#include "WorkerThread.h"

namespace {

// Ladder lengths are counted in 16 bits by the generator.
const int MAX_BAND_STEPS = 65000;

} // namespace

BackgroundWork::BackgroundWork(wxEvtHandler* receiver)
    : workerQueue(new Queue(receiver)), findPathQueue(new Queue(receiver))
{
}

BackgroundWork::~BackgroundWork()
{
    // The threads use the queues: end them first.
    stop();
}

void BackgroundWork::start()
{
    workerThread = new WorkerThread(workerQueue.get(), 1);
    workerThread->Run();
    findPathThread = new FindPathThread(findPathQueue.get());
    findPathThread->Run();
}

void BackgroundWork::stop()
{
    if (workerThread)
        workerThread->RequestStop();
    if (findPathThread)
        findPathThread->RequestStop();
    if (workerThread)
        workerThread->Wait();
    if (findPathThread)
        findPathThread->Wait();
    delete workerThread;
    delete findPathThread;
    workerThread = nullptr;
    findPathThread = nullptr;
}

BackgroundWork::Report BackgroundWork::decode(const wxThreadEvent& event)
{
    Report report;
    report.text = event.GetString();
    report.wordCount = event.GetInt();
    report.generation = event.GetExtraLong();
    switch (event.GetId()) {
    case ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS:
        report.kind = Report::LADDER;
        return report;
    case ThreadJob::ID_THREAD_NO_PAIRS:
        report.kind = Report::NO_PAIRS;
        return report;
    case ThreadJob::ID_THREAD_FAILED:
        // The number is the command of the work that failed.
        report.kind = event.GetInt() == ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS ? Report::LADDER_FAILED
                                                                                         : Report::PAIRS_FAILED;
        report.wordCount = 0;
        return report;
    case ThreadJob::ID_THREAD_DAILY_PAIR:
        report.kind = Report::DAILY_PAIR;
        break;
    default:
        // Every other report is a pair, as the generator has always sent them.
        report.kind = Report::PAIR;
    }
    const std::string words = WordListUtil::toString(report.text);
    report.startWord = WordListUtil::firstWord(words);
    report.endWord = WordListUtil::secondWord(words);
    return report;
}

void BackgroundWork::requestMorePairs()
{
    workerQueue->AddJobW(ThreadJob(ThreadJob::ID_THREAD_REQUEST_MORE, wxEmptyString), Queue::NORMAL);
}

void BackgroundWork::haveEnoughPairs()
{
    workerQueue->AddJobW(ThreadJob(ThreadJob::ID_THREAD_HAVE_ENOUGH, wxEmptyString), Queue::NORMAL);
}

// Settings jobs go ahead of the stock's jobs, which are about pairs no
// longer wanted.
void BackgroundWork::drawAnyPairs(long generation)
{
    workerQueue->AddJobW(ThreadJob(ThreadJob::ID_THREAD_SETTINGS, wxString::Format("0 0 0 %ld", generation)),
                         Queue::HIGHER);
}

void BackgroundWork::drawPairs(int minSteps, int maxSteps, bool commonWords, long generation)
{
    const wxString text = wxString::Format("%d %d %d %ld", minSteps, std::min(maxSteps, MAX_BAND_STEPS),
                                           commonWords ? 1 : 0, generation);
    workerQueue->AddJobW(ThreadJob(ThreadJob::ID_THREAD_SETTINGS, text), Queue::HIGHER);
}

void BackgroundWork::findDailyPair(const wxString& date, int minSteps, int maxSteps)
{
    workerQueue->AddJobW(
        ThreadJob(ThreadJob::ID_THREAD_DAILY_PAIR, date + wxString::Format(" %d %d", minSteps, maxSteps)),
        Queue::HIGHER);
}

void BackgroundWork::findLadder(const std::string& startWord, const std::string& endWord)
{
    findPathQueue->AddJobW(
        ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, WordListUtil::toWxString(startWord + " " + endWord)),
        Queue::NORMAL);
}

#include "FindPathThread.h"

#include <string>
#include <vector>

#include <boost/algorithm/string/join.hpp>

#include "Match.h"
#include "ThreadFailure.h"
#include "WordListUtil.h"

FindPathThread::FindPathThread(Queue* jobQueue)
    : wxThread(wxTHREAD_JOINABLE), jobQueue(jobQueue), matchObject(Match::instance()), stopRequested(false),
      reportGate(stopRequested)
{
    wxASSERT(jobQueue);
    Create(0);
}

void FindPathThread::RequestStop()
{
    reportGate.close();
    jobQueue->Close();
}

wxThread::ExitCode FindPathThread::Entry()
{
    for (;;) {
        const ThreadJob job = jobQueue->Pop();
        if (stopRequested)
            break;
        answer(job);
        if (stopRequested)
            break;
    }
    return 0;
}

std::vector<std::string> FindPathThread::findLadder(const std::string& startWord, const std::string& endWord)
{
    return matchObject->shortestPathFromStartWordToEndWord(startWord, endWord, &stopRequested);
}

void FindPathThread::answer(const ThreadJob& job)
{
    wxString text;
    int wordCount = 0;
    const std::string failure = ThreadFailure::run([&] {
        const std::string messageString = WordListUtil::toString(job.arg);
        const std::vector<std::string> ladder =
            findLadder(WordListUtil::firstWord(messageString), WordListUtil::secondWord(messageString));
        text = WordListUtil::toWxString(boost::algorithm::join(ladder, " "));
        wordCount = static_cast<int>(ladder.size());
    });
    reportGate.pass([&] {
        if (failure.empty())
            jobQueue->Report(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, text, wordCount);
        else
            jobQueue->Report(ThreadJob::ID_THREAD_FAILED, WordListUtil::toWxString(failure),
                             ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS);
    });
}

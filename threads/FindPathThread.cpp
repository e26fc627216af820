#include "FindPathThread.h"

#include <string>
#include <vector>

#include <boost/algorithm/string/join.hpp>

#include "Match.h"
#include "WordListUtil.h"

FindPathThread::FindPathThread(Queue* jobQueue)
    : wxThread(wxTHREAD_JOINABLE), jobQueue(jobQueue), matchObject(Match::instance()), stopRequested(false)
{
    wxASSERT(jobQueue);
    Create(0);
}

void FindPathThread::RequestStop()
{
    {
        wxMutexLocker lock(reportLock);
        stopRequested = true;
    }
    jobQueue->Close();
}

wxThread::ExitCode FindPathThread::Entry()
{
    for (;;) {
        const ThreadJob job = jobQueue->Pop();
        if (stopRequested)
            break;
        const std::string messageString = WordListUtil::toString(job.arg);
        const std::string startWord = WordListUtil::firstWord(messageString);
        const std::string endWord = WordListUtil::secondWord(messageString);
        const std::vector<std::string> v =
            matchObject->shortestPathFromStartWordToEndWord(startWord, endWord, &stopRequested);

        const std::string result = boost::algorithm::join(v, " ");
        wxMutexLocker lock(reportLock);
        if (stopRequested)
            break;
        jobQueue->Report(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, WordListUtil::toWxString(result),
                         static_cast<int>(v.size()));
    }
    return 0;
}

#ifndef RUNGLE_FINDPATHTHREAD_H
#define RUNGLE_FINDPATHTHREAD_H

#include <atomic>
#include <string>
#include <vector>

#include <wx/thread.h>

#include "Queue.h"
#include "ReportGate.h"

class Match;

// Answers each path request of the path calculator with one report: the
// ladder as words joined by single blanks and its word count (empty and 0
// when the words are not connected), or with an ID_THREAD_FAILED report when
// the search failed; the next request is served either way.
//
// Joinable for the same reason as WorkerThread: RequestStop, Wait, delete.
class FindPathThread : public wxThread
{
public:
    explicit FindPathThread(Queue* jobQueue);

    // Ends the thread soon, whether it waits for a request or searches.
    // Nothing is reported after it.
    void RequestStop();

protected:
    // The ladder for one request; a thrown exception, out of memory
    // included, is reported as a failure of that request alone.
    virtual std::vector<std::string> findLadder(const std::string& startWord, const std::string& endWord);

private:
    ExitCode Entry() override;
    void answer(const ThreadJob& job);

    Queue* jobQueue;
    Match* matchObject;
    std::atomic<bool> stopRequested;
    ReportGate reportGate;
};

#endif

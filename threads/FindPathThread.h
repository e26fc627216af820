#ifndef RUNGLE_FINDPATHTHREAD_H
#define RUNGLE_FINDPATHTHREAD_H

#include <atomic>

#include <wx/thread.h>

#include "Queue.h"

class Match;

// Answers each path request of the path calculator with one report: the
// ladder as words joined by single blanks and its word count (empty and 0
// when the words are not connected).
//
// Joinable for the same reason as WorkerThread: RequestStop, Wait, delete.
class FindPathThread : public wxThread
{
public:
    explicit FindPathThread(Queue* jobQueue);

    // Ends the thread soon, whether it waits for a request or searches.
    // Nothing is reported after it.
    void RequestStop();

private:
    ExitCode Entry() override;

    Queue* jobQueue;
    Match* matchObject;
    std::atomic<bool> stopRequested;
    // Held from the last look at stopRequested to the end of the report, and
    // while RequestStop sets it, so that no report can follow RequestStop.
    wxMutex reportLock;
};

#endif

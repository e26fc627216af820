#ifndef RUNGLE_WORKERTHREAD_H
#define RUNGLE_WORKERTHREAD_H

#include <atomic>
#include <string>

#include <wx/thread.h>

#include "Queue.h"

class Match;

// Produces start/end pairs for new games: draws two different random words
// until they are connected and reports them with their ladder's word count.
// Steered by ID_THREAD_REQUEST_MORE and ID_THREAD_HAVE_ENOUGH jobs.
//
// The thread is joinable: its owner calls RequestStop, then Wait, then
// deletes it, so the owner knows when the thread is done with the queue and
// the dictionary and the object is never deleted twice.
class WorkerThread : public wxThread
{
public:
    WorkerThread(Queue* jobQueue, int id);

    // Ends the thread soon from any state: abandons a search in progress and
    // cuts the idle pause short. Nothing is reported after it.
    void RequestStop();

    static const int IDLE_PAUSE_MS = 1000;

private:
    ExitCode Entry() override;
    virtual void OnJob();

    void readJob();
    void idle();
    bool dictionaryHasPairs();
    bool findConnectedPair(std::string& startWord, std::string& endWord, int& shortestPath);

    Queue* jobQueue;
    int id;
    Match* matchObject;
    bool requestMore;

    std::atomic<bool> stopRequested;
    // Held from the last look at stopRequested to the end of the report, and
    // while RequestStop sets it, so that no report can follow RequestStop.
    wxMutex reportLock;
    wxSemaphore wakeUp;
    enum PairSupply { SUPPLY_UNKNOWN, SUPPLY_SOME, SUPPLY_NONE } pairSupply;
};

#endif

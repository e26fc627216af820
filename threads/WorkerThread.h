#ifndef RUNGLE_WORKERTHREAD_H
#define RUNGLE_WORKERTHREAD_H

#include <atomic>
#include <string>

#include <wx/thread.h>

#include "PairSettings.h"
#include "SteadyPause.h"
#include "Queue.h"
#include "ReportGate.h"

class Match;

// Produces start/end pairs for new games: draws two different random words
// until they are connected and reports them with their ladder's word count.
// Steered by ID_THREAD_REQUEST_MORE and ID_THREAD_HAVE_ENOUGH jobs. Reports
// ID_THREAD_NO_PAIRS once when the word list has no connected pair, and
// ID_THREAD_FAILED, then ends, when its work fails. An ID_THREAD_SETTINGS job
// makes it draw pairs of a band of lengths and a kind of word instead, and
// its reports then carry the settings' number as their extra number; an
// ID_THREAD_DAILY_PAIR job is answered with the day's pair.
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

    static constexpr int IDLE_PAUSE_MS = 1000;
    // Pairs posted to a window that does not handle them stop here, well
    // above the window's stock of 30, so that a window that reads its
    // reports never meets the bound; drawing goes on once they are handled,
    // looked at after each pause.
    static constexpr long MAX_UNHANDLED_REPORTS = 64;
    static constexpr int UNHANDLED_PAUSE_MS = 50;
    // Drawing that finds no connected pair for a round this long pauses
    // before the next round, from the shortest to the longest pause.
    static constexpr long VAIN_ROUND_MS = 100;
    static constexpr long MIN_BACK_OFF_MS = 10;
    static constexpr long MAX_BACK_OFF_MS = 2000;

private:
    ExitCode Entry() override;
    virtual void OnJob();

    void readJob();
    void dropStockJobs();
    void idle();
    bool dictionaryHasPairs();
    static std::string noPairsReason(std::size_t wordCount, bool someLowerCase);
    // Reports unless a stop was requested, so that nothing follows RequestStop.
    void report(ThreadJob::ThreadCommand command, const std::string& text, int number);
    bool findConnectedPair(std::string& startWord, std::string& endWord, int& shortestPath);
    void drawClassic();
    void drawForSettings();
    void answerDaily(const wxString& arg);

    Queue* jobQueue;
    int id;
    Match* matchObject;
    bool requestMore;

    std::atomic<bool> stopRequested;
    ReportGate reportGate;
    SteadyPause wakeUp;
    enum PairSupply { SUPPLY_UNKNOWN, SUPPLY_SOME, SUPPLY_NONE } pairSupply;
    std::string noPairs;
    PairSettings pairSettings;
    // The settings' number whose lack of pairs the window has been told of.
    long toldNoPairs;
};

#endif

#ifndef RUNGLE_BACKGROUNDWORK_H
#define RUNGLE_BACKGROUNDWORK_H

#include <memory>
#include <string>

#include <wx/event.h>
#include <wx/string.h>

#include "Queue.h"

class FindPathThread;
class WorkerThread;

// The window's two background threads, the pair generator and the path
// finder, with their job queues. The window asks for work by typed calls
// and decodes each report it receives with decode; the texts and command
// ids on the queues stay those that the threads and their tests speak.
// A new kind of background work gets its call and its report kind here.
class BackgroundWork
{
public:
    // One report of a thread, decoded.
    struct Report
    {
        enum Kind {
            PAIR,          // a pair drawn for the settings numbered generation
            NO_PAIRS,      // the word list has no pair for those settings; text: why, if more is known
            DAILY_PAIR,    // the day's pair; empty words when there is none
            LADDER,        // the path finder's answer; text: the ladder
            PAIRS_FAILED,  // the generator has stopped for good; text: why
            LADDER_FAILED  // one path request failed; text: why
        };
        Kind kind = PAIR;
        std::string startWord;
        std::string endWord;
        // The words on the ladder, both ends counted; 0 when none.
        int wordCount = 0;
        long generation = 0;
        wxString text;
    };

    // Reports are posted to the receiver as wxThreadEvents, to be handled
    // on its thread and read with decode.
    explicit BackgroundWork(wxEvtHandler* receiver);
    // Stops the threads first.
    ~BackgroundWork();

    // Starts both threads: the generator draws pairs at once.
    void start();
    // Ends both threads and waits for them; returns within a bounded time
    // whatever they are doing, and nothing is reported afterwards. Safe to
    // call more than once.
    void stop();
    bool isRunning() const { return workerThread || findPathThread; }

    static Report decode(const wxThreadEvent& event);

    void requestMorePairs();
    void haveEnoughPairs();
    // Pairs of any two words from now on, their reports numbered generation.
    void drawAnyPairs(long generation);
    // Pairs whose shortest ladder has minSteps to maxSteps steps, of common
    // words only if asked, from now on, their reports numbered generation.
    void drawPairs(int minSteps, int maxSteps, bool commonWords, long generation);
    // The pair of the day (date as YYYY-MM-DD) within the steps given.
    void findDailyPair(const wxString& date, int minSteps, int maxSteps);
    void findLadder(const std::string& startWord, const std::string& endWord);

private:
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    std::unique_ptr<Queue> workerQueue;
    std::unique_ptr<Queue> findPathQueue;
    // Joinable threads, deleted by stop once they have ended.
    WorkerThread* workerThread = nullptr;
    FindPathThread* findPathThread = nullptr;

    friend struct RungleFrameTestPeer;
    friend struct BackgroundWorkTestPeer;
};

#endif

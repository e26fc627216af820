#ifndef RUNGLE_REPORTGATE_H
#define RUNGLE_REPORTGATE_H

#include <atomic>

#include <wx/thread.h>

// What keeps a background thread from reporting once its owner has asked it
// to stop: the stop request and every report take the same lock, and a
// report looks at the thread's stop flag under it. So once close() returns,
// no report of the thread can still reach the window.
class ReportGate
{
public:
    // The thread's stop flag, which its work also reads to give up early.
    explicit ReportGate(std::atomic<bool>& stopRequested);

    // Sets the stop flag, waiting for a report under way to end first.
    void close();
    // Calls report() under the lock, unless the stop flag is set.
    template <typename Report>
    void pass(Report&& report)
    {
        wxMutexLocker lock(reportLock);
        if (!stopRequested)
            report();
    }

private:
    std::atomic<bool>& stopRequested;
    wxMutex reportLock;
};

#endif

#ifndef RUNGLE_QUEUE_H
#define RUNGLE_QUEUE_H

#include <atomic>
#include <cstddef>
#include <memory>
#include <map>

#include <wx/event.h>
#include <wx/thread.h>

#include "ThreadJob.h"

// A report reaches the receiver as a wxThreadEvent of the toolkit's own type
// wxEVT_THREAD: its id is the command, with a text and a number. The event
// copies its text when it is queued, so the receiver never shares a string
// with the reporting thread.

// The jobs waiting for one background thread, served by priority and first
// in, first out within a priority; and the channel through which that thread
// reports back to the window.
class Queue
{
public:
    enum Priority { HIGHEST = 0, HIGHER = 1, NORMAL = 2, BELOW_NORMAL = 3, LOW = 4, IDLE = 5 };

    explicit Queue(wxEvtHandler* parent);

    void AddJobW(const ThreadJob& job, const Priority& priority);
    // Waits for a job. Once the queue is closed and drained it returns a
    // job with ID_THREAD_NULL at once instead of waiting.
    ThreadJob Pop();
    bool Empty();
    size_t Stacksize();
    void Report(const ThreadJob::ThreadCommand& command, const wxString& text, int number);
    // The same, with a second number (the event's extra long).
    void Report(const ThreadJob::ThreadCommand& command, const wxString& text, int number, long extra);

    // Wakes a thread waiting in Pop for good: used when the thread is asked to stop.
    void Close();

    // Reports posted and not yet handled (or thrown away) by the receiver:
    // what a thread reads to stop reporting to a window that is not reading.
    long unhandledReports() const { return *unhandled; }

private:
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;

    wxEvtHandler* parent;
    // Shared with the reports on their way, which may outlive the queue.
    std::shared_ptr<std::atomic<long>> unhandled;
    std::multimap<Priority, ThreadJob> jobs;
    wxMutex mutexQueue;
    wxSemaphore queueCount;
};

#endif

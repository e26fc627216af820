#include "Queue.h"

Queue::Queue(wxEvtHandler* parent) : parent(parent), mutexQueue(wxMUTEX_DEFAULT), queueCount(0, 0)
{
}

void Queue::AddJobW(const ThreadJob& job, const Priority& priority)
{
    wxMutexLocker lock(mutexQueue);
    // A multimap inserts after the equal keys already present: first in, first out.
    jobs.insert(std::make_pair(priority, job));
    queueCount.Post();
}

ThreadJob Queue::Pop()
{
    queueCount.Wait();
    wxMutexLocker lock(mutexQueue);
    if (jobs.empty()) {
        // Only Close posts without a job; pass its wake-up on so that no
        // later Pop blocks either.
        queueCount.Post();
        return ThreadJob();
    }
    ThreadJob job = jobs.begin()->second;
    jobs.erase(jobs.begin());
    return job;
}

bool Queue::Empty()
{
    wxMutexLocker lock(mutexQueue);
    return jobs.empty();
}

size_t Queue::Stacksize()
{
    wxMutexLocker lock(mutexQueue);
    return jobs.size();
}

void Queue::Report(const ThreadJob::ThreadCommand& command, const wxString& sArg, int iArg)
{
    Report(command, sArg, iArg, 0);
}

void Queue::Report(const ThreadJob::ThreadCommand& command, const wxString& sArg, int iArg, long extra)
{
    wxThreadEvent event(wxEVT_THREAD, command);
    event.SetString(sArg);
    event.SetInt(iArg);
    event.SetExtraLong(extra);
    // Queues a clone, whose text is a copy of its own.
    parent->AddPendingEvent(event);
}

void Queue::Close()
{
    wxMutexLocker lock(mutexQueue);
    queueCount.Post();
}

#include "Queue.h"

namespace {

// A report that counts itself among the unhandled from the moment its copy
// is queued for the receiver until that copy is gone, which is when the
// receiver has handled it (or thrown it away unhandled).
class CountedReport : public wxThreadEvent
{
public:
    CountedReport(int id, std::shared_ptr<std::atomic<long>> unhandled)
        : wxThreadEvent(wxEVT_THREAD, id), unhandled(std::move(unhandled))
    {
    }
    CountedReport(const CountedReport& other) : wxThreadEvent(other), unhandled(other.unhandled), counted(true)
    {
        ++*unhandled;
    }
    ~CountedReport() override
    {
        if (counted)
            --*unhandled;
    }
    wxEvent* Clone() const override { return new CountedReport(*this); }

private:
    CountedReport& operator=(const CountedReport&) = delete;

    std::shared_ptr<std::atomic<long>> unhandled;
    bool counted = false;
};

} // namespace

Queue::Queue(wxEvtHandler* parent)
    : parent(parent), unhandled(std::make_shared<std::atomic<long>>(0)), mutexQueue(wxMUTEX_DEFAULT), queueCount(0, 0)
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

void Queue::Report(const ThreadJob::ThreadCommand& command, const wxString& text, int number)
{
    Report(command, text, number, 0);
}

void Queue::Report(const ThreadJob::ThreadCommand& command, const wxString& text, int number, long extra)
{
    CountedReport event(command, unhandled);
    event.SetString(text);
    event.SetInt(number);
    event.SetExtraLong(extra);
    // Queues a clone, whose text is a copy of its own.
    parent->AddPendingEvent(event);
}

void Queue::Close()
{
    wxMutexLocker lock(mutexQueue);
    queueCount.Post();
}

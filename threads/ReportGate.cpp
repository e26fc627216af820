/*
 * Sets the caller's stop flag under the same lock that pass() holds while it reports.
 */
#include "ReportGate.h"

ReportGate::ReportGate(std::atomic<bool>& stopRequested) : stopRequested(stopRequested)
{
}

void ReportGate::close()
{
    wxMutexLocker lock(reportLock);
    stopRequested = true;
}

#ifndef RUNGLE_THREADJOB_H
#define RUNGLE_THREADJOB_H

#include <wx/string.h>

// One piece of work handed to a background thread, and the command values
// that also name the threads' reports.
class ThreadJob
{
public:
    enum ThreadCommand
    {
        ID_THREAD_NULL = 0,
        ID_THREAD_PAIR_COMPLETE = 1,
        ID_THREAD_REQUEST_MORE = 2,
        ID_THREAD_HAVE_ENOUGH = 3,
        ID_THREAD_PATH_FROM_START_END_WORDS = 4,
        // Report: the word list has no two connected words; the text gives
        // the reason when there is one beyond that.
        ID_THREAD_NO_PAIRS = 5,
        // Report: a thread's work failed; the text says why, the number is
        // the command of the work that failed.
        ID_THREAD_FAILED = 6,
        // Job: draw pairs for new settings from now on. The text holds the
        // fewest and the most steps, 1 for common words or 0, and the
        // settings' number, which the generator's pair reports then carry.
        ID_THREAD_SETTINGS = 7,
        // Job: find the daily pair of the date given as the text (YYYY-MM-DD,
        // then the fewest and the most steps); and the report that answers
        // it, like a pair report, with an empty text when the word lists
        // have no such pair.
        ID_THREAD_DAILY_PAIR = 8
    };

    ThreadJob() : command(ID_THREAD_NULL) {}
    ThreadJob(ThreadCommand command, const wxString& arg) : command(command), arg(arg) {}

    ThreadCommand command;
    wxString arg;
};

#endif

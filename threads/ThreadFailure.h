#ifndef RUNGLE_THREADFAILURE_H
#define RUNGLE_THREADFAILURE_H

#include <exception>
#include <new>
#include <string>

#include <wx/translation.h>

// A background thread must never end silently: whatever its work throws,
// running out of memory included, becomes a reason that the thread reports
// to the window.
class ThreadFailure
{
public:
    // Runs work; returns why it failed, or the empty string when it did not.
    template <typename Work>
    static std::string run(Work&& work)
    {
        try {
            work();
        } catch (const std::bad_alloc&) {
            return wxTRANSLATE("out of memory");
        } catch (const std::exception& e) {
            return e.what()[0] ? e.what() : wxTRANSLATE("an unknown error");
        } catch (...) {
            return wxTRANSLATE("an unknown error");
        }
        return std::string();
    }

private:
    ThreadFailure() = delete;
};

#endif

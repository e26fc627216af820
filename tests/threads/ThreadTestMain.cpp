#include <cstdio>
#include <thread>

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/string.h>

namespace {

// A toolkit assertion, on any thread, fails the test that caused it instead
// of only printing a line.
void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE() << "wxWidgets assertion \"" << cond.utf8_str() << "\" failed in " << func.utf8_str()
                  << " (" << file.utf8_str() << ":" << line << "): " << msg.utf8_str();
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The threads and their reports need the toolkit's base library only: a
    // console application, with no display.
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "wxWidgets could not be initialised\n");
        return 1;
    }
    wxSetAssertHandler(failOnAssert);
    // ThreadSanitizer starts a helper thread of its own with the process's
    // first thread; start that first thread now, so that the tests that count
    // the process's threads see the helper from their beginning.
    std::thread([] {}).join();
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}

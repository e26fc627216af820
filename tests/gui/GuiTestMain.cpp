#include <atomic>
#include <cstdlib>
#include <iostream>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "GuiTestSupport.h"

namespace {

// A failed toolkit assertion would open a dialog that nobody closes: make it
// a test failure instead.
void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    const std::string where = file.ToStdString();
    ADD_FAILURE_AT(where.c_str(), line) << "toolkit assertion failed in " << func << ": " << cond << " " << msg;
    // Some toolkit loops assert on every turn: stop rather than fill the log.
    static std::atomic<int> count(0);
    if (++count == 200) {
        std::cerr << "Too many toolkit assertions; giving up." << std::endl;
        std::abort();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Google Test takes its own options out first: the toolkit refuses
    // options it does not know.
    ::testing::InitGoogleTest(&argc, argv);

    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::cerr << "The toolkit could not start: is there an X display?" << std::endl;
        return 2;
    }
    if (!wxTheApp->CallOnInit()) {
        wxEntryCleanup();
        return 2;
    }
    // Messages of the toolkit go to standard error rather than to boxes.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(failOnAssert);
    ModalInterceptor::instance();

    const int result = RUN_ALL_TESTS();

    ModalInterceptor::release();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}

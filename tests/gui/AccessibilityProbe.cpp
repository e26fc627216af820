// Opens the statistics dialog, with a few games won, the keyboard
// shortcuts window, the Help page and the About window side by side and
// leaves them open, so that a screen reader's view of them can be read
// through AT-SPI (atspi_test.py). Says "ready" on standard output once all
// are on screen.

#include <iostream>

#include <wx/wx.h>

#include "AboutBox.h"
#include "PageDialog.h"
#include "ShortcutsWindow.h"
#include "Statistics.h"
#include "StatisticsDialog.h"
#include "Translations.h"

namespace {

GameResult win(int steps, int shortestPath)
{
    GameResult result;
    result.outcome = GameResult::WON;
    result.steps = steps;
    result.shortestPath = shortestPath;
    return result;
}

class ProbeApp : public wxApp
{
public:
    bool OnInit() override
    {
        // In the language of the environment, from the build's catalogs.
        Translations::setUp(RUNGLE_BUILD_BIN_DIR, "/nonexistent");
        for (const GameResult& result : {win(4, 4), win(3, 3), win(6, 4)})
            statistics.add(result);
        StatisticsDialog* dialog = new StatisticsDialog(nullptr, statistics, [this] { statistics.reset(); });
        dialog->Show();
        ShortcutsWindow* shortcuts = new ShortcutsWindow(nullptr);
        shortcuts->Move(dialog->GetRect().GetRight() + 10, 0);
        shortcuts->Show();
        // The pages as shipped, in the language of the environment.
        wxSetWorkingDirectory(RUNGLE_DATA_DIR);
        PageDialog* help = new PageDialog(nullptr, _("Help"), wxSize(380, 200), wxT("help.htm"));
        help->Move(0, dialog->GetRect().GetBottom() + 10);
        help->Show();
        AboutBox::show(nullptr);
        CallAfter([] { std::cout << "ready" << std::endl; });
        return true;
    }

private:
    Statistics statistics;
};

} // namespace

wxIMPLEMENT_APP(ProbeApp);
